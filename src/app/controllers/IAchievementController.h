// The achievement store as the rest of the app sees it; it raises AchievementEvent.
#pragma once

#include <QJsonArray>
#include <optional>
#include <vector>

#include "app/data/AchievementData.h"
#include "platform/base/EventDispatcher.h"

// Each method is pure virtual, so a store has to supply them all. Records are handed out as Refs:
// a caller shares the achievement with the store and does not get a copy.
class IAchievementController : public platform::EventDispatcher
{
public:
    using Records = std::vector<platform::Ref<AchievementData>>;

    virtual int getTotalAchieved() const = 0;
    virtual int getTotalAchievements() const = 0;
    virtual int getTotalAchievementGroups() const = 0;
    virtual int getTotalGroupsAchieved() const = 0;
    // This lookup and the next both take a plain int, so the compiler does not notice a group
    // passed where an index is meant.
    virtual Records getAchievementsByGroup(int group) const = 0;
    virtual Records getAchievementsByGroupIndex(int index) const = 0;
    virtual platform::Ref<AchievementData> getAchievementById(const QString& id) const = 0;
    // None while the history is empty.
    virtual std::optional<Records> getHistory() = 0;
    virtual void saveToLocalData() = 0;
    virtual void importFromArray(const QJsonArray& items) = 0;
    virtual void importHistoryFromArray(const QJsonArray& items) = 0;
    // A default argument follows the static type, so calls through this interface pass false
    // whatever default an override states.
    virtual void showPendingNotification(bool first_in_chain = false) = 0;
    virtual void flagForUpdate() = 0;
    virtual void pushInToNotificationCue(const platform::Ref<AchievementData>& alert) = 0;
    virtual bool readyForUpdate() const = 0;
    virtual QString toString() const = 0;
};
