// The activation screen: the code sent to the member's mobile, the "activate" verb that
// confirms the account and lands the new member in the app, and body buttons that change
// the mobile number or ask for the code again. An account form screen (AccountFormScreen).
#pragma once

#include <QJsonObject>

#include "app/screens/AccountFormController.h"
#include "app/screens/AccountFormScreen.h"

class ActivationScreenModel : public AccountFormModel
{
public:
    using AccountFormModel::AccountFormModel;

    QString default_field_label;
    int field1type = 0;
    QString intro_text;
    QString intro_text2;

    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.model.screen.ActivationScreenModel")};

protected:
    void populateModel() override;
};

class ActivationScreen : public AccountFormScreen
{
public:
    explicit ActivationScreen(int manifest_id = -1)
        : AccountFormScreen(manifest_id)
    { }

    platform::Ref<InputTextField> itf1() const { return input(0); }

    static QJsonObject getManifestExample();
    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.display.template.ActivationScreen")};

protected:
    void makeFields() override;
};

class ActivationScreenController : public AccountFormController
{
public:
    using AccountFormController::AccountFormController;

    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.controllers.screen.ActivationScreenController")};

protected:
    bool handleVerb(const QString& action) override;

private:
    // The code of the failed check, 0 when the code may be sent.
    int validateFields();
    void onActivate();
};
