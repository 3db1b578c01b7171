// Events by type name, as the manifest-driven framework raises them ("screenAdded",
// "change" on a value object, touches on display objects).
//
// Listeners name their owner. Adding the same (type, owner, key) twice adds it once.
// Dispatch walks a copy of the listeners. A handler may take the event as its own
// subclass (const CategoryChangeEvent&): it is then called only for events of that class.
#pragma once

#include <QHash>
#include <QString>
#include <type_traits>
#include <vector>

#include "platform/base/Callback.h"

namespace platform {

class EventDispatcher;

class Event
{
public:
    explicit Event(QString type, bool bubbles = false)
        : type(std::move(type))
        , bubbles(bubbles)
    { }
    virtual ~Event() = default;

    QString type;
    bool bubbles = false;
    // Set while the event is being dispatched.
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
};

class EventDispatcher : public Object
{
public:
    using Handler = Callback<void(const Event&)>;

    // fn may take (), (const Event&) or (const SomeEvent&).
    template <class F> void addEventListener(const QString& type, Guarded<F> fn, const void* key = nullptr)
    {
        addHandler(type, wrap(std::move(fn)), key);
    }
    void removeEventListener(const QString& type, const Object* owner, const void* key = nullptr);
    // Every listener of that owner, on every type.
    void removeEventListeners(const Object* owner);
    void removeAllEventListeners();
    bool hasEventListener(const QString& type) const;

    // Runs the listeners of this object (and, for bubbling events, its parents' through
    // bubbleParent()).
    void dispatchEvent(const Event& event);
    void dispatchEventWith(const QString& type, bool bubbles = false);

protected:
    // Display objects return their parent so that events bubble.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    void runListeners(const Event& event);

private:
    template <class F> static Handler wrap(Guarded<F> g)
    {
        if constexpr (std::is_invocable_v<F&>) {
            return Handler(
                Guarded{g.guard, [f = std::move(g.fn)](const Event&) mutable { f(); }, g.hasOwner});
        } else {
            using Arg = std::remove_cvref_t<typename ArgOf<decltype(&F::operator())>::type>;
            if constexpr (std::is_same_v<Arg, Event>) {
                return Handler(std::move(g));
            } else {
                return Handler(Guarded{g.guard,
                    [f = std::move(g.fn)](const Event& e) mutable {
                        if (auto* typed = dynamic_cast<const Arg*>(&e))
                            f(*typed);
                    },
                    g.hasOwner});
            }
        }
    }
    template <class M> struct ArgOf;
    template <class C, class R, class X> struct ArgOf<R (C::*)(X) const>
    {
        using type = X;
    };
    template <class C, class R, class X> struct ArgOf<R (C::*)(X)>
    {
        using type = X;
    };

    void addHandler(const QString& type, Handler handler, const void* key);

    struct Listener
    {
        Handler handler;
        const void* key;
    };
    QHash<QString, std::vector<Listener>> listeners_;
};

} // namespace platform
