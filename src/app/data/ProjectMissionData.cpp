#include "app/data/ProjectMissionData.h"

#include <QLocale>

#include "app/controllers/AppReach.h"
#include "app/data/MissionComponentData.h"
#include "app/data/MissionStatus.h"
#include "app/data/ProjectData.h"
#include "app/data/QuilloryUserData.h"
#include "app/data/SafeSegment.h"
#include "app/data/ServerDates.h"
#include "app/data/UploadComponentData.h"
#include "framework/settings/Language.h"
#include "framework/utils/DateUtils.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

const QString kCopyCategory = QStringLiteral("ProjectMissionData");
// Fixed, whatever the language: the head shows a padlock beside it.
const QString kLockedCopy = QStringLiteral("Locked");

QString text(const QJsonObject& obj, const char* name)
{
    return loose::text(obj.value(QLatin1String(name)));
}

// Present, and neither 0, false nor empty.
bool holdsTrueValue(const QJsonValue& v)
{
    if (v.isString())
        return !v.toString().isEmpty();
    if (v.isArray() || v.isObject())
        return true;
    return loose::truth(v);
}

// The server's `required` is compared loosely with false: false, 0, "0" and "" make the
// mission optional; absent, null, true and any other text do not.
bool looselyFalse(const QJsonValue& v)
{
    if (v.isBool())
        return !v.toBool();
    if (v.isDouble())
        return v.toDouble() == 0;
    if (v.isString()) {
        const QString s = v.toString().trimmed();
        return s.isEmpty() || s == QLatin1String("0");
    }
    return false;
}

QString field(const char* id, const QJsonObject& replacements = {})
{
    return Language::getField(kCopyCategory, QLatin1String(id), replacements);
}

QString timeLeftCopy(const QDateTime& until)
{
    const qint64 left = until.isValid() ? DateUtils::millisecondsUntil(until) : 0;
    return field("end", QJsonObject{{"TIME", DateUtils::getTimeRemaining(left)}});
}

} // namespace

ProjectMissionData::ProjectMissionData(const Ref<ProjectData>& project)
    : project_(project)
{ }

void ProjectMissionData::importFromObject(const QJsonObject& source, bool)
{
    id = text(source, "id");
    name = text(source, "name");
    description = text(source, "description");

    const QJsonValue criteria = source.value(QStringLiteral("open_criteria"));
    if (holdsTrueValue(criteria))
        open_criteria = loose::text(criteria);

    const Ref<ProjectData> owner = project();
    const QDateTime project_start = owner ? owner->start_date : QDateTime();
    const QDateTime project_end = owner ? owner->end_date : QDateTime();

    const QString start_day = text(source, "start_date");
    start_date = start_day.isEmpty() ? project_start : serverDateTime(start_day, text(source, "start_time"));
    if (project_start.isValid() && (!start_date.isValid() || start_date < project_start))
        start_date = project_start;

    const QString end_day = text(source, "ends_at");
    end_date = end_day.isEmpty() ? project_end : serverDateTime(end_day, text(source, "end_time"));

    kv = loose::int32(source.value(QStringLiteral("kp")));
    bonus = looselyFalse(source.value(QStringLiteral("required")));

    applyServerStatus(text(source, "status").toLower());

    const QDateTime now = DateUtils::now();
    if (status != MissionStatus::CONCLUDED && start_date.isValid() && start_date > now) {
        status = MissionStatus::IMPENDING;
        complete_ = false;
    }

    const QJsonValue list = source.value(QStringLiteral("components"));
    if (list.isArray())
        configureComponents(list.toArray(), components.has_value());
}

void ProjectMissionData::applyServerStatus(const QString& server_status)
{
    if (server_status == QLatin1String("impending")) {
        status = MissionStatus::IMPENDING;
        complete_ = false;
    } else if (server_status == QLatin1String("not started") || server_status == QLatin1String("started")
        || server_status.isEmpty()) {
        status = MissionStatus::STARTED;
        if (end_date.isValid() && end_date.addMSecs(DateUtils::ONE_DAY) < DateUtils::now())
            status = MissionStatus::CONCLUDED;
    } else if (server_status == QLatin1String("completed")) {
        status = MissionStatus::CONCLUDED;
        complete_ = true;
    } else if (server_status == QLatin1String("concluded")) {
        status = MissionStatus::CONCLUDED;
        complete_ = false;
    }
}

void ProjectMissionData::configureComponents(const QJsonArray& source, bool isRefresh)
{
    if (isRefresh && components && !MissionComponentData::sameLayout(*components, source))
        isRefresh = false; // the server changed the mission's form: build it anew

    const Ref<ProjectMissionData> me = self<ProjectMissionData>();
    if (!isRefresh)
        components.emplace();

    qsizetype cursor = 0;
    for (const QJsonValue entry : source) {
        const QJsonObject component = loose::object(entry);
        Ref<MissionComponentData> record;
        if (isRefresh) {
            if (MissionComponentData::kindOf(component).isNull())
                continue;
            record = components->at(cursor++);
        } else {
            record = MissionComponentData::create(component);
            if (!record)
                continue;
            components->append(record);
        }
        record->importComponent(component, me);
    }

    const bool anyRequired = std::any_of(
        components->begin(), components->end(), [](const auto& record) { return record->required; });
    if (!anyRequired)
        bonus = true;
}

bool ProjectMissionData::inProgress() const
{
    if (status != MissionStatus::STARTED || !components || components->isEmpty())
        return false;
    for (const auto& record : *components) {
        if (record->component_completed)
            return true;
        if (auto photos = std::dynamic_pointer_cast<ImageUploadMissionComponentData>(record);
            photos && photos->num_images() > 0)
            return true;
        if (auto videos = std::dynamic_pointer_cast<VideoUploadMissionComponentData>(record);
            videos && videos->num_videos() > 0)
            return true;
    }
    return false;
}

bool ProjectMissionData::criteria_met() const
{
    if (!open_criteria || open_criteria->isEmpty())
        return true;
    const Ref<ProjectData> owner = project();
    const auto other = owner ? owner->getMissionByID(*open_criteria) : nullptr;
    return !other || other->complete();
}

bool ProjectMissionData::viewable() const
{
    const Ref<ProjectData> owner = project();
    return status == MissionStatus::STARTED && owner && owner->status == ProjectStatus::STARTED
        && criteria_met();
}

QString ProjectMissionData::getDateCopy(const std::optional<QString>& local_status) const
{
    if (complete_)
        return Language::getField(QStringLiteral("global"), QStringLiteral("completed"));

    const QString described = local_status.value_or(status);
    const QDateTime now = DateUtils::now();
    const bool withinGrace = end_date.isValid() && now < end_date.addMSecs(DateUtils::ONE_DAY);

    if (described == MissionStatus::IMPENDING) {
        if (!criteria_met())
            return kLockedCopy;
        if (start_date.isValid() && start_date > now)
            return field(
                "start", QJsonObject{{"TIME", DateUtils::getTimeRemaining(now.msecsTo(start_date))}});
        return field("start_now");
    }
    if (described == MissionStatus::STARTED) {
        if (!criteria_met())
            return kLockedCopy;
        if (withinGrace) {
            const QString ends = timeLeftCopy(end_date);
            return inProgress() ? field("in_progress") + QStringLiteral(" - ") + ends : ends;
        }
        return inProgress() ? field("in_progress") : field("closed");
    }
    if (described == MissionStatus::SUBMITTED)
        return withinGrace ? timeLeftCopy(end_date) : field("closed");
    if (described == MissionStatus::CONCLUDED) {
        const QString day = end_date.isValid()
            ? QLocale::c().toString(end_date.date(), QStringLiteral("ddd MMM d yyyy"))
            : QString();
        return field("closed") + QStringLiteral(" - ") + day;
    }
    return {};
}

QString ProjectMissionData::mediaFolder() const
{
    const auto member = AppReach::currentMember();
    const Ref<ProjectData> owner = project();
    return QStringLiteral("profiles/") + safePathSegment(member ? member->id : QString())
        + QStringLiteral("/projects/") + safePathSegment(owner ? owner->id : QString())
        + QStringLiteral("/missions/") + safePathSegment(id) + u'/';
}
