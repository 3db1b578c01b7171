/*
 * Checks that the news store reads items from a reply and takes their read state from the member
 * signed in, not from the items. The fixture signs a member in first, then counts that member's
 * saves and records each event with its unread total. Tests import the same three items and mark
 * them read in different ways, comparing events, saves and the member's list of read ids. Changing
 * the member changes the answers without a new import.
 */
#include "app/controllers/NewsController.h"
#include "app/AppTestSupport.h"
#include "app/data/NewsEvent.h"

using namespace platform;
using namespace app_test;

namespace {

struct News : AppTest
{
    void SetUp() override
    {
        AppTest::SetUp();
        member = signIn(QStringLiteral("417"));
        // Listens to this first member only; saves of a member who signs in later are not counted.
        member->addEventListener(QStringLiteral("savedToLocalData"), guarded(owner, [this] { ++saves; }));
        for (const auto& type : {NewsEvent::ITEM_READ, NewsEvent::NEW_ITEM})
            news->addEventListener(type, guarded(owner, [this](const NewsEvent& e) {
                events.push_back({e.type, e.total_unread_items});
            }));
    }

    // Ids as the stand-in server sends them: numbers.
    const QJsonArray reply = array(R"([
        {"id": 301, "title": "Seven new\r\nprojects", "content": "<p>Coffee</p>", "published_at": "2024-03-01",
         "images": ["https://q.example/news-1.jpg", ""]},
        {"id": 302, "title": "Morning Blend", "published_at": "20240322", "images": [""]},
        {"id": 303, "title": "Double points", "published_at": "2024-03"}])");

    Ref<QuilloryUserData> member;
    Ref<NewsController> news = make<NewsController>();
    int saves = 0;
    std::vector<std::pair<QString, int>> events;
};

TEST_F(News, AnImportReadsTheItemsAndTheMembersReadState)
{
    EXPECT_EQ(news->getTotal(), NewsController::kPlaceholderItems);
    // Set before the import, as the unread total in the event is worked out from it. The text
    // "302" has to match an id the reply sends as a number.
    member->news_articles_read = {"302"};
    news->importFromArray(reply);

    ASSERT_EQ(news->getTotal(), 3);
    const auto first = news->getNewsByIndex(0);
    EXPECT_EQ(first->id, QStringLiteral("301"));
    // Line breaks are removed without putting a space in their place.
    EXPECT_EQ(first->heading, QStringLiteral("Seven newprojects"));
    EXPECT_EQ(first->date_string(), QStringLiteral("1st March 2024"));
    // Empty addresses are dropped. The second item has nothing else, so its list is not set at
    // all.
    EXPECT_EQ(first->image_urls, QStringList({"https://q.example/news-1.jpg"}));
    EXPECT_EQ(news->getNewsByIndex(1)->date_string(), QStringLiteral("22nd March 2024"));
    EXPECT_FALSE(news->getNewsByIndex(1)->image_urls);
    // "2024-03" has no day and gives an invalid date, but the item itself is still imported.
    EXPECT_FALSE(news->getNewsByIndex(2)->date.isValid());
    EXPECT_TRUE(
        DebugUtils::logText().contains("NewsController.importFromArray :: Successfully imported 3 records."));

    EXPECT_TRUE(news->getNewsById(QStringLiteral("302"))->read());
    EXPECT_EQ(news->getTotalUnread(), 2);
    EXPECT_EQ(news->getTotalRead(), 1);
    // One event for the whole import, with 3 - 1 = 2 unread. With nothing unread there is no
    // event, as the next test shows.
    EXPECT_EQ(events, (std::vector<std::pair<QString, int>>{{NewsEvent::NEW_ITEM, 2}}));
    EXPECT_EQ(news->getNewsById(QStringLiteral("999")), nullptr);
    EXPECT_EQ(news->getNewsByIndex(3), nullptr);
}

TEST_F(News, AnImportWithEverythingReadRaisesNothing)
{
    member->news_articles_read = {"301", "302", "303"};
    news->importFromArray(reply);
    EXPECT_EQ(news->getTotalUnread(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(News, OpeningTheListMarksAllReadOnceAndSavesTheMemberOnce)
{
    news->importFromArray(reply);
    events.clear();

    news->markAllAsRead();
    // Three items become read in one step: one event, already with the final count of 0, and one
    // save.
    EXPECT_EQ(events, (std::vector<std::pair<QString, int>>{{NewsEvent::ITEM_READ, 0}}));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(member->news_articles_read, QStringList({"301", "302", "303"}));
    EXPECT_EQ(fileObject(UserData::FILE_PATH).value("news_articles_read").toArray().size(), 3);

    // With nothing left to mark, a second call neither saves nor raises an event.
    news->markAllAsRead();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(saves, 1);
}

TEST_F(News, MarkingOneItemSavesAndRaisesEvenWhenAlreadyRead)
{
    news->importFromArray(reply);
    events.clear();
    const auto item = news->getNewsById(QStringLiteral("303"));
    news->markAsRead(item);
    news->markAsRead(item);
    // Marking a single item does not look whether it was read before, so two calls save and raise
    // twice. The id still enters the member's list only once.
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(member->news_articles_read, QStringList({"303"}));

    // An item of an earlier list changes nothing.
    auto stale = make<NewsData>();
    news->markAsRead(stale);
    EXPECT_EQ(saves, 2);
}

TEST_F(News, AnotherMemberSeesOnlyWhatThatMemberHasRead)
{
    news->importFromArray(reply);
    news->markAllAsRead();
    ASSERT_EQ(news->getTotalUnread(), 0);

    auto next = signIn(QStringLiteral("418"));
    next->news_articles_read = {"301"};
    // The same items are judged by the new member's list, which has only 301: 3 - 1 = 2.
    EXPECT_EQ(news->getTotalUnread(), 2);
    EXPECT_FALSE(news->getNewsById(QStringLiteral("302"))->read());

    news->markAllAsRead();
    // Adds the two ids that were not there yet and does not repeat 301.
    EXPECT_EQ(next->news_articles_read, QStringList({"301", "302", "303"}));
    EXPECT_EQ(member->news_articles_read, QStringList({"301", "302", "303"}));

    users->set_current_user(nullptr);
    // With nobody signed in there is no list to look in, so all three items count as unread.
    EXPECT_EQ(news->getTotalUnread(), 3);
}

} // namespace
