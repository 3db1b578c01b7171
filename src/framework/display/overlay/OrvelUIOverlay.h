// The base of every overlay that the screen manager opens over the screens: prompts, the
// long picker, the web view and the app's own overlays. The manager creates the class by
// the class path of its manifest entry with that entry, calls build() with the opener's
// arguments and appends it to the overlay layer; the overlay closes and removes itself.
//
// Registered with OverlayRegistry under its class path.
#pragma once

#include <QJsonObject>

#include "framework/display/BuildArguments.h"
#include "framework/display/DisplayItem.h"
#include "platform/base/ClassRegistry.h"

class OrvelUIOverlay : public DisplayItem
{
public:
    explicit OrvelUIOverlay(const QJsonObject& manifest = {});

    virtual void build(const BuildArguments& args);
};

using OverlayRegistry = platform::ClassRegistry<OrvelUIOverlay, const QJsonObject&>;
