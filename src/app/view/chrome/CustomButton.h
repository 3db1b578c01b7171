// A pill button that manifest screens stack into their groups: the component factory's
// button style with a label from the language file, leading to a screen by name or to a
// web address (CustomButtonController).
#pragma once

#include "framework/display/components/CustomComponent.h"
#include "platform/scene/TouchEvent.h"

class OrvelButton;

namespace platform {
class Quad;
}

// Opens what a button's action names: a web address through the rule for outside
// addresses, any other action as a screen of the manifest.
class CustomButtonController : public platform::Object
{
public:
    // Acts only when the touch's target is (or lies in) a button.
    void buttonHandler(const platform::Touch& touch);
    void open(const QString& action);
};

class CustomButton : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.CustomButton")};

    explicit CustomButton(const QJsonObject& values = {});
    void construct() override;

    void enable() override;
    void disable() override;
    bool isDisabled() const override;

    const platform::Ref<OrvelButton>& button() const { return button_; }

private:
    platform::Ref<CustomButtonController> controller_;
    platform::Ref<platform::Quad> spacer_;
    platform::Ref<OrvelButton> button_;
};
