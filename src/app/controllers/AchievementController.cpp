/*
 * Keeps the list of achievement tiers, works out which were achieved since the last import and
 * hands them one at a time to the celebration view. A completed screen transition either starts a
 * fetch, when the data is due, or continues with the waiting queue. An import replaces the list,
 * compares it with the snapshot on disk, fills and prunes the queue, and only then overwrites the
 * snapshot. Queue, history, chain counter and update time are tied to one member key, which
 * followMember() checks before they are used or changed.
 */
#include "app/controllers/AchievementController.h"

#include <QJsonDocument>
#include <utility>

#include "app/controllers/AppReach.h"
#include "app/controllers/PresetController.h"
#include "app/data/AchievementEvent.h"
#include "app/data/MemberKey.h"
#include "app/data/SafeSegment.h"
#include "framework/events/UIEvent.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/DateUtils.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

// 15 minutes, used when the preset controller is gone.
constexpr double kDefaultRefreshMs = 900000;
const QString kData = QStringLiteral("data");
const QString kTimestamp = QStringLiteral("timestamp");

double nowMs()
{
    return double(DateUtils::now().toMSecsSinceEpoch());
}

} // namespace

// Fills the list with 12 x 5 = 60 made-up records that stand until the first import. Ids step by
// 12 per group: group 2, t = 3 gets 12 * 2 + 3 = 27, and the last seven ids of each dozen stay
// unused.
AchievementController::AchievementController(const Ref<PresetController>& presets)
    : presets_(presets)
{
    for (int g = 0; g < kPlaceholderGroups; ++g) {
        for (int t = 0; t < kPlaceholderTiers; ++t) {
            auto tier = make<AchievementData>();
            tier->randomize(kPlaceholderIdsPerGroup * g + t, g);
            list_.push_back(tier);
        }
    }
    member_ = memberKey(AppReach::currentMember().get());
}

void AchievementController::construct()
{
    // events() is null without a screen system. No listener is set then, and celebrations start
    // only from an import or a direct call.
    if (auto* screens = AppReach::screens()->events())
        screens->addEventListener(
            UIEvent::SCREEN_TRANSITION_COMPLETE, guarded(this, [this] { onScreenArrived(); }));
}

int AchievementController::getTotalAchieved() const
{
    return int(std::count_if(list_.begin(), list_.end(), [](const auto& tier) { return tier->achieved; }));
}

int AchievementController::getTotalGroupsAchieved() const
{
    int achieved = 0;
    for (int group : groupNumbers()) {
        const Records tiers = getAchievementsByGroup(group);
        // all_of is true for an empty range, but groupNumbers() lists only groups that have a
        // tier, so no empty group is counted.
        achieved += std::all_of(tiers.begin(), tiers.end(), [](const auto& tier) { return tier->achieved; })
            ? 1
            : 0;
    }
    return achieved;
}

IAchievementController::Records AchievementController::getAchievementsByGroup(int group) const
{
    Records tiers;
    for (const auto& tier : list_)
        if (tier->group == group)
            tiers.push_back(tier);
    return tiers;
}

IAchievementController::Records AchievementController::getAchievementsByGroupIndex(int index) const
{
    // The index is a place in the order of first appearance, not a group number: with tiers of
    // groups 7, 7, 3, index 1 gives group 3.
    const auto groups = groupNumbers();
    if (index < 0 || index >= int(groups.size()))
        return {};
    return getAchievementsByGroup(groups[size_t(index)]);
}

Ref<AchievementData> AchievementController::getAchievementById(const QString& id) const
{
    for (const auto& tier : list_)
        if (tier->id == id)
            return tier;
    return nullptr;
}

std::optional<IAchievementController::Records> AchievementController::getHistory()
{
    followMember();
    if (history_.empty())
        return std::nullopt;
    return history_;
}

// Callers test the result with isNull() to learn that nobody is signed in, so that case must stay
// a null string.
QString AchievementController::snapshotPath()
{
    const auto member = AppReach::currentMember();
    if (!member)
        return {};
    // The user id comes from the server: it names one file inside the folder, nothing else.
    return FOLDER + safePathSegment(member->userId) + QStringLiteral(".json");
}

void AchievementController::saveToLocalData()
{
    const QString path = snapshotPath();
    if (path.isNull())
        return;
    QJsonArray entries;
    for (const auto& tier : list_)
        entries.append(tier->toObject());
    // The timestamp lets queueNewlyAchieved() judge the age of the snapshot at the next import.
    const QJsonObject snapshot{{kData, entries}, {kTimestamp, nowMs()}};
    LocalFileUtils::saveString(
        path, QString::fromUtf8(QJsonDocument(snapshot).toJson(QJsonDocument::Compact)));
}

void AchievementController::importFromArray(const QJsonArray& items)
{
    // Has to run before last_update is set below: a change of member noticed later would put it
    // back to 0 and drop the new queue.
    followMember();
    Records fresh;
    for (int i = 0; i < items.size(); ++i) {
        auto tier = make<AchievementData>();
        tier->importFromObject(i, loose::object(items[i]));
        fresh.push_back(tier);
    }
    list_ = std::move(fresh);
    // The order matters. The lookup needs the new list in place, and saving first would overwrite
    // the old state it is compared with, so no tier would ever look newly achieved.
    queueNewlyAchieved();
    saveToLocalData();
    last_update = nowMs();
    if (UI_SAFE_SCREENS.contains(AppReach::screens()->currentScreenName()))
        showPendingNotification(true);
}

void AchievementController::importHistoryFromArray(const QJsonArray& items)
{
    followMember();
    // An empty reply keeps the history already held.
    if (items.isEmpty())
        return;
    Records history;
    for (const auto& value : items) {
        const QJsonObject item = loose::object(value);
        // History entries are the list's own records, so the list has to be imported first; an
        // item that matches no tier is dropped.
        for (const auto& tier : list_)
            if (tier->compare(item))
                history.push_back(tier);
    }
    history_ = std::move(history);
}

// Shows the front record and calls itself again when that one is closed. A first call sets the
// chain to 4; each record shown lowers it, 4, 3, 2, 1, and the fifth call finds 0 and stops,
// leaving the rest queued for the next first call. While a celebration, an overlay or a transition
// is in the way, it returns with queue and chain untouched.
void AchievementController::showPendingNotification(bool first_in_chain)
{
    followMember();
    const auto screens = AppReach::screens();
    if ((celebration.showing && celebration.showing()) || screens->hasOverlay()
        || screens->currentScreenTransitioning())
        return;
    if (first_in_chain)
        chain_ = MAX_UI_SERVED_PER_INVOCATION;
    if (!queue_.empty() && chain_ > 0 && celebration.addToStage) {
        const auto record = queue_.front();
        // Taken out before it is shown, so the call made on closing finds the next record in
        // front.
        queue_.erase(queue_.begin());
        if (queue_.empty())
            chain_ = 0;
        celebration.addToStage(record, guarded(this, [this] { showPendingNotification(false); }));
    }
    if (chain_ > 0)
        --chain_;
}

// Alerts go to the front, ahead of waiting achievements, and null is ignored. Nothing is shown
// until showPendingNotification() is called.
void AchievementController::pushInToNotificationCue(const Ref<AchievementData>& alert)
{
    followMember();
    if (alert)
        queue_.insert(queue_.begin(), alert);
}

bool AchievementController::readyForUpdate() const
{
    const auto presets = presets_.lock();
    const double refresh = presets ? presets->data_refresh : kDefaultRefreshMs;
    // With a refresh of 900000, an update at 1000000 is due again from 1900000 on. A last_update
    // of 0 is due at once.
    return last_update + refresh <= nowMs();
}

QString AchievementController::toString() const
{
    QStringList tiers;
    for (const auto& tier : list_)
        tiers << tier->toString();
    return QStringLiteral("[AchievementController %1 tiers, %2 queued: %3]")
        .arg(QString::number(list_.size()), QString::number(queue_.size()), tiers.join(QStringLiteral(", ")));
}

void AchievementController::onScreenArrived()
{
    if (!UI_SAFE_SCREENS.contains(AppReach::screens()->currentScreenName()))
        return;
    followMember();
    // When a fetch is due, no chain is started here, as importFromArray() starts one after its
    // comparison.
    if (readyForUpdate())
        ServiceFlow::executeFlow(GET_ACHIEVEMENTS_FLOW, {}, {}, BuildArguments::of(true));
    else
        showPendingNotification(true);
}

// A change of member is noticed by comparing keys on use, not by an event. The list itself stays
// until the next import, which the zeroed last_update makes due.
void AchievementController::followMember()
{
    const QString key = memberKey(AppReach::currentMember().get());
    if (key == member_)
        return;
    member_ = key;
    queue_.clear();
    history_.clear();
    chain_ = 0;
    last_update = 0;
}

void AchievementController::queueNewlyAchieved()
{
    const QString path = snapshotPath();
    if (path.isNull())
        return;
    // A damaged file, or one without its list, counts as missing.
    const QJsonValue parsed = loose::parse(LocalFileUtils::loadString(path).toUtf8());
    const bool usable = parsed.isObject() && parsed.toObject().value(kData).isArray();
    // With nothing to compare against, as on a member's first import, each achieved tier counts as
    // new.
    if (!usable) {
        for (const auto& tier : list_)
            if (tier->achieved)
                queue_.push_back(tier);
    } else {
        const QJsonObject snapshot = parsed.toObject();
        // A missing timestamp becomes NaN, which fails the comparison below, so such a snapshot is
        // treated like one older than a week: nothing is queued from it.
        const double written
            = loose::number(snapshot.value(kTimestamp), std::numeric_limits<double>::quiet_NaN());
        if (nowMs() - double(DateUtils::ONE_WEEK) < written) {
            for (const auto& entry : snapshot.value(kData).toArray()) {
                const QJsonObject before = loose::object(entry);
                if (loose::truth(before.value(QStringLiteral("achieved"))))
                    continue;
                const auto tier = getAchievementById(loose::text(before.value(QStringLiteral("id"))));
                if (tier && tier->achieved)
                    queue_.push_back(tier);
            }
        }
    }
    // Also covers records left from earlier imports: if tier 1 of a group still waits and tier 3
    // is added, only tier 3 remains.
    pruneQueue();
    if (!queue_.empty())
        dispatchEvent(AchievementEvent(AchievementEvent::NEW_ACHIEVEMENT));
}

void AchievementController::pruneQueue()
{
    // Only the highest tier of each achievement is celebrated. Alerts take no part: a
    // submitted mission is always celebrated.
    const auto outranked = [this](const Ref<AchievementData>& record) {
        if (record->isAlert())
            return false;
        return std::any_of(queue_.begin(), queue_.end(), [&record](const auto& other) {
            return !other->isAlert() && other->group == record->group && other->tier > record->tier;
        });
    };
    // Built apart from queue_, because outranked() searches the whole queue for each record and
    // must not see it half changed.
    Records kept;
    for (const auto& record : queue_)
        if (!outranked(record))
            kept.push_back(record);
    queue_ = std::move(kept);
}

std::vector<int> AchievementController::groupNumbers() const
{
    std::vector<int> groups;
    for (const auto& tier : list_)
        if (std::find(groups.begin(), groups.end(), tier->group) == groups.end())
            groups.push_back(tier->group);
    return groups;
}
