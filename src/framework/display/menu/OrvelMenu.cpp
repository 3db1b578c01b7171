#include "framework/display/menu/OrvelMenu.h"

OrvelMenu::OrvelMenu() { }

void OrvelMenu::setParallaxTargets(const platform::Ref<platform::DisplayObject>& /*background*/,
    const platform::Ref<platform::DisplayObject>& /*header*/,
    const platform::Ref<platform::DisplayObject>& /*screens*/)
{ }

void OrvelMenu::init() { }

void OrvelMenu::openMenu() { }
