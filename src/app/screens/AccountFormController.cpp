/*
 * Locks the form when a button is released, then offers the action to handleVerb and otherwise
 * opens it as a screen after a short delay. The lock is not counted, so a single enableInteraction
 * frees the buttons and fields. Each way out that leaves the member on the form, such as a closed
 * alert, a failed flow or a refused navigation, therefore has to call it.
 */
#include "app/screens/AccountFormController.h"

#include "app/controllers/ApplicationController.h"
#include "app/controllers/BehaviourController.h"
#include "app/screens/AccountFormScreen.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/screen/OrvelHeader.h"
#include "framework/extension/DialogBridge.h"
#include "framework/settings/Language.h"
#include "framework/utils/DebugUtils.h"

using platform::Ref;

namespace {

const QString kGlobal = QStringLiteral("global");

} // namespace

Ref<AccountFormScreen> AccountFormController::form() const
{
    // Null when there is no view or it is not an account form.
    return std::dynamic_pointer_cast<AccountFormScreen>(view());
}

QString AccountFormController::category() const
{
    // The manifest's name doubles as the language category for the screen's texts.
    return manifest() ? manifest()->name : QString();
}

void AccountFormController::buttonHandler(OrvelButton& button)
{
    disableInteraction();
    button.setCurrentFrame(1);
    // Copied, because the delayed navigation needs the action after this callback has returned.
    const QString action = button.action;
    if (handleVerb(action))
        return;
    BTween::callOnFrame(kNavigationDelayFrames, platform::guarded(this, [this, action] { navTo(action); }));
}

Ref<OrvelScreen> AccountFormController::navTo(
    const QString& screen_name, std::optional<QStringList> transitions, Ref<ValueObject> value_object)
{
    auto shown = OrvelScreenController::navTo(screen_name, std::move(transitions), std::move(value_object));
    const auto manager = screen_manager();
    // A null result alone is not a refusal: while the manager is navigating, a screen is still on
    // its way, and unlocking now would allow a second release.
    if (shown || (manager && manager->navigating()))
        InputTextField::hideAllInstances();
    else
        enableInteraction();
    return shown;
}

void AccountFormController::disableInteraction()
{
    disableButtons();
    InputTextField::hideAllInstances();
    if (const auto view = this->view(); view && view->header())
        view->header()->disableButtons();
}

void AccountFormController::enableInteraction()
{
    InputTextField::showAllInstances();
    enableButtons();
    if (const auto view = this->view(); view && view->header())
        view->header()->enableButtons();
}

void AccountFormController::showValidationError(int code)
{
    // Code 3 shows the text stored under "error3".
    showAlert(Language::getField(category(), QStringLiteral("error") + QString::number(code)));
}

void AccountFormController::showAlert(const QString& message)
{
    if (!DialogBridge::initialized()) {
        // With no alert there is no closing to wait for, so the lock is released here.
        enableInteraction();
        return;
    }
    DialogAlertConfig alert;
    alert.title = Language::getField(kGlobal, QStringLiteral("error"));
    alert.message = message;
    alert.addOption(Language::getField(kGlobal, QStringLiteral("ok")), DialogAlertConfig::STYLE_POSITIVE);
    DialogBridge::instance()->addAlert(alert, platform::guarded(this, [this] { enableInteraction(); }));
}

// Does not take the lock itself but relies on buttonHandler having done so.
void AccountFormController::runFlow(
    const QString& flow, ServiceFlow::Result onSuccess, const BuildArguments& values)
{
    const auto run = ServiceFlow::executeFlow(
        flow, std::move(onSuccess), platform::guarded(this, [this] { enableInteraction(); }), values);
    if (!run) {
        DebugUtils::log(className(), QStringLiteral(":: the flow"), flow, QStringLiteral("could not start"));
        enableInteraction();
    }
}

void AccountFormController::enterApp(bool new_user)
{
    // Does nothing unless both the application controller and its behaviour controller exist.
    if (const auto app = ApplicationController::instance())
        if (const auto& behaviour = app->behaviourController())
            behaviour->authenticationEntry(new_user);
}
