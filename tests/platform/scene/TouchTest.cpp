// Touches from the mouse, the wheel and real fingers, as the views receive them.
#include <QtQuick/QQuickItem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Container.h"
#include "platform/scene/Quad.h"
#include "platform/scene/TouchEvent.h"
#include "support/QtPrinters.h"
#include "support/TestScene.h"

using namespace platform;
using testing::ElementsAre;
using testing_support::scene;
using Phase = Touch::Phase;

namespace {

// What one listener heard: the phase of the touch on it and how many touches came along.
struct Heard
{
    QString who;
    Phase phase;
    int touches;
    QPointF local;
    bool operator==(const Heard& o) const { return who == o.who && phase == o.phase && touches == o.touches; }
};

void PrintTo(const Heard& h, std::ostream* os)
{
    *os << h.who.toStdString() << " phase " << int(h.phase) << " touches " << h.touches;
}

class Touches : public testing_support::SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        panel = scene().root().addChild(make<Container>());
        panel->name = QStringLiteral("panel");
        panel->setPosition(100, 100);
        button = panel->addChild(make<Quad>(50, 50));
        button->name = QStringLiteral("button");
        listen(button);
        listen(panel);
    }

    void listen(const Ref<DisplayObject>& object)
    {
        object->addEventListener(
            DisplayObject::kTouch, guarded(object, [this, object = object.get()](const TouchEvent& e) {
                // Hovering is left out: the mouse passes over things on its way to a press.
                if (const Touch* t = e.touch(object); t && t->phase != Phase::Hover)
                    heard.push_back(
                        {object->name, t->phase, int(e.allTouches().size()), t->location(object)});
            }));
    }

    Ref<Container> panel;
    Ref<Quad> button;
    std::vector<Heard> heard;
};

TEST_F(Touches, ATouchStaysWithItsObjectAndBubbles)
{
    scene().press({110, 110});
    scene().move({300, 500}); // far outside the button
    scene().release({300, 500});
    EXPECT_THAT(heard,
        ElementsAre(Heard{"button", Phase::Began, 1, {}}, Heard{"panel", Phase::Began, 1, {}},
            Heard{"button", Phase::Moved, 1, {}}, Heard{"panel", Phase::Moved, 1, {}},
            Heard{"button", Phase::Ended, 1, {}}, Heard{"panel", Phase::Ended, 1, {}}));
    EXPECT_EQ(heard.front().local, QPointF(10, 10));
    EXPECT_EQ(heard[4].local, QPointF(200, 400));
}

TEST_F(Touches, TheStageHearsEveryTouchAndCountsTaps)
{
    std::vector<int> taps;
    // The listener lives as long as this test's own owner, not the stage's.
    auto owner = make<Container>();
    scene().stage().addEventListener(DisplayObject::kTouch, guarded(owner, [&](const TouchEvent& e) {
        if (const Touch* t = e.touch(&scene().stage(), Phase::Ended))
            taps.push_back(t->tapCount);
    }));
    scene().tap({5, 5});
    scene().advance(100);
    scene().tap({8, 5});
    scene().advance(1000);
    scene().tap({8, 5});
    EXPECT_THAT(taps, ElementsAre(1, 2, 1));
}

TEST_F(Touches, TwoFingersArriveInOneEvent)
{
    scene().engine().multitouch = true;
    button->setSize({200, 100});
    scene().pinch({100 + 100, 100 + 50}, 40, 120, 2);
    ASSERT_FALSE(heard.empty());
    std::vector<Heard> onButton;
    std::copy_if(heard.begin(), heard.end(), std::back_inserter(onButton),
        [](const Heard& h) { return h.who == "button"; });
    EXPECT_THAT(onButton,
        ElementsAre(Heard{"button", Phase::Began, 2, {}}, Heard{"button", Phase::Moved, 2, {}},
            Heard{"button", Phase::Moved, 2, {}}, Heard{"button", Phase::Ended, 2, {}}));
}

TEST_F(Touches, WithoutMultitouchOnlyTheFirstFingerCounts)
{
    button->setSize({200, 100});
    scene().pinch({200, 150}, 40, 120, 1);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().touches, 1);
}

TEST_F(Touches, CtrlWithTheMouseAddsAMirroredFinger)
{
    scene().engine().simulateMultitouch = true;
    std::vector<QPointF> fingers;
    auto owner = make<Container>();
    scene().stage().addEventListener(DisplayObject::kTouch, guarded(owner, [&](const TouchEvent& e) {
        if (fingers.empty() && e.touch(&scene().stage(), Phase::Began))
            for (const auto& t : e.allTouches())
                fingers.push_back(t.global);
    }));
    scene().press({110, 110}, Qt::ControlModifier);
    scene().release({110, 110}, Qt::ControlModifier);
    const double w = scene().stage().stageWidth(), h = scene().stage().stageHeight();
    EXPECT_THAT(fingers, ElementsAre(QPointF(110, 110), QPointF(w - 110, h - 110)));
}

TEST_F(Touches, TheWheelDragsLikeAFinger)
{
    scene().wheel({120, 120}, {0, -120});
    scene().wheel({120, 120}, {0, -120});
    scene().stepFrames(10);
    ASSERT_GE(heard.size(), 8u);
    EXPECT_EQ(heard.front().phase, Phase::Began);
    EXPECT_EQ(heard.back().phase, Phase::Ended);
    EXPECT_LT(heard.back().local.y(), heard.front().local.y()) << "turning the wheel down drags up";
}

TEST_F(Touches, APressTakesTheKeyboardFocus)
{
    scene().press({5, 5});
    scene().release({5, 5});
    EXPECT_TRUE(scene().engine().item()->hasActiveFocus());
}

} // namespace
