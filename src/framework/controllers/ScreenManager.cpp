#include "framework/controllers/ScreenManager.h"

#include "framework/display/DisplayServices.h"
#include "framework/display/menu/OrvelMenu.h"
#include "platform/base/Trace.h"

using platform::Ref;

namespace {

const QString kPrefix = QStringLiteral("com.norvane.controllers.ScreenManager :: ");

} // namespace

Ref<OrvelMenu> ScreenManager::addMenu()
{
    if (auto menu = getMenu())
        return menu;
    const auto container
        = std::dynamic_pointer_cast<platform::Container>(DisplayServices::application_container.lock());
    if (menu_)
        menu_->removeFromParent();
    menu_ = platform::make<platform::Container>();
    if (container)
        container->addChild(menu_);
    auto menu = platform::make<OrvelMenu>();
    menu->setParallaxTargets(nullptr, nullptr, nullptr);
    menu_->addChild(menu);
    menu->init();
    return menu;
}

void ScreenManager::removeMenu()
{
    if (menu_)
        menu_->removeChildren();
}

Ref<OrvelMenu> ScreenManager::getMenu() const
{
    if (!menu_ || menu_->numChildren() == 0)
        return nullptr;
    return std::dynamic_pointer_cast<OrvelMenu>(menu_->childAt(0));
}

bool ScreenManager::addWebView(const QString& /*url*/, platform::Action /*onClose*/)
{
    platform::trace(kPrefix + QStringLiteral("no web view opens yet"));
    return false;
}

Ref<platform::DisplayObject> ScreenManager::addScreenByName(const QString& name)
{
    platform::trace(kPrefix + QStringLiteral("no screen opens ") + name);
    return nullptr;
}
