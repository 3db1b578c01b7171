// Records of the components that ask for a post on a network: the Instagram and Facebook
// components and the project's share quota.
#pragma once

#include "app/data/MissionComponentData.h"

class InstagramMissionComponentData : public MissionComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("InstagramMissionComponent"); }

    QString heading;
    QString body;
    QString hashtag;
    bool completed = false;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};

class FacebookMissionComponentData : public MissionComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("FacebookMissionComponent"); }

    QString heading;
    QString body;
    // The link of the post offered once the mission is submitted.
    QString url;
    bool completed = false;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};

class ShareQuotaMissionComponentData : public MissionComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("ShareQuotaMissionComponent"); }

    QString heading;
    QString body;
    int facebook_target = 0;
    int instagram_target = 0;
    bool show_moments_button = false;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;
};
