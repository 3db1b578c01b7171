// Pictures of the entry screens for whoever looks at them (test-artifacts/entry_*.png), at the
// scene's size (QUILLORY_TEST_SIZE picks a bigger phone or a tablet); and the checks that
// hold at every size: nothing overlaps and nothing leaves the screen.
#include <QTemporaryDir>

#include "EntryScreensSupport.h"
#include "app/screens/SplashScreen.h"
#include "app/screens/WelcomeScreen.h"
#include "app/screens/WhyJoinScreen.h"
#include "app/view/entry/VideoComponent.h"
#include "app/view/entry/WelcomeAnimation.h"
#include "app/view/entry/WelcomeScreenFooter.h"
#include "app/view/entry/WhyJoinCarousel.h"
#include "support/AviWriter.h"
#include "support/EventLoop.h"

using namespace entry_test;

namespace {

// Each test brings a screen to a moment worth seeing, saves a picture and then checks positions.
// The checks compare stage coordinates with the stage rectangle, so they use no fixed pixel
// positions and hold for other scene sizes.
class Looks : public EntryScreensTest
{
protected:
    QString size() const
    {
        // Part of the file name, so that runs at different sizes keep their pictures side by side:
        // on a 640 by 1136 scene the splash is saved as entry_splash_640x1136.
        return QStringLiteral("%1x%2")
            .arg(testing_support::TestScene::kWidth)
            .arg(testing_support::TestScene::kHeight);
    }
    void picture(const QString& name)
    {
        scene().saveScreenshot(QStringLiteral("entry_") + name + u'_' + size());
    }
    static bool inside(const QRectF& inner, const QRectF& outer)
    {
        // One pixel of slack on each side absorbs rounding: on a stage 640 wide a right edge at
        // 640.8 passes and one at 641.5 fails.
        return inner.left() >= outer.left() - 1 && inner.right() <= outer.right() + 1
            && inner.top() >= outer.top() - 1 && inner.bottom() <= outer.bottom() + 1;
    }
    const QRectF stage{
        0, 0, double(testing_support::TestScene::kWidth), double(testing_support::TestScene::kHeight)};
};

} // namespace

TEST_F(Looks, Splash)
{
    // The descriptor is set before the start, so that a version asked for while the screen is
    // built is already there.
    describeApp(QStringLiteral("1.0.0"));
    start();
    const auto splash = showScreen<SplashScreen>(QStringLiteral("SplashScreen"));
    frames(40);
    picture(QStringLiteral("splash"));
    EXPECT_TRUE(inside(splash->logo()->bounds(nullptr), stage));
    EXPECT_LE(splash->picture()->bounds(nullptr).bottom(), splash->logo()->bounds(nullptr).top() + 1)
        << "the badge hangs above the logo";
}

TEST_F(Looks, Welcome)
{
    start();
    const auto welcome = showScreen<WelcomeScreen>(QStringLiteral("WelcomeScreen"));
    // Waits out the animation's start delay and its lead-in, then 10 frames more, so the picture
    // shows the loop and not the entrance. Built from the animation's constants, it follows a
    // change of timing.
    frames(WelcomeAnimation::kStartDelay + WelcomeAnimation::kLoopStart + 10);
    picture(QStringLiteral("welcome"));
    const QRectF logo = welcome->logo()->bounds(nullptr);
    const QRectF buttons = welcome->buttonGroup()->bounds(nullptr);
    // The order from top to bottom is logo, hand, buttons. The animation's extent is taken from
    // its y and height, not from its drawn bounds.
    const double handTop = welcome->animation()->y();
    const double handBottom = handTop + welcome->animation()->height();
    EXPECT_TRUE(inside(logo, stage));
    EXPECT_TRUE(inside(buttons, stage));
    EXPECT_LE(logo.bottom(), handTop + 1);
    EXPECT_LE(handBottom, buttons.top() + 1);

    // The centre is measured once, before the first tap, and all taps go to that point even if the
    // hand moves in answer to them.
    const QPointF hand = welcome->animation()->handImage()->bounds(nullptr).center();
    for (int i = 0; i < WelcomeAnimation::kTapsPerHighFive; ++i)
        scene().tap(hand);
    frames(2);
    picture(QStringLiteral("welcome_highfive"));
    const auto cheer = scene().textRect(QStringLiteral("HIGH FIVE!"));
    // Must stop the test when the text is missing, since the next line dereferences the result.
    ASSERT_TRUE(cheer);
    EXPECT_TRUE(inside(*cheer, stage));
}

TEST_F(Looks, WhyJoinBothPagesAndTheFilm)
{
    start();
    const auto screen = showScreen<WhyJoinScreen>(QStringLiteral("WhyJoinScreen"));
    frames(5);
    picture(QStringLiteral("whyjoin_page1"));
    // The carousel is found by its class, not by position, so other components in the body may
    // change places.
    Ref<WhyJoinCarousel> carousel;
    for (const auto& child : screen->body()->children())
        if (auto found = std::dynamic_pointer_cast<WhyJoinCarousel>(child))
            carousel = found;
    ASSERT_TRUE(carousel);
    // The first page's three items, after the row's backing.
    for (int i = 1; i <= WhyJoinCarousel::kPerPage; ++i)
        EXPECT_TRUE(inside(carousel->row()->childAt(i)->bounds(nullptr), stage)) << i;
    // Turns the page by placing the row directly, without a swipe: one canvas width left of the
    // viewport. With the viewport at 50 and a canvas of 540, x becomes -490.
    carousel->row()->setX(carousel->drag_viewport.x() - carousel->canvasWidth());
    frames(3);
    picture(QStringLiteral("whyjoin_page2"));
    if (screen->scroll()) {
        // Aligns the body's bottom with the clip's: a clip of 700 and a body of 1000 give -300.
        // Where the screen has no scroll there is no further picture to take.
        screen->body()->setY(screen->clip()->mask()->height() - screen->body()->height());
        frames(3);
        picture(QStringLiteral("whyjoin_end"));
    }
    EXPECT_TRUE(inside(screen->footer()->bounds(nullptr), stage));
}

TEST_F(Looks, TheTalkingLettersAlongTheBottom)
{
    start();
    // Added before the footer, so it lies behind the letters and gives them a plain ground.
    scene().root().addChild(make<platform::Quad>(stage.width(), stage.height(), 0x6950A1));
    auto footer = make<WelcomeScreenFooter>();
    scene().root().addChild(footer);
    frames(40);
    // Centred with its bottom on the stage's bottom edge, as its builders place it.
    const QRectF rows = footer->bounds(nullptr);
    // The bounds need not start at the footer's own origin, so that offset is taken out. With a
    // stage of 640, rows 600 wide, a left edge at -10 and the footer at x 0, x becomes 20 + 10 =
    // 30, and the rows then start at 20.
    footer->setPosition(std::floor((stage.width() - rows.width()) / 2) - rows.left() + footer->x(),
        stage.height() - rows.bottom() + footer->y());
    frames(2);
    picture(QStringLiteral("footer"));
    EXPECT_EQ(footer->rows().size(), 2u);
    // The rows are no wider than the stage, so no letter is cut off at the sides.
    auto still = make<WelcomeScreenFooter>(false);
    for (const auto& row : still->rows()) {
        // Measured in the footer's own coordinates, as this second footer is not placed on the
        // stage.
        const QRectF spread = row->bounds(still.get());
        EXPECT_GE(spread.left(), -1);
        EXPECT_LE(spread.right(), stage.width() + 1);
    }
}

TEST_F(Looks, TheFilmWhileItLoadsAndPlays)
{
    // Declared first and so destroyed last: the film's file stays on disk for as long as the test
    // plays it.
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("film.avi"));
    ASSERT_TRUE(testing_support::AviWriter::write(clip, 60, 10, {160, 90}));
    start(manifestWith(QStringLiteral("WhyJoinScreen"), [&](QJsonObject& presets) {
        // Replaces the whole body, so the film is its one component and childAt(0) below must be
        // it.
        presets.insert(QStringLiteral("body"),
            QJsonArray{QJsonObject{{QStringLiteral("asset"), VideoComponent::CLASS_PATH},
                {QStringLiteral("values"),
                    QJsonObject{{QStringLiteral("video_url"), QUrl::fromLocalFile(clip).toString()}}}}});
    }));
    const auto screen = showScreen<WhyJoinScreen>(QStringLiteral("WhyJoinScreen"));
    const auto video = std::dynamic_pointer_cast<VideoComponent>(screen->body()->childAt(0));
    ASSERT_TRUE(video);
    // The poster is the start button; the film does not play before this tap.
    scene().tap(*video->poster());
    frames(10);
    picture(QStringLiteral("whyjoin_film_loading"));
    EXPECT_TRUE(video->loadingIcon());
    // Loading takes real time and the event loop, which stepped frames alone do not provide. The
    // wait ends as soon as the film plays, or fails at its limit.
    ASSERT_TRUE(testing_support::runUntil([&] { return video->status() == VideoComponent::PLAYING; }, 15000));
    frames(3);
    picture(QStringLiteral("whyjoin_film_playing"));
}
