// The overlay base: the dim quad, the overlay events on the display root, removal, and the
// Back key going to the topmost overlay alone.
#include <gmock/gmock.h>

#include "OverlayTestSupport.h"
#include "framework/display/overlay/PromptTemplate.h"
#include "platform/scene/Quad.h"

using namespace overlay_test;
using platform::make;
using platform::Ref;

namespace {

// Adds no behaviour; the using-declarations make the base's view port and closing calls public so
// that the tests can reach them directly.
class PlainOverlay : public OrvelUIOverlay
{
public:
    using OrvelUIOverlay::OrvelUIOverlay;
    using OrvelUIOverlay::setViewPort;
    using OrvelUIOverlay::tweenOutBackground;
    using OrvelUIOverlay::viewPort;
};

// Builds a manifest entry holding only a background section. An undefined argument leaves its key
// out, which is a different case from a key that is present with the value 0.
QJsonObject backdrop(const QJsonValue& color, const QJsonValue& alpha)
{
    QJsonObject inner;
    if (!color.isUndefined())
        inner.insert(QStringLiteral("color"), color);
    if (!alpha.isUndefined())
        inner.insert(QStringLiteral("alpha"), alpha);
    return QJsonObject{{QStringLiteral("ui_overlay_background"), inner}};
}

} // namespace

TEST_F(OverlayTest, TheDimQuadTakesTheEntrysColourAndAlphaOrElseThePresets)
{
    // The presets are shared by the whole program. They are set before any overlay is built, and
    // the fixture's TearDown resets them for the next test.
    ColorPreset::OVERLAY_COLOR = 0x272732;
    ColorPreset::OVERLAY_ALPHA = 0.7;
    const QJsonValue none(QJsonValue::Undefined);
    struct Case
    {
        QJsonObject entry;
        quint32 color;
        double alpha;
    };
    // Zero counts as not given, field by field: colour 0 with alpha 0.4 yields the preset 0x272732
    // at 0.4, and 0xFFFFFF with alpha 0 yields white at the preset 0.7. A colour may also come as
    // a hexadecimal string.
    const std::vector<Case> cases{
        {{}, 0x272732, 0.7},
        {backdrop(0x6950A1, 0.5), 0x6950A1, 0.5},
        {backdrop(QStringLiteral("0x00B8DE"), none), 0x00B8DE, 0.7},
        {backdrop(0, 0.4), 0x272732, 0.4},
        {backdrop(0xFFFFFF, 0), 0xFFFFFF, 0.7},
    };
    for (const auto& c : cases) {
        // With 0 as the second argument there is no fade, so the final alpha can be read without
        // stepping a frame. As child 0 the quad lies beneath whatever else the overlay holds.
        auto overlay = make<PlainOverlay>(c.entry, 0);
        EXPECT_EQ(overlay->dimQuad()->color(), c.color)
            << QJsonValue(c.entry).toVariant().toString().toStdString();
        EXPECT_DOUBLE_EQ(overlay->dimQuad()->alpha(), c.alpha);
        EXPECT_EQ(overlay->childAt(0), overlay->dimQuad()) << "child 0";
    }
    auto second = make<PromptTemplate2>(backdrop(0x6950A1, 0.5));
    EXPECT_EQ(second->dimQuad()->color(), 0x272732u) << "the second prompt always takes the presets";
    auto first = make<PromptTemplate1>(backdrop(0x6950A1, 0.5));
    EXPECT_EQ(first->dimQuad()->color(), 0x6950A1u);
}

TEST_F(OverlayTest, TheDimQuadFadesInOverItsFramesAndCoversTheViewPort)
{
    // Neither overlay is added to the scene. The fade runs all the same, because frames() steps
    // the tween queue itself.
    auto slow = make<PlainOverlay>();
    auto quick = make<PlainOverlay>(QJsonObject(), 0);
    EXPECT_EQ(slow->dimQuad()->alpha(), 0);
    EXPECT_DOUBLE_EQ(quick->dimQuad()->alpha(), 0.75) << "full alpha at once";
    frames(5);
    // Five frames bring the fade to about half of 0.75, which is 0.375. The tolerance allows
    // roughly one frame's step either way, and after eleven frames the fade has ended exactly on
    // its target.
    EXPECT_NEAR(slow->dimQuad()->alpha(), 0.375, 0.08);
    frames(6);
    EXPECT_DOUBLE_EQ(slow->dimQuad()->alpha(), 0.75);

    EXPECT_EQ(slow->viewPort(), QRectF(0, 0, 360, 640));
    EXPECT_EQ(slow->dimQuad()->bounds(slow.get()), QRectF(0, 0, 360, 640));
    // The quad follows a new view port at once, with no frame in between.
    slow->setViewPort(QRectF(20, 40, 200, 300));
    EXPECT_EQ(slow->dimQuad()->bounds(slow.get()), QRectF(20, 40, 200, 300));
}

TEST_F(OverlayTest, ItAnnouncesItsArrivalAndItsDepartureAndCallsBackOnceItHasGone)
{
    auto overlay = show(make<PlainOverlay>());
    EXPECT_EQ(events, QStringList{UIEvent::UI_ADDED});
    EXPECT_TRUE(OrvelUIOverlay::anyShown());

    // The state is recorded inside the callback, not after it, to pin the order: by the time the
    // callback runs, UI_REMOVED has been sent and the overlay has no parent.
    QStringList seenAtCallback;
    bool hadParent = true;
    overlay->tweenOutBackground(platform::guarded(overlay, [&] {
        seenAtCallback = events;
        hadParent = overlay->parent() != nullptr;
    }));
    overlay->tweenOutBackground(platform::detached([&] { ADD_FAILURE() << "a second close is ignored"; }));
    // After 9 frames the overlay is still fading and only UI_ADDED has been heard; by 12 it has
    // gone.
    frames(9);
    EXPECT_EQ(events.size(), 1) << "still fading";
    EXPECT_TRUE(seenAtCallback.isEmpty());
    frames(3);
    EXPECT_EQ(seenAtCallback, (QStringList{UIEvent::UI_ADDED, UIEvent::UI_REMOVED}));
    EXPECT_FALSE(hadParent);
    EXPECT_FALSE(OrvelUIOverlay::anyShown());

    // Removing an overlay directly skips the closing fade. Its arrival takes the events from 2 to
    // 3 and its departure adds none, yet anyShown must still turn false or screens would go on
    // ignoring Back.
    auto other = show(make<PlainOverlay>());
    other->removeFromParent();
    frames(12);
    EXPECT_EQ(events.size(), 3) << "taken off by other means: no uiRemoved";
    EXPECT_FALSE(OrvelUIOverlay::anyShown());
}

TEST_F(OverlayTest, TheBackKeyGoesToTheTopmostOverlayAlone)
{
    app->system = DeviceOperatingSystem::ANDROID;
    auto& lifecycle = platform::AppLifecycle::instance();
    QStringList heard;
    // A screen that leaves the key alone while an overlay is shown.
    auto screen = make<platform::Object>();
    // This listener is connected before either overlay, so it hears the key too. Only its anyShown
    // check keeps it from claiming a press that belongs to an overlay.
    lifecycle.backPressed.connect(platform::guarded(screen, [&](platform::BackKey& key) {
        if (OrvelUIOverlay::anyShown())
            return;
        key.preventDefault();
        heard << QStringLiteral("screen");
    }));

    auto lower = show(make<PlainOverlay>());
    lower->setOnAndroidBackButton(platform::guarded(lower, [&] { heard << QStringLiteral("lower"); }));
    auto upper = show(make<PlainOverlay>());
    upper->setOnAndroidBackButton(platform::guarded(upper, [&] { heard << QStringLiteral("upper"); }));

    EXPECT_TRUE(lifecycle.pressBack());
    EXPECT_EQ(heard, QStringList{QStringLiteral("upper")});

    // An empty callback takes away the overlay's answer but not its claim on the key, so the press
    // still counts as handled.
    upper->setOnAndroidBackButton({});
    EXPECT_TRUE(lifecycle.pressBack()) << "it still holds the key: Back over an overlay never leaves the app";
    EXPECT_EQ(heard.size(), 1) << "the overlay beneath does not hear it";

    // The lower overlay set its callback before the upper one arrived and doesn't set it again;
    // being topmost is enough to make it heard.
    upper->removeFromParent();
    lifecycle.pressBack();
    EXPECT_EQ(heard.last(), QStringLiteral("lower"));
    lower->removeFromParent();
    lifecycle.pressBack();
    EXPECT_EQ(heard.last(), QStringLiteral("screen"));
}

TEST_F(OverlayTest, OnIosNoOverlayListensToTheBackKey)
{
    app->system = DeviceOperatingSystem::IOS;
    int calls = 0;
    auto overlay = show(make<PlainOverlay>());
    overlay->setOnAndroidBackButton(platform::guarded(overlay, [&] { ++calls; }));
    // False means that nobody claimed the key, so the callback set above was never connected to
    // it.
    EXPECT_FALSE(platform::AppLifecycle::instance().pressBack());
    EXPECT_EQ(calls, 0);
}

TEST_F(OverlayTest, TheDimQuadKeepsTapsFromTheViewsBelowButNotFromTheStage)
{
    // Fills the whole 360 by 640 scene, so the tap at (100, 100) would land on it if the overlay's
    // quad were not in between.
    auto below = scene().root().addChild(make<platform::Quad>(360, 640, 0x6950A1));
    int belowTouches = 0;
    int stageTouches = 0;
    below->addEventListener(
        platform::DisplayObject::kTouch, platform::guarded(below, [&] { ++belowTouches; }));
    scene().stage().addEventListener(
        platform::DisplayObject::kTouch, platform::guarded(&owner(), [&] { ++stageTouches; }));
    show(make<PlainOverlay>());
    scene().tap(QPointF(100, 100));
    // The owner is a static object that outlives the test, and TearDown clears its listeners from
    // the root only. Left on the stage, this one would later write to a local counter that no
    // longer exists.
    scene().stage().removeEventListeners(&owner());
    EXPECT_EQ(belowTouches, 0);
    EXPECT_GT(stageTouches, 0);
}
