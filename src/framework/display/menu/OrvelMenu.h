// The slide menu: the manager makes it without arguments, hands it the layers that move
// aside with it, then init(). Screens open it through the screen controller.
#pragma once

#include "framework/display/DisplayItem.h"

class OrvelMenu : public DisplayItem
{
public:
    OrvelMenu();

    // Layers not yet created are passed as null.
    void setParallaxTargets(const platform::Ref<platform::DisplayObject>& background,
        const platform::Ref<platform::DisplayObject>& header,
        const platform::Ref<platform::DisplayObject>& screens);
    void init();
    void openMenu();
};
