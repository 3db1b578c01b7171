// The framework's web view overlay: where panel and close button stand, when the system's
// view appears over the panel, how the page closes, and what the log is told.
#include <gmock/gmock.h>

#include "OverlayTestSupport.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/overlay/OrvelWebView.h"
#include "framework/textures/SpriteSequence.h"
#include "framework/utils/DebugUtils.h"
#include "platform/art/TextField.h"
#include "platform/native/NativeWebView.h"
#include "platform/scene/Quad.h"

using namespace overlay_test;
using platform::make;
using platform::Ref;

namespace {

// Draws button definitions from the prompt's button art; nothing else is asked for here.
class ButtonFactory : public IComponentManager
{
public:
    // Records the definition ids in the order they were requested, so a test can check which
    // button the page asked for.
    std::vector<int> asked;

    Ref<SpriteSequence> createButton(
        int manifest_id, const QString& label, bool, NewFrameHook, const BuildArguments&) override
    {
        // Builds a real button from the art, with the label written into its text field, so that
        // the page has true bounds to lay out. The scale is 360 / 1242, about 0.29.
        asked.push_back(manifest_id);
        auto art = platform::ArtLibrary::shared()->create(QStringLiteral("ui_prompt_button_primary"));
        art->text(QStringLiteral("label"))->setText(label);
        art->setScale(double(testing_support::TestScene::kWidth) / 1242);
        return SpriteSequence::create(art);
    }
    Ref<SpriteSequence> createTickbox(int, const QString&) override { return nullptr; }
    Ref<SpriteSequence> createDropDown(int) override { return nullptr; }
    Ref<DisplayItem> getLoadingIcon(int, double) override { return nullptr; }
    Ref<ToggleSwitch> getToggleSwitch(
        int, bool, platform::Callback<void(ToggleSwitch&)>, const QString&) override
    {
        return nullptr;
    }
    Ref<InputTextField> getInputTextField(int, const QString&, const QString&, const QString&) override
    {
        return nullptr;
    }
    Ref<Pagenator> getPagenator(int, int, int) override { return nullptr; }
};

// Makes getScaled callable from the tests, so expected distances go through the framework's own
// conversion and not a copy of it.
class Scaling : public DisplayItem
{
public:
    using DisplayItem::getScaled;
};

class WebViewTest : public OverlayTest
{
protected:
    // The base prepares the scene and the application first. The button factory and the gutters
    // must then be in place before a page is built, because its layout uses both.
    void SetUp() override
    {
        OverlayTest::SetUp();
        DisplayServices::components = factory;
        OrvelGlobals::build(QJsonObject{{QStringLiteral("globals"),
            QJsonObject{{QStringLiteral("layout"),
                QJsonObject{{QStringLiteral("gutter_left"), 60}, {QStringLiteral("gutter_right"), 60},
                    {QStringLiteral("gutter_bottom"), 40}}}}}});
        // Lines left by an earlier test could otherwise satisfy or spoil the checks on the log's
        // text.
        DebugUtils::clearLog();
    }
    void TearDown() override
    {
        // The shared globals and services are dropped before the base takes down the scene, so the
        // next test starts without them.
        OrvelGlobals::instance.reset();
        DisplayServices::components.reset();
        OverlayTest::TearDown();
    }

    // Shows and builds a page but steps no frame, so each test decides how far the slide has come.
    // The address has a path, a token and a fragment, which gives the log test something that must
    // not appear.
    Ref<OrvelWebView> open(platform::Action onClose = {})
    {
        auto view = show(make<OrvelWebView>(QJsonObject{{QStringLiteral("close_button"),
            QJsonObject{{QStringLiteral("language_cat"), QStringLiteral("global")},
                {QStringLiteral("language_id"), QStringLiteral("close")}}}}));
        view->build(QUrl(QStringLiteral("https://pages.example.test/profile/edit?token=s3cret#top")),
            std::move(onClose));
        return view;
    }

    double scaled(double v) const { return make<Scaling>()->getScaled(v); }

    Ref<ButtonFactory> factory = make<ButtonFactory>();
};

} // namespace

TEST_F(WebViewTest, ThePanelLeavesTheGuttersFreeAndOneBottomGutterAboveTheCloseButton)
{
    auto view = open();
    frames(12);
    scene().saveScreenshot(QStringLiteral("web_view"));
    const QRectF panel = view->panel()->bounds(view.get());
    const QRectF button = view->closeButton()->bounds(view.get());
    EXPECT_EQ(factory->asked, std::vector<int>{0}) << "definition 0";
    // The width leaves out both side gutters, 60 + 60 = 120 before scaling.
    EXPECT_NEAR(panel.width(), 360 - scaled(120), 1);
    EXPECT_NEAR(panel.top(), std::floor(scaled(60)), 1);
    // Read from the bottom up: one gutter of 40, the button, another gutter of 40, then the panel.
    EXPECT_NEAR(button.top() - panel.bottom(), scaled(40), 1);
    EXPECT_NEAR(640 - button.bottom(), scaled(40), 1);
    EXPECT_NEAR(button.center().x(), 180, 1);
}

TEST_F(WebViewTest, TheSystemsViewComesOverThePanelOnlyOnceItHasSlidIn)
{
    app->system = DeviceOperatingSystem::ANDROID;
    int closed = 0;
    auto view = open(platform::detached([&] { ++closed; }));
    // At 9 frames the panel is still sliding. A touch on the button and a Back press are both
    // tried now, and neither may start a close.
    frames(9);
    EXPECT_FALSE(view->nativeView());
    view->closeButton()->triggerTouch();
    platform::AppLifecycle::instance().pressBack();
    frames(1);
    EXPECT_FALSE(view->closing()) << "nothing closes the page before it shows";

    // Makes 12 frames in all, by which the slide has ended and the system's view is up.
    frames(2);
    ASSERT_TRUE(view->nativeView());
    // The system's view is placed in the coordinates of the whole scene, hence bounds(nullptr) and
    // not bounds relative to the overlay.
    EXPECT_EQ(view->nativeView()->viewPort(), view->panel()->bounds(nullptr));

    EXPECT_TRUE(platform::AppLifecycle::instance().pressBack());
    EXPECT_FALSE(view->nativeView()) << "the Back key closes it";
    // A second request while the page is closing must change nothing: closed ends at 1, not 2.
    view->closeButton()->triggerTouch();
    // The system's view is already gone, but the close is reported only when the overlay has left:
    // not yet after 9 frames, done after 12.
    frames(9);
    EXPECT_EQ(closed, 0);
    frames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view->parent());
    EXPECT_EQ(events, (QStringList{UIEvent::UI_ADDED, UIEvent::UI_REMOVED}));
}

TEST_F(WebViewTest, TheLogNamesOnlyTheSchemeAndHostOfThePage)
{
    // No frames are needed, since build writes the line before open() returns.
    open();
    EXPECT_THAT(DebugUtils::logText().toStdString(),
        testing::HasSubstr("OrvelWebView.build :: Attempting to connect to https://pages.example.test"));
    EXPECT_THAT(DebugUtils::logText().toStdString(), testing::Not(testing::HasSubstr("profile")));
    EXPECT_THAT(DebugUtils::logText().toStdString(), testing::Not(testing::HasSubstr("s3cret")));
}

TEST_F(WebViewTest, TakenOffTheStageOtherwiseItTakesTheSystemsViewWithIt)
{
    auto view = open();
    frames(12);
    // Taken before the removal, because the page gives null afterwards and the view could no
    // longer be asked whether it is attached.
    const auto native = view->nativeView();
    ASSERT_TRUE(native);
    // This bypasses the page's own closing, so the system's view has to go at once, without any
    // frames for a fade.
    view->removeFromParent();
    EXPECT_FALSE(view->nativeView());
    EXPECT_FALSE(native->attached());
}
