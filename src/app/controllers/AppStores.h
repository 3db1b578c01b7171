// Where the services and views find the client-side stores. The application controller
// makes each store once at start-up and puts it here; tests put their own. A store that
// has not been put in place reads as null, and callers do without it.
#pragma once

#include "app/controllers/IAchievementController.h"
#include "app/controllers/IHelpController.h"
#include "app/controllers/IMessageController.h"
#include "app/controllers/INewsController.h"
#include "app/controllers/OnboardingController.h"
#include "app/controllers/PresetController.h"
#include "app/controllers/ProjectController.h"
#include "platform/base/Callback.h"

class AppStores
{
public:
    static platform::Ref<IProjectController> projectController();
    static void setProjectController(platform::Ref<IProjectController> store);

    static platform::Ref<PresetController> presetController();
    static void setPresetController(platform::Ref<PresetController> store);
    static platform::Ref<INewsController> newsController();
    static void setNewsController(platform::Ref<INewsController> store);
    static platform::Ref<IMessageController> messageController();
    static void setMessageController(platform::Ref<IMessageController> store);
    static platform::Ref<IHelpController> helpController();
    static void setHelpController(platform::Ref<IHelpController> store);
    static platform::Ref<OnboardingController> onboardingController();
    static void setOnboardingController(platform::Ref<OnboardingController> store);
    static platform::Ref<IAchievementController> achievementController();
    static void setAchievementController(platform::Ref<IAchievementController> store);

    // The member counts as not yet asked for push permission again (the notification
    // controller's reset, which start-up hands in).
    static void resetPushPrompt();
    static void setPushPromptReset(platform::Action reset);

    // Forgets every store (tests, restarts).
    static void reset();
};
