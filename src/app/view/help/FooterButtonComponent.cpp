/*
 * Draws a send button and, when it is tapped, submits the values that the contact form left on the
 * shared value object. It holds no reference to the form: the keys, the validation type and the
 * error alert from ContactFormComponent are the whole link between them.
 */
#include "app/view/help/FooterButtonComponent.h"

#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ViewMetrics.h"
#include "app/view/help/ContactFormComponent.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "platform/scene/Quad.h"

using namespace platform;

FooterButtonComponent::FooterButtonComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void FooterButtonComponent::construct()
{
    CustomComponent::construct();
    const QString label = Language::getField(values().value(QStringLiteral("language_cat")).toString(),
        values().value(QStringLiteral("language_id")).toString());
    if (const auto factory = components())
        if (auto art = factory->createButton(kButtonStyle, label)) {
            art->sequence = QStringLiteral("send_button");
            optimizeSprites({art});
            if (const auto pack = getTexturePackBySequence(QStringLiteral("send_button"))) {
                button_ = make<OrvelButton>(
                    pack, guarded(this, [this] { send(); }), QStringLiteral("send_button"));
                addChild(button_);
            }
        }
    // An invisible strip below the button adds a bottom margin to the component's height; without
    // a button it starts at the top.
    auto margin
        = make<Quad>(100, std::max(1.0, getScaled(view_metrics::spacing(&LayoutGlobals::gutter_left))));
    margin->setAlpha(0);
    margin->setY(button_ ? button_->height() : 0);
    addChild(margin);
}

void FooterButtonComponent::send()
{
    const auto& vo = value_object();
    if (!vo)
        return;
    // A key that holds no string reads as an empty one.
    const auto text = [&vo](const QString& key) {
        const QString* held = vo->get<QString>(key);
        return held ? *held : QString();
    };
    const QString category = text(ContactFormComponent::KEY_CATEGORY);
    const QString name = text(ContactFormComponent::KEY_USER_NAME);
    // There are two levels here: the pointer is null when the key holds no validation, and the
    // optional behind it is empty when the fields passed. Both count as passed, which leaves the
    // category to be checked.
    const auto* validation = vo->get<ContactFormComponent::Validation>(ContactFormComponent::KEY_VALIDATION);
    const bool passed = !validation || !*validation;
    if (!passed || category.isEmpty()) {
        // An empty validation makes showError() use the text about the missing category.
        ContactFormComponent::showError(validation ? *validation : ContactFormComponent::Validation());
        return;
    }
    InputTextField::hideAllInstances();
    // The first callback goes back a screen, the second brings back the native fields hidden
    // above. Neither captures this component, so they do not depend on it still existing.
    ServiceFlow::executeFlow(ServiceFlowMap::CONTACT_US, detached([] {
        if (const auto manager = DisplayServices::screen_manager.lock())
            manager->addLastScreen();
    }),
        detached([] { InputTextField::showAllInstances(); }),
        BuildArguments::of(category, text(ContactFormComponent::KEY_MESSAGE), QString(),
            text(ContactFormComponent::KEY_EMAIL), name.isEmpty() ? QString() : name));
}
