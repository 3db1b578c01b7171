/*
 * Registration gathers four fields and up to two tick boxes, checks them together and sends the
 * account to the server. The model reads labels, types and tick-box texts from the presets. The
 * view makes a tick box in two steps: drawExtras() adds its drawing to the sprite sequences, and
 * layoutBody() later builds the control from the texture pack of the same sequence. The controller
 * reads everything back through the view, and a successful flow leads on to activation.
 */
#include "app/screens/RegisterScreen.h"

#include <QJsonArray>

#include "app/controllers/AppStores.h"
#include "app/controllers/PresetController.h"
#include "app/net/ServiceFlowMap.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/InputTextFieldType.h"
#include "framework/settings/Language.h"
#include "platform/base/Loose.h"

using platform::Ref;

namespace {

const QString kRegister = QStringLiteral("register");
// These names join the two steps: drawExtras() files a drawing under one and makeTickBox() looks
// it up by the same one, so both must use the constant.
const QString kTermsSequence = QStringLiteral("tick_box");
const QString kAgeSequence = QStringLiteral("age_gate");

} // namespace

// --- model ---

void RegisterScreenModel::populateModel()
{
    AccountFormModel::populateModel();
    default_email_label = fieldLabel(0);
    default_password_label = fieldLabel(1);
    default_password2_label = fieldLabel(2);
    default_phone_label = fieldLabel(3);
    field1type = fieldType(0);
    field2type = fieldType(1);
    field3type = fieldType(2);
    field4type = fieldType(3);
    intro_text = intros.empty() ? QString() : intros.front().text;

    // A missing preset gives an empty object here, so the reads below need no check of their own.
    const QJsonObject terms = getPreset(QStringLiteral("tick_box")).toObject();
    terms_type = platform::loose::int32(terms.value(QStringLiteral("type")));
    terms_label = text(terms.value(QStringLiteral("language_id")).toString());
    if (const auto presets = AppStores::presetController())
        terms_url = presets->terms_url;
    const QJsonObject age = getPreset(QStringLiteral("age_gate")).toObject();
    // Setting age_gate_label is what switches the age box on, since drawExtras() tests it; without
    // the preset it stays unset.
    if (!age.isEmpty()) {
        age_gate_type = platform::loose::int32(age.value(QStringLiteral("type")));
        age_gate_label = text(age.value(QStringLiteral("language_id")).toString());
    }
}

// --- view ---

QJsonObject RegisterScreen::getManifestExample()
{
    const auto field = [](const char* id) { return QJsonObject{{"type", 0}, {"language_id", id}}; };
    // The age_gate preset is optional and is left out of this example.
    return QJsonObject{{"presets",
        QJsonObject{{"background", 1},
            {"header",
                QJsonObject{{"type", 1}, {"label", "header"}, {"showLogo", false}, {"showBackButton", true},
                    {"showMenuButton", false}}},
            {"fields", QJsonArray{field("field1"), field("field2"), field("field3"), field("field4")}},
            {"intro_text", QJsonObject{{"asset", "linkage or class path"}, {"language_id", "intro_text"}}},
            {"tick_box", QJsonObject{{"type", 0}, {"language_id", "terms"}, {"link_url", "https://"}}},
            {"footer_buttons",
                QJsonArray{QJsonObject{{"button_id", 0}, {"asset", QJsonValue::Null},
                    {"language_id", "footerbutton1"}, {"action", "register"}}}}}}};
}

// The order gives itf1() to itf4() their meaning. Without the right model no field is made, and
// validateFields() then answers with error100.
void RegisterScreen::makeFields()
{
    const auto* model = dynamic_cast<const RegisterScreenModel*>(&this->model());
    if (!model)
        return;
    addInput(model->field1type, InputTextFieldType::EMAIL, model->default_email_label);
    const auto password
        = addInput(model->field2type, InputTextFieldType::PASSWORD, model->default_password_label);
    // The repeated password is linked to the first one, which therefore has to be made before it.
    if (const auto again
        = addInput(model->field3type, InputTextFieldType::PASSWORD, model->default_password2_label))
        again->sibling = password;
    addInput(model->field4type, InputTextFieldType::PHONE, model->default_phone_label);
}

void RegisterScreen::drawExtras(SpriteSheetHelper::Sequences& sprites)
{
    const auto* model = dynamic_cast<const RegisterScreenModel*>(&this->model());
    const auto factory = components();
    if (!model || !factory)
        return;
    // Without this preset no terms box is drawn, and validateFields() refuses to pass without one.
    if (getPreset(QStringLiteral("tick_box")).isObject())
        if (auto terms = factory->createTickbox(model->terms_type, model->terms_label)) {
            terms->sequence = kTermsSequence;
            sprites.push_back(terms);
        }
    if (model->age_gate_label)
        if (auto age = factory->createTickbox(model->age_gate_type, *model->age_gate_label)) {
            age->sequence = kAgeSequence;
            sprites.push_back(age);
        }
}

// Null when the sequence has no texture pack. Without an age_gate preset, for instance, there is
// no label, so no drawing, no pack and no age box.
Ref<TickBox> RegisterScreen::makeTickBox(const QString& sequence) const
{
    const auto pack = getTexturePackBySequence(sequence);
    return pack ? platform::make<TickBox>(pack, sequence) : nullptr;
}

void RegisterScreen::layoutBody()
{
    stackCentred(Targets(inputs().begin(), inputs().end()), vs());
    const auto mobile = itf4();
    // Both tick boxes line up with the left edge of the mobile field, or with 0 when it is
    // missing.
    const double left = mobile ? mobile->x() : 0;
    tickbox_ = makeTickBox(kTermsSequence);
    if (tickbox_) {
        if (const auto* model = dynamic_cast<const RegisterScreenModel*>(&this->model()))
            tickbox_->link_url = model->terms_url;
        tickbox_->setPosition(left, contentBottom() + vs());
        canvas()->addChild(tickbox_);
    }
    age_gate_ = makeTickBox(kAgeSequence);
    if (age_gate_) {
        // The terms box must already be on the canvas, so that contentBottom() now includes it.
        // With content ending at 400, a vs() of 20 and a terms box 30 high, the terms box stands
        // at 420 and this one at 470.
        age_gate_->setPosition(left, contentBottom() + vs());
        canvas()->addChild(age_gate_);
    }
}

// Reads the boxes layoutBody() has made, so it must run after it; a box that was not made is left
// out, and no null enters the list.
AccountFormScreen::Targets RegisterScreen::slideInTargets() const
{
    Targets targets(inputs().begin(), inputs().end());
    if (tickbox_)
        targets.push_back(tickbox_);
    if (age_gate_)
        targets.push_back(age_gate_);
    return targets;
}

// --- controller ---

bool RegisterScreenController::handleVerb(const QString& action)
{
    if (action != kRegister)
        return false;
    // The test is for a null text, so a message that is empty but not null still stops the
    // registration.
    if (const QString message = validateFields(); !message.isNull()) {
        showAlert(message);
        return true;
    }
    const auto view = std::dynamic_pointer_cast<RegisterScreen>(this->view());
    // The repeated password in itf3() is not sent; it serves the check alone.
    runFlow(ServiceFlowMap::REGISTER, platform::guarded(this, [this] { onRegister(); }),
        BuildArguments::of(view->itf1()->value(), view->itf2()->value(), view->itf4()->value()));
    return true;
}

// The checks run in a fixed order: fields present, field contents, terms, then age. A later
// message therefore appears only once the earlier checks pass.
QString RegisterScreenController::validateFields()
{
    const auto view = std::dynamic_pointer_cast<RegisterScreen>(this->view());
    if (!view || view->inputs().size() < 4)
        return Language::getField(category(), QStringLiteral("error100"));
    const auto& fields = view->inputs();
    std::vector<int> codes;
    // Every field is validated before any is marked, which keeps codes[i] matched to fields[i] in
    // the loop below.
    for (const auto& field : fields) {
        const auto result = field->validate();
        codes.push_back(result ? result->error_code : 0);
    }
    // The first failing field picks the error to report. Codes of 0, 7, 5, 7 select 7: the second
    // and fourth fields are marked, the third is cleared although it failed too, and the message
    // comes from "error7".
    const auto failed = std::find_if(codes.begin(), codes.end(), [](int code) { return code != 0; });
    if (failed != codes.end()) {
        // Every field that fails the same way is marked; the others are cleared.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (codes[i] == *failed)
                fields[i]->setErrorState();
            else
                fields[i]->clearErrorState();
        }
        return Language::getField(category(), QStringLiteral("error") + QString::number(*failed));
    }
    // A missing terms box counts as not accepted, whereas a missing age box below is no obstacle.
    if (!view->tickbox() || !view->tickbox()->current_value())
        return Language::getField(category(), QStringLiteral("error_terms"));
    if (view->age_gate() && !view->age_gate()->current_value())
        return Language::getField(category(), QStringLiteral("error_age"));
    return {};
}

void RegisterScreenController::onRegister()
{
    navTo(QStringLiteral("ActivationScreen"));
}
