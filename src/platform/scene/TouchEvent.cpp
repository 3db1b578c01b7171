#include "platform/scene/TouchEvent.h"

#include "platform/scene/Container.h"
#include "platform/scene/DisplayObject.h"

namespace platform {

QPointF Touch::location(const DisplayObject* space) const
{
    return space ? space->globalToLocal(global) : global;
}

QPointF Touch::previousLocation(const DisplayObject* space) const
{
    return space ? space->globalToLocal(previous) : previous;
}

QPointF Touch::movement(const DisplayObject* space) const
{
    return location(space) - previousLocation(space);
}

bool Touch::isTouching(const DisplayObject* object) const
{
    auto t = target.lock();
    if (!t || !object)
        return false;
    if (auto* container = dynamic_cast<const Container*>(object))
        return container->contains(t.get());
    return t.get() == object;
}

TouchEvent::TouchEvent(std::vector<Touch> touches)
    : Event(DisplayObject::kTouch, true)
    , touches_(std::move(touches))
{ }

const Touch* TouchEvent::touch(const DisplayObject* target, std::optional<Touch::Phase> phase) const
{
    for (const auto& t : touches_)
        if ((!phase || t.phase == *phase) && t.isTouching(target))
            return &t;
    return nullptr;
}

std::vector<const Touch*> TouchEvent::touches(
    const DisplayObject* target, std::optional<Touch::Phase> phase) const
{
    std::vector<const Touch*> out;
    for (const auto& t : touches_)
        if ((!phase || t.phase == *phase) && t.isTouching(target))
            out.push_back(&t);
    return out;
}

} // namespace platform
