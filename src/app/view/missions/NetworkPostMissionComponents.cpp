/*
 * Lets a member fulfil a component by posting on a network. The shared part stacks the texts and
 * the button and reads the done state through completed(), so a record's flag must be set before
 * success is reported. For Instagram a tap first has the server check the token, then opens the
 * app, waits for this application to become active again and asks the server for the post; a token
 * that no longer holds leads back to the offer to connect. For Facebook a connected member's tap
 * flips the record's flag and reports it.
 */
#include "app/view/missions/NetworkPostMissionComponents.h"

#include <QRegularExpression>

#include "app/controllers/AppReach.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/QuilloryUserData.h"
#include "app/data/ShareComponentData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/net/SocialConnect.h"
#include "app/view/missions/MissionViewParts.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/BuildArguments.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/extension/DialogBridge.h"
#include "framework/extension/ShareBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/textures/TexturePack.h"
#include "platform/base/Loose.h"
#include "platform/native/AppLifecycle.h"

using namespace platform;

// --- the shared part ---

void NetworkPostMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    if (!component_data())
        return;
    addTextPair(tp, sequence);
    visit_button_ = placeButton(guarded(this, [this] { onTap(); }));
    if (visit_button_ && completed())
        visit_button_->disable();
    handleSuccess(completed(), false);
}

void NetworkPostMissionComponent::askToConnect(const QString& title_id, const QString& body_id)
{
    social_connect::Offer offer;
    offer.title = mission_parts::text(title_id);
    offer.message = mission_parts::text(body_id);
    offer.accept = mission_parts::global(QStringLiteral("ok"));
    offer.accept_style = DialogAlertConfig::STYLE_POSITIVE;
    offer.openWithoutDialogs = true;
    social_connect::offerReconnect(offer);
}

// --- Instagram ---

InstagramMissionComponent::InstagramMissionComponent(const MissionComponentValues& values)
    : NetworkPostMissionComponent(values)
    , data_(std::dynamic_pointer_cast<InstagramMissionComponentData>(values.component_data))
{ }

QString InstagramMissionComponent::bodyOf(const InstagramMissionComponentData& record)
{
    QString body = record.body;
    if (record.hashtag.isEmpty())
        return body;
    // Blanks go before the split: "sun, sea" becomes "sun,sea" and ends up as "#sun #sea" after
    // the plural wording, which the comma selects.
    QStringList tags = QString(record.hashtag).remove(QRegularExpression(QStringLiteral("\\s"))).split(u',');
    // The tags are the server's plain text inside the marked-up body.
    for (QString& tag : tags)
        tag = u'#' + tag.toHtmlEscaped();
    body += QStringLiteral("<br><font color='") + HASHTAG_COLOR + QStringLiteral("'>Include the hashtag")
        + (record.hashtag.contains(u',') ? QStringLiteral("s ") : QStringLiteral(" ")) + tags.join(u' ')
        + QStringLiteral("</font>");
    return body;
}

Ref<SpriteSequence> InstagramMissionComponent::create()
{
    if (!data_)
        return nullptr;
    drawButton(mission_parts::text(QStringLiteral("instagram_button_label")));
    return createTextPair(data_->heading, bodyOf(*data_));
}

bool InstagramMissionComponent::completed() const
{
    return data_ && data_->completed;
}

void InstagramMissionComponent::check(void (InstagramMissionComponent::*then)(const QJsonValue&))
{
    // Both steps send the same request with the mission's and the record's ids; the member
    // function passed in decides what is read first from the reply: the token before the app
    // opens, the answer after the return.
    const auto m = mission();
    ServiceFlow::executeFlow(ServiceFlowMap::CHECK_INSTAGRAM_FOR_POST,
        guarded(this, [this, then](const QJsonValue& reply) { (this->*then)(reply); }), {},
        BuildArguments::of(m ? m->id : QString(), data_->id));
}

void InstagramMissionComponent::onTap()
{
    if (!data_)
        return;
    const auto member = AppReach::currentMember();
    // The member's flag alone does not open the app: the token may have lapsed since the flag was
    // set, so the server is asked first.
    if (member && member->instagram_connected)
        check(&InstagramMissionComponent::onCheckToken);
    else
        askToConnect(QStringLiteral("instagram_connect_title"), QStringLiteral("instagram_connect_body"));
}

void InstagramMissionComponent::connectionLapsed()
{
    // Cleared before the tap is run again: with the flag still set, onTap() would ask the server
    // once more and could go round in circles. Now it ends at the offer to connect.
    if (const auto member = AppReach::currentMember())
        member->instagram_connected = false;
    onTap();
}

void InstagramMissionComponent::onCheckToken(const QJsonValue& reply)
{
    if (!loose::truth(reply.toObject().value(QStringLiteral("token_valid"))))
        connectionLapsed();
    else
        openApp();
}

void InstagramMissionComponent::openApp()
{
    // Without the bridge there is no app to open and no return to wait for, so the post is looked
    // for at once.
    if (!ShareBridge::initialized()) {
        activateHandler();
        return;
    }
    if (!ShareBridge::instance()->openInstagram()) {
        if (DialogBridge::initialized()) {
            DialogAlertConfig config;
            config.title = mission_parts::text(QStringLiteral("instagram_failed_title"));
            config.message = mission_parts::text(QStringLiteral("instagram_failed_body"));
            config.addOption(mission_parts::global(QStringLiteral("ok")), DialogAlertConfig::STYLE_CANCEL);
            DialogBridge::instance()->addAlert(config);
        }
        // Returns before waiting_ is set: an app that did not open has no return to check.
        return;
    }
    // A second tap before the return opens the app again but must not connect again, or one return
    // could run the check twice.
    if (waiting_)
        return;
    waiting_ = true;
    AppLifecycle::instance().activated.connect(guarded(this, [this] { activateHandler(); }));
}

void InstagramMissionComponent::activateHandler()
{
    // The wait ends with the first return, so later switches between apps do not ask the server
    // again. Called without a wait, there is nothing to disconnect.
    if (waiting_) {
        waiting_ = false;
        AppLifecycle::instance().activated.disconnect(this);
    }
    check(&InstagramMissionComponent::onFlow);
}

void InstagramMissionComponent::onFlow(const QJsonValue& reply)
{
    const QJsonObject answer = reply.toObject();
    // Stored first, because result() and the button's lock read it from the record.
    data_->completed = loose::truth(answer.value(QStringLiteral("answer")));
    if (data_->completed) {
        reportResult(true);
        handleSuccess(true, true);
    } else if (!loose::truth(answer.value(QStringLiteral("token_valid")))) {
        // Looked at only when no post was found; with a valid token the component simply stays
        // open.
        connectionLapsed();
    }
}

void InstagramMissionComponent::removeHandler()
{
    // A check that comes after the member has left the screen is not run: the answer would
    // belong to a screen no longer shown, and the member sees the component again on return.
    if (waiting_) {
        waiting_ = false;
        AppLifecycle::instance().activated.disconnect(this);
    }
    NetworkPostMissionComponent::removeHandler();
}

// --- Facebook ---

FacebookMissionComponent::FacebookMissionComponent(const MissionComponentValues& values)
    : NetworkPostMissionComponent(values)
    , data_(std::dynamic_pointer_cast<FacebookMissionComponentData>(values.component_data))
{ }

Ref<SpriteSequence> FacebookMissionComponent::create()
{
    if (!data_)
        return nullptr;
    drawButton(mission_parts::text(QStringLiteral("facebook_button_label")));
    return createTextPair(data_->heading, data_->body);
}

bool FacebookMissionComponent::completed() const
{
    return data_ && data_->completed;
}

void FacebookMissionComponent::onTap()
{
    if (!data_)
        return;
    const auto member = AppReach::currentMember();
    if (!member || !member->facebook_connected) {
        askToConnect(QStringLiteral("facebook_connect_title"), QStringLiteral("facebook_connect_body"));
        return;
    }
    // The record changes first, so that the report and the tick below carry the new state.
    data_->completed = !data_->completed;
    reportResult(data_->completed);
    handleSuccess(data_->completed, true);
}
