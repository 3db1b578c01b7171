/*
 * Creates components by class path and ends each one when it leaves the stage. createInGroup puts
 * the value object into a shared slot, the constructor that the registry runs copies it from
 * there, and the slot is then restored. The slot is plain static state, so creation has to stay on
 * one thread.
 */
#include "framework/display/components/CustomComponent.h"

#include <utility>

#include "framework/data/ValueObject.h"
#include "platform/scene/Engine.h"

namespace {

// The value object handed to the components being made for a group. The registry's
// constructors take the values alone, and a value object is no JSON value.
platform::Ref<ValueObject>& handedValueObject()
{
    static platform::Ref<ValueObject> handed;
    return handed;
}

} // namespace

CustomComponent::CustomComponent(const QJsonObject& values)
    : DisplayItem(nextNumber())
    , values_(values)
    , value_object_(handedValueObject())
{ }

platform::Ref<CustomComponent> CustomComponent::createInGroup(const QString& classPath, QJsonObject values,
    const QString& group_name, const platform::Ref<ValueObject>& value_object)
{
    if (!group_name.isEmpty())
        values.insert(QStringLiteral("group_name"), group_name);
    struct Handover
    {
        platform::Ref<ValueObject> previous;
        // Restoring in a destructor also covers an exception, and a group component created inside
        // another's constructor leaves the outer one's object in the slot.
        ~Handover() { handedValueObject() = std::move(previous); }
    } handover{std::exchange(handedValueObject(), value_object)};
    return CustomComponentRegistry::create(classPath, values);
}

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
        // Set before the handler runs, so a second removal event does nothing.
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
