#include "app/view/missions/TextFieldMissionComponent.h"

#include "app/data/AnswerComponentData.h"
#include "app/data/ProjectMissionData.h"
#include "app/view/missions/MissionViewParts.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/screen/OrvelScreen.h"
#include "platform/native/NativeTextField.h"

using namespace platform;

TextFieldMissionComponent::TextFieldMissionComponent(const MissionComponentValues& values)
    : MissionComponent(values)
    , record_(std::dynamic_pointer_cast<TextFieldMissionComponentData>(values.component_data))
{ }

Ref<SpriteSequence> TextFieldMissionComponent::create()
{
    return record_ ? createTextPair(record_->heading, record_->body) : nullptr;
}

void TextFieldMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    if (!record_)
        return;
    addTextPair(tp, sequence);
    const auto factory = components();
    if (!factory)
        return;
    field_ = factory->getInputTextField(record_->multiline ? kAreaFieldId : kLineFieldId,
        InputTextFieldType::DEFAULT, mission_parts::PLACEHOLDER, record_->default_value);
    if (!field_)
        return;
    field_->setY(height() + getScaled(mission_parts::halfGap()));
    addChild(field_);

    // The native field goes on once the screen stands still; until then the value reads as
    // empty, so a stored answer shows its tick from then on.
    nativeField_.start(*this, field_, guarded(this, [this] { onFocusOut(); }),
        guarded(this, [this] { handleSuccess(!field_->value().isEmpty()); }));
    if (!mission_parts::isViewable(mission().get()))
        disable();
}

void TextFieldMissionComponent::onFocusOut()
{
    if (!field_ || !record_)
        return;
    record_->default_value = field_->value();
    handleSuccess(!record_->default_value.isEmpty(), true);
    reportResult(record_->default_value);
}

bool TextFieldMissionComponent::scrolledAboveTop() const
{
    // The screen's scroll control moves the container that holds the body; the field's top
    // has left the scroll area once that container has moved up further than the field
    // stands below its top.
    const auto controls = SwipeScrollControl::getControls(this);
    if (!controls || controls->empty() || !field_)
        return false;
    const auto moved = controls->front()->target();
    if (!moved)
        return false;
    double top = field_->y();
    for (const DisplayObject* at = this; at && at != moved.get(); at = at->parent())
        top += at->y();
    return !(moved->y() > -top);
}

void TextFieldMissionComponent::enable()
{
    if (mission_parts::isViewable(mission().get()) && !scrolledAboveTop()) {
        MissionComponent::enable();
        if (field_)
            field_->enable();
        return;
    }
    disable();
}

void TextFieldMissionComponent::disable()
{
    MissionComponent::disable();
    if (field_)
        field_->disable();
}

QJsonValue TextFieldMissionComponent::result() const
{
    return record_ ? QJsonValue(record_->default_value) : QJsonValue(QString());
}

void TextFieldMissionComponent::removeHandler()
{
    MissionComponent::removeHandler();
    nativeField_.stop(*this);
}
