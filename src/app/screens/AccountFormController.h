// The controller of every account form screen: the release callback of its buttons, the
// lock that holds the screen while a flow runs or a navigation is pending, the one shape
// of validation alert, and the start of a verb's flow.
//
// A screen's controller derives from it and answers its verbs:
//
//   bool LoginScreenController::handleVerb(const QString& action) {
//       if (action != QStringLiteral("login")) return false;
//       if (const int code = validateFields()) { showValidationError(code); return true; }
//       runFlow(ServiceFlowMap::LOGIN, guarded(this, [this] { login(); }),
//           BuildArguments::of(email, password));
//       return true;
//   }
//
// Any action that is not a verb is a screen name, opened 5 frames after the release. The
// screen is locked from the release until an alert closes, the flow fails or is refused,
// the navigation is refused, or the screen is replaced.
#pragma once

#include "app/screens/AccountFormModel.h"
#include "framework/controllers/OrvelScreenController.h"
#include "framework/display/BuildArguments.h"
#include "framework/services/remote/ServiceFlow.h"

class AccountFormScreen;
class OrvelButton;

class AccountFormController : public OrvelScreenController
{
public:
    using OrvelScreenController::OrvelScreenController;

    static constexpr int kNavigationDelayFrames = 5;

    // The release callback of every footer and body button of the screen.
    void buttonHandler(OrvelButton& button);
    // Hides the native fields when a screen comes; unlocks when the navigation is refused.
    platform::Ref<OrvelScreen> navTo(const QString& screen_name,
        std::optional<QStringList> transitions = std::nullopt,
        platform::Ref<ValueObject> value_object = {}) override;

    // The lock: every button of the view and of the header, and the native fields.
    void disableInteraction();
    void enableInteraction();

protected:
    // True when the action is one of the screen's verbs (which then validates and runs its
    // flow, or unlocks the screen itself).
    virtual bool handleVerb(const QString& /*action*/) { return false; }

    // The alert of a failed check with the text of "error" + code of the screen's category;
    // the screen unlocks when it closes, or at once without the dialog service.
    void showValidationError(int code);
    void showAlert(const QString& message);
    // Runs the flow with the screen locked; failure unlocks. A flow that cannot start (a
    // request already in flight) unlocks the screen at once, since it will never call back.
    void runFlow(const QString& flow, ServiceFlow::Result onSuccess, const BuildArguments& values = {});
    // The landing once the member is signed in: the dashboard or the project list.
    void enterApp(bool new_user = false);

    platform::Ref<AccountFormScreen> form() const;
    QString category() const;
};
