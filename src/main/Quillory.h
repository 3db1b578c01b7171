// The app's main class: brings the framework up on the native stage from the configuration
// and manifest built into the program, and once the framework is ready (onOrvel) registers
// the app's classes, declares the screen templates, shows the splash screen and, once the
// splash has been drawn, starts the application controller, which takes the app from there.
//
// main() makes one for the run; tests make their own, with a manifest of their own.
#pragma once

#include <QJsonObject>
#include <QStringList>
#include <optional>

#include "framework/core/Orvel.h"
#include "platform/native/LaunchOptions.h"

class Quillory : public platform::Object
{
public:
    static inline const QString SPLASH_SCREEN{QStringLiteral("SplashScreen")};
    // Declared on the screen manager in this order.
    static inline const QStringList SCREEN_TEMPLATES{"SplashScreen", "WelcomeScreen", "LoginScreen",
        "RegisterScreen", "ActivationScreen", "ForgotPasswordScreen", "ChangeMobileScreen", "WhyJoinScreen",
        "HelpListScreen", "HelpItemScreen", "NewsListScreen", "ProjectDashboardScreen",
        "ProjectMessageScreen", "ScrollableComponentScreen", "ChangePasswordScreen", "SetMobileScreen"};

    // The built-in configuration (with the command line's overrides) and manifest.
    static std::optional<QDomDocument> Quillory_config_source(const platform::LaunchOptions& options);
    static std::optional<QJsonObject> Quillory_manifest_source();

    Quillory(platform::Ref<NativeStage> stage, platform::LaunchOptions options);
    void construct() override;

    // The framework's ready callback.
    void onOrvel();
    // True once the application controller has started (after the splash's first frame).
    bool ready() const { return ready_; }

private:
    void declareTemplates();
    void startAfterSplash(qint64 drawnBefore);
    void startApplication();

    platform::Ref<NativeStage> stage_;
    platform::LaunchOptions options_;
    std::optional<QJsonObject> manifest_;
    bool framework_ready_ = false;
    bool ready_ = false;
};
