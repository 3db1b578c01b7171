/*
 * Shows the why-join screen with a body chosen by each case and checks its carousel, scrolling,
 * footer button and video. Every body is a JSON list of component entries, written into the
 * manifest before the screen is built, and the parts are then found again by their type. Gestures
 * are played as a press, moves spread over frames and a release, followed by enough frames for the
 * snap or scroll to end. Video cases wait on the component's status instead of a frame count,
 * since playback does not follow the stepped frames.
 */
#include <QTemporaryDir>

#include "EntryScreensSupport.h"
#include "app/screens/WhyJoinScreen.h"
#include "app/view/entry/VideoComponent.h"
#include "app/view/entry/WhyJoinCarousel.h"
#include "framework/controllers/ui/DragControl.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "support/AviWriter.h"
#include "support/EventLoop.h"

using namespace entry_test;

namespace {

// The paths come from the components themselves, so the manifest entries below name exactly the
// classes the tests later search for.
const QString kCarousel = WhyJoinCarousel::CLASS_PATH;
const QString kVideo = VideoComponent::CLASS_PATH;

QJsonObject carouselEntry(const QStringList& ids)
{
    return QJsonObject{{QStringLiteral("asset"), kCarousel},
        {QStringLiteral("values"),
            QJsonObject{{QStringLiteral("language_cat"), QStringLiteral("WhyJoinScreen")},
                {QStringLiteral("language_ids"), QJsonArray::fromStringList(ids)}}}};
}

// An empty address is accepted too: the scrolling case uses such an entry merely to make the body
// taller.
QJsonObject videoEntry(const QString& url)
{
    return QJsonObject{{QStringLiteral("asset"), kVideo},
        {QStringLiteral("values"), QJsonObject{{QStringLiteral("video_url"), url}}}};
}

const QStringList kSix{QStringLiteral("reason1"), QStringLiteral("reason2"), QStringLiteral("reason3"),
    QStringLiteral("reason4"), QStringLiteral("reason5"), QStringLiteral("reason6")};

// Builds the screen around a given body and finds parts in it, so that a case states only its
// components and, where it matters, the footer's action.
class WhyJoin : public EntryScreensTest
{
protected:
    Ref<WhyJoinScreen> showWhyJoin(
        const QJsonArray& body, const QString& action = QStringLiteral("RegisterScreen"))
    {
        start(manifestWith(QStringLiteral("WhyJoinScreen"), [&](QJsonObject& presets) {
            presets.insert(QStringLiteral("body"), body);
            // Qt hands out JSON arrays and objects by value. The action is therefore set on a copy
            // of the first button, and both the button and the array have to be written back, or
            // the change would be lost. The button's other settings stay as they were.
            QJsonArray footer = presets.value(QStringLiteral("footer_buttons")).toArray();
            QJsonObject first = footer.at(0).toObject();
            first.insert(QStringLiteral("action"), action);
            footer.replace(0, first);
            presets.insert(QStringLiteral("footer_buttons"), footer);
        }));
        return showScreen<WhyJoinScreen>(QStringLiteral("WhyJoinScreen"));
    }
    // Returns the first child of the body that is a T, or null when there is none. With two
    // carousels in the body, the upper one in child order is found.
    template <class T> static Ref<T> component(const WhyJoinScreen& screen)
    {
        for (const auto& child : screen.body()->children())
            if (auto found = std::dynamic_pointer_cast<T>(child))
                return found;
        return nullptr;
    }
    Ref<WhyJoinCarousel> showCarousel(const QStringList& ids)
    {
        const auto screen = showWhyJoin({carouselEntry(ids)});
        return screen ? component<WhyJoinCarousel>(*screen) : nullptr;
    }
    // A sideways drag of the row, then the snap.
    void dragRow(const WhyJoinCarousel& carousel, double by)
    {
        const QRectF row = carousel.row()->bounds(nullptr);
        // The average of the left edge and the centre lies a quarter of the way along the row. For
        // a row from 0 to 800 that is 200, about the middle of the first of two pages.
        const QPointF from(row.center().x() / 2 + row.left() / 2, row.center().y());
        scene().press(from);
        // The way is split into ten moves with a frame after each, so the control sees a gradual
        // drag and not one jump.
        for (int i = 1; i <= 10; ++i) {
            scene().move(from + QPointF(by * i / 10, 0));
            frames(1);
        }
        // The finger rests for thirty frames before it lifts, so the release comes with no recent
        // movement and the distance covered decides the page. The sixty frames afterwards let the
        // snap finish.
        frames(30);
        scene().release(from + QPointF(by, 0));
        frames(60);
    }
};

} // namespace

TEST_F(WhyJoin, ThreeIdsLeaveThreeInvisiblePlaceholdersRightAfterThem)
{
    const auto carousel = showCarousel(kSix.mid(0, 3));
    ASSERT_TRUE(carousel);
    const auto& children = carousel->row()->children();
    // Child 0 is the backing, 1 to 3 are the items and 4 to 6 the placeholders, so a place in this
    // list is one higher than the item's own.
    ASSERT_EQ(children.size(), 7u) << "the backing, three items and three placeholders";
    const double gap = scaled(WhyJoinCarousel::kItemGap);
    // Each placeholder is measured against its left neighbour. Slot 4 is thus compared with the
    // last real item, which proves that the filling starts right after it without a hole.
    for (int slot = 4; slot <= 6; ++slot) {
        EXPECT_FALSE(children[slot]->visible());
        EXPECT_NEAR(children[slot]->width(), children[3]->width(), 1e-6);
        EXPECT_NEAR(children[slot]->x(), children[slot - 1]->x() + children[slot - 1]->width() + gap, 1e-6);
    }
}

TEST_F(WhyJoin, AFourthIdStartsOneCanvasWidthOnAndTwoPlaceholdersFollow)
{
    const auto carousel = showCarousel(kSix.mid(0, 4));
    ASSERT_TRUE(carousel);
    const auto& children = carousel->row()->children();
    ASSERT_EQ(children.size(), 7u);
    EXPECT_TRUE(children[4]->visible());
    // The fourth item opens the second page, so its x is a whole canvas width and not simply the
    // third item's right edge plus a gap. The two placeholders after it bring that page to three
    // as well.
    EXPECT_NEAR(children[4]->x(), carousel->canvasWidth(), 1e-6);
    EXPECT_FALSE(children[5]->visible());
    EXPECT_FALSE(children[6]->visible());
}

TEST_F(WhyJoin, AShortDragSnapsBackAndALongOneTurnsThePage)
{
    const auto carousel = showCarousel(kSix);
    ASSERT_TRUE(carousel);
    // Page one's resting place is noted before any drag, and both results are measured from it.
    const double first = carousel->drag_viewport.x();
    frames(2);
    EXPECT_FALSE(carousel->leftArrow()->visible());
    EXPECT_TRUE(carousel->rightArrow()->visible());

    // For a viewport 1000 wide, this drag of 300 returns to page one, while the later one of 800
    // turns the page. The row then rests exactly one canvas width to the left, wherever the finger
    // let go.
    dragRow(*carousel, -carousel->drag_viewport.width() * 0.3);
    EXPECT_NEAR(carousel->row()->x(), first, 0.5) << "back to page one";

    dragRow(*carousel, -carousel->drag_viewport.width() * 0.8);
    EXPECT_NEAR(carousel->row()->x(), first - carousel->canvasWidth(), 0.5) << "page two";
    EXPECT_TRUE(carousel->leftArrow()->visible());
    EXPECT_FALSE(carousel->rightArrow()->visible());
    EXPECT_FALSE(carousel->drag()->disabled()) << "dragging again once settled";
}

TEST_F(WhyJoin, ABodyThatFitsNeitherScrollsNorIsMasked)
{
    const auto screen = showWhyJoin({carouselEntry(kSix)});
    ASSERT_TRUE(screen);
    // A body that fits gets neither a scroll control nor a mask, so code that uses either must
    // allow for null.
    EXPECT_FALSE(screen->scroll());
    EXPECT_FALSE(screen->clip()->mask());
}

TEST_F(WhyJoin, ATallBodyScrollsWithinItsRoomAndStopsAtBothEnds)
{
    // Two carousels with a video between them make the body taller than the room above the footer,
    // which is what brings in the scroll control and the mask.
    const auto screen = showWhyJoin({carouselEntry(kSix), videoEntry({}), carouselEntry(kSix)});
    ASSERT_TRUE(screen && screen->scroll());
    ASSERT_TRUE(screen->clip()->mask());
    const double room = screen->clip()->mask()->height();
    EXPECT_LT(room, screen->footer()->y()) << "a spacing above the footer";
    const auto video = component<VideoComponent>(*screen);

    // The mask's corners are in the clip's coordinates, whereas the presses and moves below use
    // stage points, so both corners are converted first.
    const QPointF roomTop = screen->clip()->localToGlobal(screen->clip()->mask()->topLeft());
    const QPointF roomBottom = screen->clip()->localToGlobal(screen->clip()->mask()->bottomRight());
    const QRectF room_on_stage(roomTop, roomBottom);
    // Both ends of the stroke lie ten pixels inside the room, so each press lands on the scrolling
    // area and not on its edge.
    const QPointF low(room_on_stage.center().x(), room_on_stage.bottom() - 10);
    const QPointF high(room_on_stage.center().x(), room_on_stage.top() + 10);
    // Strokes upwards until the end shows.
    for (int stroke = 0; stroke < 4; ++stroke) {
        scene().press(low);
        for (int i = 1; i <= 10; ++i) {
            scene().move(low + (high - low) * i / 10);
            frames(1);
            // Looking once, at the eighth of ten moves in the first stroke, catches the screen in
            // the middle of a scroll. The video must be enabled again after the strokes.
            if (stroke == 0 && i == 8) {
                EXPECT_TRUE(video->isDisabled()) << "taps wait while the finger scrolls";
            }
        }
        scene().release(high);
        frames(60);
    }
    // At the end the body's bottom meets the bottom of the room. With a room of 900 and a body of
    // 1500, y is 900 - 1500 = -600, and further strokes must not take it lower.
    EXPECT_NEAR(screen->body()->y(), room - screen->body()->height(), 0.5) << "the end, not beyond";
    EXPECT_FALSE(video->isDisabled());

    for (int stroke = 0; stroke < 4; ++stroke) {
        scene().press(high);
        for (int i = 1; i <= 10; ++i) {
            scene().move(high + (low - high) * i / 10);
            frames(1);
        }
        scene().release(low);
        frames(60);
    }
    EXPECT_NEAR(screen->body()->y(), 0, 0.5) << "the top, not beyond";
}

TEST_F(WhyJoin, TheFooterButtonOpensItsScreenAndAnUnknownOneUnlocks)
{
    const auto screen = showWhyJoin({carouselEntry(kSix)}, QStringLiteral("NoSuchScreen"));
    const auto buttons = buttonsOf(*screen->footer());
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_TRUE(scene().shows(QStringLiteral("JOIN NOW")));
    // The touch locks the button before the delayed navigation is tried. Since no screen has that
    // name, the button has to come back and the screen has to stay.
    buttons[0]->triggerTouch();
    EXPECT_TRUE(buttons[0]->isDisabled());
    frames(WhyJoinScreenController::kNavDelayFrames + 3);
    EXPECT_FALSE(buttons[0]->isDisabled());
    EXPECT_EQ(manager().getCurrentScreen(), screen);
}

TEST_F(WhyJoin, EveryFrameIsDrawnWhileTheScreenShows)
{
    showWhyJoin({carouselEntry(kSix)});
    EXPECT_FALSE(platform::Engine::instance().skipUnchangedFrames());
    // The setting sits on the shared engine and outlives the screen, so leaving for another screen
    // has to restore it.
    show(QStringLiteral("WelcomeScreen"));
    frames(3);
    EXPECT_TRUE(platform::Engine::instance().skipUnchangedFrames());
}

TEST_F(WhyJoin, TheServersVideoAddressWinsOverTheManifests)
{
    auto presets = make<PresetController>();
    AppStores::setPresetController(presets);
    // This component is made while the controller holds no address of its own, so the manifest's
    // is used. The server's address is set only afterwards, and a second component from the same
    // entry shows that it takes precedence.
    auto fromManifest = make<VideoComponent>(
        videoEntry(QStringLiteral("https://example.test/a.webm"))["values"].toObject());
    EXPECT_EQ(fromManifest->video_url(), QStringLiteral("https://example.test/a.webm"));
    presets->why_join_video_url = QStringLiteral("https://example.test/server.webm");
    auto fromServer = make<VideoComponent>(
        videoEntry(QStringLiteral("https://example.test/a.webm"))["values"].toObject());
    EXPECT_EQ(fromServer->video_url(), QStringLiteral("https://example.test/server.webm"));
}

TEST_F(WhyJoin, AVideoThatCannotPlayGivesThePosterBack)
{
    QTemporaryDir dir;
    QFile broken(dir.filePath("broken.webm"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no film in here");
    // Closing writes the buffered text to disk, so the player finds a file that exists but holds
    // no film.
    broken.close();
    const auto screen = showWhyJoin({videoEntry(QUrl::fromLocalFile(broken.fileName()).toString())});
    const auto video = component<VideoComponent>(*screen);
    ASSERT_TRUE(video && video->poster());
    scene().tap(*video->poster());
    EXPECT_EQ(video->status(), VideoComponent::LOADING);
    EXPECT_TRUE(video->loadingIcon());
    EXPECT_EQ(video->poster()->tint(), 0x000000u);
    // The failure is reported while events run, so the test waits for the status to leave LOADING.
    // It must return to INITIAL, with the poster's tint back from black to white and neither
    // loading icon nor film left over.
    ASSERT_TRUE(testing_support::runUntil([&] { return video->status() != VideoComponent::LOADING; }, 15000));
    EXPECT_EQ(video->status(), VideoComponent::INITIAL);
    EXPECT_FALSE(video->loadingIcon());
    EXPECT_EQ(video->poster()->tint(), 0xFFFFFFu);
    EXPECT_FALSE(video->videoImage());
}

TEST_F(WhyJoin, ATapOnThePlayingFilmPausesItAndASecondResumesIt)
{
    testing_support::ensureApplication();
    QTemporaryDir dir;
    const QString clip = dir.filePath("film.avi");
    ASSERT_TRUE(testing_support::AviWriter::write(clip, 60, 10, {64, 36}));
    const auto screen = showWhyJoin({videoEntry(QUrl::fromLocalFile(clip).toString())});
    const auto video = component<VideoComponent>(*screen);
    ASSERT_TRUE(video);
    scene().tap(*video->poster());
    ASSERT_TRUE(testing_support::runUntil([&] { return video->status() == VideoComponent::PLAYING; }, 15000));
    ASSERT_TRUE(video->videoImage());
    EXPECT_FALSE(video->loadingIcon());
    const QRectF poster = video->poster()->bounds(nullptr);
    const QRectF film = video->videoImage()->bounds(nullptr);
    // The film takes the poster's width and shares its centre. Its height is left unchecked, since
    // that follows from the film's own proportions.
    EXPECT_NEAR(film.width(), poster.width(), 1) << "fitted to the poster's width";
    EXPECT_NEAR(film.center().x(), poster.center().x(), 1);
    EXPECT_NEAR(film.center().y(), poster.center().y(), 1);

    scene().tap(*video->videoImage());
    EXPECT_EQ(video->status(), VideoComponent::PAUSED);
    scene().tap(*video->videoImage());
    EXPECT_EQ(video->status(), VideoComponent::PLAYING);
    // A working tap here would pause the film, so a status that stays PLAYING shows that the tap
    // was ignored.
    video->disable();
    scene().tap(*video->videoImage());
    EXPECT_EQ(video->status(), VideoComponent::PLAYING) << "ignored while disabled";
}
