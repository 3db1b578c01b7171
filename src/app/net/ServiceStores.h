// The stores that the services write their replies into. Start-up makes the stores and
// hands them over here once; a reply for a store that is not there (yet, or any more) is
// read and dropped. The message store and the push-permission prompt are reached through
// hooks that start-up sets, since the services need one operation of each.
#pragma once

#include <QJsonArray>

#include "app/controllers/IAchievementController.h"
#include "app/controllers/IHelpController.h"
#include "app/controllers/INewsController.h"
#include "app/controllers/OnboardingController.h"
#include "app/controllers/PresetController.h"
#include "app/controllers/ProjectController.h"
#include "platform/base/Callback.h"

struct ServiceStores
{
    platform::Weak<PresetController> presets;
    platform::Weak<IProjectController> projects;
    platform::Weak<INewsController> news;
    platform::Weak<IHelpController> help;
    platform::Weak<OnboardingController> onboarding;
    platform::Weak<IAchievementController> achievements;
    // importFromArray of the message store.
    platform::Callback<void(const QJsonArray&)> importMessages;
    // reset of the notification controller: the member counts as not yet asked for push.
    platform::Action resetPushPrompt;

    static ServiceStores& current();
    // Forgets every store and hook (tests, restarts).
    static void reset();
};
