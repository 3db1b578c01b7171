/*
 * Draws a button, bare or under a text pair, and turns a tap into a reported result followed by a
 * delayed link. create() decides between the two layouts and construct() reads that decision, so
 * create() has to run first. A bare button is the component's own sequence; beside a text pair its
 * art goes through optimizeSprites() and is fetched back by SEQUENCE.
 */
#include "app/view/missions/ButtonMissionComponent.h"

#include "app/controllers/ApplicationController.h"
#include "app/controllers/InvokeController.h"
#include "app/data/ContentComponentData.h"
#include "app/view/missions/MissionViewParts.h"
#include "framework/animation/BTween.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"

using namespace platform;

// A record of another type casts to null; then nothing is drawn and result() is false.
ButtonMissionComponent::ButtonMissionComponent(const MissionComponentValues& values)
    : MissionComponent(values)
    , record_(std::dynamic_pointer_cast<ButtonMissionComponentData>(values.component_data))
{ }

// An action "open" with the value id = 7 gives "quillory?action=open&id=7&origin=" and then the
// mission origin.
QString ButtonMissionComponent::deepLink(const ButtonMissionComponentData& record)
{
    QString link = QStringLiteral("quillory?action=") + record.action;
    for (auto it = record.values.begin(); it != record.values.end(); ++it)
        link += QLatin1Char('&') + it.key() + QLatin1Char('=') + it.value().toVariant().toString();
    return link + QStringLiteral("&origin=") + InvokeController::ORIGIN_MISSION;
}

Ref<SpriteSequence> ButtonMissionComponent::create()
{
    if (!record_)
        return nullptr;
    // Upper case comes before escaping, so that the entities stay intact: "a&b" becomes "A&amp;B".
    const QString label
        = record_->button_label.isEmpty() ? DEFAULT_LABEL : record_->button_label.toUpper().toHtmlEscaped();
    const auto factory = components();
    auto drawn = factory ? factory->createButton(kButtonId, label) : nullptr;
    if (drawn)
        drawn->sequence = SEQUENCE;
    withTextPair_ = !record_->label.isEmpty() && !record_->body.isEmpty();
    if (!withTextPair_)
        return drawn;
    if (drawn)
        optimizeSprites({drawn});
    return createTextPair(record_->label, record_->body, true);
}

void ButtonMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    if (!record_)
        return;
    double top = 0;
    if (withTextPair_) {
        addTextPair(tp, sequence);
        top = height() + getScaled(mission_parts::groupGap());
        if (const auto pack = getTexturePackBySequence(SEQUENCE))
            button_ = make<OrvelButton>(pack, guarded(this, [this] { onTap(); }), SEQUENCE);
    } else if (tp) {
        top = height();
        button_ = make<OrvelButton>(tp, guarded(this, [this] { onTap(); }), sequence);
    }
    if (button_) {
        button_->setY(top);
        addChild(button_);
        lockWithView(button_);
    }
    // Brings back the state stored in the record when the view is built again.
    handleSuccess(record_->component_completed);
}

void ButtonMissionComponent::onTap()
{
    if (!record_ || !button_)
        return;
    handleSuccess(true, true);
    reportResult(true);
    button_->disable();
    // The button may have left the stage during the wait, so that is checked before it is enabled.
    BTween::callOnFrame(kReenableDelayFrames, guarded(this, [this] {
        if (button_ && button_->stage())
            button_->enable();
    }));
    // Built now and captured as plain text, so the delayed call needs neither this view nor its
    // record.
    const QString link = deepLink(*record_);
    // The link is the member's request; it goes even if the screen changed meanwhile.
    BTween::callOnFrame(kLinkDelayFrames, detached([link] {
        if (const auto app = ApplicationController::instance())
            if (const auto& invoke = app->invokeController())
                invoke->processEvent({link});
    }));
}

QJsonValue ButtonMissionComponent::result() const
{
    return record_ && record_->component_completed;
}
