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

// --- model ---

void ForgotPasswordScreenModel::populateModel()
{
    AccountFormModel::populateModel();
    default_field_label = fieldLabel(0);
    field1type = fieldType(0);
    intro_text = intros.size() > 0 ? intros[0].text : QString();
    intro_text2 = intros.size() > 1 ? intros[1].text : QString();
    footerbutton1label = footerButtonLabel(1);
    bodybutton1label = bodyButtonLabel(1);
}

// --- view ---

QJsonObject ForgotPasswordScreen::getManifestExample()
{
    const auto field = [](const char* id) { return QJsonObject{{"type", 0}, {"language_id", id}}; };
    return QJsonObject{{"presets",
        QJsonObject{{"background", 1},
            {"header",
                QJsonObject{{"type", 1}, {"label", "header"}, {"showLogo", false}, {"showBackButton", true},
                    {"showMenuButton", false}}},
            {"fields", QJsonArray{field("field1"), field("field2")}},
            {"intro_text",
                QJsonObject{{"asset", "mc_loginscreen_subheading"}, {"language_id", "intro_text"}}},
            {"intro_text2", QJsonObject{{"asset", "linkage or class path"}, {"language_id", "intro_text2"}}},
            {"footer_buttons",
                QJsonArray{QJsonObject{{"button_id", 0}, {"asset", QJsonValue::Null},
                    {"language_id", "footerbutton1"}, {"action", "retrieve_password"}}}},
            {"body_buttons",
                QJsonArray{QJsonObject{{"button_id", 1}, {"asset", QJsonValue::Null},
                    {"language_id", "bodybutton1"}, {"action", "forgot_password"}}}}}}};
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
        showValidationError(code);
        return true;
    }
    const auto view = std::dynamic_pointer_cast<ForgotPasswordScreen>(this->view());
    runFlow(ServiceFlowMap::FORGOT_PASSWORD,
        platform::guarded(this,
            [this, weak = platform::Weak<ForgotPasswordScreen>(view)] {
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
    if (const auto result = email->validate(); result && !result->validated) {
        email->setErrorState();
        return result->error_code;
    }
    return 0;
}

void ForgotPasswordScreenController::sent(const QString& email)
{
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
