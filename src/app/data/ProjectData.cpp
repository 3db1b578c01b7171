/*
 * Merges server replies into one project record and derives its counts, points and status line
 * from it. Missions are matched by id and updated in place, whereas the feed and the full moment
 * list are rebuilt from each reply that is imported. The status follows the reply's group, and the
 * active mission count and the status line both depend on it. Counts are worked out on each call,
 * except that point figures set from outside take precedence over the sums. Message changes are
 * announced as events on the project itself.
 */
#include "app/data/ProjectData.h"

#include <algorithm>

#include "app/data/MessageEvent.h"
#include "app/data/MissionStatus.h"
#include "app/data/ProjectMessageData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/ServerDates.h"
#include "framework/settings/Language.h"
#include "framework/utils/DateUtils.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

const QString kCopyCategory = QStringLiteral("ProjectMissionData");

QString key(const QJsonObject& obj, const char* name)
{
    return loose::text(obj.value(QLatin1String(name)));
}

// Absent, null, false, 0 and empty all count as not given.
bool present(const QJsonObject& obj, const char* name)
{
    const QJsonValue v = obj.value(QLatin1String(name));
    if (v.isString())
        return !v.toString().isEmpty();
    // A list or object counts even without entries, so an empty "items_shared" object is still
    // handed to the import.
    if (v.isArray() || v.isObject())
        return true;
    return loose::truth(v);
}

} // namespace

ProjectData::ProjectData()
    : leaderboard_url(PLACEHOLDER_LEADERBOARD_URL)
    , feed_url(PLACEHOLDER_FEED_URL)
{ }

void ProjectData::importFromObject(const QJsonObject& source, const QString& status_group)
{
    // Without a group, the group and the status of an earlier import both stay. An unknown group
    // is remembered here although it leaves the status unchanged.
    if (!status_group.isEmpty())
        status_group_ = status_group;

    id = key(source, "id");
    name = key(source, "name");
    category = key(source, "category");
    description = key(source, "description");
    image_url = key(source, "image");

    start_date = serverDateTime(key(source, "starts_at"), key(source, "start_time"));
    // Without a time the whole end day still counts.
    end_date = serverDateTime(key(source, "ends_at"), key(source, "end_time"), DateUtils::ONE_DAY);

    // NaN keeps a missing bonus apart from a bonus of 0. It never compares equal, even to itself,
    // so it has to be tested with std::isnan.
    completion_bonus = loose::number(
        source.value(QStringLiteral("completion_bonus")), std::numeric_limits<double>::quiet_NaN());

    if (!status_group.isEmpty())
        updateStatus(status_group);

    mergeMissions(loose::array(source.value(QStringLiteral("missions"))));

    // The feed is made anew on each import, so records taken from it earlier are no longer
    // updated. Prepending turns a reply of A, B, C into C, B, A.
    feed.clear();
    for (const QJsonValue entry : loose::array(source.value(QStringLiteral("feed")))) {
        auto item = make<ProjectFeedData>();
        item->importFromObject(loose::object(entry));
        // The project owns its feed items, so the link back is weak; a strong one would keep both
        // alive in a cycle.
        item->project = weakSelf<ProjectData>();
        feed.prepend(item);
    }

    // The two share records are created once and then imported into, so a view may hold on to
    // them. A reply without share figures leaves their contents alone.
    if (!share_data)
        share_data = make<ProjectShareData>();
    if (!share_target)
        share_target = make<ProjectShareData>();
    if (present(source, "items_shared"))
        share_data->importFromObject(loose::object(source.value(QStringLiteral("items_shared"))));
    if (present(source, "sharing_target"))
        share_target->importFromObject(loose::object(source.value(QStringLiteral("sharing_target"))));

    // This address falls back to the placeholder whenever a reply omits it, unlike the feed
    // address below, which keeps its last value.
    leaderboard_url
        = present(source, "leaderboard_url") ? key(source, "leaderboard_url") : PLACEHOLDER_LEADERBOARD_URL;
    share_points = loose::number(source.value(QStringLiteral("share_points")));
    share_bonus = loose::number(source.value(QStringLiteral("share_bonus")));
    participants = loose::int32(source.value(QStringLiteral("participants")));
    sharing_enabled = loose::truth(source.value(QStringLiteral("sharing_enabled")));
    const QString extended = key(source, "extended_description");
    extended_description = extended.isEmpty() ? std::nullopt : std::optional<QString>(extended);

    // Both hide flags are only ever raised here; a later reply that omits them does not show the
    // bar or the tab again.
    if (present(source, "hide_moment_bar"))
        hide_moments_bar = true;
    if (present(source, "hide_moment_tab"))
        hide_moments_tab = true;
    if (present(source, "feed_url"))
        feed_url = key(source, "feed_url");
}

void ProjectData::updateStatus(const QString& status_group)
{
    static const QHash<QString, QString> statuses{
        {QStringLiteral("new_projects"), ProjectStatus::NEW},
        {QStringLiteral("applied"), ProjectStatus::IMPENDING},
        {QStringLiteral("active"), ProjectStatus::STARTED},
        {QStringLiteral("complete"), ProjectStatus::CLOSED},
        {QStringLiteral("screenout"), ProjectStatus::SCREEN_OUT},
    };
    const auto found = statuses.constFind(status_group);
    if (found != statuses.constEnd())
        status = *found;
}

Ref<ProjectMissionData> ProjectData::addMission(const QJsonObject& source)
{
    auto mission = make<ProjectMissionData>(self<ProjectData>());
    missions->append(mission);
    // The flag is false for a new mission and true when a reply is merged into a known one. The
    // mission is already in the project's list while it imports.
    mission->importFromObject(source, false);
    return mission;
}

void ProjectData::mergeMissions(const QJsonArray& list)
{
    // The first list is taken in order without looking up ids, so two entries with the same id
    // would both be kept and later lookups find the earlier one. Even an empty list sets the
    // missions, which from then on count as known.
    if (!missions) {
        missions.emplace();
        for (const QJsonValue entry : list)
            addMission(loose::object(entry));
        return;
    }
    // Missions the reply leaves out stay, and new ones go to the end: with 1 and 2 known, a reply
    // of 2 and 3 gives 1, 2, 3.
    for (const QJsonValue entry : list) {
        const QJsonObject source = loose::object(entry);
        if (const auto known = getMissionByID(key(source, "id")))
            known->importFromObject(source, true);
        else
            addMission(source);
    }
}

void ProjectData::refreshMissionData(const QJsonArray& list)
{
    mergeMissions(list);
}

namespace {
QList<Ref<ProjectMomentData>> momentsOf(const QJsonArray& list)
{
    QList<Ref<ProjectMomentData>> out;
    for (const QJsonValue entry : list) {
        auto moment = make<ProjectMomentData>();
        moment->importFromObject(loose::object(entry));
        out.append(moment);
    }
    return out;
}
} // namespace

void ProjectData::importMoments(const QJsonArray& list)
{
    // The full list gets new records, so one fetched earlier through getMomentByID is not updated
    // by this.
    moments = momentsOf(list);
    if (!moments_bar)
        return;
    // The bar shows the same moments: keep its records in step with the full list.
    for (const QJsonValue entry : list) {
        const QJsonObject source = loose::object(entry);
        const QString moment_id = key(source, "id");
        // Bar records are updated in place and their selection stays as it was. With 7 and 9 in
        // the bar and 8 and 9 in the list, 9 is refreshed, 7 is left alone and 8 is not added.
        for (const auto& shown : *moments_bar)
            if (shown->id == moment_id)
                shown->importFromObject(source);
    }
}

void ProjectData::importMomentsBar(const QJsonArray& list)
{
    // These are separate objects from those in the full list, even for the same moment, which is
    // why importMoments has to refresh them too.
    moments_bar = momentsOf(list);
}

Ref<ProjectMissionData> ProjectData::getMissionByID(const QString& mission_id) const
{
    if (!missions)
        return nullptr;
    for (const auto& mission : *missions)
        if (mission->id == mission_id)
            return mission;
    return nullptr;
}

Ref<ProjectMomentData> ProjectData::getMomentByID(const QString& moment_id) const
{
    if (!moments)
        return nullptr;
    for (const auto& moment : *moments)
        if (moment->id == moment_id)
            return moment;
    return nullptr;
}

bool ProjectData::holdsMessage(const Ref<ProjectMessageData>& message) const
{
    // The match is on the record itself, not on its id, so another record of the same message is
    // not accepted.
    return message && messages && messages->contains(message);
}

void ProjectData::raiseMessageEvent(const QString& type)
{
    dispatchEvent(MessageEvent(type, messages ? int(messages->size()) : 0, total_messages_unread()));
}

void ProjectData::deleteMessage(const Ref<ProjectMessageData>& message)
{
    if (!holdsMessage(message))
        return;
    // Removal comes before the event so that its counts leave the message out: deleting the one
    // unread of three messages reports 2 in total and 0 unread.
    messages->removeAll(message);
    raiseMessageEvent(MessageEvent::MESSAGE_DELETED);
}

void ProjectData::readMessage(const Ref<ProjectMessageData>& message)
{
    // This only announces the reading. The unread count is taken from the messages' own flags, so
    // the message must be marked read beforehand to drop out of it.
    if (holdsMessage(message))
        raiseMessageEvent(MessageEvent::MESSAGE_READ);
}

int ProjectData::total_messages_unread() const
{
    if (!messages)
        return 0;
    return int(std::count_if(messages->begin(), messages->end(), [](const auto& m) { return !m->read(); }));
}

int ProjectData::total_missions() const
{
    return missions ? int(missions->size()) : 0;
}

int ProjectData::completed_missions() const
{
    if (!missions)
        return 0;
    return int(
        std::count_if(missions->begin(), missions->end(), [](const auto& m) { return m->complete(); }));
}

int ProjectData::total_active_missions() const
{
    // The status group decides this: missions of a project that is merely applied for count as 0,
    // whatever their own status.
    if (status != ProjectStatus::STARTED || !missions)
        return 0;
    return int(std::count_if(missions->begin(), missions->end(), [](const auto& m) {
        return m->status == MissionStatus::IMPENDING || m->status == MissionStatus::STARTED;
    }));
}

int ProjectData::total_mission_points_available() const
{
    int sum = 0;
    if (missions)
        for (const auto& mission : *missions)
            sum += mission->kv;
    return sum;
}

bool ProjectData::softCheckProjectComplete() const
{
    if (!missions)
        return true;
    // This goes by the concluded status, while completed_missions asks each mission's complete().
    // An empty list passes as well.
    return std::all_of(missions->begin(), missions->end(),
        [](const auto& m) { return m->status == MissionStatus::CONCLUDED; });
}

int ProjectData::total_mission_points_achieved() const
{
    // Once set, the figure wins even when it is 0, and missions completed later do not raise it
    // until it is set again.
    if (achieved_points_)
        return *achieved_points_;
    int sum = 0;
    if (missions)
        for (const auto& mission : *missions)
            if (mission->complete())
                sum += mission->kv;
    return sum;
}

int ProjectData::project_points() const
{
    if (project_points_)
        return *project_points_;
    // The mission part may itself be a set figure: with 50 set as achieved and 20 share points,
    // the result is 70.
    return loose::toInt32(double(total_mission_points_achieved()) + share_points);
}

QString ProjectData::statusCopy(bool compact) const
{
    if (status == ProjectStatus::NEW)
        return Language::getField(kCopyCategory, QStringLiteral("apply_now"));
    if (status == ProjectStatus::IMPENDING)
        return Language::getField(kCopyCategory, QStringLiteral("pending"));
    if (status == ProjectStatus::STARTED) {
        const qint64 left = end_date.isValid() ? DateUtils::millisecondsUntil(end_date) : 0;
        // A running project without an end date reads as running, with no time left to count.
        if (left <= 0 && end_date.isValid())
            return Language::getField(kCopyCategory, QStringLiteral("closed"));
        const QString time = compact ? DateUtils::getCountdown(left, QStringLiteral("WDH"))
                                     : DateUtils::getTimeRemaining(left);
        return Language::getField(kCopyCategory, QStringLiteral("end"), QJsonObject{{"TIME", time}});
    }
    if (status == ProjectStatus::CLOSED)
        return Language::getField(kCopyCategory, QStringLiteral("closed"));
    // A screened-out project, or one whose status was never set, has no status line.
    return {};
}

QString ProjectData::getDateCopy() const
{
    return statusCopy(false);
}

QString ProjectData::getTimeRemainingCopy() const
{
    return statusCopy(true);
}
