/*
 * Fills the static hooks of the settings record, the achievement controller and the post composer
 * with lambdas that find their target when called, not when installed. The two view hooks search a
 * registry by class name, so views may register after install(). The celebration view is created
 * once and kept, while a composer is created for each request.
 */
#include "app/controllers/AppHooks.h"

#include "app/controllers/AchievementController.h"
#include "app/controllers/ApplicationController.h"
#include "app/data/SettingsData.h"
#include "app/net/FacebookPostComposer.h"
#include "framework/extension/push/PushNotificationBridge.h"
#include "framework/utils/DebugUtils.h"

using namespace platform;

namespace {

void logMissing(const QString& className)
{
    DebugUtils::log(QStringLiteral("AppHooks :: no view is registered as"), className);
}

// The one celebration view, made on first use.
Ref<CelebrationView> celebrationView()
{
    // Stays null while no view is registered, so each call tries again until one can be created.
    // It lives outside the hooks, so reset() does not release it.
    static Ref<CelebrationView> view;
    if (!view) {
        const QString path = AppHooks::pathOf(CelebrationRegistry::names(), AppHooks::CELEBRATION_CLASS);
        if (!path.isEmpty())
            view = CelebrationRegistry::create(path);
    }
    return view;
}

void installPushRegistration()
{
    SettingsData::pushRegistration = [](bool on) {
        const auto app = ApplicationController::instance();
        // Without an application or an initialized push bridge, switching the setting does nothing
        // here.
        if (!app || !PushNotificationBridge::initialized())
            return;
        if (on)
            app->notificationController()->registerForPush(true);
        else
            app->notificationController()->unregister();
    };
}

void installCelebration()
{
    AchievementController::celebration.showing = [] {
        const auto view = celebrationView();
        return view && view->showing();
    };
    AchievementController::celebration.addToStage = [](const Ref<AchievementData>& record, Action onClose) {
        const auto view = celebrationView();
        if (!view) {
            logMissing(AppHooks::CELEBRATION_CLASS);
            return;
        }
        view->addToStage(record, std::move(onClose));
    };
}

void installComposer()
{
    FacebookPostComposer::setMaker(
        [](const Ref<FacebookSharePayload>& payload, Action onSubmit, Action onClose) -> Ref<DisplayItem> {
            const QString path = AppHooks::pathOf(PostComposerRegistry::names(), AppHooks::COMPOSER_CLASS);
            if (path.isEmpty()) {
                logMissing(AppHooks::COMPOSER_CLASS);
                return nullptr;
            }
            return PostComposerRegistry::create(path, payload, std::move(onSubmit), std::move(onClose));
        });
}

} // namespace

QString AppHooks::pathOf(const QStringList& registered, const QString& className)
{
    // The leading dot makes the match cover a whole last part: "views.AchievementUI" fits
    // "AchievementUI", "views.OldAchievementUI" does not. If several paths fit, the first in the
    // list wins.
    const QString tail = u'.' + className;
    for (const QString& path : registered)
        if (path == className || path.endsWith(tail))
            return path;
    return {};
}

void AppHooks::install()
{
    installPushRegistration();
    installCelebration();
    installComposer();
}

void AppHooks::reset()
{
    SettingsData::pushRegistration = nullptr;
    // Leaves both functions empty; AchievementController tests each before calling it, so its
    // records simply stay queued.
    AchievementController::celebration = {};
    FacebookPostComposer::setMaker(nullptr);
}
