// A brand's project as the member sees it: its dates and status, its missions, moments,
// feed and share counters, and the points earned in it. The project store owns every
// record and merges each later reply into the same one, so views holding it see updates.
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <cmath>
#include <limits>
#include <optional>

#include "app/data/ProjectFeedData.h"
#include "app/data/ProjectMomentData.h"
#include "app/data/ProjectShareData.h"
#include "app/data/ProjectStatus.h"
#include "platform/base/EventDispatcher.h"

class ProjectMessageData;
class ProjectMissionData;

class ProjectData : public platform::EventDispatcher
{
public:
    QString id;
    QString name;
    QString category;
    // Null when the reply's date is missing or unreadable.
    QDateTime start_date;
    QDateTime end_date;
    // A ProjectStatus value; null until a status group names one.
    QString status;
    QString image_url;
    QString description;
    double completion_bonus = std::numeric_limits<double>::quiet_NaN();
    QString survey_url;
    platform::Ref<ProjectShareData> share_data;
    QString leaderboard_url;
    double share_points = 0;
    bool sharing_enabled = false;
    platform::Ref<ProjectShareData> share_target;
    double share_bonus = 0;
    int participants = 0;
    std::optional<QString> extended_description;
    int completion_points_awarded = 0;
    // Newest first: the reverse of the reply.
    QList<platform::Ref<ProjectFeedData>> feed;
    // Filled by the message store; none before it addresses this project.
    std::optional<QList<platform::Ref<ProjectMessageData>>> messages;
    std::optional<QList<platform::Ref<ProjectMissionData>>> missions;
    std::optional<QList<platform::Ref<ProjectMomentData>>> moments;
    std::optional<QList<platform::Ref<ProjectMomentData>>> moments_bar;
    bool hide_moments_bar = false;
    bool hide_moments_tab = false;
    QString feed_url;

    // Where a project without its own pages sends the member.
    static inline const QString PLACEHOLDER_LEADERBOARD_URL{QStringLiteral("about:blank")};
    static inline const QString PLACEHOLDER_FEED_URL{QStringLiteral("about:blank")};

    ProjectData();

    // Merges one project of a reply; the group is the list the reply named it under.
    void importFromObject(const QJsonObject& source, const QString& status_group = {});
    // Server groups to statuses; any other text leaves the status as it is.
    void updateStatus(const QString& status_group);
    void importMoments(const QJsonArray& list);
    void importMomentsBar(const QJsonArray& list);
    // Merges the mission list reply by id.
    void refreshMissionData(const QJsonArray& list);

    platform::Ref<ProjectMissionData> getMissionByID(const QString& id) const;
    // Only the full moment list is searched.
    platform::Ref<ProjectMomentData> getMomentByID(const QString& id) const;

    // Both act only on a message of this project's own list, and raise the MessageEvent
    // of the same name with this project's counts.
    void deleteMessage(const platform::Ref<ProjectMessageData>& message);
    void readMessage(const platform::Ref<ProjectMessageData>& message);
    int total_messages_unread() const;

    int total_missions() const;
    int completed_missions() const;
    // Missions still to do, counted only while the project runs.
    int total_active_missions() const;
    int total_mission_points_available() const;
    // Every mission concluded; true without missions.
    bool softCheckProjectComplete() const;

    // The completed missions' points until the server tells the figure.
    int total_mission_points_achieved() const;
    void set_total_mission_points_achieved(int value) { achieved_points_ = value; }
    // Mission and share points until the server tells the figure.
    int project_points() const;
    void set_project_points(int value) { project_points_ = value; }

    // The status line of the project list and dashboard: the long and the compact form.
    QString getDateCopy() const;
    QString getTimeRemainingCopy() const;

    const QString& status_group() const { return status_group_; }

private:
    platform::Ref<ProjectMissionData> addMission(const QJsonObject& source);
    void mergeMissions(const QJsonArray& list);
    QString statusCopy(bool compact) const;
    bool holdsMessage(const platform::Ref<ProjectMessageData>& message) const;
    void raiseMessageEvent(const QString& type);

    QString status_group_;
    std::optional<int> project_points_;
    std::optional<int> achieved_points_;
};
