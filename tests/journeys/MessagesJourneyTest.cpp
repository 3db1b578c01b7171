// The demo member's messages and news against the stand-in server: reading messages from the
// inbox as the unread badge falls, the unread tab and a pull to refresh, each kind of call to
// action, and paging through the news.
#include <gtest/gtest.h>

#include "AppJourney.h"
#include "DemoServer.h"
#include "app/controllers/AppStores.h"
#include "app/controllers/ApplicationController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectMessageScreenVO.h"
#include "app/view/chrome/ListPager.h"
#include "app/view/chrome/MenuIndicator.h"
#include "app/view/chrome/NoContentWidget.h"
#include "app/view/chrome/RefreshDragComponent.h"
#include "app/view/messages/MessageListComponent.h"
#include "app/view/messages/MessageViewComponent.h"
#include "app/view/messages/NewsList.h"
#include "app/view/projects/ProjectMessageList.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/utils/OutsideLinks.h"

using platform::Ref;
using testing_support::scene;
using testing_support::TestScene;

namespace {

class MessagesJourney : public journeys::AppJourney
{
protected:
    void SetUp() override
    {
        AppJourney::SetUp();
        signIn();
        // Nothing leaves the test: the addresses the app opens are written down.
        OutsideLinks::setWebViewOpener(platform::detached([this](const QUrl& url) { webViewOpened << url; }));
        OutsideLinks::setSystemOpener(platform::detached([this](const QUrl& url) { systemOpened << url; }));
    }

    void signIn()
    {
        signInOnLoginScreen();
        ASSERT_TRUE(until([] {
            const auto store = AppStores::messageController();
            return store && store->getTotalMessages() > 0;
        }));
    }

    static int unread() { return AppStores::messageController()->getTotalUnread(); }

    // The number the inbox's footer button shows on its badge; 0 while it shows none.
    int badge() const
    {
        const auto indicator = findIn<MessagesFooterIndicator>(scene().root());
        EXPECT_TRUE(indicator) << "the footer's inbox badge";
        if (!indicator || !indicator->image())
            return 0;
        const QRectF area = indicator->image()->bounds(&scene().stage());
        for (const auto& shown : scene().texts())
            if (area.contains(shown.rect.center()))
                return shown.text.toInt();
        return 0;
    }

    // The message screen with that message, as the inbox or a deep link opens it.
    Ref<MessageViewComponent> openMessage(const QString& id)
    {
        auto vo = platform::make<ProjectMessageScreenVO>();
        vo->message = AppStores::messageController()->getMessageById(id);
        EXPECT_TRUE(vo->message) << id.toStdString();
        if (currentScreen() == QStringLiteral("MessageScreen"))
            screens().reloadCurrentScreen(vo);
        else
            screens().addScreenByName(
                QStringLiteral("MessageScreen"), QStringList{QStringLiteral("none")}, vo);
        EXPECT_TRUE(settle());
        return shown<MessageViewComponent>();
    }

    QList<QUrl> webViewOpened;
    QList<QUrl> systemOpened;
};

} // namespace

TEST_F(MessagesJourney, TheMemberReadsMessagesFromTheInboxAndTheBadgeFalls)
{
    open(QStringLiteral("MessageListScreen"));
    const auto inbox = shown<MessageListComponent>();
    ASSERT_TRUE(inbox);
    ASSERT_TRUE(inbox->list());
    const int messages = AppStores::messageController()->getTotalMessages();
    EXPECT_EQ(inbox->list()->messages().size(), messages);
    const int before = unread();
    ASSERT_GT(before, 1);
    EXPECT_EQ(badge(), before);
    scene().saveScreenshot(QStringLiteral("journey_inbox_all"));

    // The newest message first; opening it marks it read here and on the server.
    const auto first = inbox->list()->messages().front();
    ASSERT_FALSE(first->read());
    scene().tap(*inbox->list()->rows().front());
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("MessageScreen"); }));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(first->read());
    EXPECT_EQ(unread(), before - 1);
    EXPECT_TRUE(
        until([&] { return !server.requestsTo("messages/" + first->id.toStdString(), "PUT").empty(); }));
    EXPECT_EQ(badge(), before - 1);
    scene().saveScreenshot(QStringLiteral("journey_message"));

    // Back on the inbox the unread tab lists only what is still unread.
    screens().addLastScreen();
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("MessageListScreen"); }));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(tap(QStringLiteral("Unread")));
    const auto again = shown<MessageListComponent>();
    ASSERT_TRUE(again);
    ASSERT_TRUE(until([&] { return again->category() == 1 && again->list(); }));
    EXPECT_EQ(again->list()->messages().size(), before - 1);
    for (const auto& m : again->list()->messages())
        EXPECT_FALSE(m->read());
    scene().saveScreenshot(QStringLiteral("journey_inbox_unread"));

    // Pulled down far enough and let go, the list comes back from the server, still unread.
    const std::size_t fetched = server.requestsTo("messages", "GET").size();
    const auto body = again->parent();
    ASSERT_TRUE(body);
    ASSERT_TRUE(again->refreshStrip());
    body->setY(TestScene::kHeight * 0.6);
    again->disable();
    EXPECT_TRUE(again->refreshStrip()->armed());
    again->enable();
    EXPECT_TRUE(until([&] { return server.requestsTo("messages", "GET").size() > fetched; }));
    EXPECT_TRUE(until([&] { return again->list() && again->category() == 1; }));
    EXPECT_EQ(again->list()->messages().size(), before - 1);
}

TEST_F(MessagesJourney, EachCallToActionLeadsWhereItShould)
{
    // The button is released as a tap does; on a short screen it lies below the footer until
    // the body is scrolled.
    // A web address with https opens inside the app.
    auto view = openMessage(QStringLiteral("401"));
    ASSERT_TRUE(view && view->button());
    view->button()->triggerTouch();
    scene().stepFrames(2);
    EXPECT_EQ(webViewOpened, QList<QUrl>{QUrl("https://www.quillory.example/summer")});

    // A plain http address goes to the system.
    view = openMessage(QStringLiteral("407"));
    ASSERT_TRUE(view && view->button());
    view->button()->triggerTouch();
    scene().stepFrames(2);
    EXPECT_EQ(systemOpened, QList<QUrl>{QUrl("http://www.quillory.example/guidelines")});

    // A project route loads the project's missions and opens its dashboard on that tab.
    view = openMessage(QStringLiteral("402"));
    ASSERT_TRUE(view && view->button());
    EXPECT_TRUE(scene().shows(QStringLiteral("GO TO MISSIONS")));
    view->button()->triggerTouch();
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectDashboardScreen"); }));
    auto dashboard = std::dynamic_pointer_cast<ProjectDashboardScreenVO>(currentView()->valueObject());
    ASSERT_TRUE(dashboard);
    EXPECT_EQ(dashboard->project_id, QStringLiteral("101"));
    EXPECT_EQ(dashboard->current_ref, ProjectTabs::MISSIONS);
    ASSERT_TRUE(settle());

    view = openMessage(QStringLiteral("403"));
    ASSERT_TRUE(view && view->button());
    view->button()->triggerTouch();
    ASSERT_TRUE(until([&] {
        const auto view = currentView();
        const auto vo
            = view ? std::dynamic_pointer_cast<ProjectDashboardScreenVO>(view->valueObject()) : nullptr;
        return currentScreen() == QStringLiteral("ProjectDashboardScreen") && vo
            && vo->current_ref == ProjectTabs::FEED;
    }));
    ASSERT_TRUE(settle());

    // One of the app's own links, marked as coming from inside the app, is followed at once.
    view = openMessage(QStringLiteral("405"));
    ASSERT_TRUE(view && view->button());
    view->button()->triggerTouch();
    EXPECT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectListScreen"); }))
        << currentScreen().toStdString();
}

TEST_F(MessagesJourney, TheMemberPagesThroughTheNews)
{
    const auto news = AppStores::newsController();
    ASSERT_TRUE(until([&] { return news->getTotal() > 0; }));
    EXPECT_GT(news->getTotalUnread(), 0);
    open(QStringLiteral("NewsListScreen"));
    EXPECT_EQ(news->getTotalUnread(), 0);
    const auto feed = shown<NewsListComponent>();
    ASSERT_TRUE(feed);
    const int perPage = NewsListComponent::itemsPerPage();
    ASSERT_GT(news->getTotal(), perPage) << "the sample news fills more than one page";
    EXPECT_EQ(int(feed->cards().size()), perPage);
    ASSERT_TRUE(until([&] { return feed->cards().front()->loadingStarted(); }));
    scene().stepFrames(30);
    scene().saveScreenshot(QStringLiteral("journey_news_first_page"));

    const auto next = feed->pager()->nextButton();
    next->triggerTouch();
    next->triggerTouch();
    ASSERT_TRUE(until([&] { return !feed->turning(); }));
    EXPECT_EQ(feed->page(), 1);
    EXPECT_EQ(int(feed->cards().size()), std::min(perPage, news->getTotal() - perPage));
    EXPECT_EQ(feed->cards().front()->item(), news->getNewsByIndex(perPage));
    scene().stepFrames(30);
    scene().saveScreenshot(QStringLiteral("journey_news_second_page"));

    feed->pager()->lastButton()->triggerTouch();
    ASSERT_TRUE(until([&] { return !feed->turning(); }));
    EXPECT_EQ(feed->page(), 0);
    EXPECT_EQ(feed->cards().front()->item(), news->getNewsByIndex(0));
}

TEST_F(MessagesJourney, NothingUnreadAndNoNewsShowTheirPanels)
{
    // Every message read: the unread tab has nothing to list.
    for (const auto& message : AppStores::messageController()->getGlobalMessages())
        message->set_read(true);
    AppStores::newsController()->importFromArray({});
    open(QStringLiteral("MessageListScreen"));
    ASSERT_TRUE(tap(QStringLiteral("Unread")));
    const auto inbox = shown<MessageListComponent>();
    ASSERT_TRUE(inbox);
    ASSERT_TRUE(until([&] { return inbox->category() == 1 && inbox->list(); }));
    scene().stepFrames(3);
    ASSERT_TRUE(inbox->list()->emptyPanel());
    EXPECT_TRUE(scene().shows(QStringLiteral("No messages")));
    scene().saveScreenshot(QStringLiteral("journey_inbox_empty"));

    open(QStringLiteral("NewsListScreen"));
    const auto feed = shown<NewsListComponent>();
    ASSERT_TRUE(feed && feed->emptyPanel());
    scene().stepFrames(3);
    EXPECT_TRUE(scene().shows(QStringLiteral("No news yet")));
    // Halfway between the top of the body and the footer.
    const auto view = currentView();
    const auto footer = view->getComponentBounds(QStringLiteral("footer"));
    ASSERT_TRUE(footer);
    const double bodyTop = feed->localToGlobal(QPointF()).y();
    const QRectF panel = feed->emptyPanel()->bounds(&scene().stage());
    EXPECT_NEAR(panel.center().y(), (bodyTop + footer->top()) / 2, 2);
    scene().saveScreenshot(QStringLiteral("journey_news_empty"));
}
