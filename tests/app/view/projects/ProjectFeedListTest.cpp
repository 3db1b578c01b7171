// A project's feed list: the picture slots by how many pictures an entry has, the parts an
// entry lacks, cards built and torn down as the body scrolls, the viewer opened on the
// first picture, the share button's way without Facebook, and pictures of it full and empty.
#include <QJsonArray>

#include "ChromeTestSupport.h"
#include "ScriptedImageSource.h"

#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ContentComponentData.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectFeedData.h"
#include "app/view/chrome/NoContentWidget.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/SwipeComponent.h"
#include "app/view/projects/FeedItem.h"
#include "app/view/projects/ProjectClasses.h"
#include "app/view/projects/ProjectFeedList.h"
#include "framework/display/overlay/OrvelUIOverlay.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/ImageSource.h"
#include "platform/base/Clock.h"
#include "platform/device/ScriptedExtensions.h"

using namespace chrome_test;

namespace {

const QString kViewerPath = QStringLiteral("test.MomentViewer");

// QImage leaves its pixels uninitialised, so the fill is needed to give each run the same picture.
QImage picture(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Tests add entries to project 7 with entry(), then build the list with feed() or make cards by
// hand. Pictures arrive only when a test answers them through source, so loading, shown and failed
// states can each be held still and looked at.
class FeedList : public ChromeTest
{
protected:
    // The classes, the overlay, the picture source and the project store are all in place before
    // start(), which runs last with the changed manifest.
    void SetUp() override
    {
        ChromeTest::SetUp();
        registerProjectClasses();
        OverlayRegistry::add<OverlayStandIn>(kViewerPath);
        // The record of opened overlays is static and outlives a test, so it is emptied here to
        // let the counts start at zero.
        OverlayStandIn::opened().clear();
        ImageSource::setCurrent(source);
        AppStores::setProjectController(projects);
        // The clock is pinned, so the entries' stamp of 28 November, 10:00 is three days and two
        // hours old on whatever day the tests run.
        platform::Clock::instance().setWallClock(QDateTime(QDate(2026, 12, 1), QTime(12, 0)));
        projects->importFromAPI(QJsonDocument::fromJson(
            R"({"active": [{"id": 7, "name": "Morning Roast", "status": "started"}]})")
                                    .object());
        project = projects->getProjectById(QStringLiteral("7"));
        QJsonObject document = entry_test::appManifest();
        // QJsonObject hands out copies: the overlays object is changed apart from the document and
        // has to be inserted again, or start() would not see the new entry.
        QJsonObject overlays = document.value("overlays").toObject();
        overlays.insert("moment_overlay", QJsonObject{{"template", kViewerPath}});
        document.insert("overlays", overlays);
        start(document);
    }
    // The loader's queue, its cache and the current source are static. They are cleared while the
    // fixture still stands, so no load of this test runs on into the next.
    void TearDown() override
    {
        ImageLoader::killCue();
        ImageLoader::clearFromCache();
        ImageSource::setCurrent(nullptr);
        ChromeTest::TearDown();
    }

    Ref<ProjectFeedData> entry(
        int images, bool texts = true, const QString& source = QStringLiteral("Quillory"))
    {
        auto e = make<ProjectFeedData>();
        // The id comes from the feed's size before the append: the first entry is "1", and its
        // second picture ends in 1_1.jpg. Ids stay unique as long as the feed only grows; after a
        // clear they begin at "1" again.
        e->id = QString::number(project->feed.size() + 1);
        e->source_name = source;
        e->project = project;
        e->date_stamp = QStringLiteral("2026-11-28 10:00:00");
        if (texts) {
            e->heading = QStringLiteral("Sunday pour-over");
            e->rating = 3.5;
            e->copy = QStringLiteral(
                "Slow, bright and just a little sweet. Our favourite way to start a quiet day.");
        }
        // Without pictures image_urls stays unset rather than becoming an empty list, so callers
        // must test it before they dereference it.
        if (images > 0) {
            QStringList urls;
            for (int i = 0; i < images; ++i)
                urls << QStringLiteral("http://127.0.0.1/media/feed/%1_%2.jpg").arg(e->id).arg(i);
            e->image_urls = urls;
        }
        // The comparison ignores case, so the default "Quillory" counts as the app's own entry and
        // any other name as a user's.
        e->user_generated = source.compare(QStringLiteral("quillory"), Qt::CaseInsensitive) != 0;
        project->feed.append(e);
        return e;
    }

    // The list as the dashboard places it: inside the body component, inside the scrolled body.
    Ref<ProjectFeedList> feed()
    {
        // The body and holder are members so that a test can scroll with body->setY() and later
        // let go of the whole tree. A second call replaces both, so the earlier body should be off
        // the scene by then.
        body = make<platform::Container>();
        scene().root().addChild(body);
        holder = make<SwipeComponent>();
        body->addChild(holder);
        auto vo = make<ProjectDashboardScreenVO>();
        vo->project_id = project->id;
        auto list = std::dynamic_pointer_cast<ProjectFeedList>(
            CustomComponent::createInGroup(ProjectFeedList::CLASS_PATH, {}, QStringLiteral("body"), vo));
        holder->addChild(list);
        // After these frames the first pictures have been asked for; tests count the loads as soon
        // as this returns.
        frames(3);
        return list;
    }

    std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
    Ref<ProjectController> projects = make<ProjectController>();
    Ref<ProjectData> project;
    Ref<platform::Container> body;
    Ref<SwipeComponent> holder;
};

} // namespace

TEST_F(FeedList, PictureSlotsFollowTheNumberOfPictures)
{
    std::vector<Ref<FeedItem>> cards;
    // The order fixes the indexes used below: cards[0] to cards[3] have one to four pictures, and
    // cards[4] has neither pictures nor texts. The feed holds the entries in the same order.
    for (const int images : {1, 2, 3, 4, 0}) {
        auto card = make<FeedItem>(entry(images, images > 0));
        card->setY(1);
        scene().root().addChild(card);
        EXPECT_TRUE(card->init(0));
        cards.push_back(card);
    }
    const double width = testing_support::TestScene::kWidth;

    ASSERT_EQ(cards[0]->slots().size(), 1u);
    EXPECT_NEAR(cards[0]->slots()[0].width(), width, 1) << "one picture spans the card";
    // The single picture must be more than 1.8 times as high as a slot of the pair: with pair
    // slots 100 high, over 180.
    EXPECT_GT(cards[0]->slots()[0].height(), 2 * cards[1]->slots()[0].height() * 0.9);
    EXPECT_EQ(cards[1]->slots().size(), 2u);
    EXPECT_EQ(cards[2]->slots().size(), 3u);
    EXPECT_EQ(cards[3]->slots().size(), 4u);
    // Two pictures take one row: that card is a row shorter than the one with three.
    EXPECT_LT(cards[1]->height(), cards[2]->height() - cards[2]->slots()[2].height() * 0.9);
    // An entry with nothing else ends below its stripe.
    EXPECT_TRUE(cards[4]->slots().empty());
    EXPECT_LT(cards[4]->height(), cards[1]->height() / 2);
    EXPECT_EQ(cards[4]->drawn().userHeading, QString());
    EXPECT_EQ(cards[4]->drawn().starsFrame, 0);
    EXPECT_EQ(cards[0]->drawn().starsFrame, 8) << "three and a half stars";
    EXPECT_EQ(cards[0]->drawn().avatarFrame, 27) << "the app's own mark";

    // Each picture loads into its card; a failed one leaves its slot empty.
    ASSERT_EQ(cards[1]->pictures().size(), 2u);
    frames(3);
    EXPECT_TRUE(source->answer(project->feed[1]->image_urls->at(0), picture(800, 600, QColor(0xFFD200))));
    // A null image is how the scripted source reports a failed load.
    EXPECT_TRUE(source->answer(project->feed[1]->image_urls->at(1), QImage()));
    frames(12);
    EXPECT_EQ(cards[1]->pictures()[0]->state(), RemotePicture::State::Shown);
    EXPECT_EQ(cards[1]->pictures()[1]->state(), RemotePicture::State::Empty);
    // The picture is on show by now, yet the loader keeps no copy of it under its address.
    EXPECT_FALSE(ImageLoader::existsInCache(project->feed[1]->image_urls->at(0)));
    for (const auto& card : cards)
        card->removeFromParent();
}

TEST_F(FeedList, CardsComeAndGoAsTheBodyScrolls)
{
    for (int i = 0; i < 12; ++i)
        entry(1);
    const auto list = feed();
    // This is a reference to the list's own cards, so built() below tells the present state after
    // each scroll, not a snapshot.
    const auto& cards = list->cards();
    ASSERT_EQ(cards.size(), 12u);
    EXPECT_TRUE(cards[0]->built());
    EXPECT_FALSE(cards[11]->built()) << "far below the screen";
    int built = 0;
    for (const auto& card : cards)
        built += card->built();
    EXPECT_LT(built, 5);

    const double height = testing_support::TestScene::kHeight;
    // The body moves up a quarter of a screen per frame until the seventh card is built. Forty
    // steps, ten screen heights, end the loop if it never is.
    for (int step = 1; step <= 40 && !cards[6]->built(); ++step) {
        body->setY(-step * height / 4);
        frames(1);
    }
    ASSERT_TRUE(cards[6]->built());
    EXPECT_FALSE(cards[0]->built()) << "scrolled far above";
    // A torn-down card leaves the display list but stays in cards(), ready to be built again.
    EXPECT_FALSE(cards[0]->parent());
    // The torn-down card keeps its height: the cards below stay where they were.
    EXPECT_DOUBLE_EQ(cards[1]->y(), cards[0]->y() + cards[0]->height());
    EXPECT_GT(cards[0]->height(), 0);
    // The tap area moves against the body: with the body at -500 its top is at 500 in the list,
    // which keeps it over the part on screen.
    EXPECT_DOUBLE_EQ(list->tapArea().top(), -body->y());

    body->setY(0);
    frames(1);
    EXPECT_TRUE(cards[0]->built());
}

TEST_F(FeedList, ATapOnAnyPictureOpensTheViewerOnTheFirst)
{
    const auto e = entry(3);
    const auto list = feed();
    const auto card = list->cards().front();
    for (const QString& url : *e->image_urls)
        source->answer(url, picture(600, 600, QColor(0x00B8DE)));
    frames(12);
    scene().tap(*card->pictures()[2]);
    // The tap shows in two stages: after four frames the picture is only tinted, and the viewer
    // opens within the eight that follow.
    frames(4);
    EXPECT_TRUE(OverlayStandIn::opened().empty());
    EXPECT_EQ(card->pictures()[2]->tint(), FeedItem::kTappedColor);
    frames(8);
    ASSERT_EQ(OverlayStandIn::opened().size(), 1u);
    const auto& args = OverlayStandIn::opened().front();
    // The default of -1 sets a missing argument apart from a real index of 0.
    EXPECT_EQ(args.value<int>(1, -1), 0);
    EXPECT_EQ(args.value<QString>(3), QStringLiteral("feedItem"));
    const auto images = args.value<QList<Ref<GalleryMissionComponentImageData>>>(4);
    // The entry has three pictures, but only the first is handed to the viewer, whichever was
    // tapped.
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images.front()->image, e->image_urls->first());
    EXPECT_EQ(card->pictures()[2]->tint(), 0xFFFFFFu);
}

TEST_F(FeedList, SharingWithoutFacebookAsksToConnectFirst)
{
    auto& dialogs = scriptedDialogs();
    const auto e = entry(0);
    show(QStringLiteral("WhyJoinScreen"), {QStringLiteral("none")});
    frames(30);
    FeedItem::share(e);
    frames(2);
    const auto shown = dialogs.top();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->alert.title, QStringLiteral("Connect Facebook"));
    ASSERT_EQ(shown->alert.options.size(), 2);
    // Option 0 is the one that leads on to the connectors screen.
    shown->choose(0);
    frames(30);
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("SocialConnectorsScreen"));
}

TEST_F(FeedList, LeavingWhileThePicturesLoadIsClean)
{
    const auto e = entry(4);
    auto list = feed();
    ASSERT_EQ(source->loads.size(), 4u);
    // The list, body and holder are all let go, as any of these references would keep its part of
    // the tree alive and hide a load that fails to end.
    body->removeFromParent();
    list.reset();
    body.reset();
    holder.reset();
    frames(2);
    for (const auto& load : source->loads)
        EXPECT_TRUE(load->closed) << "the loads end with the card";
    // These answers come after the loads were closed; they must neither reach the destroyed cards
    // nor leave anything in the loader's queue.
    for (const QString& url : *e->image_urls)
        source->answer(url, picture(600, 600, QColor(0x49B969)));
    frames(12);
    EXPECT_TRUE(ImageLoader::queue().empty());
}

TEST_F(FeedList, LooksFullAndEmpty)
{
    entry(1, true, QStringLiteral("Quillory"));
    entry(2, true, QStringLiteral("Maya Lindqvist"));
    entry(0, false, QStringLiteral("Jonas"));
    const auto list = feed();
    for (const auto& e : project->feed)
        if (e->image_urls)
            for (const QString& url : *e->image_urls)
                source->answer(url, picture(900, 600, QColor(0x6950A1)));
    frames(12);
    scene().saveScreenshot(QStringLiteral("dashboard_feed_full"));
    // Brings the second card's top to the top of the body's view, so the picture shows the end of
    // the feed.
    body->setY(-list->cards()[1]->y());
    frames(12);
    scene().saveScreenshot(QStringLiteral("dashboard_feed_full_end"));
    // The full list leaves the scene before the feed is emptied and feed() puts a new body in its
    // place.
    body->removeFromParent();

    project->feed.clear();
    const auto empty = feed();
    ASSERT_TRUE(empty->emptyPanel());
    EXPECT_TRUE(empty->cards().empty());
    scene().saveScreenshot(QStringLiteral("dashboard_feed_empty"));
}
