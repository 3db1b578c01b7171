/*
 * Checks how a help topic is found by tag and opened. navToHelpTopic goes through up to two
 * fetches, the list when it is empty and then the article text when that is missing, before it
 * opens or reloads one screen. The tests play the server by answering the recorded flows and
 * importing the data inside the answer.
 */
#include "app/controllers/HelpController.h"
#include "app/AppTestSupport.h"
#include "app/data/HelpItemVO.h"

using namespace platform;
using namespace app_test;

namespace {

struct Help : AppTest
{
    const QJsonArray list = array(R"([
        {"id": 201, "title": "Getting started", "summary": "How projects work.", "thumb": "https://q.example/t1.jpg"},
        {"id": 202, "title": "Your level", "summary": "", "thumb": "https://q.example/t2.jpg", "tag": "level"},
        {"id": 203, "title": "Contributions", "summary": "What kv means.", "tag": "kv"}])");
    // Longer than the 98 characters a summary takes from the body, so the cut becomes visible.
    const QString longBody = QString(120, u'x');

    int openedIndex() const
    {
        // The cast is unchecked, so call this only after a help article has been opened or
        // reloaded.
        return std::static_pointer_cast<HelpItemVO>(screens->lastValueObject)->help_index;
    }

    Ref<HelpController> help = make<HelpController>();
    RecordedFlow listFlow{HelpController::HELP_LIST_FLOW};
    RecordedFlow itemFlow{HelpController::HELP_ITEM_FLOW};
};

TEST_F(Help, ATopicByTagOnAFreshStartFetchesTheListThenTheTextThenOpensOneScreen)
{
    EXPECT_EQ(help->length(), 0);
    help->navToHelpTopic(HelpController::LEVEL);
    ASSERT_EQ(listFlow.count(), 1);
    listFlow.answer(true, [&] { help->importListFromAPI(list); });

    // The tag "level" belongs to the second entry, so id 202 is requested and the screen later
    // opens on index 1. Nothing opens until the text has arrived.
    ASSERT_EQ(itemFlow.count(), 1);
    EXPECT_EQ(itemFlow.values(0).value<QString>(0), QStringLiteral("202"));
    EXPECT_TRUE(screens->opened.isEmpty());
    itemFlow.answer(true, [&] {
        help->importItemFromAPI(
            object(R"({"id": 202, "content": "<p>Points</p>", "image": "https://q.example/l.jpg"})"));
    });

    EXPECT_EQ(screens->opened, QStringList({"HelpItemScreen"}));
    EXPECT_EQ(openedIndex(), 1);
    EXPECT_EQ(help->getHelpDataByIndex(1)->image, QStringLiteral("https://q.example/l.jpg"));
}

TEST_F(Help, AnUnknownTagFetchesTheListAndOpensNothing)
{
    help->navToHelpTopic(QStringLiteral("nowhere"));
    listFlow.answer(true, [&] { help->importListFromAPI(list); });
    // The tag is still unknown after the list has arrived, so there is no article to ask for.
    EXPECT_EQ(itemFlow.count(), 0);
    EXPECT_TRUE(screens->opened.isEmpty());
}

TEST_F(Help, OnTheArticleScreenAnotherTopicRebuildsIt)
{
    help->importListFromAPI(list);
    // With a body already present no fetch is needed, and the topic is handled at once.
    help->getHelpDataByIndex(2)->body = QStringLiteral("<p>kv</p>");
    screens->current = HelpController::HELP_ITEM_SCREEN;
    help->navToHelpTopic(HelpController::KV);
    EXPECT_TRUE(screens->opened.isEmpty());
    EXPECT_EQ(screens->reloads, 1);
    EXPECT_EQ(openedIndex(), 2);
}

TEST_F(Help, ATextThatNeverArrivesIsAskedForOnceAndTheTopicStillOpens)
{
    help->importListFromAPI(list);
    help->navToHelpTopic(HelpController::LEVEL);
    // An empty text looks the same as one not yet fetched, so asking again whenever the body is
    // empty would never end. One attempt is made, then the article opens without it. The id may
    // also come as a string.
    itemFlow.answer(true, [&] { help->importItemFromAPI(object(R"({"id": "202", "content": ""})")); });
    EXPECT_EQ(itemFlow.count(), 1);
    EXPECT_EQ(screens->opened, QStringList({"HelpItemScreen"}));
}

TEST_F(Help, AFailedFetchEndsTheWay)
{
    help->navToHelpTopic(HelpController::LEVEL);
    listFlow.answer(false);
    // A failed list is not requested a second time, and navigation stops there.
    EXPECT_EQ(listFlow.count(), 1);
    EXPECT_TRUE(screens->opened.isEmpty());
}

TEST_F(Help, TheSummaryFallsBackToTheStartOfTheBody)
{
    help->importListFromAPI(list);
    const auto level = help->getHelpDataByTag(HelpController::LEVEL);
    EXPECT_EQ(level->summary(), QStringLiteral(""));
    // The record obtained before is updated in place, so its summary changes from empty to the
    // first 98 of the 120 characters. An entry with a summary of its own keeps it.
    help->importItemFromAPI(QJsonObject{{"id", 202}, {"content", longBody}});
    EXPECT_EQ(level->summary(), longBody.left(98));
    EXPECT_EQ(help->getHelpDataByIndex(0)->summary(), QStringLiteral("How projects work."));

    // A new list drops the texts fetched before.
    help->importListFromAPI(list);
    EXPECT_TRUE(help->getHelpDataByTag(HelpController::LEVEL)->body.isEmpty());
    // The list must be a bare array. An object around it counts as an empty list, which removes
    // the old entries, and the tag lookup then gives -1.
    help->importListFromAPI(QJsonObject{{"data", list}});
    EXPECT_EQ(help->length(), 0);
    EXPECT_EQ(help->getHelpIndexByTag(HelpController::LEVEL), -1);
}

} // namespace
