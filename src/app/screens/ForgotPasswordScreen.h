// The forgotten-password screen: the member's e-mail address (the stored one filled in),
// the "retrieve_password" verb that asks the server to send a reset link, and a message
// that the link is on its way before the screen goes back. An account form screen
// (AccountFormScreen).
#pragma once

#include <QJsonObject>

#include "app/screens/AccountFormController.h"
#include "app/screens/AccountFormScreen.h"

// The presets read as every account form reads them.
class ForgotPasswordScreenModel : public AccountFormModel
{
public:
    using AccountFormModel::AccountFormModel;

    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.model.screen.ForgotPasswordScreenModel")};
};

class ForgotPasswordScreen : public AccountFormScreen
{
public:
    explicit ForgotPasswordScreen(int manifest_id = -1)
        : AccountFormScreen(manifest_id)
    { }

    platform::Ref<InputTextField> itf1() const { return input(0); }

    static QJsonObject getManifestExample();
    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.display.template.ForgotPasswordScreen")};

protected:
    void makeFields() override;
};

class ForgotPasswordScreenController : public AccountFormController
{
public:
    using AccountFormController::AccountFormController;

    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.controllers.screen.ForgotPasswordScreenController")};

protected:
    bool handleVerb(const QString& action) override;

private:
    // The code of the field's error, 0 when it passes.
    int validateFields();
    // Tells the member where the link went, then goes back.
    void sent(const QString& email);
};
