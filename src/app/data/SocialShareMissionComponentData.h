// The record of a component that asks for pictures to be shared on Facebook and
// Instagram: a list of pictures and a share target per network, or one target over both.
// Each picture points back to the record, so the moment viewer and the share services
// reach the component and mission ids through it.
#pragma once

#include <QList>

#include "app/data/MissionComponentData.h"

class SocialShareMissionComponentData;

class SocialShareMissionImageData : public platform::Object
{
public:
    int id = 0;
    QString thumb;
    QString image;
    bool user_uploaded = false;
    // The network whose list holds it.
    QString network;
    bool shared = false;
    platform::Weak<SocialShareMissionComponentData> component_data;
};

class SocialShareMissionComponentData : public MissionComponentData
{
public:
    QString COMPONENT() const override { return QStringLiteral("SocialShareMissionComponent"); }

    QString heading;
    QString body;
    bool combine_share_target = false;
    int facebook_target = 0;
    int instagram_target = 0;
    // The member's own uploads first, then the pictures supplied with the mission.
    QList<platform::Ref<SocialShareMissionImageData>> facebook_images;
    QList<platform::Ref<SocialShareMissionImageData>> instagram_images;

    // Reads the component's attributes; a network they leave out keeps what it had.
    void importFromObject(const QJsonObject& obj);

    int total_facebook_shares() const;
    int total_instagram_shares() const;
    int total_shares() const { return total_facebook_shares() + total_instagram_shares(); }
    // The larger of the two targets, not their sum.
    int combined_target() const { return std::max(facebook_target, instagram_target); }
    bool completed() const;

    int getNetworkTarget(const QString& network) const;
    bool networkIsEnabled(const QString& network) const;

protected:
    void importFields(const QJsonObject& attributes, const QJsonValue& answer) override;

private:
    QList<platform::Ref<SocialShareMissionImageData>> picturesOf(
        const QJsonArray& images, const QString& network);
};
