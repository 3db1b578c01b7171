// The manifest's globals: scaling, layout spacings and default screen transitions, each
// present only when the manifest's "globals" declares it. Built once, when the display
// engine's root exists, by the application object, which owns it; the most recent one is
// also reachable as OrvelGlobals::instance. A plain record: it holds no callbacks and may
// go with the process.
#pragma once

#include <QJsonObject>
#include <optional>

#include "framework/data/globals/LayoutGlobals.h"
#include "framework/data/globals/ScaleGlobals.h"
#include "framework/data/globals/ScreenTransitionGlobals.h"
#include "platform/base/Object.h"

class OrvelGlobals
{
public:
    // Reads manifest.globals; becomes instance before its parts are built.
    static platform::Ref<OrvelGlobals> build(const QJsonObject& manifest);

    static inline platform::Ref<OrvelGlobals> instance;

    std::optional<ScaleGlobals> scale;
    std::optional<LayoutGlobals> layout;
    std::optional<ScreenTransitionGlobals> screen_transition;
};
