/*
 * Covers three small types around screens: value objects, interface events and transition lists. A
 * value object holds properties added by name and type, has its own listeners, and builds its text
 * form from a table of declared fields that a derived type supplies. The transition cases turn a
 * list of names into an end position, a start position and two flags.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "framework/FrameworkTestSupport.h"
#include "framework/data/ScreenTransitionType.h"
#include "framework/data/ValueObject.h"
#include "framework/events/UIEvent.h"
#include "platform/scene/Container.h"

using namespace platform;
using namespace framework_test;

namespace {

// A typed value object as the app derives one: its declared fields make its text form.
struct ProjectValueObject : ValueObject
{
    static const FieldTable<ProjectValueObject> fields;
    // Hands this type's table to code that holds just the base; without the override toString()
    // would not know the declared fields.
    ReflectedObject reflect() const override { return reflectAs(this); }

    int project_id = 0;
    QString tab;
};
// The order here is the order in the text form, project_id before tab.
const FieldTable<ProjectValueObject> ProjectValueObject::fields{
    {"project_id", &ProjectValueObject::project_id},
    {"tab", &ProjectValueObject::tab},
};

} // namespace

TEST(ValueObject, APropertySetLaterIsSeenByEveryHolder)
{
    auto values = make<ValueObject>();
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a second holder is what is tested.
    const Ref<ValueObject> heldByModel = values;
    // The lookup returns a pointer, so a missing property is null and is not mistaken for a stored
    // 0.
    EXPECT_EQ(heldByModel->get<int>(QStringLiteral("tab")), nullptr);
    EXPECT_FALSE(heldByModel->has(QStringLiteral("tab")));

    values->set(QStringLiteral("tab"), 2);
    ASSERT_NE(heldByModel->get<int>(QStringLiteral("tab")), nullptr);
    EXPECT_EQ(*heldByModel->get<int>(QStringLiteral("tab")), 2);
    // Asking for another type gives no value rather than a wrong one.
    EXPECT_EQ(heldByModel->get<QString>(QStringLiteral("tab")), nullptr);

    int calls = 0;
    // Wrapped in std::function<void()> because a lambda has a type of its own, while the lookup
    // below has to name the type that was stored.
    values->set(QStringLiteral("onDone"), std::function<void()>([&calls] { ++calls; }));
    (*heldByModel->get<std::function<void()>>(QStringLiteral("onDone")))();
    EXPECT_EQ(calls, 1);
}

TEST(ValueObject, ItsEventsReachItsOwnListenersOnly)
{
    auto owner = make<Owner>();
    auto values = make<ValueObject>();
    auto other = make<ValueObject>();
    auto view = make<Container>();
    QStringList heard;
    values->addEventListener(QStringLiteral("tabChange"), guarded(owner, [&] { heard << "values"; }));
    other->addEventListener(QStringLiteral("tabChange"), guarded(owner, [&] { heard << "other"; }));
    view->addEventListener(QStringLiteral("tabChange"), guarded(owner, [&] { heard << "view"; }));

    values->dispatchEventWith(QStringLiteral("tabChange"), true);
    EXPECT_EQ(heard, QStringList{QStringLiteral("values")});
}

TEST(ValueObject, TheTextFormListsDeclaredFieldsOnly)
{
    // Without declared fields the text form is null, not an empty pair of braces.
    EXPECT_TRUE(make<ValueObject>()->toString().isNull());

    auto project = make<ProjectValueObject>();
    project->project_id = 5;
    project->tab = QStringLiteral("overview");
    project->set(QStringLiteral("extra"), 1);
    // The property extra was added at run time and is in no table, so it is left out.
    EXPECT_EQ(project->toString(), QStringLiteral("{project_id:5, tab:overview}"));
    // Through the base, as the screen bases hold it.
    const Ref<ValueObject> asBase = project;
    EXPECT_EQ(asBase->toString(), QStringLiteral("{project_id:5, tab:overview}"));
}

TEST(UIEvent, MadeWithATypeOnlyItDoesNotBubbleAndCarriesNoData)
{
    auto owner = make<Owner>();
    auto root = make<Container>();
    auto child = root->addChild(make<Container>());
    int onRoot = 0;
    bool sawNull = false;
    root->addEventListener(UIEvent::UI_ADDED, guarded(owner, [&] { ++onRoot; }));
    // The flag starts false, so it also stays false if this listener does not run.
    child->addEventListener(UIEvent::UI_ADDED,
        guarded(owner, [&](const UIEvent& e) { sawNull = e.data.isNull() && !e.bubbles; }));

    child->dispatchEvent(UIEvent(UIEvent::UI_ADDED));
    EXPECT_TRUE(sawNull);
    EXPECT_EQ(onRoot, 0);
}

TEST(ScreenTransitionType, AListMovesBothScreensByItsLastDirectionAndFadesWithAny)
{
    using T = ScreenTransitionType;
    // Unequal, so that a mix-up of width and height shows.
    constexpr double W = 360, H = 640;
    struct Case
    {
        QStringList list;
        QPointF outgoingTo;
        QPointF incomingFrom;
        bool fade;
        bool atOnce;
    };
    // y grows downwards: for UP the old screen ends at -640 and the new one starts at 640. The
    // AND_BACK forms start the new screen on the side where the old one leaves. In LEFT, FADE,
    // DOWN the last direction counts and the fade is kept. NONE sets atOnce but leaves the
    // movement of LEFT in place, and an unknown name changes nothing.
    const Case cases[] = {
        {{T::NONE}, {0, 0}, {0, 0}, false, true},
        {{T::UP}, {0, -H}, {0, H}, false, false},
        {{T::RIGHT}, {W, 0}, {-W, 0}, false, false},
        {{T::LEFT_AND_BACK}, {-W, 0}, {-W, 0}, false, false},
        {{T::DOWN_AND_BACK}, {0, H}, {0, H}, false, false},
        {{T::FADE}, {0, 0}, {0, 0}, true, false},
        {{T::LEFT, T::FADE, T::DOWN}, {0, H}, {0, -H}, true, false},
        {{T::LEFT, T::NONE}, {-W, 0}, {W, 0}, false, true},
        {{QStringLiteral("sideways")}, {0, 0}, {0, 0}, false, false},
        {{}, {0, 0}, {0, 0}, false, false},
    };
    for (const Case& c : cases) {
        const auto m = T::motion(c.list, W, H);
        const auto label = c.list.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(m.outgoingTo, c.outgoingTo) << label;
        EXPECT_EQ(m.incomingFrom, c.incomingFrom) << label;
        EXPECT_EQ(m.fade, c.fade) << label;
        EXPECT_EQ(m.atOnce, c.atOnce) << label;
    }
}
