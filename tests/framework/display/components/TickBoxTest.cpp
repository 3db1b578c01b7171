// The tick box over the factory's art: taps flip it, taps on the underlined words open the
// link instead, and a disabled box ignores both.
#include <gmock/gmock.h>

#include "ComponentsTestSupport.h"
#include "framework/display/components/ComponentManager.h"
#include "framework/display/components/TickBox.h"
#include "platform/scene/FrameClip.h"

using namespace components_test;
using platform::make;
using platform::Ref;
using testing_support::scene;

namespace {

// Makes inherited packing helpers public, so the fixture can do what a real view does for itself.
class View : public DisplayItem
{
public:
    using DisplayItem::getTexturePackBySequence;
    using DisplayItem::optimizeSprites;
};

// Fixture that takes a tick box through the whole route from manifest entry to touchable object
// and records the value passed to each callback.
class TickBoxes : public ComponentsTest
{
protected:
    void SetUp() override
    {
        ComponentsTest::SetUp();
        // The green square is drawn on the second frame alone, which makes that the ticked look.
        // The label has no text of its own and is filled in by the factory.
        addSymbol(
            "t_tick", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1100 130" data-frame-count="2">
            <rect x="0" y="15" width="100" height="100" fill="#fff"/>
            <rect x="25" y="40" width="50" height="50" fill="#49B969" data-frames="2"/>
            <rect id="label" x="140" y="0" width="900" height="60" data-text="" font-size="40"/></svg>)");
        manifest = json(R"({"components": {"tick_box": [{"id": 0, "asset": "t_tick"}]}})");
    }

    // The factory draws the art with its label, the view packs it into textures, and the box is
    // built from that pack. The order matters: the pack does not exist until optimizeSprites() has
    // run, and it is found by the sequence name set just before.
    Ref<TickBox> box(const QString& label)
    {
        auto art = make<ComponentManager>()->createTickbox(0, label);
        art->sequence = QStringLiteral("tick_box");
        view->optimizeSprites({art});
        auto b = make<TickBox>(view->getTexturePackBySequence(art->sequence), art->sequence, false,
            platform::guarded(
                &owner, [this](TickBox& toggled) { toggles.push_back(toggled.current_value()); }));
        // The art is drawn for a 1242-pixel stage; the test stage is narrower.
        b->setScale(0.3);
        b->setPosition(0, 100);
        scene().root().addChild(view);
        view->addChild(b);
        scene().stepFrames(1);
        return b;
    }

    // Stage points over the first link rectangle, and over the end of the label.
    QPointF overLink(const TickBox& b) const { return b.localToGlobal(b.linkRects().front().center()); }
    // The 120 is in the box's own units. At the scale of 0.3 the point lands 36 stage pixels to
    // the right of the last link rectangle, over the plain words that follow.
    QPointF afterLink(const TickBox& b) const
    {
        return b.localToGlobal(b.linkRects().back().center() + QPointF(120, 0));
    }

    framework_test::Owner owner;
    Ref<View> view = make<View>();
    std::vector<bool> toggles;
};

} // namespace

TEST_F(TickBoxes, ATapOnTheLinkOpensItAndATapBesideItTicksTheBox)
{
    auto b = box(QStringLiteral("I accept the <u>terms</u> of the programme and more"));
    // The single underlined word gives five rectangles, so the helpers' front() and back() are the
    // two ends of the same link.
    ASSERT_EQ(b->linkRects().size(), 5);
    b->link_url = QStringLiteral("https://example.com/terms");
    scene().tap(overLink(*b));
    // A tap on the link is used up by the link: the value stays and the callback is not run.
    EXPECT_FALSE(b->current_value());
    EXPECT_TRUE(toggles.empty());

    scene().tap(afterLink(*b));
    EXPECT_TRUE(b->current_value());
    EXPECT_EQ(b->content()->currentFrame(), 1);
    EXPECT_EQ(toggles, std::vector<bool>{true});
}

TEST_F(TickBoxes, WithoutAnAddressTheLinkTicksTheBoxAndADisabledBoxIgnoresEveryTap)
{
    auto b = box(QStringLiteral("I accept the <u>terms</u> of the programme and more"));
    // No link_url is set yet, so the link area counts as part of the box.
    scene().tap(overLink(*b));
    EXPECT_TRUE(b->current_value());

    // With an address set and the box disabled, the first tap would open the link and the second
    // would flip the box. The unchanged value and the single callback show that neither got
    // through to it.
    b->link_url = QStringLiteral("https://example.com/terms");
    b->disable();
    scene().tap(overLink(*b));
    scene().tap(afterLink(*b));
    EXPECT_TRUE(b->current_value());
    EXPECT_EQ(toggles.size(), 1);
    b->enable();
    scene().tap(afterLink(*b));
    // The first tap that counts after enabling flips the kept value from true to false.
    EXPECT_FALSE(b->current_value());
}

TEST_F(TickBoxes, CodeSetsTheValueWithoutCallingBack)
{
    auto b = box(QStringLiteral("Send me news"));
    EXPECT_TRUE(b->linkRects().empty());
    // Setting the value from code changes the frame but stays silent, so an owner can load a saved
    // state without hearing it back as a user's choice. ToggleSwitch differs here and does call
    // back.
    b->setCurrentValue(true);
    EXPECT_EQ(b->content()->currentFrame(), 1);
    EXPECT_TRUE(toggles.empty());
}
