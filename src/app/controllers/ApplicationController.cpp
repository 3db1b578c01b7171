/*
 * Runs start-up as a set of status flags, picks the first screen, then decides on each activation
 * or screen transition whether to refresh project data or perform a deep link. The start-up steps
 * are called in a fixed order, but the remote one may finish later from a callback, so completion
 * depends on the flags and not on the last call. The static functions of the sign-in path look the
 * singleton up again when they need it. The refresh functions share the invoke controller, whose
 * waiting payload is dealt with on most paths before or instead of a screen reload.
 */
#include "app/controllers/ApplicationController.h"

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/UserController.h"
#include "framework/core/Orvel.h"
#include "framework/core/OrvelApplication.h"
#include "framework/display/components/InputTextField.h"
#include "framework/events/UIEvent.h"
#include "framework/extension/ApplicationRaterBridge.h"
#include "framework/extension/CameraController.h"
#include "framework/extension/CameraRollExtendedBridge.h"
#include "framework/extension/CameraUIBridge.h"
#include "framework/extension/DialogBridge.h"
#include "framework/extension/FacebookAPIBridge.h"
#include "framework/extension/MediaPlayerBridge.h"
#include "framework/extension/ScannerBridge.h"
#include "framework/extension/ShareBridge.h"
#include "framework/extension/push/PushNotificationBridge.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/sound/OrvelSound.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/XMLLoader.h"
#include "platform/base/Loose.h"
#include "platform/native/AppLifecycle.h"
#include "platform/scene/Engine.h"

using namespace platform;

namespace {

// Function-local storage returned by reference, so init() and reset() can assign to the same slot
// that instance() reads.
Ref<ApplicationController>& singleton()
{
    static Ref<ApplicationController> app;
    return app;
}

const QString kGatewaySuffix = QStringLiteral("_gateway");
const QString kWelcome = QStringLiteral("WelcomeScreen");
const QString kLogin = QStringLiteral("LoginScreen");
const QString kChangePassword = QStringLiteral("ChangePasswordScreen");
const QString kActivation = QStringLiteral("ActivationScreen");
const QString kSetMobile = QStringLiteral("SetMobileScreen");
const QString kNoUpdateRequired = QStringLiteral("no_update_required");
const QString kUpdateFlag = QStringLiteral("update_flag");
const QString kPayloadTriggering
    = QStringLiteral("ApplicationController.invokeController payload triggering");

// Gives a null JSON value when the framework core does not exist yet, so callers need no check of
// their own.
QJsonValue configured(const QString& name)
{
    return Orvel::core ? Orvel::core->getValue(name) : QJsonValue();
}

bool debugMode()
{
    const auto application = Orvel::core ? Orvel::core->application() : nullptr;
    return application && application->debug_mode;
}

// A reply that is not a JSON object becomes an empty one, so the key is simply absent from it and
// the lookup does not fail.
bool replyFlag(const QJsonValue& reply, const QString& key)
{
    return loose::truth(reply.toObject().value(key));
}

} // namespace

ApplicationController::ApplicationController()
{
    if (debugMode())
        DebugUtils::initLog();
}

// A second call does nothing while a singleton exists. The order matters: the slot is filled and
// the COMPLETE listener added before startApplication(), because the last step can raise COMPLETE
// inside that call, and completeHandler() finds the app through instance().
void ApplicationController::init()
{
    if (singleton())
        return;
    singleton() = make<ApplicationController>();
    const auto app = singleton();
    app->addEventListener(COMPLETE, guarded(app, [] { completeHandler(); }));
    app->startApplication();
}

Ref<ApplicationController> ApplicationController::instance()
{
    return singleton();
}

// Lets go of this one reference only. The object lives on while others hold it, and the
// controllers published in AppStores stay there until AppStores::reset().
void ApplicationController::reset()
{
    singleton().reset();
}

// --- start-up ---

void ApplicationController::startApplication()
{
    initGeneral();
    initControllers();
    initRemoteServices();
    initUser();
    initBridges();
    initNativeApplication();
}

// Takes a pointer to the member of Status to set, so the steps share one routine. The check runs
// before the log line: for the last step to finish, the completion message and all the COMPLETE
// handlers come ahead of that step's own line.
void ApplicationController::stepDone(bool Status::*flag, const QString& logLine)
{
    status_.*flag = true;
    checkStatus();
    DebugUtils::log(logLine);
}

// Called after each step, and passes once, when all six flags are set. completed_ is set before
// the dispatch, so a handler that leads back here cannot raise COMPLETE again.
void ApplicationController::checkStatus()
{
    if (!status_.all() || completed_)
        return;
    completed_ = true;
    DebugUtils::log(QStringLiteral("ApplicationController.checkStatus :: Load completed"));
    dispatchEventWith(COMPLETE);
}

void ApplicationController::initGeneral()
{
    InputTextField::use_auto_correct = true;
    OrvelSound::init(OrvelSound::AMBIENT);
    ImageLoader::setTimeout(kImageLoadTimeoutMs);
    // The listener uses projects_ and invoke_, which exist only after initControllers(), so a
    // transition must not complete before that step has run.
    if (EventDispatcher* events = AppReach::screens()->events())
        events->addEventListener(
            UIEvent::SCREEN_TRANSITION_COMPLETE, guarded(this, [this] { invokeDataUpdate(); }));
    stepDone(&Status::initGeneral, QStringLiteral("General Settings initialized"));
}

void ApplicationController::initControllers()
{
    // The preset store comes first: the project and achievement stores read their refresh
    // period from it.
    presets_ = make<PresetController>();
    projects_ = make<ProjectController>(presets_);
    // Takes projects_, as moments_ does below, so both have to be made after the project store.
    messages_ = make<MessageController>(projects_);
    news_ = make<NewsController>();
    achievements_ = make<AchievementController>(presets_);
    notifications_ = make<NotificationController>();
    help_ = make<HelpController>();
    onboarding_ = make<OnboardingController>();
    invoke_ = make<InvokeController>();
    moments_ = make<MomentController>(projects_);
    behaviour_ = make<BehaviourController>();

    moments_->onActivationHandled = guarded(this, [this](bool handled) { activation_handled = handled; });
    // Published before the later steps run, because the landing code reads the project store
    // through AppStores and treats a null one as having no projects.
    AppStores::setProjectController(projects_);
    AppStores::setPresetController(presets_);
    AppStores::setNewsController(news_);
    AppStores::setMessageController(messages_);
    AppStores::setHelpController(help_);
    AppStores::setOnboardingController(onboarding_);
    AppStores::setAchievementController(achievements_);
    AppStores::setPushPromptReset(guarded(notifications_, [n = notifications_.get()] { n->reset(); }));

    // Photos keep the size they were taken at.
    CameraController::MAX_IMAGE_WIDTH = 0;
    CameraController::MAX_IMAGE_HEIGHT = 0;
    stepDone(&Status::initControllers, QStringLiteral("Controllers initialized"));
}

// The environment name forms the key of the gateway address: an environment of "test" would read
// "test_gateway". The built-in language file is set before the status call, so texts have a source
// while the server's file is loading and also when it never arrives. The step is marked done by
// onGetStatus(), not here.
void ApplicationController::initRemoteServices()
{
    const QString environment = loose::text(configured(QStringLiteral("environment")));
    RemoteService::init(loose::text(configured(environment + kGatewaySuffix)));
    RemoteService::set_request_timeout(kRequestTimeoutMs);
    ServiceFlowMap::init();
    if (Orvel::core)
        if (const auto builtIn = Orvel::core->getAsset(Language::LANGUAGE_FILE_ASSET).xml())
            Language::setSource(*builtIn);

    const auto run = ServiceFlow::executeFlow(ServiceFlowMap::GET_STATUS,
        guarded(this, [this] { loadLanguageFile(); }), guarded(this, [this] { onGetStatus(); }));
    // A status call that cannot even start never answers; start-up goes on without it.
    if (!run)
        onGetStatus();
}

// Runs when the status call has succeeded and takes the address from the preset store, so
// initControllers() must come before initRemoteServices(). An empty address means there is nothing
// to fetch, and the step ends at once.
void ApplicationController::loadLanguageFile()
{
    const QString url = presets_->language_file;
    if (url.isEmpty()) {
        onGetStatus();
        return;
    }
    DebugUtils::log(QStringLiteral("ApplicationController.loadLanguageFile :: Loading from ") + url);
    // Held in a member because the load outlives this function; onLanguageFileLoaded() lets it go.
    languageLoader_ = make<XMLLoader>();
    languageLoader_->load(url, guarded(this, [this](const QDomDocument& xml) { onLanguageFileLoaded(xml); }),
        kLanguageFileTimeoutMs);
}

// A null document or one without a root element leaves the language source as it was. Either way
// the step is finished, so a bad or missing file delays start-up but does not stop it.
void ApplicationController::onLanguageFileLoaded(const QDomDocument& xml)
{
    languageLoader_.reset();
    if (!xml.isNull() && !xml.documentElement().isNull()) {
        DebugUtils::log(QStringLiteral(
            "ApplicationController.onLanguageFileLoaded :: File loaded, importing and caching."));
        Language::setSource(xml);
    }
    onGetStatus();
}

// The single end of the remote step, reached after a language file, without one, or when the
// status call fails or does not start. The flag makes a second arrival harmless: if a failure
// callback and a null run both lead here, the step is still counted once.
void ApplicationController::onGetStatus()
{
    if (status_.initRemoteServices)
        return;
    stepDone(&Status::initRemoteServices, QStringLiteral("Remote Services initialized"));
}

// The stored member becomes the current user only if loading succeeds and a user controller
// exists. Otherwise the current user is left alone, and the step counts as done all the same,
// since having no stored member is a normal first start.
void ApplicationController::initUser()
{
    auto member = make<QuilloryUserData>();
    const auto users = AppReach::userController();
    if (member->loadFromLocalData() && users) {
        users->set_current_user(member);
        DebugUtils::log(QStringLiteral("Local User Data Object Found"));
    } else {
        DebugUtils::log(QStringLiteral("No Local User Data Object"));
    }
    stepDone(&Status::initUser, QStringLiteral("User Data initialized"));
}

void ApplicationController::initBridges()
{
    DialogBridge::init(DialogTheme::Light);
    CameraRollExtendedBridge::init();
    CameraRollExtendedBridge::MAX_IMAGE_WIDTH = 0;
    CameraRollExtendedBridge::MAX_IMAGE_HEIGHT = 0;
    MediaPlayerBridge::init();
    ScannerBridge::init();
    ShareBridge::init();
    CameraUIBridge::init();
    PushNotificationBridge::init();
    ApplicationRaterBridge::init();
    FacebookAPIBridge::init(configured(QStringLiteral("fb_app_id")));
    stepDone(&Status::initBridges, QStringLiteral("Native Extensions have been initialized"));
}

// Comes last because the handlers connected here use controllers made earlier: onInvoke() needs
// invoke_, and onActivate() needs projects_ and notifications_.
void ApplicationController::initNativeApplication()
{
    AppLifecycle& lifecycle = AppLifecycle::instance();
    lifecycle.setKeepAwake(false);
    lifecycle.activated.connect(guarded(this, [this] { onActivate(); }));
    lifecycle.deactivated.connect(guarded(this, [this] { onDeactivate(); }));
    lifecycle.onInvoke(guarded(
        this, [this](const QStringList& arguments, const QString& reason) { onInvoke(arguments, reason); }));
    // While this is false, onInvoke() drops its arguments and onActivate() skips the refresh.
    activation_handled = true;
    stepDone(&Status::initNativeApplication, QStringLiteral("Native Application initialized"));
}

// --- the first screen ---

void ApplicationController::completeHandler()
{
    const auto app = instance();
    if (!app)
        return;
    // Removing the listener keeps the first-screen decision to one run.
    app->removeEventListener(COMPLETE, app.get());

    const auto member = AppReach::currentMember();
    if (!member || member->email.isEmpty()) {
        navTo(kWelcome);
        return;
    }
    // Set before the token is looked at, so the welcome screen lies behind the login screen
    // whether there is no token, the automatic sign-in fails or it cannot start.
    AppReach::screens()->setLastScreen(kWelcome);
    if (RemoteService::session_token().isEmpty()) {
        navTo(kLogin);
        return;
    }
    const auto run = ServiceFlow::executeFlow(
        ServiceFlowMap::AUTO_LOGIN, detached([] { onAutoLogin(); }), detached([] { navTo(kLogin); }));
    // Refused before it began: the member signs in by hand rather than waiting on the splash.
    if (!run)
        navTo(kLogin);
}

// The order of the tests decides the screen. An activated member who must change the password goes
// there before any project is looked at. One who is not activated goes to the activation screen if
// a mobile number is stored, and otherwise to the screen that asks for it.
void ApplicationController::onAutoLogin()
{
    const auto member = AppReach::currentMember();
    if (!member) {
        navTo(kLogin);
        return;
    }
    if (member->activated) {
        if (member->new_password_required) {
            navTo(kChangePassword);
            return;
        }
        const auto projects = AppStores::projectController();
        if (projects && projects->getTotalProjects() > 0) {
            // Given for both success and failure, and called directly when the flow does not
            // start: fresh points are wanted before landing, but the member lands without them
            // too.
            const auto land = detached([] { startSession(); });
            if (!ServiceFlow::executeFlow(ServiceFlowMap::UPDATE_ALL_PROJECT_POINTS, land, land))
                startSession();
            return;
        }
        startSession();
        return;
    }
    if (!member->mobile_phone.isEmpty()) {
        navTo(kActivation);
        return;
    }
    // The welcome screen is behind already, put there by the first-screen decision; a second
    // one would cost the member a Back press that shows the same screen again.
    AppReach::screens()->setLastScreen(kLogin);
    navTo(kSetMobile);
}

// Does nothing if the singleton has been reset in the meantime. It leaves new_user at false, so
// this path does not ask for the profile page.
void ApplicationController::startSession()
{
    if (const auto app = instance())
        app->behaviourController()->authenticationEntry();
}

void ApplicationController::navTo(const QString& screen, const Ref<ValueObject>& valueObject)
{
    AppReach::screens()->openScreen(screen, valueObject);
}

// --- the system's events ---

void ApplicationController::onDeactivate()
{
    if (Engine::exists()) {
        Engine::instance().stop();
        Engine::instance().setSkipUnchangedFrames(false);
    }
    inBackground_ = true;
}

void ApplicationController::onInvoke(const QStringList& arguments, const QString& reason)
{
    if (activation_handled)
        invoke_->processEvent(arguments, reason);
}

// Undoes onDeactivate(). With unchanged frames being skipped, a still scene might not be drawn
// again by itself, so a redraw is forced 10 frames later; the engine is looked up again then
// because it may be gone. inBackground_ is cleared after the refresh call, so inBackground() still
// returns true while invokeDataUpdate() runs.
void ApplicationController::onActivate()
{
    if (Engine::exists()) {
        Engine::instance().start();
        Engine::instance().setSkipUnchangedFrames(true);
        BTween::callOnFrame(kRedrawAfterFrames, detached([] {
            if (Engine::exists())
                Engine::instance().forceRedraw();
        }));
    }
    if (activation_handled)
        invokeDataUpdate(true);
    inBackground_ = false;
    BTween::callOnFrame(kPushCheckAfterFrames,
        guarded(notifications_, [n = notifications_.get()] { n->checkPushServiceStatus(); }));
}

// --- the refresh rule ---

bool ApplicationController::refreshAllowedHere() const
{
    // Both conditions must hold: no overlay is open, and the current screen's name is not an exact
    // match in the blacklist.
    const auto screens = AppReach::screens();
    return !screens->hasOverlay() && !blacklist_screens.contains(screens->currentScreenName());
}

// Due data comes first and ends the function even where refreshing is not allowed: on LoginScreen
// nothing is started, and the question is put again at the next transition or activation. With
// data not due, an activation on DashboardScreen goes on to the points refresh, while a plain
// transition only looks for a link.
void ApplicationController::invokeDataUpdate(bool onActivation)
{
    if (projects_->readyForUpdate()) {
        DebugUtils::log(QStringLiteral("ApplicationController.invokeDataUpdate"));
        // A failed refresh reloads nothing; a link that waited for it is due all the same,
        // rather than at the next screen change.
        if (refreshAllowedHere())
            ServiceFlow::executeFlow(ServiceFlowMap::REFRESH_ALL_PROJECTS,
                guarded(this, [this](const QJsonValue& reply) { updateAllProjectPoints(reply); }),
                guarded(this, [this] {
                    if (!triggerWaitingLink())
                        armDeepLinkListener();
                }));
        return;
    }
    if (onActivation && refreshAllowedHere()) {
        updateAllProjectPoints(std::nullopt);
        return;
    }
    if (!triggerWaitingLink())
        armDeepLinkListener();
}

// An empty reply means the call comes from an activation; a filled one is the answer to the full
// refresh. With projects, an activation fetches points, and an answer fetches them unless it
// carries no_update_required. Without projects there are no points to fetch, so an answer goes
// straight to onDataRefresh() and an activation only looks for a link.
void ApplicationController::updateAllProjectPoints(const std::optional<QJsonValue>& reply)
{
    if (projects_->getTotalProjects() > 0) {
        if (!reply) {
            const auto done
                = guarded(this, [this](const QJsonValue& points) { onProjectPointsUpdated(points); });
            ServiceFlow::executeFlow(ServiceFlowMap::UPDATE_ALL_PROJECT_POINTS_FROM_ACTIVATE, done, done);
        } else if (!replyFlag(*reply, kNoUpdateRequired)) {
            const auto done = guarded(this, [this] { onDataRefresh(); });
            ServiceFlow::executeFlow(ServiceFlowMap::UPDATE_ALL_PROJECT_POINTS, done, done);
        } else {
            // Nothing changed on the server, so nothing reloads; a link that waited for the
            // refresh is due all the same.
            triggerWaitingLink();
        }
        return;
    }
    if (reply) {
        onDataRefresh();
        return;
    }
    if (!triggerWaitingLink())
        armDeepLinkListener();
}

// The screen is reloaded only when triggerAction() returns false, so a link that was acted on is
// not followed by a reload.
void ApplicationController::onDataRefresh()
{
    if (!invoke_->triggerAction())
        AppReach::screens()->reloadCurrentScreen(nullptr);
}

// A link goes first here as well. The screen name is read when the answer arrives, not when the
// call began, so a member who has since moved to a screen outside reload_screens gets no reload
// even if update_flag is set.
void ApplicationController::onProjectPointsUpdated(const QJsonValue& reply)
{
    if (invoke_->triggerAction())
        return;
    const auto screens = AppReach::screens();
    if (replyFlag(reply, kUpdateFlag) && reload_screens.contains(screens->currentScreenName()))
        screens->reloadCurrentScreen(nullptr);
}

// True means a payload was waiting, whatever triggerAction() returned; callers then do not arm the
// listener.
bool ApplicationController::triggerWaitingLink()
{
    if (!invoke_->payload())
        return false;
    DebugUtils::log(kPayloadTriggering);
    invoke_->triggerAction();
    return true;
}

// Opens a window of 200 frames for a link whose data arrives after the refresh check. The flag
// prevents a second listener while one is in place.
void ApplicationController::armDeepLinkListener()
{
    if (!listening_for_link_) {
        listening_for_link_ = true;
        invoke_->addEventListener(BrennInvokeEvent::DATA_RECEIVED, guarded(this, [this] {
            // Removed before the action is triggered, so one window performs one link.
            invoke_->removeEventListener(BrennInvokeEvent::DATA_RECEIVED, this);
            listening_for_link_ = false;
            invoke_->triggerAction();
        }));
    }
    // Closes the window. If a link has already come, the listener is gone and the flag is already
    // false.
    BTween::callOnFrame(kDeepLinkWindowFrames, guarded(this, [this] {
        invoke_->removeEventListener(BrennInvokeEvent::DATA_RECEIVED, this);
        listening_for_link_ = false;
    }));
}
