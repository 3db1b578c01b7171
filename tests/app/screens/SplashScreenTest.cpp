/*
 * Shows the splash screen from a manifest and app version made up for each case, then measures
 * where its parts stand and how its picture moves. Every case goes through showSplash, which sets
 * the version and the logo's preset before the screen opens. The layout cases compare bounds taken
 * in the screen's own space with the scene's size and scaled gutters. The motion cases step frames
 * and read the picture's rotation and its tween.
 */
#include "app/screens/SplashScreen.h"
#include "EntryScreensSupport.h"

using namespace entry_test;
using platform::DisplayObject;

namespace {

// A display class named as the logo.
struct DrawnLogo : platform::Container
{
    void construct() override
    {
        Container::construct();
        addChild(make<platform::Quad>(200, 100, 0xFFD200));
    }
};

class Splash : public EntryScreensTest
{
protected:
    // The version and the manifest have to be in place before the screen is shown, because the
    // logo and the version text are built from them.
    Ref<SplashScreen> showSplash(const QString& align, const QString& asset = QStringLiteral("mc_logo1"),
        const QString& version = QStringLiteral("1.4.2"))
    {
        describeApp(version);
        start(manifestWith(QStringLiteral("SplashScreen"), [&](QJsonObject& presets) {
            presets.insert(QStringLiteral("logo"),
                QJsonObject{{QStringLiteral("asset"), asset}, {QStringLiteral("align"), align}});
        }));
        return showScreen<SplashScreen>(QStringLiteral("SplashScreen"));
    }
    QRectF bounds(const Ref<DisplayObject>& item, const Ref<SplashScreen>& screen) const
    {
        return item->bounds(screen.get());
    }
};

} // namespace

TEST_F(Splash, TheLogoTakesItsGutterByAlignmentAndAlwaysStandsAboveTheVersion)
{
    const double width = testing_support::TestScene::kWidth;
    // The letters are read without regard to case, so "TR" and "tr" both go right. Only the
    // horizontal letter moves the logo: "bl" names the bottom and "tr" the top, yet both must
    // stand the same gap above the version.
    const struct
    {
        const char* align;
        const char* edge;
    } cases[] = {
        {"", "centre"}, {"c", "centre"}, {"TR", "right"}, {"tr", "right"}, {"lr", "right"}, {"bl", "left"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        const auto splash = showSplash(QString::fromLatin1(c.align));
        ASSERT_TRUE(splash && splash->logo() && splash->version() && splash->picture());
        const QRectF logo = bounds(splash->logo(), splash);
        const QRectF version = bounds(splash->version(), splash);
        const QString edge = QString::fromLatin1(c.edge);
        if (edge == QStringLiteral("centre"))
            EXPECT_NEAR(logo.center().x(), width / 2, 1);
        else if (edge == QStringLiteral("right"))
            EXPECT_NEAR(logo.right(), width - scaled(50), 1);
        else
            EXPECT_NEAR(logo.left(), scaled(50), 1);
        EXPECT_NEAR(logo.bottom(), version.top() - scaled(30), 1);
        EXPECT_NEAR(version.bottom(), testing_support::TestScene::kHeight - scaled(30), 1);
        EXPECT_NEAR(version.center().x(), width / 2, 1);
        EXPECT_TRUE(scene().shows(QStringLiteral("v1.4.2")));
        // Each pass needs an app started afresh with its own manifest, so the fixture is taken
        // down and set up by hand. The last pass ends with a SetUp, which the framework's own
        // TearDown then matches.
        TearDown();
        SetUp();
    }
}

// A build whose descriptor names no version shows no lone "v"; the logo keeps its gap above
// the bottom.
TEST_F(Splash, WithoutAVersionNoVersionTextShows)
{
    // With no version text to stand on, the logo takes over its place: its bottom is scaled(30)
    // above the screen's edge, the gap the version otherwise keeps.
    const auto splash = showSplash({}, QStringLiteral("mc_logo1"), {});
    ASSERT_TRUE(splash && splash->logo());
    EXPECT_FALSE(splash->version());
    EXPECT_FALSE(scene().shows(QStringLiteral("v")));
    EXPECT_NEAR(bounds(splash->logo(), splash).bottom(), testing_support::TestScene::kHeight - scaled(30), 1);
}

TEST_F(Splash, ALogoThatNamesADisplayClassIsMadeNotDrawn)
{
    // The class has to be registered under the asset's name before the splash looks it up. The
    // width of 200 is that of the quad DrawnLogo adds to itself, so the logo is used at its own
    // size.
    LibraryItemRegistry::add<DrawnLogo>(QStringLiteral("test.DrawnLogo"));
    const auto splash = showSplash({}, QStringLiteral("test.DrawnLogo"));
    ASSERT_TRUE(splash);
    EXPECT_TRUE(std::dynamic_pointer_cast<DrawnLogo>(splash->logo()));
    EXPECT_NEAR(bounds(splash->logo(), splash).width(), 200, 0.01);
}

TEST_F(Splash, ThePictureDropsInThenSwingsBetweenTenDegreesEitherSide)
{
    const auto splash = showSplash({});
    const auto picture = splash->picture();
    ASSERT_TRUE(picture);
    const double height = picture->height();
    // The drop: a tenth of a turn to the left, three quarters of the badge hanging into view.
    int waited = 0;
    // Steps until the drop has reached minus ten degrees exactly, or gives up after 40 frames and
    // lets the checks below fail.
    while (std::abs(picture->rotation() + Trig::toRadians(10)) > 1e-9 && waited++ < 40)
        frames(1);
    // A quarter of the height stays above the screen: a picture 400 high would stand at y = -100
    // and show 300.
    EXPECT_NEAR(picture->y(), -height / 4, 1);
    // Half of the swing's frames lead to the far side and the other half back. The extra frame and
    // the tolerance of one degree allow for the frame on which the swing starts.
    frames(SplashScreen::kSwingFrames / 2 + 1);
    EXPECT_NEAR(picture->rotation(), Trig::toRadians(10), Trig::toRadians(1)) << "the far side at half way";
    frames(SplashScreen::kSwingFrames / 2 + 1);
    EXPECT_NEAR(picture->rotation(), -Trig::toRadians(10), Trig::toRadians(1)) << "and back";
    EXPECT_TRUE(BTween::targetExistsInCue(picture.get())) << "it goes on swinging";
}

TEST_F(Splash, ASplashReplacedWhileThePictureDropsStartsNoSwing)
{
    const auto splash = showSplash({});
    const auto picture = splash->picture();
    frames(5);
    // Confirms that the drop is still running when the screen is replaced; otherwise the case
    // would prove nothing.
    ASSERT_TRUE(BTween::targetExistsInCue(picture.get()));
    show(QStringLiteral("WelcomeScreen"));
    // Waits past the moment at which the drop would have ended and handed over to the swing. The
    // test's own reference keeps the picture alive, so its address is still valid to ask about.
    frames(SplashScreen::kDropFrames + 5);
    EXPECT_FALSE(BTween::targetExistsInCue(picture.get()));
}
