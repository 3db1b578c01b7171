/*
 * Signing in runs from the presets to a routing decision. The model gathers labels, styles and the
 * held member's address, makeFields() turns them into the two fields, and the controller reads the
 * typed values back through the view. A finished build triggers signOut(), so the old session is
 * gone before the member can press the button. The verb validates, starts the flow with the values
 * as they stand at the press, and login() then picks the next screen from the current member.
 */
#include "app/screens/LoginScreen.h"

#include <QJsonArray>

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/InputTextFieldType.h"
#include "framework/services/remote/RemoteService.h"

using platform::Ref;

namespace {

const QString kLogin = QStringLiteral("login");

} // namespace

// --- model ---

void LoginScreenModel::populateModel()
{
    // The base goes first: the labels, types and intros read below are inherited from it.
    AccountFormModel::populateModel();
    default_email_label = fieldLabel(0);
    default_password_label = fieldLabel(1);
    field1type = fieldType(0);
    field2type = fieldType(1);
    intro_text = intros.empty() ? QString() : intros.front().text;
    // Without a held address field1value stays unset, and makeFields() then starts the field
    // empty.
    if (const auto member = AppReach::currentMember(); member && !member->email.isEmpty())
        field1value = member->email;
}

// --- view ---

QJsonObject LoginScreen::getManifestExample()
{
    return formExample(2, {"linkage or class path"}, {{0, "footerbutton1", "login"}},
        {{1, "bodybutton1", "ForgotPasswordScreen"}});
}

// The order of the addInput() calls is fixed by itf1() and itf2(), which fetch the fields by index
// 0 and 1. With a model of another class the fields are still made, with type 0 and no label.
void LoginScreen::makeFields()
{
    const auto* model = dynamic_cast<const LoginScreenModel*>(&this->model());
    const int emailStyle = model ? model->field1type : 0;
    const int passwordStyle = model ? model->field2type : 0;
    addInput(emailStyle, InputTextFieldType::EMAIL, model ? model->default_email_label : QString(),
        model ? model->field1value.value_or(QString()) : QString());
    if (const auto password = addInput(
            passwordStyle, InputTextFieldType::PASSWORD, model ? model->default_password_label : QString()))
        // Its length and form are the server's to judge; the screen only asks for one.
        password->requires_validation = false;
}

// The fields are stacked first because the buttons take their height from the password field. With
// that field at y 200, 60 high, and a vs() of 20, a button lands at 280.
void LoginScreen::layoutBody()
{
    stackCentred(Targets(inputs().begin(), inputs().end()), vs());
    const auto password = itf2();
    if (!password)
        return;
    // Every body button stands in the same place under the password field.
    const double y = password->y() + password->height() + vs();
    for (const auto& button : bodyButtons()) {
        placeCentred(*button, y);
        canvas()->addChild(button);
    }
}

AccountFormScreen::Targets LoginScreen::slideInTargets() const
{
    Targets targets(inputs().begin(), inputs().end());
    targets.insert(targets.end(), bodyButtons().begin(), bodyButtons().end());
    return targets;
}

void LoginScreen::afterBuild()
{
    if (const auto control = std::dynamic_pointer_cast<LoginScreenController>(controller()))
        control->signOut();
}

// --- controller ---

void LoginScreenController::signOut()
{
    RemoteService::set_session_token(QString());
    AppStores::resetPushPrompt();
    if (const auto projects = AppStores::projectController())
        projects->reset();
}

// True means the verb was dealt with here, also when validation stopped it; false leaves it to the
// caller.
bool LoginScreenController::handleVerb(const QString& action)
{
    if (action != kLogin)
        return false;
    if (const int code = validateFields()) {
        showValidationError(code);
        return true;
    }
    // The view and its fields are used unchecked because validateFields() has already returned an
    // error code when one was missing; this relies on that code not being zero.
    const auto view = std::dynamic_pointer_cast<LoginScreen>(this->view());
    runFlow(ServiceFlowMap::LOGIN, platform::guarded(this, [this] { login(); }),
        BuildArguments::of(view->itf1()->value(), view->itf2()->value()));
    return true;
}

// The e-mail field is judged before the password, and the first error found decides the code. With
// both empty, both are marked and one EMPTY_FIELD message covers them; with a malformed address
// and no password, only the address is marked and its code returned.
int LoginScreenController::validateFields()
{
    const auto view = std::dynamic_pointer_cast<LoginScreen>(this->view());
    const auto email = view ? view->itf1() : nullptr;
    const auto password = view ? view->itf2() : nullptr;
    if (!email || !password)
        return InputTextFieldValidation::NATIVE_FIELD_DOES_NOT_EXIST;
    const bool noPassword = password->value().isEmpty();
    if (const auto result = email->validate(); result && !result->validated) {
        email->setErrorState();
        if (result->error_code == InputTextFieldValidation::EMPTY_FIELD && noPassword)
            password->setErrorState();
        return result->error_code;
    }
    return noPassword ? InputTextFieldValidation::EMPTY_FIELD : 0;
}

void LoginScreenController::login()
{
    auto member = AppReach::currentMember();
    // When the flow leaves no current member, a record is made from the typed values, saved, and
    // only then made current, so the routing below has one to read.
    if (!member) {
        const auto view = std::dynamic_pointer_cast<LoginScreen>(this->view());
        member = platform::make<QuilloryUserData>();
        if (view) {
            member->email = view->itf1()->value();
            member->set_password(view->itf2()->value());
        }
        member->saveToLocalData();
        if (const auto users = AppReach::userController())
            users->set_current_user(member);
    }
    // Activation is tested before the new-password flag, so a member who needs both is sent to
    // activate first.
    if (!member->activated) {
        if (!member->mobile_phone.isEmpty()) {
            navTo(QStringLiteral("ActivationScreen"));
        } else {
            // Recorded before the move, so the activation screen is already in the history when
            // SetMobileScreen opens.
            if (const auto manager = screen_manager())
                manager->setLastScreen(QStringLiteral("ActivationScreen"));
            navTo(QStringLiteral("SetMobileScreen"));
        }
    } else if (member->new_password_required) {
        navTo(QStringLiteral("ChangePasswordScreen"));
    } else {
        enterApp();
    }
}
