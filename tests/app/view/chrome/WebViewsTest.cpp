// The in-app browsers: the full-screen one behind "web_view" with its header, load bar and
// redirect capture, and the inset one; when the system's view comes and goes, and what the
// opener hears.
#include "ChromeOverlaysSupport.h"
#include "app/view/chrome/OverlayArt.h"
#include "app/view/chrome/WebView.h"
#include "app/view/chrome/WebViewFullScreen.h"
#include "platform/native/AppLifecycle.h"
#include "platform/native/NativeWebView.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace chrome_test;
using overlay_art::fontScale;
using platform::Ref;

namespace {

const QString kPage = QStringLiteral("https://pages.quillory.example/about");
const QString kRedirect = QStringLiteral("https://quillory.example/shared");
// An address the system's view refuses to load: the page engine stays quiet, and the tests
// report the page's progress themselves.
const QString kQuietPage = QStringLiteral("quillory-test:page");

class WebViews : public ChromeOverlaysTest
{
protected:
    // The browser the manifest names, opened as the moment viewer opens it.
    Ref<WebViewFullScreen> openFullScreen(const QString& redirect = {})
    {
        // Starts the app itself, so a test that opens its browser this way does not call start().
        auto& screens = start();
        auto overlay = screens.addCustomUI(QStringLiteral("web_view"),
            BuildArguments::of(kQuietPage,
                WebViewFullScreen::Closed(
                    platform::detached([this](const std::optional<QJsonObject>& p) { closes.push_back(p); })),
                redirect));
        // Null when the manifest names another class for "web_view", which is why the tests check
        // the result before they use it.
        return std::dynamic_pointer_cast<WebViewFullScreen>(overlay);
    }

    // One entry for each time the opener is told of a close. Nothing in it means the member closed
    // the browser; an object, even an empty one, means the redirect address was reached.
    std::vector<std::optional<QJsonObject>> closes;
};

} // namespace

TEST(WebViewRedirect, TheQueryAfterTheFirstQuestionMarkBecomesUndecodedParameters)
{
    // The rules at the edges: a second question mark ends the query, so b is dropped; of a
    // repeated name the last value stays; a value ends at a second equals sign; a name without one
    // gets an empty value; and %20 is left as it came.
    const struct
    {
        const char* location;
        QJsonObject expected;
    } cases[] = {
        {"https://quillory.example/shared?post_id=12_34&error_code=%20x",
            {{"post_id", "12_34"}, {"error_code", "%20x"}}},
        {"https://quillory.example/shared", {}},
        {"https://quillory.example/shared?a=1?b=2", {{"a", "1"}}},
        {"https://quillory.example/shared?a=1&a=2", {{"a", "2"}}},
        {"https://quillory.example/shared?a=1=2=3&flag", {{"a", "1"}, {"flag", ""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebViewFullScreen::redirectParameters(QString::fromUtf8(c.location)), c.expected)
            << c.location;
}

TEST_F(WebViews, TheHeaderSlidesUpAndThePageOpensBelowItOnlyOnceInPlace)
{
    app->system = DeviceOperatingSystem::ANDROID;
    auto& screens = start();
    ASSERT_TRUE(screens.addWebView(kPage, platform::detached([this] { closes.emplace_back(); })));
    // The newest overlay is the last child of its layer.
    auto view = std::dynamic_pointer_cast<WebViewFullScreen>(screens.ui_overlay_layer()->children().back());
    ASSERT_TRUE(view) << "the manifest's web view is the full-screen browser";

    frames(5);
    // The content starts below its place and rises to 0. The system's view must wait for that,
    // because it is given a fixed area and does not ride along with the slide.
    EXPECT_GT(view->content()->y(), 0) << "still sliding in";
    EXPECT_FALSE(view->nativeView());
    platform::AppLifecycle::instance().pressBack();
    EXPECT_FALSE(view->closing()) << "no Back before the page opens";

    frames(8);
    ASSERT_TRUE(view->nativeView()) << view->content()->y();
    const QRectF header = view->header()->childAt(0)->bounds(nullptr);
    EXPECT_NEAR(header.height(), std::ceil(scaled(WebViewFullScreen::kHeaderHeight) * fontScale()), 1);
    // bounds(nullptr) measures in the coordinates of the whole scene, the ones the system's view
    // is placed in.
    EXPECT_EQ(view->nativeView()->viewPort(), view->page()->bounds(nullptr));
    EXPECT_NEAR(view->page()->bounds(nullptr).top(), header.bottom(), 0.5);
    const QRectF close = view->closeButton()->bounds(nullptr);
    EXPECT_NEAR(close.right(), testing_support::TestScene::kWidth, 1);
    EXPECT_NEAR(close.height(), header.height(), 3) << "as high as the header, with its margin";
    scene().saveScreenshot(QStringLiteral("chrome_web_view_full_screen"));

    EXPECT_TRUE(platform::AppLifecycle::instance().pressBack());
    // The system's view goes at once, before the slide out begins to move the content from under
    // it.
    EXPECT_FALSE(view->nativeView());
    EXPECT_FALSE(view->closeButton()->parent()) << "the close button goes first";
    // A second close while the first is still running must change nothing; the count of one below
    // would show a second report.
    view->close();
    // Nine frames are still within the slide out and twelve are past it, which pins the report to
    // the end of the closing.
    frames(9);
    EXPECT_TRUE(closes.empty()) << "only once the overlay has gone";
    frames(3);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_FALSE(closes[0]) << "closed by the member: no parameters";
    EXPECT_FALSE(view->parent());
}

TEST_F(WebViews, AVisitToTheRedirectAddressClosesWithItsParametersAndAMereMentionDoesNot)
{
    auto view = openFullScreen(kRedirect);
    ASSERT_TRUE(view);
    frames(12);
    ASSERT_TRUE(view->nativeView());

    // The redirect address stands only in the query of another page, as it does on the way through
    // a sign-in. A check for mere containment would close the browser here.
    view->nativeView()->locationChanged.emit(
        QUrl(QStringLiteral("https://www.facebook.com/dialog?next=") + kRedirect));
    // Longer than a whole slide out, so a close begun by mistake would have been reported by now.
    frames(15);
    EXPECT_TRUE(closes.empty());
    ASSERT_TRUE(view->nativeView());

    view->nativeView()->locationChanged.emit(QUrl(kRedirect + QStringLiteral("?post_id=77&error_code=4201")));
    // No frame has run since the signal: the page is taken away on the spot, and the report
    // follows after the slide.
    EXPECT_FALSE(view->nativeView());
    frames(15);
    ASSERT_EQ(closes.size(), 1u);
    ASSERT_TRUE(closes[0]);
    EXPECT_EQ(*closes[0], (QJsonObject{{"post_id", "77"}, {"error_code", "4201"}}));

    closes.clear();
    view = openFullScreen(kRedirect);
    frames(12);
    view->nativeView()->locationChanged.emit(QUrl(kRedirect));
    frames(15);
    ASSERT_EQ(closes.size(), 1u);
    ASSERT_TRUE(closes[0]) << "an empty object, not nothing";
    EXPECT_TRUE(closes[0]->isEmpty());
}

TEST_F(WebViews, AClosedTappedWhileSlidingInClosesWithoutEverOpeningThePage)
{
    auto view = openFullScreen(kRedirect);
    // Four frames are too few for the slide in to finish, so the page has not opened yet.
    frames(4);
    view->closeButton()->triggerTouch();
    // Enough for what was left of the slide in and for the slide out. A page still due to open at
    // the end of the slide would have shown up by now.
    frames(30);
    EXPECT_FALSE(view->nativeView());
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_FALSE(closes[0]);
    // The test's own reference keeps the view alive after it has left the scene, so a late close()
    // can still reach it and must not report again.
    view->close();
    frames(15);
    EXPECT_EQ(closes.size(), 1u) << "a web view closes once";
}

TEST_F(WebViews, TheLoadBarCreepsWhileAPageLoadsRunsOutWhenItEndsAndStartsAgainOnTheNextPage)
{
    auto view = openFullScreen();
    frames(12);
    ASSERT_TRUE(view->loadBar());
    EXPECT_EQ(view->header()->childIndex(view->loadBar().get()), 1) << "just above the header's colour";
    EXPECT_DOUBLE_EQ(view->loadBar()->alpha(), WebViewFullScreen::kBarAlpha);
    const double early = view->loadBar()->scaleX();
    // The bar grows with time, not with real progress, so it has to stay short of its target
    // however long the page takes. Only the end of the load may fill it.
    frames(100);
    EXPECT_GT(view->loadBar()->scaleX(), early);
    EXPECT_LT(view->loadBar()->scaleX(), WebViewFullScreen::kBarCreepTarget);

    view->nativeView()->loadComplete.emit(QUrl(kPage));
    frames(12);
    EXPECT_FALSE(view->loadBar()) << "run out to the full width, then gone";

    // A new location after a finished load builds a new bar at once, with a width near zero and
    // not where the last one ended.
    view->nativeView()->locationChanged.emit(QUrl(kPage + QStringLiteral("/team")));
    ASSERT_TRUE(view->loadBar());
    EXPECT_LT(view->loadBar()->scaleX(), 0.01);
}

TEST_F(WebViews, TheInsetBrowserKeepsItsPageInsideTheGuttersUnderTheHatchedBand)
{
    // A manifest may name the inset browser for "web_view".
    QJsonObject manifest = appManifest();
    QJsonObject overlays = manifest.value(QStringLiteral("overlays")).toObject();
    overlays.insert(
        QStringLiteral("web_view"), QJsonObject{{QStringLiteral("template"), WebView::CLASS_PATH}});
    // toObject() returned a copy, so the changed overlays have to be put back into the manifest
    // before the app starts with it.
    manifest.insert(QStringLiteral("overlays"), overlays);
    auto& screens = start(manifest);
    int closed = 0;
    ASSERT_TRUE(screens.addWebView(kPage, platform::detached([&closed] { ++closed; })));
    auto view = std::dynamic_pointer_cast<WebView>(screens.ui_overlay_layer()->children().back());
    ASSERT_TRUE(view);
    frames(12);
    scene().saveScreenshot(QStringLiteral("chrome_web_view_inset"));

    const QRectF panel = view->panel()->bounds(nullptr);
    // The two gutters share 100 design units. Half is rounded down to a whole pixel: if
    // scaled(100) were 37.5, the margin would be 18.
    const double margin = std::floor(scaled(100) / 2);
    EXPECT_NEAR(panel.left(), margin, 0.5);
    EXPECT_NEAR(panel.width(), testing_support::TestScene::kWidth - scaled(100), 0.5);
    const QRectF close = view->closeButton()->bounds(nullptr);
    EXPECT_NEAR(close.right(), testing_support::TestScene::kWidth - scaled(WebView::kCloseInset), 1);
    const QRectF band = view->band()->bounds(nullptr);
    EXPECT_NEAR(band.bottom(), close.bottom(), 1) << "the band reaches as deep as the button";
    ASSERT_TRUE(view->nativeView());
    const QRectF port = view->nativeView()->viewPort();
    EXPECT_NEAR(port.top(), band.bottom(), 1);
    // Inside the panel the page keeps a further half margin from the edge, rounded down again: a
    // margin of 18 gives 9.
    EXPECT_NEAR(port.left(), panel.left() + std::floor(margin / 2), 0.5);

    view->closeButton()->triggerTouch();
    // As in the full-screen browser, the system's view goes with the touch itself, while the
    // opener hears of it after the overlay has left.
    EXPECT_FALSE(view->nativeView());
    frames(15);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view->parent());
}
