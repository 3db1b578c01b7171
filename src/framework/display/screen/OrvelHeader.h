// The base of the header bars that the screen manager shows by the id of a header.view
// entry. The manager creates the class by the entry's class path with that entry, calls
// build() with the arguments given to showHeader after the id, and places it at the top
// of the header layer. The screen base passes the heading, the menu-button callback, the
// back-button callback and the logo callback (an empty callback for a button not wanted).
//
// Registered with HeaderRegistry under its class path.
#pragma once

#include <QJsonObject>

#include "framework/display/BuildArguments.h"
#include "framework/display/DisplayItem.h"
#include "platform/base/ClassRegistry.h"

class OrvelButton;

class OrvelHeader : public DisplayItem
{
public:
    explicit OrvelHeader(const QJsonObject& manifest = {});

    virtual void build(const BuildArguments& args);
    // The Back key works this button when the header shows one.
    virtual platform::Ref<OrvelButton> getBackButton();

    // Every button below target (the header when null), without fading: screens lock the
    // header with their own buttons while a remote flow runs.
    void disableButtons(platform::DisplayObject* target = nullptr);
    void enableButtons(platform::DisplayObject* target = nullptr);
};

using HeaderRegistry = platform::ClassRegistry<OrvelHeader, const QJsonObject&>;
