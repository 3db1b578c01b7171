// The first screen: the logo, the app's version and a swinging badge, shown while the app
// core starts up; the app core's first navigation replaces it. It decides nothing itself.
#pragma once

#include <QJsonObject>

#include "framework/controllers/OrvelScreenController.h"
#include "framework/data/OrvelScreenModel.h"
#include "framework/display/screen/OrvelScreen.h"

namespace platform {
class DisplayObject;
}

class SplashScreenModel : public OrvelScreenModel
{
public:
    using OrvelScreenModel::OrvelScreenModel;

    // The preset logo.asset: a library clip or a registered class path.
    QString logo_asset;
    // The preset logo.align: "l" and "r" (r wins) place it at a gutter; else centred.
    QString logo_alignment;

    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.model.screen.SplashScreenModel")};

protected:
    void populateModel() override;
};

class SplashScreenController : public OrvelScreenController
{
public:
    using OrvelScreenController::OrvelScreenController;
    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.controllers.screen.SplashScreenController")};
};

class SplashScreen : public OrvelScreen
{
public:
    explicit SplashScreen(int manifest_id);

    static QJsonObject getManifestExample();

    // What the screen shows, for those that look at it.
    const platform::Ref<platform::DisplayObject>& logo() const { return logo_; }
    const platform::Ref<platform::DisplayObject>& picture() const { return picture_; }
    const platform::Ref<platform::DisplayObject>& version() const { return version_; }

    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.display.template.SplashScreen")};
    static inline const QString LOGO{QStringLiteral("logo")};
    static inline const QString VERSION{QStringLiteral("version")};
    static inline const QString IMAGE{QStringLiteral("image")};
    static constexpr double kSwingDegrees = 10;
    static constexpr int kDropFrames = 10;
    static constexpr int kSwingFrames = 75;

private:
    void init();
    void drawArt(const SplashScreenModel& model, bool logoIsClip);
    void placeLogo(const SplashScreenModel& model);
    void swing(const platform::Ref<platform::DisplayObject>& picture);

    platform::Ref<platform::DisplayObject> logo_;
    platform::Ref<platform::DisplayObject> picture_;
    platform::Ref<platform::DisplayObject> version_;
};
