// The help-overlay collections the server defines, one per page, with whether the member
// has viewed each. Made once at start-up, empty, and kept for the run; nothing is saved.
// The list counts as stale 30 minutes after the last import that took effect.
#pragma once

#include <QJsonObject>
#include <optional>
#include <vector>

#include "app/data/OnboardingCollection.h"
#include "platform/base/EventDispatcher.h"

class OnboardingController : public platform::EventDispatcher
{
public:
    static constexpr int kStaleAfterMinutes = 30;

    // {"data": [collections]}; an empty or missing list leaves the store as it was.
    void importFromObject(const QJsonObject& obj);
    bool requires_update() const;
    platform::Ref<OnboardingCollection> getCollectionById(const QString& id) const;
    // Ignoring case; a collection without a page name never matches.
    platform::Ref<OnboardingCollection> getCollectionByPageName(const QString& page_name) const;
    platform::Ref<OnboardingCollection> getCollectionByIndex(int index) const;
    int total_collections() const { return collections_ ? int(collections_->size()) : 0; }
    void markAsRead();
    void markAsUnread();

    // Milliseconds since the epoch of the last import that took effect; 0 before.
    double last_update = 0;

private:
    std::optional<std::vector<platform::Ref<OnboardingCollection>>> collections_;
};
