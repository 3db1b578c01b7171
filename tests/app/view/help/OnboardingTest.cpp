// The guided tours: the overlay's arrival, paging, pictures and closing, and the tours list
// in the info body with its fetch and its way back when the fetch fails.
#include "HelpTestSupport.h"

#include "ScriptedImageSource.h"

#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/ViewMetrics.h"
#include "app/view/entry/WelcomeScreenFooter.h"
#include "app/view/help/InfoComponent.h"
#include "app/view/help/OnboardingListComponent.h"
#include "app/view/help/OnboardingOverlay.h"
#include "app/view/help/OnboardingPage.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/ImageSource.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Quad.h"

using namespace help_test;

namespace {

// Drives the tour overlay and the tours list through a test scene whose time moves on when
// frames() is called. The fixture builds tours from JSON, puts a scripted image source under the
// image loader and opens overlays through the UI manager. The overlay tests hand a tour straight
// to the manager, while the list tests show the info screen and answer its fetch through a
// RecordedFlow. Both the fetch and the pictures wait for an answer from the test, so a test can
// look at the state before, during and after a load.
const QString kPicture = QStringLiteral("https://pics.quillory.example/tour.png");

// Empty arguments leave their key out of the object instead of writing an empty string, so
// slide({}, kPicture) has an image_url and neither text. The tests on which blocks a page builds
// depend on that.
QJsonObject slide(const QString& top, const QString& image = {}, const QString& bottom = {})
{
    QJsonObject s;
    if (!top.isEmpty())
        s.insert("text_top", top);
    if (!image.isEmpty())
        s.insert("image_url", image);
    if (!bottom.isEmpty())
        s.insert("text_bottom", bottom);
    return s;
}

QImage picture(int w, int h)
{
    // A new QImage has uninitialised pixels, so it is filled before use.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// Holds the scripted source that the picture tests answer by hand, and the ways to fill, open and
// find tours.
class Tours : public HelpTest
{
protected:
    void SetUp() override
    {
        HelpTest::SetUp();
        ImageSource::setCurrent(source);
    }
    void TearDown() override
    {
        // The loader's queue and cache are reached through static calls and outlive a test. They
        // are emptied while the source is still installed, or kPicture could be found cached by
        // the next test that loads it.
        ImageLoader::killCue();
        ImageLoader::clearFromCache();
        ImageSource::setCurrent(nullptr);
        HelpTest::TearDown();
    }
    Ref<OnboardingCollection> tour(const QString& id, QJsonArray slides)
    {
        auto made = make<OnboardingCollection>();
        made->importFromObject(QJsonObject{{"id", id}, {"page_name", "NewsListScreen"},
            {"description", QStringLiteral("How the news works")}, {"slides", slides}});
        return made;
    }
    // Fills the shared tours store. Ids count from 1 but names from 0, so the row at index 1 is
    // tour "2" with the description "Tour 1".
    void giveTours(int count)
    {
        QJsonArray list;
        for (int i = 0; i < count; ++i)
            list.append(
                QJsonObject{{"id", QString::number(i + 1)}, {"page_name", QStringLiteral("Screen%1").arg(i)},
                    {"description", QStringLiteral("Tour %1").arg(i)}, {"slides", QJsonArray{slide("One")}}});
        tours->importFromObject(QJsonObject{{"data", list}});
    }
    // Gives null when the manager made no overlay of this type, so a caller has to check the
    // result before using it.
    Ref<OnboardingOverlay> open(
        const Ref<OnboardingCollection>& collection, const platform::Action& onClose = {})
    {
        return std::dynamic_pointer_cast<OnboardingOverlay>(
            manager().addCustomUI(OnboardingListComponent::OVERLAY, BuildArguments::of(collection, onClose)));
    }
    // The tour on screen now, or null when there is no overlay or it is of another kind.
    Ref<OnboardingOverlay> shown()
    {
        return std::dynamic_pointer_cast<OnboardingOverlay>(manager().getCurrentUIOverlay());
    }

    std::shared_ptr<chrome_test::ScriptedSource> source = std::make_shared<chrome_test::ScriptedSource>();
};

TEST_F(Tours, ATourArrivesPagesBySwipesWithinItsSlidesAndClosesOnce)
{
    // Recording starts before the tour opens, because the count is read directly after opening
    // with no frame in between.
    RecordedFlow viewed(ServiceFlowMap::HELP_OVERLAY_VIEWED);
    showScreenWith(QStringLiteral("NewsListScreen"));
    // Another control of the app, which the tour stills while it is open.
    auto elsewhere = make<platform::Quad>(10, 10);
    scene().root().addChild(elsewhere);
    auto other = make<SwipeScrollControl>();
    other->init(elsewhere, QRectF(0, 0, 10, 10));
    // Enabled before the tour opens, so that finding it disabled afterwards can be put down to the
    // overlay.
    other->enable();

    int closed = 0;
    // The close action holds a reference to the local counter, so the overlay has to finish
    // closing before this test returns.
    const auto overlay = open(tour("7", {slide("First"), slide("Second"), slide("Third")}),
        platform::detached([&closed] { ++closed; }));
    ASSERT_TRUE(overlay);
    ASSERT_EQ(viewed.count(), 1);
    EXPECT_EQ(viewed.values(0).value<QString>(0), QStringLiteral("7"));
    EXPECT_FALSE(other->enabled());
    EXPECT_FALSE(overlay->panel()->visible());
    EXPECT_FALSE(overlay->onAndroidBackButton()) << "Back does nothing before the panel has arrived";

    // The arrival has three stages: hidden at first, visible but not arrived after 8 frames,
    // arrived after 28. The back button has an action in the last of them and none in the first.
    frames(8);
    EXPECT_TRUE(overlay->panel()->visible());
    EXPECT_FALSE(overlay->arrived());
    frames(20);
    ASSERT_TRUE(overlay->arrived());
    EXPECT_TRUE(overlay->onAndroidBackButton());
    // The panel within the gutters, the close button at its top right, the dots above the
    // strip, the content between the heading and the dots.
    const double gutter = scaled(view_metrics::gutters());
    // The panel is narrower than the scene by one gutter in total, not by one on either side.
    EXPECT_NEAR(overlay->panel()->width(), testing_support::TestScene::kWidth - gutter, 1);
    EXPECT_NEAR(overlay->closeButton()->bounds(overlay.get()).right(),
        overlay->panel()->bounds(overlay.get()).right(), 1);
    EXPECT_NEAR(overlay->closeButton()->bounds(overlay.get()).top(), overlay->panel()->y(), 1);
    ASSERT_EQ(overlay->dots().size(), 3u);
    EXPECT_LT(overlay->contentRect().bottom(), overlay->strip()->bounds(overlay.get()).top());
    EXPECT_GT(overlay->contentRect().top(), overlay->heading()->bounds(overlay.get()).bottom());
    ASSERT_TRUE(overlay->shownPage());
    EXPECT_EQ(overlay->control()->type(), SwipeScrollControl::SWIPE_SCROLL_CONTROL_TYPE);
    // The restriction follows the position in the tour: 1 on the first slide, 0 in the middle and
    // -1 on the last.
    EXPECT_EQ(overlay->control()->restrict_swipe_direction(), 1) << "the first slide swipes to the left only";
    scene().saveScreenshot(QStringLiteral("onboarding_overlay"));

    // Frame 0 is the dot of the current slide and frame 1 that of the others, so {1, 0, 1} means
    // the second of three.
    const auto dotFrames = [&] {
        std::vector<int> f;
        for (const auto& dot : overlay->dots())
            f.push_back(dot->currentFrame());
        return f;
    };
    EXPECT_EQ(dotFrames(), (std::vector<int>{0, 1, 1}));
    // The argument is the direction of the finger, not a page step: 1 asks for the previous slide
    // and -1 for the next. The swipes here take the page from 0 to 0, 1, 2 and again 2.
    overlay->swipe(1);
    EXPECT_EQ(overlay->page(), 0) << "nothing before the first slide";
    overlay->swipe(-1);
    EXPECT_EQ(overlay->page(), 1);
    EXPECT_EQ(dotFrames(), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(overlay->control()->restrict_swipe_direction(), 0);
    // Read before any frame runs, while the incoming slide still has its offset.
    EXPECT_GT(overlay->scrolled()->x(), 0) << "the next slide comes in from the right";
    overlay->swipe(-1);
    EXPECT_EQ(overlay->control()->restrict_swipe_direction(), -1);
    overlay->swipe(-1);
    EXPECT_EQ(overlay->page(), 2) << "nothing after the last slide";

    // The getter returns an action, and the second pair of brackets runs it. The close button
    // follows at once, before a frame has passed, so two requests meet the same closing and must
    // still give a single call of the close action.
    overlay->onAndroidBackButton()();
    overlay->buttonHandler();
    EXPECT_TRUE(other->enabled()) << "every control is free again at once";
    // The controls are released when closing begins, but the overlay is looked for only after
    // these frames have let it finish.
    frames(60);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(shown());
    other->kill();
}

TEST_F(Tours, ASlideShowsOnlyWhatItHasAndAPicturePushesTheTextBelowItDown)
{
    // With no heading text the page has two blocks, the picture and the text below it.
    const auto overlay = open(tour("3", {slide({}, kPicture, QStringLiteral("Below the picture"))}));
    frames(30);
    ASSERT_TRUE(overlay->arrived());
    EXPECT_TRUE(overlay->dots().empty()) << "one slide: no dots";
    EXPECT_EQ(overlay->control()->type(), SwipeScrollControl::SCROLL_CONTROL_TYPE);
    const auto page = overlay->shownPage();
    ASSERT_EQ(page->blocks().size(), 2u);
    EXPECT_EQ(page->blocks()[0], page->picture());
    EXPECT_DOUBLE_EQ(page->picture()->y(), 0) << "the picture alone at the top";
    // Measured before the picture arrives, while its place has the reserved height, to compare
    // with the position afterwards.
    const double textTop = page->blocks()[1]->bounds(page.get()).top();
    frames(3);
    // The true result shows that a load was waiting for this address.
    ASSERT_TRUE(source->answer(kPicture, picture(400, 400)));
    frames(2);
    ASSERT_EQ(page->picture()->state(), RemotePicture::State::Shown);
    EXPECT_NEAR(page->picture()->width(), overlay->contentRect().width(), 1)
        << "scaled to the width, not cut";
    // The text moves by the difference between the real height and the reserved one. If a square
    // picture were shown 500 high and 300 had been reserved, the text would go down by 200.
    EXPECT_NEAR(page->blocks()[1]->bounds(page.get()).top() - textTop,
        page->picture()->height() - scaled(OnboardingOverlay::kPictureHeight), 1);
    // The key is copied while the page is still there, because the cache is asked about it after
    // closing has begun.
    const QString kept = page->picture()->cacheKey();
    EXPECT_TRUE(ImageLoader::existsInCache(kept));
    scene().saveScreenshot(QStringLiteral("onboarding_overlay_picture"));

    overlay->buttonHandler();
    EXPECT_FALSE(ImageLoader::existsInCache(kept)) << "closing clears the slides' pictures";
    frames(60);
}

TEST_F(Tours, SwipingAwayWhileAPictureLoadsAbandonsThatLoad)
{
    const auto overlay = open(tour("4", {slide({}, kPicture), slide("Next")}));
    frames(30);
    frames(3);
    // Without a load under way the refused answer below would prove nothing, so its existence is
    // checked before swiping.
    ASSERT_FALSE(source->loads.empty());
    overlay->swipe(-1);
    frames(2);
    // A false result means that no open load took the picture.
    EXPECT_FALSE(source->answer(kPicture, picture(50, 50))) << "the load was abandoned";
    overlay->buttonHandler();
    frames(60);
}

TEST_F(Tours, TheListFetchesStaleToursOpensOneAndIsFreeWhenItCloses)
{
    RecordedFlow fetch(ServiceFlowMap::GET_ONBOARDING_COLLECTIONS);
    RecordedFlow viewed(ServiceFlowMap::HELP_OVERLAY_VIEWED);
    auto vo = make<ValueObject>();
    // The category is set before the screen is shown, so the body starts on the tours and the
    // fetch goes out with no event.
    vo->set(QStringLiteral("category"), InfoComponent::TOURS);
    showScreenWith(QStringLiteral("InfoScreen"), vo);
    ASSERT_EQ(fetch.count(), 1);
    // The answer fills the store through the closure, as a server reply would, and the rows are
    // then built from it.
    fetch.answer(true, [this] { giveTours(3); });
    const auto list = onScreen<OnboardingListComponent>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rows().size(), 3u);
    frames(2);
    scene().saveScreenshot(QStringLiteral("onboarding_list"));

    // The list is disabled and the row highlighted at once, but the tour appears some frames
    // later. Blocking the list in that gap keeps a second tap from opening another tour.
    list->rows()[1]->triggerTouch();
    EXPECT_TRUE(list->isDisabled());
    ASSERT_TRUE(list->highlight());
    frames(7);
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->collection(), tours->getCollectionByIndex(1));
    frames(30);
    shown()->buttonHandler();
    frames(60);
    EXPECT_FALSE(shown());
    // Both marks of the opening must be gone once the tour has closed, or the list would stay dead
    // to taps.
    EXPECT_FALSE(list->isDisabled());
    EXPECT_FALSE(list->highlight());

    // Within 30 minutes of the import nothing is fetched again.
    vo->dispatchEvent(CategoryChangeEvent(InfoComponent::HELP));
    vo->dispatchEvent(CategoryChangeEvent(InfoComponent::TOURS));
    EXPECT_EQ(fetch.count(), 1);
    // The list is looked up again because the category has changed twice since the first one was
    // found.
    EXPECT_EQ(onScreen<OnboardingListComponent>()->rows().size(), 3u);
}

TEST_F(Tours, AFailedFetchGoesBackButNeverToTheTermsSoOfflineTheBodyDoesNotLoop)
{
    RecordedFlow fetch(ServiceFlowMap::GET_ONBOARDING_COLLECTIONS);
    // Topics are in the store from the start, so the help category has something to show when the
    // body falls back to it.
    giveTopics(2);
    auto vo = make<ValueObject>();
    showScreenWith(QStringLiteral("InfoScreen"), vo);
    const auto body = onScreen<InfoComponent>();

    // From the contact form: back there.
    vo->dispatchEvent(CategoryChangeEvent(InfoComponent::CONTACT));
    vo->dispatchEvent(CategoryChangeEvent(InfoComponent::TOURS));
    // The answer is given while the tours are showing, and the category before them, the contact
    // form, is restored.
    fetch.answer(false);
    EXPECT_EQ(body->category(), InfoComponent::CONTACT);

    // Tours, then the terms, whose closing returns to the tours, which fail offline: the
    // help topics, not the terms again.
    vo->dispatchEvent(CategoryChangeEvent(InfoComponent::TOURS));
    fetch.answer(false);
    vo->dispatchEvent(CategoryChangeEvent(InfoComponent::TOURS));
    // The terms are opened while the fetch of the line before is still unanswered.
    vo->dispatchEvent(CategoryChangeEvent(InfoComponent::TERMS));
    frames(20);
    ASSERT_TRUE(webView());
    closeWebView();
    EXPECT_EQ(body->category(), InfoComponent::TOURS);
    // Two answers are given, since the fetch from before the terms is still open when closing them
    // asks for the tours again. The pending count at the end confirms that nothing is left
    // waiting.
    fetch.answer(false);
    fetch.answer(false);
    frames(20);
    EXPECT_EQ(body->category(), InfoComponent::HELP);
    EXPECT_FALSE(webView());
    EXPECT_EQ(fetch.pending(), 0);
}

} // namespace
