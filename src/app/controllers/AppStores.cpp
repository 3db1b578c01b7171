/*
 * Holds one set of references for the whole process and serves it through static getters and
 * setters. Each accessor goes through stores(), so a value put in by a setter is what the matching
 * getter returns from then on. Setters replace the earlier value, and passing a null reference
 * empties that one entry.
 */
#include "app/controllers/AppStores.h"

using platform::Ref;

namespace {

struct Stores
{
    Ref<IProjectController> projects;
    Ref<PresetController> presets;
    Ref<INewsController> news;
    Ref<IMessageController> messages;
    Ref<IHelpController> help;
    Ref<OnboardingController> onboarding;
    Ref<IAchievementController> achievements;
    platform::Action resetPushPrompt;
};

Stores& stores()
{
    // Built on the first call, so code that runs during static initialisation can use the
    // accessors without depending on the order in which source files are initialised.
    static Stores held;
    return held;
}

} // namespace

Ref<IProjectController> AppStores::projectController()
{
    return stores().projects;
}

void AppStores::setProjectController(Ref<IProjectController> store)
{
    stores().projects = std::move(store);
}

Ref<PresetController> AppStores::presetController()
{
    return stores().presets;
}

void AppStores::setPresetController(Ref<PresetController> store)
{
    stores().presets = std::move(store);
}

Ref<INewsController> AppStores::newsController()
{
    return stores().news;
}

void AppStores::setNewsController(Ref<INewsController> store)
{
    stores().news = std::move(store);
}

Ref<IMessageController> AppStores::messageController()
{
    return stores().messages;
}

void AppStores::setMessageController(Ref<IMessageController> store)
{
    stores().messages = std::move(store);
}

Ref<IHelpController> AppStores::helpController()
{
    return stores().help;
}

void AppStores::setHelpController(Ref<IHelpController> store)
{
    stores().help = std::move(store);
}

Ref<OnboardingController> AppStores::onboardingController()
{
    return stores().onboarding;
}

void AppStores::setOnboardingController(Ref<OnboardingController> store)
{
    stores().onboarding = std::move(store);
}

Ref<IAchievementController> AppStores::achievementController()
{
    return stores().achievements;
}

void AppStores::setAchievementController(Ref<IAchievementController> store)
{
    stores().achievements = std::move(store);
}

void AppStores::resetPushPrompt()
{
    // Before start-up has handed in an action, or after reset(), the action is empty and this call
    // does nothing.
    if (stores().resetPushPrompt)
        stores().resetPushPrompt();
}

void AppStores::setPushPromptReset(platform::Action reset)
{
    stores().resetPushPrompt = std::move(reset);
}

void AppStores::reset()
{
    // Assigning a fresh struct empties all the references at once and drops the push prompt action
    // too; a field added to Stores is cleared without a change here.
    stores() = Stores();
}
