/*
 * Stores listeners by event type and runs them for a dispatched event. dispatchEvent() collects
 * this object and, for a bubbling event, its parents, then calls runListeners() on each from the
 * inside out. Each handler checks its owner when called, and entries with dead owners are swept
 * out when their type next runs.
 */
#include "platform/base/EventDispatcher.h"

namespace platform {

void EventDispatcher::addHandler(const QString& type, Handler handler, const void* key)
{
    auto& list = listeners_[type];
    // A live match is replaced in place, so it keeps its turn in the order. An entry whose owner
    // has died never matches.
    for (auto& l : list)
        if (l.key == key && l.handler.owner().sameOwner(handler.owner()) && l.handler) {
            l.handler = std::move(handler);
            return;
        }
    list.push_back({std::move(handler), key});
}

void EventDispatcher::removeEventListener(const QString& type, const Object* owner, const void* key)
{
    auto it = listeners_.find(type);
    if (it == listeners_.end() || !owner)
        return;
    const Guard g = owner->guard();
    std::erase_if(*it, [&](const Listener& l) { return l.key == key && l.handler.owner().sameOwner(g); });
}

void EventDispatcher::removeEventListeners(const Object* owner)
{
    if (!owner)
        return;
    const Guard g = owner->guard();
    for (auto& list : listeners_)
        std::erase_if(list, [&](const Listener& l) { return l.handler.owner().sameOwner(g); });
}

void EventDispatcher::removeAllEventListeners()
{
    listeners_.clear();
}

bool EventDispatcher::hasEventListener(const QString& type) const
{
    auto it = listeners_.constFind(type);
    if (it == listeners_.constEnd())
        return false;
    return std::any_of(it->begin(), it->end(), [](const Listener& l) { return bool(l.handler); });
}

void EventDispatcher::runListeners(const Event& event)
{
    auto it = listeners_.find(event.type);
    if (it == listeners_.end())
        return;
    std::erase_if(*it, [](const Listener& l) { return !l.handler; });
    // Handlers may add or remove listeners, which would invalidate the iteration. One added now
    // waits for the next dispatch; one removed now still runs this time if its owner lives.
    const auto copy = *it;
    for (const auto& l : copy)
        l.handler(event);
}

void EventDispatcher::dispatchEvent(const Event& event)
{
    // The chain is taken before any listener runs, so a listener that removes an object
    // from the tree does not cut the bubbling short.
    Ref<Object> keep = alive() ? shared_from_this() : nullptr;
    // Holds references to the parents, so the raw pointers in targets stay valid while handlers
    // drop objects.
    std::vector<Ref<Object>> chain;
    std::vector<EventDispatcher*> targets{this};
    if (event.bubbles)
        for (auto* p = bubbleParent(); p; p = p->bubbleParent()) {
            targets.push_back(p);
            if (p->alive())
                chain.push_back(p->shared_from_this());
        }
    auto& e = const_cast<Event&>(event);
    e.target = this;
    for (auto* t : targets) {
        e.currentTarget = t;
        t->runListeners(event);
    }
}

void EventDispatcher::dispatchEventWith(const QString& type, bool bubbles)
{
    dispatchEvent(Event(type, bubbles));
}

} // namespace platform
