// The two mobile-number screens, which send the member's number to the server as a
// profile change. The set-mobile screen serves a member who is not activated and has no
// number yet: its button waits for a number of ten digits, and once the number is sent the
// history is rebuilt so that the activation screen comes next and Back from there leads
// to the login screen. The change-mobile screen, opened from the activation screen, shows
// the number on file, sends the new one and goes back. Account form screens
// (AccountFormScreen) that share their field, their verb and its payload.
#pragma once

#include <QJsonObject>

#include "app/screens/AccountFormController.h"
#include "app/screens/AccountFormScreen.h"

class MobileNumberScreenModel : public AccountFormModel
{
public:
    using AccountFormModel::AccountFormModel;

    QString default_field_label;
    int field1type = 0;
    QString intro_text;
    QString intro_text2;
    QString footerbutton1label;

protected:
    void populateModel() override;
};

class MobileNumberScreen : public AccountFormScreen
{
public:
    using AccountFormScreen::AccountFormScreen;

    platform::Ref<InputTextField> itf1() const { return input(0); }

    static QJsonObject getManifestExample();

protected:
    void makeFields() override;
};

class MobileNumberScreenController : public AccountFormController
{
public:
    using AccountFormController::AccountFormController;

protected:
    bool handleVerb(const QString& action) override;
    // The flow that sends the number, and what follows once it is saved.
    virtual QString flowName() const = 0;
    virtual void numberSaved() = 0;

private:
    // The code of the field's error, 0 when it passes.
    int validateFields();
};

// --- setting the number ---

class SetMobileScreenModel : public MobileNumberScreenModel
{
public:
    using MobileNumberScreenModel::MobileNumberScreenModel;
    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.model.screen.SetMobileScreenModel")};
};

class SetMobileScreen : public MobileNumberScreen
{
public:
    explicit SetMobileScreen(int manifest_id = -1)
        : MobileNumberScreen(manifest_id)
    { }

    // The footer button, which the poll drives; null before the build.
    platform::Ref<OrvelButton> submitButton() const;

    // How often the field is looked at, in frames.
    static constexpr int kPollFrames = 20;
    static constexpr int kMinimumDigits = 10;

    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.display.template.SetMobileScreen")};

protected:
    void afterBuild() override;

private:
    void schedulePoll();
    void poll();
    bool numberAcceptable() const;
};

class SetMobileScreenController : public MobileNumberScreenController
{
public:
    using MobileNumberScreenController::MobileNumberScreenController;
    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.controllers.screen.SetMobileScreenController")};

protected:
    QString flowName() const override;
    void numberSaved() override;
};

// --- changing the number ---

class ChangeMobileScreenModel : public MobileNumberScreenModel
{
public:
    using MobileNumberScreenModel::MobileNumberScreenModel;
    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.model.screen.ChangeMobileScreenModel")};

protected:
    // The second intro names the number on file.
    void populateModel() override;
};

class ChangeMobileScreen : public MobileNumberScreen
{
public:
    explicit ChangeMobileScreen(int manifest_id = -1)
        : MobileNumberScreen(manifest_id)
    { }
    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.display.template.ChangeMobileScreen")};
};

class ChangeMobileScreenController : public MobileNumberScreenController
{
public:
    using MobileNumberScreenController::MobileNumberScreenController;
    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.controllers.screen.ChangeMobileScreenController")};

protected:
    QString flowName() const override;
    void numberSaved() override { navBack(); }
};
