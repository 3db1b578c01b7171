// A photo a member shared in a project, with the share points it still offers: the most
// right after upload, one point less for every `decay` seconds, never below the floor.
// Held by its project's moment lists.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include "app/data/ProjectShareData.h"
#include "platform/base/Object.h"

class ProjectMomentData : public platform::Object
{
public:
    QString id;
    QString thumb;
    QString image;
    // As the server sends it: "2017-03-01 09:30:00".
    QString uploaded_at;
    // What sharing this moment has already earned, per network.
    platform::Ref<ProjectSharePoints> share_points = platform::make<ProjectSharePoints>();
    int max_share_points = 0;
    int min_share_points = 0;
    // Seconds per point lost.
    int decay = 0;

    void importFromObject(const QJsonObject& obj);

    // Local time; null without a readable `uploaded_at`.
    const QDateTime& upload_date() const { return upload_date_; }
    bool show_points() const { return max_share_points > 0 || min_share_points > 0 || decay > 0; }
    bool hasPostedToFacebook() const { return share_points->facebook > 0; }
    bool hasPostedToInstagram() const { return share_points->instagram > 0; }

    // The points sharing now would earn on the networks asked about: the decayed value
    // while one of them has not been shared to yet, else the floor.
    int getPointsAvailable(bool facebook = true, bool instagram = true) const;

private:
    QDateTime upload_date_;
};
