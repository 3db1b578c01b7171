// The registration screen: e-mail, password twice, mobile number, the terms tick box (its
// underlined words open the terms page) and, where the manifest asks for it, an age tick
// box. The "register" verb creates the account and opens the activation screen. An
// account form screen (AccountFormScreen).
#pragma once

#include <QJsonObject>
#include <optional>

#include "app/screens/AccountFormController.h"
#include "app/screens/AccountFormScreen.h"
#include "framework/display/components/TickBox.h"

class RegisterScreenModel : public AccountFormModel
{
public:
    using AccountFormModel::AccountFormModel;

    QString default_email_label;
    QString default_password_label;
    QString default_password2_label;
    QString default_phone_label;
    int field1type = 0;
    int field2type = 0;
    int field3type = 0;
    int field4type = 0;
    QString intro_text;
    QString terms_label; // HTML: its underlined part is the link
    // The terms page from the server's presets; empty until they arrive.
    QString terms_url;
    int terms_type = 0;
    // Only when the manifest has an age tick box.
    std::optional<QString> age_gate_label;
    int age_gate_type = 0;

    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.model.screen.RegisterScreenModel")};

protected:
    void populateModel() override;
};

class RegisterScreen : public AccountFormScreen
{
public:
    explicit RegisterScreen(int manifest_id = -1)
        : AccountFormScreen(manifest_id)
    { }

    platform::Ref<InputTextField> itf1() const { return input(0); }
    platform::Ref<InputTextField> itf2() const { return input(1); }
    platform::Ref<InputTextField> itf3() const { return input(2); }
    platform::Ref<InputTextField> itf4() const { return input(3); }
    const platform::Ref<TickBox>& tickbox() const { return tickbox_; }
    // Null without the age_gate preset.
    const platform::Ref<TickBox>& age_gate() const { return age_gate_; }

    static QJsonObject getManifestExample();
    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.display.template.RegisterScreen")};

protected:
    void makeFields() override;
    void drawExtras(SpriteSheetHelper::Sequences& sprites) override;
    void layoutBody() override;
    Targets slideInTargets() const override;
    QString introSequence(int) const override { return QStringLiteral("intro_text"); }

private:
    platform::Ref<TickBox> makeTickBox(const QString& sequence) const;

    platform::Ref<TickBox> tickbox_;
    platform::Ref<TickBox> age_gate_;
};

class RegisterScreenController : public AccountFormController
{
public:
    using AccountFormController::AccountFormController;

    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.controllers.screen.RegisterScreenController")};

protected:
    bool handleVerb(const QString& action) override;

private:
    // The message of the first failed check, the null text when everything passes.
    QString validateFields();
    void onRegister();
};
