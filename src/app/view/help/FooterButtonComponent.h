// The send button in the footer of the contact screen: it sends what the contact form
// above it keeps on the screen's value object, and goes back a screen once the member has
// read the thank-you; a form that does not pass, or a missing category, gets the form's
// error alert instead.
#pragma once

#include "framework/display/components/CustomComponent.h"

class OrvelButton;

class FooterButtonComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.FooterButtonComponent")};
    static constexpr int kButtonStyle = 7;

    explicit FooterButtonComponent(const QJsonObject& values = {});
    void construct() override;

    void send();
    const platform::Ref<OrvelButton>& button() const { return button_; }

private:
    platform::Ref<OrvelButton> button_;
};
