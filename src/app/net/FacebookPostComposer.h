// How the services open the Facebook post composer. The composer's view puts its maker
// here at start-up; the services add what it makes to the application container, named
// after the view, and keep no hold on it. Without a maker nothing opens.
#pragma once

#include <functional>

#include "app/data/SharePayloads.h"
#include "framework/display/DisplayItem.h"
#include "platform/base/Callback.h"

class FacebookPostComposer
{
public:
    // The view's class name; every open composer on the container carries it as its name.
    static inline const QString CLASS_NAME{QStringLiteral("FacebookPostUI")};

    // Makes a composer for the payload with its submit and close callbacks.
    using Maker = std::function<platform::Ref<DisplayItem>(const platform::Ref<FacebookSharePayload>& payload,
        platform::Action onSubmit, platform::Action onClose)>;
    // Setting one also has every end of the session take the open composers away.
    static void setMaker(Maker maker);

    // Adds a new composer to the application container; false when there is no container
    // or no maker.
    static bool open(const platform::Ref<FacebookSharePayload>& payload, platform::Action onSubmit = {},
        platform::Action onClose = {});
    // Takes every open composer off the application container, calling none of their
    // callbacks; gives how many there were.
    static int closeAll();
};
