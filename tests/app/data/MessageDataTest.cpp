/*
 * Checks how a message is read from a server object, how its send time is parsed and how its date
 * is worded for a list. Each test makes its own record; the list date also depends on the wall
 * clock, so that test pins it first.
 */
#include "app/data/MessageData.h"
#include "app/AppTestSupport.h"

using namespace platform;
using namespace app_test;

namespace {

struct Messages : AppTest
{
};

TEST_F(Messages, AServerMessageIsReadWithItsPictureAndReadState)
{
    auto message = make<MessageData>();
    // The import turns the "\r\n" in the content into a plain newline. An empty url becomes a null
    // string, while a height of 0 stays 0.
    message->importFromObject(object(R"({"id": 401, "title": "Welcome back", "content": "Hi\r\nMaya",
        "send_at": "1/5/2017 1:07:09 pm", "url": "", "status": "READ",
        "image": {"url": "https://q.example/w.jpg", "width": 1200, "height": 0}})"));
    EXPECT_EQ(message->id, QStringLiteral("401"));
    EXPECT_EQ(message->body, QStringLiteral("Hi\nMaya"));
    EXPECT_EQ(message->summary(), QStringLiteral("Hi\nMaya"));
    EXPECT_EQ(message->date, QDateTime(QDate(2017, 1, 5), QTime(13, 7, 9)));
    EXPECT_EQ(message->sender_name, QStringLiteral("Quillory"));
    EXPECT_TRUE(message->url.isNull());
    EXPECT_EQ(message->image_url, QStringLiteral("https://q.example/w.jpg"));
    EXPECT_EQ(message->image_width, 1200);
    EXPECT_EQ(message->image_height, 0);
    EXPECT_TRUE(message->read());
}

TEST_F(Messages, SendTimesOnATwelveHourClock)
{
    // Twelve is the odd hour: 12:05 AM is five past midnight and 12:30 PM stays 12:30, so adding
    // twelve hours to every PM time would be wrong.
    EXPECT_EQ(
        MessageData::parseSendAt("12/31/2023 12:05:00 AM"), QDateTime(QDate(2023, 12, 31), QTime(0, 5)));
    EXPECT_EQ(MessageData::parseSendAt("6/1/2023 12:30:00 PM"), QDateTime(QDate(2023, 6, 1), QTime(12, 30)));
    // Without its time a message still imports, dated at midnight.
    EXPECT_EQ(MessageData::parseSendAt("6/1/2023"), QDateTime(QDate(2023, 6, 1), QTime(0, 0)));
    EXPECT_FALSE(MessageData::parseSendAt("yesterday").isValid());
}

TEST_F(Messages, TheListDateIsTheTimeTodayTheDayThisWeekElseTheDate)
{
    Clock::instance().setWallClock(QDateTime(QDate(2024, 6, 13), QTime(18, 0))); // a Thursday
    struct Case
    {
        QDateTime sent;
        const char* text;
    };
    // June 5 lies eight days back, too far for a weekday name, so it is written day first with a
    // padded month.
    const Case cases[] = {
        {QDateTime(QDate(2024, 6, 13), QTime(0, 5)), "12:05 AM"},
        {QDateTime(QDate(2024, 6, 13), QTime(13, 7)), "01:07 PM"},
        {QDateTime(QDate(2024, 6, 12), QTime(20, 0)), "Wednesday"},
        {QDateTime(QDate(2024, 6, 5), QTime(9, 0)), "5/06/2024"},
        {QDateTime(QDate(2024, 6, 14), QTime(9, 0)), "Friday"}, // ahead of the clock
    };
    auto message = make<MessageData>();
    for (const auto& c : cases) {
        message->date = c.sent;
        EXPECT_EQ(message->getDateText(), QString::fromLatin1(c.text));
    }
}

} // namespace
