/*
 * Takes one numeric code and sends it to confirm the account, or asks for the code again. The
 * model copies the first field and the intros out of the common form data, the view makes its
 * single field from that copy, and the controller checks the field before it starts the flow.
 */
#include "app/screens/ActivationScreen.h"

#include <QJsonArray>

#include "app/net/ServiceFlowMap.h"
#include "framework/display/components/InputTextFieldType.h"

namespace {

const QString kActivate = QStringLiteral("activate");
const QString kResend = QStringLiteral("resend_activation");

} // namespace

// --- model ---

void ActivationScreenModel::populateModel()
{
    AccountFormModel::populateModel();
    default_field_label = fieldLabel(0);
    field1type = fieldType(0);
    // The presets may name fewer than two intros; a missing one leaves an empty text.
    intro_text = intros.size() > 0 ? intros[0].text : QString();
    intro_text2 = intros.size() > 1 ? intros[1].text : QString();
}

// --- view ---

QJsonObject ActivationScreen::getManifestExample()
{
    return formExample(1, {"linkage or class path", "linkage or class path"},
        {{0, "footerbutton1", "activate"}},
        {{1, "bodybutton1", "ChangeMobileScreen"}, {1, "bodybutton2", "resend_activation"}});
}

void ActivationScreen::makeFields()
{
    const auto* model = dynamic_cast<const ActivationScreenModel*>(&this->model());
    if (model)
        addInput(model->field1type, InputTextFieldType::NUMERIC, model->default_field_label);
}

// --- controller ---

bool ActivationScreenController::handleVerb(const QString& action)
{
    // Handled before the check, so the code field may be empty when a new code is asked for.
    if (action == kResend) {
        const auto unlock = platform::guarded(this, [this] { enableInteraction(); });
        runFlow(ServiceFlowMap::RESEND_ACTIVATION, unlock);
        return true;
    }
    if (action != kActivate)
        return false;
    if (const int code = validateFields()) {
        showValidationError(code);
        // The verb counts as handled even though nothing was sent.
        return true;
    }
    // Neither the view nor its field is checked here: validateFields() returns a non-zero code
    // when either is missing.
    const auto view = std::dynamic_pointer_cast<ActivationScreen>(this->view());
    runFlow(ServiceFlowMap::ACTIVATE, platform::guarded(this, [this] { onActivate(); }),
        BuildArguments::of(view->itf1()->value()));
    return true;
}

int ActivationScreenController::validateFields()
{
    const auto view = std::dynamic_pointer_cast<ActivationScreen>(this->view());
    const auto code = view ? view->itf1() : nullptr;
    if (!code)
        return InputTextFieldValidation::NATIVE_FIELD_DOES_NOT_EXIST;
    const auto result = code->validate();
    // A field that gives no result counts as passed.
    if (!result || result->validated)
        return 0;
    code->setErrorState();
    return result->error_code;
}

void ActivationScreenController::onActivate()
{
    enterApp(true);
}
