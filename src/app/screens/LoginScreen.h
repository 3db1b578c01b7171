// The login screen: e-mail and password, the "login" verb that runs the sign-in flow and
// routes the member by the record it leaves, and the "Forgot Password" link. Whenever it
// is shown it signs the device out. An account form screen (AccountFormScreen).
#pragma once

#include <QJsonObject>
#include <optional>

#include "app/screens/AccountFormController.h"
#include "app/screens/AccountFormScreen.h"

class LoginScreenModel : public AccountFormModel
{
public:
    using AccountFormModel::AccountFormModel;

    QString default_email_label;
    QString default_password_label;
    int field1type = 0;
    int field2type = 0;
    QString intro_text;
    // The held member's e-mail address, so a returning member finds it filled in.
    std::optional<QString> field1value;

    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.model.screen.LoginScreenModel")};

protected:
    void populateModel() override;
};

class LoginScreen : public AccountFormScreen
{
public:
    explicit LoginScreen(int manifest_id = -1)
        : AccountFormScreen(manifest_id)
    { }

    platform::Ref<InputTextField> itf1() const { return input(0); }
    platform::Ref<InputTextField> itf2() const { return input(1); }

    static QJsonObject getManifestExample();
    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.display.template.LoginScreen")};

protected:
    void makeFields() override;
    void layoutBody() override;
    Targets slideInTargets() const override;
    void afterBuild() override;
    QString introSequence(int) const override { return QStringLiteral("intro_text"); }
};

class LoginScreenController : public AccountFormController
{
public:
    using AccountFormController::AccountFormController;

    // Forgets the session token (and its file) and empties the stores that routing reads.
    void signOut();

    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.controllers.screen.LoginScreenController")};

protected:
    bool handleVerb(const QString& action) override;

private:
    // The code of the first error, 0 when the fields pass.
    int validateFields();
    // The flow's success: routes the member by the record.
    void login();
};
