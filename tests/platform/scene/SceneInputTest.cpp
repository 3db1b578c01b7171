// The test scene's fingers and keys reach what the app shows: objects of the scene, and
// the native text fields that lie over it in the same window.
#include <gtest/gtest.h>

#include "platform/native/NativeTextField.h"
#include <QCursor>
#include <QQuickItem>

#include "platform/scene/Container.h"
#include "platform/scene/Quad.h"
#include "platform/scene/TouchEvent.h"
#include "support/QtPrinters.h"
#include "support/TestScene.h"

using namespace platform;
using testing_support::scene;

namespace {

class SceneInput : public testing_support::SceneTest
{
};

} // namespace

TEST_F(SceneInput, ADragCarriesAnObjectThatFollowsItsTouch)
{
    auto card = scene().root().addChild(make<Quad>(60, 40));
    card->setPosition(20, 30);
    QList<Touch::Phase> phases;
    QPointF grip;
    card->addEventListener(DisplayObject::kTouch, guarded(card, [&, c = card.get()](const TouchEvent& e) {
        const Touch* t = e.touch(c);
        if (!t || t->phase == Touch::Phase::Hover)
            return;
        phases << t->phase;
        if (t->phase == Touch::Phase::Began)
            grip = t->location(c);
        else {
            const QPointF by = t->location(c) - grip;
            c->setPosition(c->x() + by.x(), c->y() + by.y());
        }
    }));

    scene().drag(*card, {100, 50}, 4);
    EXPECT_EQ(phases.size(), 6);
    ASSERT_FALSE(phases.isEmpty());
    EXPECT_EQ(phases.front(), Touch::Phase::Began);
    EXPECT_EQ(phases.back(), Touch::Phase::Ended);
    EXPECT_EQ(QPointF(card->x(), card->y()), QPointF(120, 80));
}

TEST_F(SceneInput, TypingReachesTheNativeFieldOverTheScene)
{
    auto owner = make<Quad>(1, 1);
    auto field = make<NativeTextField>();
    int changes = 0;
    field->changed.connect(guarded(owner, [&] { ++changes; }));
    field->setViewPort({20, 40, 200, 40});
    field->attach();
    ASSERT_TRUE(field->attached()) << "the test scene's window carries native controls";

    field->assignFocus();
    scene().type(QStringLiteral("Hi +&"));
    EXPECT_EQ(field->text(), "Hi +&");
    EXPECT_EQ(changes, 5);

    // A tap on the scene beside the field takes the keyboard away; typing then goes nowhere.
    scene().tap({300, 500});
    EXPECT_FALSE(field->hasFocus());
    scene().type(QStringLiteral("x"));
    EXPECT_EQ(field->text(), "Hi +&");
}

TEST_F(SceneInput, APointerRestingOverAButtonShowsTheHand)
{
    auto panel = scene().root().addChild(make<Container>());
    auto button = panel->addChild(make<Quad>(60, 40));
    button->setPosition(20, 30);
    auto plain = scene().root().addChild(make<Quad>(60, 40));
    plain->setPosition(200, 30);
    panel->handCursor = true;
    scene().stepFrames(1);
    QQuickItem* item = scene().engine().item();

    scene().move(QPointF(40, 50));
    EXPECT_EQ(item->cursor().shape(), Qt::PointingHandCursor)
        << "the hand shows over anything below the owner";
    scene().move(QPointF(220, 50));
    EXPECT_EQ(item->cursor().shape(), Qt::ArrowCursor);
}
