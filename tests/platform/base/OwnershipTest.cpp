/*
 * Exercises the lifetime rules that callbacks, signals, event listeners and holds share. A guarded
 * callback is tied to an owner object and falls silent once that owner's last reference is
 * dropped, while the object itself is destroyed later, by flushDeferredDeletes. The tests
 * therefore check two separate moments: when calls stop and when destructors run.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "platform/base/Callback.h"
#include "platform/base/EventDispatcher.h"
#include "platform/base/Hold.h"
#include "platform/base/Signal.h"

using namespace platform;

namespace {

// Reports its destruction through an optional counter, which must outlive it, and records the
// class name seen by construct().
struct Probe : Object
{
    explicit Probe(int* destroyed = nullptr)
        : destroyed(destroyed)
    { }
    ~Probe() override
    {
        if (destroyed)
            ++*destroyed;
    }
    void construct() override { constructedAs = className(); }
    int* destroyed;
    QString constructedAs;
};

struct Button : EventDispatcher
{
};

struct ChangeEvent : Event
{
    explicit ChangeEvent(int value)
        : Event(QStringLiteral("change"))
        , value(value)
    { }
    int value;
};

} // namespace

TEST(Ownership, LastReferenceDroppedInsideItsOwnHandlerIsFreedAtTheEndOfTheTurn)
{
    int destroyed = 0;
    auto button = make<Button>();
    Ref<Probe> view = make<Probe>(&destroyed);
    bool laterCalled = false;
    // Holds no reference to view, so the reset below really drops the last one.
    Action later = guarded(view.get(), [&] { laterCalled = true; });

    button->addEventListener(QStringLiteral("triggered"), guarded(view.get(), [&] {
        view.reset(); // the view removes itself from inside its own handler
        EXPECT_EQ(destroyed, 0) << "never destroyed inside the call";
    }));
    button->dispatchEventWith(QStringLiteral("triggered"));

    EXPECT_EQ(destroyed, 0);
    later();
    EXPECT_FALSE(laterCalled) << "a guarded callback stops the moment its owner is given up";
    // The flush returns how many objects it freed, here just the view.
    EXPECT_EQ(flushDeferredDeletes(), 1);
    EXPECT_EQ(destroyed, 1);
}

TEST(Ownership, ConstructRunsOnTheConcreteClassAndGuardsWorkFromTheConstructor)
{
    struct Early : Object
    {
        Early()
        {
            // Guarding this inside the constructor must work although make has not yet returned a
            // Ref.
            tick = guarded(this, [this] { ++ticks; });
        }
        Action tick;
        int ticks = 0;
    };
    auto early = make<Early>();
    early->tick();
    EXPECT_EQ(early->ticks, 1);
    EXPECT_EQ(make<Probe>()->constructedAs, QStringLiteral("Probe"));
}

TEST(Callbacks, TakeFewerArgumentsThanOfferedAndRunOnceWhenFired)
{
    auto owner = make<Probe>();
    int seen = 0;
    // The handler takes only the int; the offered QString is dropped.
    Callback<void(int, QString)> two = guarded(owner.get(), [&](int v) { seen = v; });
    two(7, QStringLiteral("ignored"));
    EXPECT_EQ(seen, 7);

    Callback<void()> once;
    once = guarded(owner.get(), [&] {
        ++seen;
        once = guarded(owner.get(), [&] { seen += 100; }); // a callback may set the next one
    });
    // The callback must be cleared before it runs, not after, or the one it sets would be wiped.
    // The first call takes seen from 7 to 8, the second runs the replacement and gives 108, and
    // the third finds nothing.
    once.fireOnce();
    EXPECT_EQ(seen, 8);
    once.fireOnce();
    EXPECT_EQ(seen, 108);
    once.fireOnce();
    EXPECT_EQ(seen, 108);
}

TEST(Signals, SubscribingTwiceIsOnceAndDispatchWalksACopy)
{
    Signal<int> changed;
    auto a = make<Probe>();
    auto b = make<Probe>();
    int aCalls = 0, bCalls = 0;
    changed.connect(guarded(a.get(), [&](int) { ++aCalls; }));
    // Same owner as the line before, so it adds no second subscription: one emit raises aCalls by
    // 1, not 2.
    changed.connect(guarded(a.get(), [&](int) { ++aCalls; }));
    changed.connect(guarded(b.get(), [&] {
        ++bCalls;
        changed.disconnect(a.get()); // removing another listener mid-dispatch
    }));
    changed.emit(1);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 1);
    changed.emit(2);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 2);
    b.reset();
    // The owner of the last subscription is gone, so nothing is called, and the signal counts as
    // empty afterwards.
    changed.emit(3);
    EXPECT_EQ(bCalls, 2);
    EXPECT_TRUE(changed.empty());
    flushDeferredDeletes();
}

TEST(Events, TypedHandlersSeeOnlyTheirEventClass)
{
    auto vo = make<Button>();
    auto owner = make<Probe>();
    int value = -1, plain = 0;
    vo->addEventListener(
        QStringLiteral("change"), guarded(owner.get(), [&](const ChangeEvent& e) { value = e.value; }));
    // Accepts the base Event, so it counts both dispatches below, while the ChangeEvent handler
    // skips the plain one and value stays 4. The extra &plain argument accompanies a second
    // listener with the same type and owner.
    vo->addEventListener(
        QStringLiteral("change"), guarded(owner.get(), [&](const Event&) { ++plain; }), &plain);
    vo->dispatchEvent(ChangeEvent(4));
    vo->dispatchEventWith(QStringLiteral("change"));
    EXPECT_EQ(value, 4);
    EXPECT_EQ(plain, 2);
    vo->removeEventListeners(owner.get());
    EXPECT_FALSE(vo->hasEventListener(QStringLiteral("change")));
}

TEST(Holds, LetGoWhenTheOwnerDies)
{
    bool locked = false;
    HoldCount dimmer([&](bool on) { locked = on; });
    {
        Hold first = dimmer.take();
        Hold second = dimmer.take();
        EXPECT_TRUE(locked);
        // One of two holds is gone, so the lock stays; it opens when the second leaves the scope.
        first.release();
        EXPECT_TRUE(locked);
    }
    EXPECT_FALSE(locked);
}
