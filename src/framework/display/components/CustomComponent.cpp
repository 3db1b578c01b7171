#include "framework/display/components/CustomComponent.h"

#include "platform/scene/Engine.h"

CustomComponent::CustomComponent(const QJsonObject& values)
    : DisplayItem(nextNumber())
    , values_(values)
{ }

int CustomComponent::nextNumber()
{
    static int counter = 0;
    return counter++;
}

void CustomComponent::construct()
{
    DisplayItem::construct();
    addEventListener(kRemovedFromStage, platform::guarded(this, [this] {
        if (removed_)
            return;
        removed_ = true;
        removeHandler();
    }));
    if (platform::Engine::exists())
        platform::Engine::instance().forceRedraw();
}

void CustomComponent::removeHandler()
{
    removeEventListener(kRemovedFromStage, this);
    kill();
}
