/*
 * Both screens take one path: a single phone field, the "update_mobile" verb, a check, then a flow
 * with the number as payload. The shared controller leaves two points open, flowName() for which
 * flow runs and numberSaved() for what follows it. The set-mobile view adds a poll that re-arms
 * itself and switches the footer button as the number becomes good or bad. The change-mobile model
 * rewrites its second intro after the shared model has filled it.
 */
#include "app/screens/MobileNumberScreens.h"

#include <QJsonArray>
#include <algorithm>

#include "app/controllers/AppReach.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/net/UpdateProfilePayload.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/InputTextFieldType.h"
#include "framework/settings/Language.h"

using platform::Ref;

namespace {

const QString kUpdateMobile = QStringLiteral("update_mobile");
const QString kIntroText2 = QStringLiteral("intro_text2");

} // namespace

// --- the shared model, view and controller ---

void MobileNumberScreenModel::populateModel()
{
    AccountFormModel::populateModel();
    default_field_label = fieldLabel(0);
    field1type = fieldType(0);
    // A manifest may give fewer than two intros; a missing one leaves a null text instead of
    // reading past the list.
    intro_text = intros.size() > 0 ? intros[0].text : QString();
    intro_text2 = intros.size() > 1 ? intros[1].text : QString();
    footerbutton1label = footerButtonLabel(1);
}

QJsonObject MobileNumberScreen::getManifestExample()
{
    return formExample(
        1, {"linkage or class path", "linkage or class path"}, {{0, "footerbutton1", "update_mobile"}});
}

void MobileNumberScreen::makeFields()
{
    addInput(model().fieldType(0), InputTextFieldType::PHONE, model().fieldLabel(0));
}

bool MobileNumberScreenController::handleVerb(const QString& action)
{
    if (action != kUpdateMobile)
        return false;
    // A failed check still returns true, as the verb belongs to this screen; no flow is started.
    if (const int code = validateFields()) {
        showValidationError(code);
        return true;
    }
    const auto view = std::dynamic_pointer_cast<MobileNumberScreen>(this->view());
    const auto member = AppReach::currentMember();
    UpdateProfilePayload payload;
    // Without a current member the address goes out as a null text and the number is still sent.
    payload.email = member ? member->email : QString();
    payload.mobile = view->itf1()->value();
    runFlow(flowName(), platform::guarded(this, [this] { numberSaved(); }), BuildArguments::of(payload));
    return true;
}

// A missing view or field gives an error code, which is what lets handleVerb() read the field
// without checking it again. A null result from validate() counts as a pass.
int MobileNumberScreenController::validateFields()
{
    const auto view = std::dynamic_pointer_cast<MobileNumberScreen>(this->view());
    const auto phone = view ? view->itf1() : nullptr;
    if (!phone)
        return InputTextFieldValidation::NATIVE_FIELD_DOES_NOT_EXIST;
    if (const auto result = phone->validate(); result && !result->validated) {
        phone->setErrorState();
        return result->error_code;
    }
    return 0;
}

// --- setting the number ---

Ref<OrvelButton> SetMobileScreen::submitButton() const
{
    return footerButtons().empty() ? nullptr : footerButtons().front();
}

void SetMobileScreen::afterBuild()
{
    // The button starts disabled and poll() enables it. The frame is set after disable(), so
    // on_frame is the one left showing; poll() keeps the same order.
    if (const auto button = submitButton()) {
        button->disable(true);
        button->setCurrentFrame(button->on_frame);
    }
    schedulePoll();
}

// Books a single poll(), which books the next one itself. At 60 frames a second, 20 frames make
// three looks a second.
void SetMobileScreen::schedulePoll()
{
    BTween::callOnFrame(kPollFrames, platform::guarded(this, [this] { poll(); }));
}

// The poll goes on while the screen is locked: a request in flight does not hold the
// button down once the number is good.
void SetMobileScreen::poll()
{
    // Leaving the stage ends the chain, since nothing is booked after this return. The screen must
    // therefore be on stage by the first poll, or the button stays disabled.
    if (!stage())
        return;
    const auto button = submitButton();
    const auto field = itf1();
    if (button && field) {
        const QString number = field->value();
        const auto check = field->validate();
        // This length counts every character, while numberAcceptable() counts digits. "12 34 56
        // 78" has 11 characters and may pass here, but its 8 digits do not enable the button.
        const bool wellFormed = number.size() >= kMinimumDigits && (!check || check->validated);
        if (wellFormed) {
            // The isDisabled() tests here and below make the button change only when its state
            // does, not at each poll.
            if (numberAcceptable() && button->isDisabled())
                button->enable();
        } else if (!button->isDisabled()) {
            button->disable(true);
            button->setCurrentFrame(button->on_frame);
        }
    }
    schedulePoll();
}

// Counts only the digits 0 to 9, so spaces, a plus sign and digits of other scripts add nothing:
// "12 34 56 78 90" gives exactly ten.
bool SetMobileScreen::numberAcceptable() const
{
    const QString number = itf1() ? itf1()->value() : QString();
    const auto digits = std::count_if(
        number.begin(), number.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    return digits >= kMinimumDigits;
}

QString SetMobileScreenController::flowName() const
{
    return ServiceFlowMap::SET_MOBILE_AND_RESEND_ACTIVATION;
}

// The activation screen comes next, with the login and welcome screens behind it, so
// that Back never leads to this screen again.
void SetMobileScreenController::numberSaved()
{
    if (const auto manager = screen_manager()) {
        manager->clearScreenHistory();
        // The names go in oldest first. The last stands for this screen, which navBack() leaves,
        // so ActivationScreen is shown next and LoginScreen lies behind it.
        for (const char* name : {"WelcomeScreen", "LoginScreen", "ActivationScreen", "SetMobileScreen"})
            manager->setLastScreen(QString::fromLatin1(name));
    }
    navBack();
}

// --- changing the number ---

void ChangeMobileScreenModel::populateModel()
{
    MobileNumberScreenModel::populateModel();
    const auto member = AppReach::currentMember();
    const QString number = member ? member->mobile_phone : QString();
    // The base has already set this text without the number, so it is looked up again with
    // PHONE_NUMBER filled in. The number is escaped because the text is treated as HTML: a "<" in
    // it becomes "&lt;". Without a member the number is empty.
    intro_text2
        = Language::getField(category(), getPreset(kIntroText2 + QStringLiteral(".language_id")).toString(),
            QJsonObject{{"PHONE_NUMBER", number.toHtmlEscaped()}});
    // The intro list holds its own copy of the text, so it has to be updated as well.
    if (intros.size() > 1)
        intros[1].text = intro_text2;
}

QString ChangeMobileScreenController::flowName() const
{
    return ServiceFlowMap::UPDATE_PROFILE;
}
