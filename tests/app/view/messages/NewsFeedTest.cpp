// The news feed over the news store: its pages and pager, the read marks, the pictures of
// the cards that come into view, and pictures of it full and empty.
#include "MessageViewsSupport.h"

#include "app/data/MessageEvent.h"
#include "app/data/NewsEvent.h"
#include "app/view/chrome/ListPager.h"
#include "app/view/chrome/NoContentWidget.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/TiledRichText.h"
#include "framework/display/components/OrvelButton.h"
#include "platform/scene/Image.h"

using namespace messages_test;

// Runs the news feed from a filled store and looks at its paging, read marks and pictures. The
// page limit is set on the presets before feed() places the list, because the pages are worked out
// from it. Page changes and fades take time, so the number of frames between two steps decides
// whether a touch falls into a running change or after it. Pictures load when a card is in view
// and are dropped when the list leaves its parent.
TEST_F(MessageViews, TheFeedPagesStayWithinRangeEvenOnADoubleTap)
{
    presets->page_limit = 5;
    const auto list = feed(11);
    EXPECT_EQ(list->totalPages(), 3);
    EXPECT_EQ(list->cards().size(), 5u);
    ASSERT_TRUE(list->pager());
    EXPECT_TRUE(list->pager()->lastButton()->isDisabled());
    EXPECT_FALSE(list->pager()->nextButton()->isDisabled());
    scene().saveScreenshot(QStringLiteral("news_feed_full"));

    const auto next = [&] { return list->pager()->nextButton(); };
    next()->triggerTouch();
    frames(2);
    next()->triggerTouch();
    frames(30);
    EXPECT_EQ(list->page(), 1);
    next()->triggerTouch();
    frames(1);
    next()->triggerTouch();
    frames(2);
    next()->triggerTouch();
    frames(30);
    EXPECT_EQ(list->page(), 2);
    EXPECT_EQ(list->cards().size(), 1u);
    EXPECT_TRUE(list->pager()->nextButton()->isDisabled());
    EXPECT_FALSE(list->pager()->lastButton()->isDisabled());
    EXPECT_DOUBLE_EQ(list->x(), 0);
}

TEST_F(MessageViews, AFeedOfOnePageHasNoPagerAndNoNewsShowsThePanel)
{
    // Five items at a limit of five is the edge case: exactly one full page, with no empty second
    // one and so no pager.
    presets->page_limit = 5;
    const auto one = feed(5);
    EXPECT_EQ(one->cards().size(), 5u);
    EXPECT_FALSE(one->pager());
    EXPECT_FALSE(one->emptyPanel());
    one->removeFromParent();

    // The store is emptied after the first list is gone, and the second is placed directly because
    // feed() would import items again.
    news->importFromArray({});
    const auto none = place<NewsListComponent>(NewsListComponent::CLASS_PATH);
    frames(3);
    EXPECT_TRUE(none->cards().empty());
    ASSERT_TRUE(none->emptyPanel());
    EXPECT_EQ(none->emptyPanel()->parent(), none.get());
    EXPECT_FALSE(none->pager());
    scene().saveScreenshot(QStringLiteral("news_feed_empty"));
}

TEST_F(MessageViews, OpeningTheFeedMarksEveryItemReadOnce)
{
    int raised = 0;
    // Listening begins before the feed opens, since opening is what marks the items.
    news->addEventListener(NewsEvent::ITEM_READ, guarded(owner, [&raised] { ++raised; }));
    feed(3)->removeFromParent();
    // Three items give one event, so it tells of the whole batch and not of single items.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(news->getTotalUnread(), 0);
    // On the second opening nothing is unread, and no event is raised for an empty change.
    place<NewsListComponent>(NewsListComponent::CLASS_PATH)->removeFromParent();
    EXPECT_EQ(raised, 1);
}

TEST_F(MessageViews, ACardShowsAtMostFourPicturesOnceInViewAndDropsThemOnLeaving)
{
    presets->page_limit = 5;
    // Six pictures per item are more than a card takes, so the count of four below is the card's
    // own limit.
    const auto list = feed(5, 6);
    const auto first = list->cards().front();
    EXPECT_EQ(first->pictureCount(), 4);
    EXPECT_TRUE(first->loadingStarted());
    EXPECT_EQ(first->pictures().size(), 4u);
    const auto second = list->cards().back();
    // Makes sure that the last card really starts below the scene, or the check that it has not
    // loaded would mean nothing.
    EXPECT_GT(second->localToGlobal(QPointF()).y(), testing_support::TestScene::kHeight);
    EXPECT_FALSE(second->loadingStarted()) << "below the fold nothing loads";
    frames(2);
    const QString url = QStringLiteral("http://127.0.0.1/media/n0_0.jpg");
    ASSERT_TRUE(source->answer(url, picture(600, 300)));
    frames(2);
    EXPECT_EQ(first->pictures().front()->state(), RemotePicture::State::Shown);
    EXPECT_FALSE(ImageLoader::existsInCache(url));
    // Two frames after the answer the picture counts as shown but is still partly transparent;
    // twelve more complete the fade.
    EXPECT_LT(first->pictures().front()->picture()->alpha(), 1) << "fading in";
    frames(12);
    EXPECT_DOUBLE_EQ(first->pictures().front()->picture()->alpha(), 1);

    // Moves the parent up by the card's own offset, which brings the last card to where the first
    // one was, as scrolling would.
    list->parent()->setY(-second->y());
    frames(5);
    EXPECT_TRUE(second->loadingStarted());
    list->removeFromParent();
    frames(1);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(source->loads.empty());
    // This covers the picture already answered as well as the loads cut off by leaving, for the
    // first card and for the one scrolled into view.
    for (const auto& load : source->loads)
        EXPECT_TRUE(load->closed) << load->url.toString().toStdString();
}

TEST_F(MessageViews, ACardWithoutPicturesPutsItsTextWhereTheFirstBoxWas)
{
    const auto list = feed(1, 0);
    const auto card = list->cards().front();
    EXPECT_EQ(card->pictureCount(), 0);
    const double textTop = card->text()->bounds(card.get()).top();
    // The card's content is its band and its text: far shorter than a card with pictures.
    EXPECT_LT(card->height(), card->boxes()[2].bottom());
    EXPECT_GE(textTop, 0);
    // The list passes its state on to the text of its cards, so links in them rest while the feed
    // is scrolled.
    list->disable();
    EXPECT_TRUE(card->text()->isDisabled());
    list->enable();
    EXPECT_FALSE(card->text()->isDisabled());
}
