// One message in full over the message store: what it shows and where its button leads, the
// read mark, its picture as it arrives or is abandoned, and pictures of it.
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

// Checks a single message view, from the address of its button to the load of its picture. The
// routing test calls static functions and needs no view; the others go through view(), which
// imports one message into the store and places a component for it. Opening has side effects, the
// read mark and the start of a picture load, so listeners are added before the view is made. Web
// addresses end up in webViewOpened or systemOpened, which the tests compare instead of opening
// anything. Removing the view from its parent ends it and cancels a picture still loading.
TEST_F(MessageViews, TheButtonsAddressChoosesItsRouteAndLabelInAnyCase)
{
    using Route = MessageViewComponent::Route;
    // One address with all that is derived from it. A tab of 0 goes with the routes that do not
    // lead to a project.
    struct Row
    {
        const char* url;
        Route route;
        int tab;
        const char* label;
    };
    // The capitals in two rows show that case is ignored. The two web schemes share a label but
    // not a route: https goes to the web view and http to the browser.
    for (const Row& row : {Row{"project_feed", Route::ProjectFeed, 3, "SEE THE FEED"},
             Row{"PROJECT_MISSIONS", Route::ProjectMissions, 2, "GO TO MISSIONS"},
             Row{"project_messages", Route::ProjectMessages, 4, "READ PROJECT MESSAGES"},
             Row{"HTTPS://example.com/a", Route::WebView, 0, "OPEN PAGE"},
             Row{"http://example.com/b", Route::Browser, 0, "OPEN PAGE"},
             Row{"quillory?action=navTo&screen=messages", Route::DeepLink, 0, "GO NOW!"}}) {
        const QString url = QString::fromLatin1(row.url);
        EXPECT_EQ(MessageViewComponent::routeOf(url), row.route) << row.url;
        EXPECT_EQ(MessageViewComponent::tabOf(row.route), row.tab) << row.url;
        EXPECT_EQ(MessageViewComponent::buttonLabel(url), QString::fromLatin1(row.label)) << row.url;
    }
}

TEST_F(MessageViews, OpeningAMessageMarksItReadOnce)
{
    int reads = 0;
    // Added before the view is made, since the mark is set during opening and a later listener
    // would miss it.
    messages->addEventListener(MessageEvent::MESSAGE_READ, guarded(owner, [&reads] { ++reads; }));
    const auto unread = view(message(1));
    EXPECT_TRUE(unread->message()->read());
    EXPECT_EQ(reads, 1);
    unread->removeFromParent();

    // The third argument makes the message arrive as read, so the counter has to stay where the
    // first message left it.
    view(message(2, {}, true))->removeFromParent();
    EXPECT_EQ(reads, 1) << "an already read message tells nobody";
}

TEST_F(MessageViews, APictureGetsABoxOfItsProportionsAndIsNotKept)
{
    const auto shown = view(message(1, QStringLiteral("https://example.com/a"), false, true));
    // The text column leaves 50 scaled units free on both sides, and the picture box takes its
    // full width.
    const double column = testing_support::TestScene::kWidth - 2 * scaled(50);
    ASSERT_FALSE(shown->imageBox().isEmpty());
    EXPECT_NEAR(shown->imageBox().width(), column, 1);
    // The message announces its picture as 800 by 400, so the box is half as high as it is wide,
    // rounded down: a column of 601 gives 300.
    EXPECT_NEAR(shown->imageBox().height(), std::floor(column / 2), 1);
    ASSERT_TRUE(shown->picture());
    const auto text = shown->text();
    const double textBottom = text->bounds(shown.get()).bottom();
    EXPECT_GT(textBottom, shown->imageBox().bottom()) << "the text follows the picture";
    // The picture that arrives is square, unlike the announced size. The box was laid out from the
    // message, so the text below must not move when the real proportions turn out different.
    ASSERT_TRUE(source->answer("http://127.0.0.1/media/m.jpg", picture(400, 400)));
    frames(2);
    EXPECT_EQ(shown->picture()->state(), RemotePicture::State::Shown);
    // The picture is on show and still not in the cache, so opening the message again would load
    // it anew.
    EXPECT_FALSE(ImageLoader::existsInCache("http://127.0.0.1/media/m.jpg"));
    EXPECT_NEAR(text->bounds(shown.get()).bottom(), textBottom, 0.5) << "the text does not move";
    ASSERT_TRUE(shown->button());
    EXPECT_GT(shown->button()->bounds(shown.get()).top(), textBottom);
    scene().saveScreenshot(QStringLiteral("message_view_full"));
    shown->removeFromParent();

    // Without an address or a picture: no button, no box, the text under the subject.
    const auto plain = view(message(2));
    EXPECT_TRUE(plain->imageBox().isEmpty());
    EXPECT_FALSE(plain->picture());
    EXPECT_FALSE(plain->button());
    scene().saveScreenshot(QStringLiteral("message_view_plain"));
}

TEST_F(MessageViews, LeavingBeforeThePictureCancelsItsLoad)
{
    const auto shown = view(message(1, {}, false, true));
    shown->removeFromParent();
    frames(1);
    // This is false both for a load still open and for one that was never asked for, so it also
    // shows that the load had begun.
    EXPECT_TRUE(closedLoadOf("http://127.0.0.1/media/m.jpg"));
}

TEST_F(MessageViews, WebAddressesOpenByTheRuleAndNothingWhileScrolling)
{
    const auto https = view(message(1, QStringLiteral("https://example.com/a")));
    // Disabling is what a scroll drag does to the view. The tap goes through the scene to the
    // button, so the whole path of a touch is tested and not just the handler.
    https->disable();
    scene().tap(*https->button());
    frames(2);
    EXPECT_TRUE(webViewOpened.isEmpty()) << "a scroll drag opens nothing";
    https->enable();
    https->buttonHandler();
    // Comparing the whole list also shows that the earlier tap has not been queued and opened
    // late.
    EXPECT_EQ(webViewOpened, QList<QUrl>{QUrl("https://example.com/a")});
    https->removeFromParent();

    const auto http = view(message(2, QStringLiteral("http://example.com/b")));
    http->buttonHandler();
    EXPECT_EQ(systemOpened, QList<QUrl>{QUrl("http://example.com/b")});
    http->removeFromParent();

    // The body's link follows the same rule.
    const auto linked = view(message(3));
    // The text made by message() has a single https link. This message has no button address, so
    // the second entry can come from the link alone.
    ASSERT_EQ(linked->text()->links().size(), 1);
    linked->text()->links().front().open();
    EXPECT_EQ(webViewOpened.size(), 2);
}

TEST_F(MessageViews, AProjectRouteOfAMessageWithoutAProjectShowsNoButton)
{
    // message() sets project_id to 0, so the project route has no project to lead to and the
    // button is left out.
    const auto shown = view(message(1, QStringLiteral("project_missions")));
    EXPECT_FALSE(shown->button());
}
