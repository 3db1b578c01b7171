// The screen manager's menu layer and the openers the slide menu and the header use. The
// screen system (navigation, history, the other layers and the overlay openers) grows
// around these; until it does, a screen name or a web view opens nothing and says so.
#pragma once

#include <QString>

#include "platform/base/Callback.h"
#include "platform/scene/Container.h"

class OrvelMenu;

class ScreenManager : public platform::Object
{
public:
    // The slide menu, built on first use in its layer on top of the application container,
    // and built anew after removeMenu().
    platform::Ref<OrvelMenu> addMenu();
    // Removes the menu; it frees itself on removal. The layer stays.
    void removeMenu();
    // The menu while the layer holds one, else null.
    platform::Ref<OrvelMenu> getMenu() const;

    bool addWebView(const QString& url, platform::Action onClose = {});
    platform::Ref<platform::DisplayObject> addScreenByName(const QString& name);

private:
    platform::Ref<platform::Container> menu_;
};
