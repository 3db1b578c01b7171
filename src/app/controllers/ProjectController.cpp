/*
 * Holds the member's projects in one list, unset until the first import, and merges later replies
 * into the records already there. The project list and the points replies both find their record
 * through getProjectById(), so a Ref held elsewhere sees the new figures. Queries that return an
 * optional tell "no list yet" apart from an empty result, while the counts give 0 for both.
 * Records leave the list only through reset().
 */
#include "app/controllers/ProjectController.h"

#include <algorithm>

#include "app/controllers/PresetController.h"
#include "framework/utils/DateUtils.h"
#include "platform/base/Loose.h"

using namespace platform;

ProjectController::ProjectController(const Ref<PresetController>& presets)
    : presets_(presets)
{ }

void ProjectController::importFromAPI(const QJsonObject& source)
{
    // Done even when the reply holds no project, so that the optional queries then answer with an
    // empty list instead of none.
    if (!projects_)
        projects_.emplace();
    for (auto group = source.begin(); group != source.end(); ++group) {
        if (!group.value().isArray())
            continue;
        for (const QJsonValue entry : group.value().toArray()) {
            const QJsonObject project = loose::object(entry);
            // An id that comes up again, in another group or a later reply, updates the held
            // record, which keeps its place in the list. The key of the group read last is the
            // last one passed to it.
            Ref<ProjectData> record = getProjectById(loose::text(project.value(QStringLiteral("id"))));
            if (!record) {
                record = make<ProjectData>();
                projects_->append(record);
            }
            record->importFromObject(project, group.key());
        }
    }
    // Stamped even when the reply brought no projects, so readyForUpdate() waits a full period
    // before the next fetch.
    last_update = DateUtils::now().toMSecsSinceEpoch();
}

int ProjectController::getTotalProjects(const QString& status_filter) const
{
    if (!projects_)
        return 0;
    // An empty filter means every project here, whereas getProjectsByStatus() takes an empty
    // status literally and selects the projects whose status is empty.
    if (status_filter.isEmpty())
        return int(projects_->size());
    return int(std::count_if(
        projects_->begin(), projects_->end(), [&](const auto& p) { return p->status == status_filter; }));
}

Ref<ProjectData> ProjectController::getProjectById(const QString& id) const
{
    if (!projects_)
        return nullptr;
    for (const auto& project : *projects_)
        if (project->id == id)
            return project;
    return nullptr;
}

std::optional<QStringList> ProjectController::getAllProjectIds() const
{
    if (!projects_)
        return std::nullopt;
    QStringList ids;
    for (const auto& project : *projects_)
        ids << project->id;
    return ids;
}

Ref<ProjectData> ProjectController::getProjectByIndex(int index) const
{
    if (!projects_ || index < 0 || index >= projects_->size())
        return nullptr;
    return projects_->at(index);
}

int ProjectController::getTotalActiveProjects() const
{
    return getTotalProjects(ProjectStatus::STARTED);
}

int ProjectController::getTotalNewProjects() const
{
    return getTotalProjects(ProjectStatus::NEW);
}

std::optional<QList<Ref<ProjectData>>> ProjectController::getProjectsByStatus(const QString& status) const
{
    if (!projects_)
        return std::nullopt;
    QList<Ref<ProjectData>> out;
    for (const auto& project : *projects_)
        if (project->status == status)
            out.append(project);
    return out;
}

std::optional<QStringList> ProjectController::getAllProjectNames() const
{
    if (!projects_)
        return std::nullopt;
    QStringList names;
    for (const auto& project : *projects_)
        names << project->name;
    return names;
}

void ProjectController::reset()
{
    // Clearing the optional, not just the list, brings back the state before the first import.
    projects_.reset();
    last_update = 0;
}

bool ProjectController::importAllProjectPoints(const QJsonArray& points)
{
    bool changed = false;
    for (const QJsonValue entry : points) {
        const QJsonObject element = loose::object(entry);
        const auto project = getProjectById(loose::text(element.value(QStringLiteral("project_id"))));
        // Points never create a project; an entry whose id is not in the list is skipped.
        if (!project)
            continue;
        project->set_total_mission_points_achieved(
            loose::int32(element.value(QStringLiteral("mission_points"))));
        project->completion_points_awarded = loose::int32(element.value(QStringLiteral("completion_bonus")));
        const double share_points = loose::number(element.value(QStringLiteral("share_points")));
        const int total = loose::int32(element.value(QStringLiteral("total_kv")));
        // Must run before the two assignments below, which overwrite the old figures. Mission
        // points and the completion bonus are not compared, so a change in those alone does not
        // set the result.
        if (project->share_points != share_points || project->project_points() != total)
            changed = true;
        project->share_points = share_points;
        project->set_project_points(total);
    }
    return changed;
}

bool ProjectController::readyForUpdate() const
{
    // The presets are held weakly and may be absent, in which case the default period applies. The
    // period is read on each call, so one changed by a status reply counts at once.
    const auto presets = presets_.lock();
    // A period that is not a number never runs out.
    const double period = presets ? presets->data_refresh : kDefaultRefreshMs;
    // With last_update at 0 the age is the whole time since 1970, far beyond the default 900000,
    // so a store that is unfilled or just reset asks for a fetch. An age equal to the period does
    // not.
    return double(DateUtils::now().toMSecsSinceEpoch() - last_update) > period;
}

int ProjectController::total_shares() const
{
    int sum = 0;
    if (projects_)
        for (const auto& project : *projects_)
            if (project->share_data)
                sum += project->share_data->total_shares();
    return sum;
}

QString ProjectController::toString() const
{
    if (!projects_)
        return QStringLiteral("[ProjectController projects:none]");
    // getAllProjectIds() is dereferenced unchecked here; it is none exactly when projects_ is,
    // which the test above has ruled out.
    return QStringLiteral("[ProjectController projects:%1 ids:%2 last_update:%3]")
        .arg(projects_->size())
        .arg(getAllProjectIds()->join(u','))
        .arg(last_update);
}
