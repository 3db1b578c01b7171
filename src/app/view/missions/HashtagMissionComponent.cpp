/*
 * Works on one shared record: construct shows the tick from its tapped flag, a tap sets and
 * reports the flag, and result answers from it. Component data of another type leaves record_
 * null; the view then builds nothing, and result is false.
 */
#include "app/view/missions/HashtagMissionComponent.h"

#include "app/data/AnswerComponentData.h"
#include "app/view/missions/MissionViewParts.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/extension/DialogBridge.h"
#include "platform/native/SystemServices.h"

using namespace platform;

HashtagMissionComponent::HashtagMissionComponent(const MissionComponentValues& values)
    : MissionComponent(values)
    , record_(std::dynamic_pointer_cast<HashtagMissionComponentData>(values.component_data))
{ }

Ref<SpriteSequence> HashtagMissionComponent::create()
{
    if (!record_)
        return nullptr;
    drawButton(mission_parts::labelOr(record_->button_label, QStringLiteral("hashtag_button")));
    return createTextPair(record_->heading, record_->body);
}

void HashtagMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    if (!record_)
        return;
    addTextPair(tp, sequence);
    button_ = placeButton(guarded(this, [this] { onTap(); }));
    handleSuccess(record_->tapped);
}

void HashtagMissionComponent::onTap()
{
    if (!record_)
        return;
    Clipboard::setText(record_->hashtag);
    record_->tapped = true;
    // Flag and report come before the alert, so the answer stands even if the view goes while the
    // alert is open. Only the tick waits for the alert to close, and the guarded callback ties
    // that to the view.
    reportResult(true);
    // Without alerts there is nothing to wait for: the answer is saved, so the tick shows.
    if (!DialogBridge::initialized()) {
        handleSuccess(true, true);
        return;
    }
    DialogAlertConfig config;
    config.title = mission_parts::text(QStringLiteral("hashtag_toast"));
    config.message = record_->copied_message;
    config.addOption(mission_parts::global(QStringLiteral("ok")), DialogAlertConfig::STYLE_CANCEL);
    DialogBridge::instance()->addAlert(config, guarded(this, [this] { handleSuccess(true, true); }));
}

QJsonValue HashtagMissionComponent::result() const
{
    return record_ && record_->tapped;
}
