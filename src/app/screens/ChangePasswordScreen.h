// The change-password screen, which a member whose record asks for a new password meets
// before entering the app: the new password twice and, when the current one is not held
// in memory (after an automatic login), the current one too. The "change_password" verb
// sends the change as a profile update, keeps the new password in memory, clears the
// record's demand and enters the app as a login does. Back signs the member out. An
// account form screen (AccountFormScreen).
#pragma once

#include <QJsonObject>

#include "app/screens/AccountFormController.h"
#include "app/screens/AccountFormScreen.h"

// The presets read as every account form reads them.
class ChangePasswordScreenModel : public AccountFormModel
{
public:
    using AccountFormModel::AccountFormModel;

    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.model.screen.ChangePasswordScreenModel")};
};

class ChangePasswordScreen : public AccountFormScreen
{
public:
    explicit ChangePasswordScreen(int manifest_id = -1)
        : AccountFormScreen(manifest_id)
    { }

    // The new password, its confirmation, and the current password (null when not asked).
    platform::Ref<InputTextField> itf1() const { return itf1_; }
    platform::Ref<InputTextField> itf2() const { return itf2_; }
    platform::Ref<InputTextField> itf3() const { return itf3_; }

    static QJsonObject getManifestExample();
    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.display.template.ChangePasswordScreen")};

protected:
    void makeFields() override;
    void layoutBody() override;
    Targets slideInTargets() const override;
    void attachNativeFields() override;
    void afterBuild() override;

private:
    platform::Ref<InputTextField> itf1_;
    platform::Ref<InputTextField> itf2_;
    platform::Ref<InputTextField> itf3_;
};

class ChangePasswordScreenController : public AccountFormController
{
public:
    using AccountFormController::AccountFormController;

    // Signs the member out, at any moment: this screen never leads back.
    void navBack() override;

    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.controllers.screen.ChangePasswordScreenController")};

    static inline const QString SUCCESS_SOUND{QStringLiteral("twinkle.mp3")};

protected:
    bool handleVerb(const QString& action) override;

private:
    // The code of the first field that fails, top to bottom; 0 when they all pass.
    int validateFields();
    void changed(const QString& password);
};
