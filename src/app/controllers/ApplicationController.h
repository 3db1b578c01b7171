// The app singleton: made once when the framework is up, it owns the app's controllers for
// the whole run and starts the app in six steps (general settings, controllers, the remote
// services with the server's status and language file, the stored member, the device
// bridges, the system's events). When the last step has finished it raises "complete" once,
// and the first screen is chosen.
//
// It also answers the system's activation, deactivation and invocation, and keeps the
// project data fresh: after every completed screen transition and on every return to the
// front it refreshes stale data, refreshes the points, or performs a waiting deep link.
#pragma once

#include <QDomDocument>
#include <QJsonValue>
#include <QStringList>
#include <optional>

#include "app/controllers/AchievementController.h"
#include "app/controllers/BehaviourController.h"
#include "app/controllers/HelpController.h"
#include "app/controllers/InvokeController.h"
#include "app/controllers/MessageController.h"
#include "app/controllers/MomentController.h"
#include "app/controllers/NewsController.h"
#include "app/controllers/NotificationController.h"
#include "app/controllers/OnboardingController.h"
#include "app/controllers/PresetController.h"
#include "app/controllers/ProjectController.h"
#include "framework/data/ValueObject.h"
#include "platform/base/EventDispatcher.h"

class XMLLoader;

class ApplicationController : public platform::EventDispatcher
{
public:
    static inline const QString COMPLETE{QStringLiteral("complete")};

    // Screens on which the project data is not refreshed.
    static inline const QStringList blacklist_screens{"TemplateView", "SplashScreen", "WelcomeScreen",
        "LoginScreen", "RegisterScreen", "ActivationScreen", "ForgotPasswordScreen", "ChangeMobileScreen",
        "SetMobileScreen", "WhyJoinScreen", "MissionScreen", "ChangePasswordScreen", "ContactScreen"};
    // Screens reloaded when an activation's points refresh changed something.
    static inline const QStringList reload_screens{
        "DashboardScreen", "ProjectListScreen", "ProjectDashboardScreen"};

    static constexpr int kImageLoadTimeoutMs = 60000;
    static constexpr int kRequestTimeoutMs = 60000;
    static constexpr int kLanguageFileTimeoutMs = 20000;
    static constexpr int kRedrawAfterFrames = 10;
    static constexpr int kPushCheckAfterFrames = 120;
    static constexpr int kDeepLinkWindowFrames = 200;

    struct Status
    {
        bool initGeneral = false;
        bool initControllers = false;
        bool initRemoteServices = false;
        bool initUser = false;
        bool initBridges = false;
        bool initNativeApplication = false;
        bool all() const
        {
            return initGeneral && initControllers && initRemoteServices && initUser && initBridges
                && initNativeApplication;
        }
    };

    // Makes the singleton, has the first screen chosen on completion, and starts the app.
    static void init();
    // Null until init() has run.
    static platform::Ref<ApplicationController> instance();
    // Forgets the singleton (tests).
    static void reset();

    // The first-screen decision, once, on completion.
    static void completeHandler();
    static void onAutoLogin();
    static void startSession();
    static void navTo(const QString& screen, const platform::Ref<ValueObject>& valueObject = {});

    const platform::Ref<ProjectController>& projectController() const { return projects_; }
    const platform::Ref<MessageController>& messageController() const { return messages_; }
    const platform::Ref<NewsController>& newsController() const { return news_; }
    const platform::Ref<AchievementController>& achievementController() const { return achievements_; }
    const platform::Ref<PresetController>& presetController() const { return presets_; }
    const platform::Ref<NotificationController>& notificationController() const { return notifications_; }
    const platform::Ref<HelpController>& helpController() const { return help_; }
    const platform::Ref<OnboardingController>& onboardingController() const { return onboarding_; }
    const platform::Ref<InvokeController>& invokeController() const { return invoke_; }
    const platform::Ref<MomentController>& momentController() const { return moments_; }
    const platform::Ref<BehaviourController>& behaviourController() const { return behaviour_; }

    const Status& status() const { return status_; }
    bool inBackground() const { return inBackground_; }
    // False while the camera or the gallery is open: coming back from it refreshes nothing,
    // and links handed in meanwhile are ignored.
    bool activation_handled = false;

    ApplicationController();

    // The refresh rule; onActivation when the app came back to the front.
    void invokeDataUpdate(bool onActivation = false);

private:
    void startApplication();
    void initGeneral();
    void initControllers();
    void initRemoteServices();
    void initUser();
    void initBridges();
    void initNativeApplication();
    void stepDone(bool Status::*flag, const QString& logLine);
    void checkStatus();

    void loadLanguageFile();
    void onLanguageFileLoaded(const QDomDocument& xml);
    void onGetStatus();

    void onActivate();
    void onDeactivate();
    void onInvoke(const QStringList& arguments, const QString& reason);

    void updateAllProjectPoints(const std::optional<QJsonValue>& reply);
    void onDataRefresh();
    void onProjectPointsUpdated(const QJsonValue& reply);
    bool triggerWaitingLink();
    void armDeepLinkListener();
    bool refreshAllowedHere() const;

    platform::Ref<ProjectController> projects_;
    platform::Ref<MessageController> messages_;
    platform::Ref<NewsController> news_;
    platform::Ref<AchievementController> achievements_;
    platform::Ref<PresetController> presets_;
    platform::Ref<NotificationController> notifications_;
    platform::Ref<HelpController> help_;
    platform::Ref<OnboardingController> onboarding_;
    platform::Ref<InvokeController> invoke_;
    platform::Ref<MomentController> moments_;
    platform::Ref<BehaviourController> behaviour_;

    Status status_;
    bool inBackground_ = false;
    bool completed_ = false;
    bool listening_for_link_ = false;
    platform::Ref<XMLLoader> languageLoader_;
};
