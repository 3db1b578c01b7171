// The member's achievements as the server reports them, the recent ones (the history) and
// the queue of celebrations. After each full import it compares the list with the
// member's achievements file written by the import before, queues the tiers achieved since
// then, and celebrates them while the member is on one of the safe screens, at most four
// in a row. It fetches again in the background once its data is older than the server's
// refresh period. Made once at start-up and kept for the run.
//
// Queue and history belong to the member signed in: when another member signs in they are
// dropped and the list counts as due for a fetch.
#pragma once

#include <QStringList>
#include <functional>

#include "app/controllers/IAchievementController.h"
#include "platform/base/Callback.h"

class PresetController;

// The full-screen celebration of one record; the view sets it up at start-up.
struct AchievementCelebration
{
    // True while a celebration is on the stage.
    std::function<bool()> showing;
    // Shows the record; onClose runs once it has been dismissed and taken off the stage.
    std::function<void(const platform::Ref<AchievementData>& record, platform::Action onClose)> addToStage;
};

class AchievementController : public IAchievementController
{
public:
    static constexpr int MAX_UI_SERVED_PER_INVOCATION = 4;
    static constexpr int kPlaceholderGroups = 12;
    static constexpr int kPlaceholderTiers = 5;
    static constexpr int kPlaceholderIdsPerGroup = 12;
    static inline const QStringList UI_SAFE_SCREENS{"DashboardScreen", "ProjectListScreen",
        "ProjectDashboardScreen", "NewsListScreen", "MessageListScreen", "MessageScreen",
        "AchievementsScreen", "SocialConnectorsScreen", "ProfileScreen", "InfoScreen"};
    static inline const QString GET_ACHIEVEMENTS_FLOW{QStringLiteral("getAchievements")};
    static inline const QString FOLDER{QStringLiteral("profiles/achievements/")};

    static inline AchievementCelebration celebration;

    // presets: for the refresh period.
    explicit AchievementController(const platform::Ref<PresetController>& presets = {});
    void construct() override;

    int getTotalAchieved() const override;
    int getTotalAchievements() const override { return int(list_.size()); }
    int getTotalAchievementGroups() const override { return int(groupNumbers().size()); }
    int getTotalGroupsAchieved() const override;
    Records getAchievementsByGroup(int group) const override;
    Records getAchievementsByGroupIndex(int index) const override;
    platform::Ref<AchievementData> getAchievementById(const QString& id) const override;
    std::optional<Records> getHistory() override;
    void saveToLocalData() override;
    void importFromArray(const QJsonArray& items) override;
    void importHistoryFromArray(const QJsonArray& items) override;
    void showPendingNotification(bool first_in_chain = false) override;
    void flagForUpdate() override { last_update = 0; }
    void pushInToNotificationCue(const platform::Ref<AchievementData>& alert) override;
    bool readyForUpdate() const override;
    QString toString() const override;

    // The records waiting to be celebrated, front first.
    const Records& queue() const { return queue_; }
    // The member's achievements file; null when nobody is signed in.
    static QString snapshotPath();

    // Milliseconds since the epoch of the last full import; 0 when due.
    double last_update = 0;

private:
    void onScreenArrived();
    void followMember();
    void queueNewlyAchieved();
    void pruneQueue();
    std::vector<int> groupNumbers() const;

    platform::Weak<PresetController> presets_;
    Records list_;
    Records history_;
    Records queue_;
    int chain_ = 0;
    QString member_;
};
