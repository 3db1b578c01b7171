// One mission of a project: its dates, status and points, the rule that keeps it locked
// until another mission is complete, and its typed components in the server's order.
// Its project owns it and re-imports the same record whenever the server sends the
// mission again, so every holder sees the new values.
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "platform/base/Object.h"

class MissionComponentData;
class ProjectData;

class ProjectMissionData : public platform::Object
{
public:
    explicit ProjectMissionData(const platform::Ref<ProjectData>& project);

    QString id;
    QString name;
    QString description;
    // Another mission of the project that must be complete first.
    std::optional<QString> open_criteria;
    QDateTime start_date;
    QDateTime end_date;
    // A MissionStatus value; null until an import sets one.
    QString status;
    // Optional for the member.
    bool bonus = false;
    int kv = 0;
    std::optional<QList<platform::Ref<MissionComponentData>>> components;

    // isRefresh is what the callers know; the component list is refreshed in place
    // whenever the record already has one.
    void importFromObject(const QJsonObject& source, bool isRefresh = false);

    bool complete() const { return complete_; }
    void set_complete(bool value) { complete_ = value; }
    platform::Ref<ProjectData> project() const { return project_.lock(); }

    // Started, with an answer given or a file waiting in one of its components.
    bool inProgress() const;
    // The mission the rule names is complete, or there is no such mission.
    bool criteria_met() const;
    // The member may open it.
    bool viewable() const;

    // The status line of the mission head, for local_status when given.
    QString getDateCopy(const std::optional<QString>& local_status = std::nullopt) const;

    // Below the storage directory: where the member's photos and videos for this mission
    // wait until it is closed. Every id is one safe folder name.
    QString mediaFolder() const;

private:
    void applyServerStatus(const QString& server_status);
    void configureComponents(const QJsonArray& source, bool isRefresh);

    platform::Weak<ProjectData> project_;
    bool complete_ = false;
};
