// One tier of one of the member's achievements, as the server reports it; tiers of one
// achievement share a group, and a one-off achievement is a group of one tier. The alerts
// derived from it are the celebrations of a submitted mission and a completed project,
// which wait in the same queue as newly achieved tiers.
#pragma once

#include <QJsonObject>
#include <cmath>
#include <limits>

#include "platform/base/Object.h"

class ProjectData;
class ProjectMissionData;

class AchievementData : public platform::Object
{
public:
    // The item's position in the server's list: its identity across imports.
    QString id;
    QString name;
    QString description;
    // The icon art shows frame icon + 1.
    int icon = 0;
    int group = 0;
    int tier = 0;
    bool achieved = false;
    double target_metric = std::numeric_limits<double>::quiet_NaN();
    double user_metric = std::numeric_limits<double>::quiet_NaN();
    QJsonObject raw;

    // A mission or project alert rather than a tier.
    virtual bool isAlert() const { return false; }

    void importFromObject(int position, const QJsonObject& item);
    // The same achievement and tier (any tier of a one-off).
    bool compare(const QJsonObject& item) const;
    // One entry of the member's achievements file.
    QJsonObject toObject() const;
    void randomize(int id, int group);
    QString toString() const;

    static bool isOneOff(const QJsonObject& item);
};

// The celebration after a mission has been submitted.
class MissionCompleteAlert : public AchievementData
{
public:
    static constexpr int kIcon = 13;
    // Names the mission's points.
    explicit MissionCompleteAlert(platform::Ref<ProjectMissionData> mission);
    bool isAlert() const override { return true; }

    platform::Ref<ProjectMissionData> mission;
    QString heading;
    QString subheading;
};

// The celebration of a completed project. Its completion bonus is named only when there is
// one and every mission of the project is complete.
class ProjectCompleteAlert : public AchievementData
{
public:
    static constexpr int kIcon = 10;
    explicit ProjectCompleteAlert(platform::Ref<ProjectData> project);
    bool isAlert() const override { return true; }

    platform::Ref<ProjectData> project;
    QString heading;
    QString subheading;
};
