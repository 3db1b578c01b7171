// The views of the components that ask for a post on a network, outside the moment viewer.
// Both show the component's texts and one button, which stays disabled while the record is
// complete; a member who is not connected to the network is asked to connect it first.
//
// - InstagramMissionComponent names the hashtags to use, opens the Instagram app and, when
//   the member comes back to the app, asks the server whether the post was found.
// - FacebookMissionComponent is ticked (and unticked) by the member to have a Facebook post
//   about the mission offered once the mission has been submitted.
#pragma once

#include "app/view/missions/MissionComponent.h"

class FacebookMissionComponentData;
class InstagramMissionComponentData;
class OrvelButton;

class NetworkPostMissionComponent : public MissionComponent
{
public:
    using MissionComponent::construct;
    using MissionComponent::MissionComponent;

    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;
    QJsonValue result() const override { return completed(); }

    const platform::Ref<OrvelButton>& visit_button() const { return visit_button_; }

protected:
    virtual bool completed() const = 0;
    bool buttonsStayLocked() const override { return completed(); }
    virtual void onTap() = 0;
    // Asks to connect the network (title and body ids of the mission screen); the first option
    // opens the social connectors. Without alerts that screen opens at once.
    void askToConnect(const QString& title_id, const QString& body_id);

private:
    platform::Ref<OrvelButton> visit_button_;
};

class InstagramMissionComponent : public NetworkPostMissionComponent
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("InstagramMissionComponent")};
    static inline const QString HASHTAG_COLOR{QStringLiteral("#6950A1")};

    explicit InstagramMissionComponent(const MissionComponentValues& values);

    platform::Ref<SpriteSequence> create() override;

    // The record's body and, when it names hashtags, the line that asks for them.
    static QString bodyOf(const InstagramMissionComponentData& record);
    bool waitingForReturn() const { return waiting_; }

protected:
    bool completed() const override;
    void onTap() override;
    void removeHandler() override;

private:
    void onCheckToken(const QJsonValue& reply);
    void openApp();
    void activateHandler();
    void onFlow(const QJsonValue& reply);
    void connectionLapsed();
    void check(void (InstagramMissionComponent::*then)(const QJsonValue&));

    platform::Ref<InstagramMissionComponentData> data_;
    bool waiting_ = false;
};

class FacebookMissionComponent : public NetworkPostMissionComponent
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("FacebookMissionComponent")};

    explicit FacebookMissionComponent(const MissionComponentValues& values);

    platform::Ref<SpriteSequence> create() override;

protected:
    bool completed() const override;
    void onTap() override;

private:
    platform::Ref<FacebookMissionComponentData> data_;
};
