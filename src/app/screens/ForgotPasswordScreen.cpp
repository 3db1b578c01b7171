/*
 * Asks for an email address and runs the forgot-password flow with it. The controller handles a
 * single verb: it validates the field, starts the flow, and on the callback confirms with an alert
 * before going back. The view supplies the field, filled in advance when a member is known.
 */
#include "app/screens/ForgotPasswordScreen.h"

#include <QJsonArray>

#include "app/controllers/AppReach.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "framework/display/components/InputTextFieldType.h"
#include "framework/extension/DialogBridge.h"
#include "framework/settings/Language.h"

using platform::Ref;

namespace {

const QString kRetrievePassword = QStringLiteral("retrieve_password");

} // namespace

// --- view ---

QJsonObject ForgotPasswordScreen::getManifestExample()
{
    return formExample(2, {"mc_loginscreen_subheading", "linkage or class path"},
        {{0, "footerbutton1", "retrieve_password"}}, {{1, "bodybutton1", "forgot_password"}});
}

void ForgotPasswordScreen::makeFields()
{
    const auto member = AppReach::currentMember();
    addInput(model().fieldType(0), InputTextFieldType::EMAIL, model().fieldLabel(0),
        member ? member->email : QString());
}

// --- controller ---

bool ForgotPasswordScreenController::handleVerb(const QString& action)
{
    if (action != kRetrievePassword)
        return false;
    if (const int code = validateFields()) {
        // Still returns true: the verb was recognised, though no flow was started.
        showValidationError(code);
        return true;
    }
    // The dereferences below rely on validateFields having turned away a missing view or field.
    const auto view = std::dynamic_pointer_cast<ForgotPasswordScreen>(this->view());
    runFlow(ServiceFlowMap::FORGOT_PASSWORD,
        platform::guarded(this,
            [this, weak = platform::Weak<ForgotPasswordScreen>(view)] {
                // The callback holds the view weakly, so a waiting flow doesn't keep the screen
                // alive; if view or field is gone by then, the address is empty.
                const auto view = weak.lock();
                sent(view && view->itf1() ? view->itf1()->value() : QString());
            }),
        BuildArguments::of(view->itf1()->value()));
    return true;
}

int ForgotPasswordScreenController::validateFields()
{
    const auto view = std::dynamic_pointer_cast<ForgotPasswordScreen>(this->view());
    const auto email = view ? view->itf1() : nullptr;
    if (!email)
        return InputTextFieldValidation::NATIVE_FIELD_DOES_NOT_EXIST;
    // Only a result that says "not validated" blocks the flow; no result at all counts as passing
    // and yields 0.
    if (const auto result = email->validate(); result && !result->validated) {
        email->setErrorState();
        return result->error_code;
    }
    return 0;
}

void ForgotPasswordScreenController::sent(const QString& email)
{
    // Without the dialog bridge no alert can be shown, so the screen goes back at once; otherwise
    // going back waits for the alert's callback.
    if (!DialogBridge::initialized()) {
        navBack();
        return;
    }
    DialogAlertConfig alert;
    alert.title = Language::getField(category(), QStringLiteral("sent_title"));
    alert.message
        = Language::getField(category(), QStringLiteral("sent_message"), QJsonObject{{"EMAIL", email}});
    alert.addOption(Language::getField(QStringLiteral("global"), QStringLiteral("ok")),
        DialogAlertConfig::STYLE_POSITIVE);
    DialogBridge::instance()->addAlert(alert, platform::guarded(this, [this] { navBack(); }));
}
