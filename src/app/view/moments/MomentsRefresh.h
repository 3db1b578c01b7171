// What the moments bar and the moments gallery share around the moment viewer and the adding
// of a moment: opening the viewer, and what they do when it closes or a new moment is up:
// either reload the dashboard with fresh missions and points
// (the viewer changed points, a moment was added or deleted), or just reload the moments
// of the bar and the gallery through the hooks they keep on the dashboard's value object.
#pragma once

#include <QList>

#include "platform/base/Callback.h"
#include "platform/base/Object.h"

class ProjectData;
class ProjectDashboardScreenVO;
class ProjectMomentData;

namespace moments {

using MomentList = QList<platform::Ref<ProjectMomentData>>;

// The bar's top moments and all the moments of the project; empty while not loaded.
const MomentList& barMoments(const ProjectData& project);
const MomentList& allMoments(const ProjectData& project);

// With refresh_feed, runs "GetMissionList" and then "getProjectPoints" for the project and
// reloads the current screen with the same value object once the points have answered either
// way; a failure of the mission list ends it there. Without, calls refreshBar and then
// refreshGallery of the value object, each when set. The flows' callbacks belong to owner.
void refreshAll(
    const platform::Object& owner, const platform::Ref<ProjectDashboardScreenVO>& vo, bool refresh_feed);

// Opens the viewer on the moment of that index, opened from context; when it closes,
// refreshAll runs with what the viewer says.
void openViewer(const platform::Object& owner, const platform::Ref<ProjectData>& project, int index,
    const platform::Ref<ProjectDashboardScreenVO>& vo, const QString& context);

// Asks the member for a new moment of the project. Once it is up the dashboard is told to
// inspect it and reloads with fresh missions and points; a failed add runs onFailure.
void addMoment(const platform::Object& owner, const platform::Ref<ProjectData>& project,
    const platform::Ref<ProjectDashboardScreenVO>& vo, platform::Action onFailure);

} // namespace moments
