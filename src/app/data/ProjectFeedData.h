// One entry of a project's feed: a post by the brand or by a member, with its pictures.
// Held by its project, which it points back to.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>
#include <optional>

#include "platform/base/Object.h"

class ProjectData;

class ProjectFeedData : public platform::Object
{
public:
    QString id;
    QString source_name;
    QString avatar;
    QString heading;
    double rating = 0;
    QString copy;
    // Only the non-empty addresses; none when there are none.
    std::optional<QStringList> image_urls;
    bool user_generated = false;
    platform::Weak<ProjectData> project;
    // The posting time as sent.
    QString date_stamp;

    void importFromObject(const QJsonObject& obj);

    // Posted by the member who is signed in.
    bool isUser() const;
    // Local time; null without a readable stamp.
    QDateTime date() const;

private:
    QString user_id_;
};
