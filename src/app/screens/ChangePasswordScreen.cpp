/*
 * Asks for a new password twice, and for the current one when it is not in memory, then sends them
 * as a profile update. The view decides which fields exist, and the controller reads that choice
 * back from whether itf3() is null. Once the update succeeds, the new password goes into the
 * member's record, which is saved before the app is entered.
 */
#include "app/screens/ChangePasswordScreen.h"

#include <QJsonArray>

#include "app/controllers/AppReach.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/net/UpdateProfilePayload.h"
#include "framework/display/components/InputTextFieldType.h"
#include "framework/extension/DialogBridge.h"
#include "framework/settings/Language.h"
#include "framework/sound/OrvelSound.h"

using platform::Ref;

namespace {

const QString kChangePassword = QStringLiteral("change_password");

} // namespace

// --- view ---

QJsonObject ChangePasswordScreen::getManifestExample()
{
    return formExample(3, {"mc_loginscreen_subheading", "linkage or class path"},
        {{0, "footerbutton1", "change_password"}}, {{1, "bodybutton1", "forgot_password"}});
}

void ChangePasswordScreen::makeFields()
{
    // Fields are stacked in the order they are made, so the current password, preset field 2,
    // stands on top when it is asked for, above preset fields 0 and 1.
    const auto& form = model();
    // After an automatic login the password is not in memory, so the member types it.
    if (const auto member = AppReach::currentMember(); member && member->password().isEmpty())
        itf3_ = addInput(form.fieldType(2), InputTextFieldType::PASSWORD, form.fieldLabel(2));
    itf1_ = addInput(form.fieldType(0), InputTextFieldType::PASSWORD, form.fieldLabel(0));
    itf2_ = addInput(form.fieldType(1), InputTextFieldType::PASSWORD, form.fieldLabel(1));
    if (itf2_)
        itf2_->sibling = itf1_;
}

// The fields stand a full spacing apart, not grouped.
void ChangePasswordScreen::layoutBody()
{
    // One call per field, because stackCentred() uses the wide gap only before the first item of a
    // list.
    for (const auto& field : inputs())
        stackCentred({field}, vs());
    stackCentred(Targets(bodyButtons().begin(), bodyButtons().end()), vs());
}

AccountFormScreen::Targets ChangePasswordScreen::slideInTargets() const
{
    return Targets(inputs().begin(), inputs().end());
}

// The current-password field is attached last, so the new password and its confirmation
// lead on to each other and the confirmation's Go presses the button when it is the
// last of the two.
void ChangePasswordScreen::attachNativeFields()
{
    for (const auto& field : {itf1_, itf2_, itf3_})
        if (field)
            field->addNativeField();
}

void ChangePasswordScreen::afterBuild()
{
    // Without a confirmation field or a footer button there is nothing to connect.
    if (!itf2_ || footerButtons().empty())
        return;
    itf2_->triggers_action = platform::guarded(
        footerButtons().front(), [button = footerButtons().front().get()] { button->triggerTouch(); });
}

// --- controller ---

void ChangePasswordScreenController::navBack()
{
    ServiceFlow::executeFlow(ServiceFlowMap::LOGOUT);
}

bool ChangePasswordScreenController::handleVerb(const QString& action)
{
    if (action != kChangePassword)
        return false;
    if (const int code = validateFields()) {
        showValidationError(code);
        return true;
    }
    // The view and itf1() can be used unchecked, since validateFields() has already failed if
    // either was missing.
    const auto view = std::dynamic_pointer_cast<ChangePasswordScreen>(this->view());
    const auto member = AppReach::currentMember();
    const QString password = view->itf1()->value();
    UpdateProfilePayload payload;
    payload.password = password;
    // A typed current password comes first; the one in memory serves only when the field was not
    // shown.
    payload.password_old = view->itf3() ? view->itf3()->value() : (member ? member->password() : QString());
    if (member) {
        payload.email = member->email;
        payload.mobile = member->mobile_phone;
    }
    // The password is copied into the callback, so what is stored later is exactly what was sent,
    // whatever the field holds by then.
    runFlow(ServiceFlowMap::UPDATE_PROFILE, platform::guarded(this, [this, password] { changed(password); }),
        BuildArguments::of(payload));
    return true;
}

int ChangePasswordScreenController::validateFields()
{
    const auto view = std::dynamic_pointer_cast<ChangePasswordScreen>(this->view());
    if (!view || !view->itf1() || !view->itf2())
        return InputTextFieldValidation::NATIVE_FIELD_DOES_NOT_EXIST;
    // The same order as on the screen. The loop stops at the first failure, so only one field is
    // marked at a time.
    for (const auto& field : {view->itf3(), view->itf1(), view->itf2()}) {
        if (!field)
            continue;
        if (const auto result = field->validate(); result && result->error_code != 0) {
            field->setErrorState();
            return result->error_code;
        }
    }
    return 0;
}

void ChangePasswordScreenController::changed(const QString& password)
{
    if (const auto member = AppReach::currentMember()) {
        member->set_password(password);
        // The demand is met: the next start must not ask again.
        member->new_password_required = false;
        // Saved after both changes, so the stored record has the cleared demand.
        member->saveToLocalData();
    }
    // Only the toast and its sound depend on the dialog bridge; the app is entered either way.
    if (DialogBridge::initialized()) {
        DialogBridge::instance()->addToast(
            Language::getField(QStringLiteral("global"), QStringLiteral("success")));
        OrvelSound::play(SUCCESS_SOUND);
    }
    enterApp();
}
