/*
 * Pins down the text helpers by literal input and expected output, from address checks and number
 * formats to placeholder names. The tests share no state, and many loop over a table, adding the
 * input to the message so that a failing row can be told from the others. Many rows sit on either
 * side of a limit, such as a rounding step or a change of unit. Random helpers are checked by
 * membership in their lists, or by enough draws to see every entry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "framework/utils/PlaceholderTexts.h"
#include "framework/utils/StringTools.h"
#include "platform/base/Trace.h"

using namespace platform;

TEST(StringTools, EmailFormat)
{
    struct Row
    {
        const char* email;
        bool valid;
    };
    const Row rows[] = {
        {"sam@example.com", true},
        {"Sam.Lee@Example.COM", true},
        {"first.last@localhost", true},
        {"a.b@cd", true}, // the only "." before the "@"
        {"x@y@example.org", true},
        {"o'neil+tag@mail.co", true},
        {"samexample.com", false},
        {"@example.com", false},
        {"sam@examplecom", false},
        {".sam@example.com", false},
        {"sam@example.com.", false},
        {"sam@.example.com", false},
        {"sam.@example.com", false},
        {"a@b.c", false}, // too short
        {"sam smith@example.com", false},
        {"sám@example.com", false},
        {"sam(at)@example.com", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(StringTools::isValidEmailFormat(QString::fromUtf8(row.email)), row.valid) << row.email;
}

TEST(StringTools, PhoneFormat)
{
    // The second argument says whether plus signs, spaces, brackets and hyphens are allowed beside
    // digits, and they are by default.
    EXPECT_TRUE(StringTools::isValidPhoneFormat("+61 (4) 1234-5678"));
    EXPECT_FALSE(StringTools::isValidPhoneFormat("+61 (4) 1234-5678", false));
    EXPECT_TRUE(StringTools::isValidPhoneFormat("0412345678", false));
    EXPECT_FALSE(StringTools::isValidPhoneFormat("0412x45678"));
    EXPECT_FALSE(StringTools::isValidPhoneFormat("0412x45678", false));
    // Only the characters are judged, so empty text passes. A caller that requires a number must
    // check for that itself.
    EXPECT_TRUE(StringTools::isValidPhoneFormat(""));
}

TEST(StringTools, ReplaceAllNeverSearchesWhatItBroughtIn)
{
    // Each of the three letters is replaced once, giving six. Searching the result again would
    // find new matches without end.
    EXPECT_EQ(StringTools::replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(StringTools::replaceAll("Hi [NAME], [NAME]!", "[NAME]", "Sam"), "Hi Sam, Sam!");
    EXPECT_EQ(StringTools::replaceAll("abcabc", "ABC", "x"), "abcabc") << "case-sensitive";
    EXPECT_EQ(StringTools::replaceAll("line|break", "|", "\n"), "line\nbreak");
    // An empty search text matches nothing and the input comes back unchanged.
    EXPECT_EQ(StringTools::replaceAll("abc", "", "x"), "abc");
}

TEST(StringTools, ReplaceAllWithEqualArgumentsGivesTheInputBack)
{
    TraceCapture traced;
    EXPECT_EQ(StringTools::replaceAll("keep me", "e", "e"), "keep me");
    EXPECT_TRUE(
        traced.contains("Illegal replace call - searchFor and replaceWith params can not be the same"));
}

TEST(StringTools, InsertAt)
{
    EXPECT_EQ(StringTools::insertAt("helo", 3, "l"), "hello");
    // A position beyond the end appends: 10 in a text of two characters acts like 2.
    EXPECT_EQ(StringTools::insertAt("ab", 10, "c"), "abc");
    EXPECT_EQ(StringTools::insertAt("bc", 0, "a"), "abc");
}

TEST(StringTools, ShortenNumber)
{
    struct Row
    {
        double value;
        int digits, decimals;
        bool longForm;
        const char* text;
    };
    // Shortening starts when a value has the given number of digits and is at least 1000, so 9999
    // stays whole at 5 digits and 12345 does not. Thousands are rounded without decimals, and the
    // long form writes them out as "12,000". The unit is chosen before rounding, hence "1000K" for
    // 999999. Trillions are the last unit, so 1.2e15 becomes "1,200T". Zeros at the end of the
    // decimals are dropped.
    const Row rows[] = {
        {9999, 5, 2, false, "9999"},
        {12345, 5, 2, false, "12K"},
        {12345, 5, 2, true, "12,000"},
        {12500, 5, 2, false, "13K"},
        {1234567, 5, 2, false, "1.23M"},
        {1234567, 5, 2, true, "1.23 Million"},
        {999999, 5, 2, false, "1000K"},
        {2.5e9, 5, 2, false, "2.5B"},
        {1.5e12, 5, 2, true, "1.5 Trillion"},
        {1.2e15, 5, 2, false, "1,200T"},
        {1.006e6, 5, 2, false, "1.01M"},
        {1.006e6, 5, 0, false, "1M"},
        {7, 1, 2, false, "7"}, // below 1000 there is nothing to shorten
        {0.75, 1, 2, false, "0.75"},
        {250, 2, 2, false, "250"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(StringTools::shortenNumber(row.value, row.digits, row.decimals, row.longForm), row.text)
            << row.value;
}

TEST(StringTools, Ordinals)
{
    // 11, 12 and 13 take "th" despite their last digit, and so do 111 to 113, while 21 and 121 go
    // by the last digit again. Zero and negative numbers get no ending.
    const std::pair<int, const char*> rows[]
        = {{0, "0"}, {-3, "-3"}, {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"},
            {13, "13th"}, {20, "20th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {101, "101st"},
            {111, "111th"}, {112, "112th"}, {113, "113th"}, {121, "121st"}, {122, "122nd"}};
    for (const auto& [value, text] : rows)
        EXPECT_EQ(StringTools::convertToPlace(value), text) << value;
}

TEST(StringTools, PlaceholderPassagesHaveTheirShapes)
{
    const QString lorem = StringTools::generateLoremIpsum(-1);
    EXPECT_EQ(lorem.size(), 542);
    EXPECT_EQ(lorem.count('.'), 9) << "ten sentences, the last without a full stop";
    EXPECT_FALSE(lorem.endsWith('.'));
    // The result is one character shorter than the number asked for: 27 gives 26, and 1 gives
    // nothing, as 0 does. A negative number means the whole passage, and one beyond its length
    // gives no more than that.
    EXPECT_EQ(StringTools::generateLoremIpsum(27), lorem.left(26));
    EXPECT_EQ(StringTools::generateLoremIpsum(), lorem.left(99));
    EXPECT_EQ(StringTools::generateLoremIpsum(1), "");
    EXPECT_EQ(StringTools::generateLoremIpsum(0), "");
    EXPECT_EQ(StringTools::generateLoremIpsum(10000), lorem);

    const QString bogan = StringTools::generateBoganIpsum(-5);
    EXPECT_EQ(bogan.size(), 1697);
    EXPECT_EQ(bogan.split(' ').size(), 342);
    EXPECT_EQ(bogan.count('.'), 33);
    EXPECT_TRUE(bogan.endsWith('.'));
    EXPECT_TRUE(QRegularExpression("^[A-Za-z' .]+$").match(bogan).hasMatch());
}

TEST(StringTools, MonthAndDayNames)
{
    // Months count from 0, so 8 is September, and days count from 0 at Sunday. A number outside
    // the range gives a null string.
    EXPECT_EQ(StringTools::getMonthName(0), "January");
    EXPECT_EQ(StringTools::getMonthName(8, true), "Sep");
    EXPECT_EQ(StringTools::getMonthName(11), "December");
    EXPECT_TRUE(StringTools::getMonthName(12).isNull());
    EXPECT_TRUE(StringTools::getMonthName(-1).isNull());
    EXPECT_EQ(StringTools::getDayName(0), "Sunday");
    // Short names are not all three letters long: Thursday keeps four.
    EXPECT_EQ(StringTools::getDayName(4, true), "Thur");
    EXPECT_EQ(StringTools::getDayName(6, true), "Sat");
    EXPECT_TRUE(StringTools::getDayName(7).isNull());
}

TEST(StringTools, RandomPhrasesAndNamesComeFromTheirLists)
{
    std::set<QString> praise, encouragement, first;
    // With 16 phrases drawn evenly, 3000 rounds make it practically impossible to miss one, so the
    // exact set sizes below can be expected.
    for (int i = 0; i < 3000; ++i) {
        praise.insert(StringTools::getRandomPraise());
        encouragement.insert(StringTools::getRandomEncouragement());
        // The two flags admit male and female names in that order. With both off there is nothing
        // to pick from and the result is null.
        first.insert(StringTools::getRandomFirstName(false, true));
    }
    EXPECT_EQ(praise.size(), 16u);
    EXPECT_EQ(encouragement.size(), 11u);
    EXPECT_TRUE(praise.count("Inspirational"));
    EXPECT_TRUE(encouragement.count("You're Getting There"));
    for (const auto& name : first)
        EXPECT_TRUE(PlaceholderTexts::femaleFirstNames().contains(name)) << name;
    EXPECT_TRUE(PlaceholderTexts::maleFirstNames().contains(StringTools::getRandomFirstName(true, false)));
    EXPECT_TRUE(StringTools::getRandomFirstName(false, false).isNull());
    EXPECT_TRUE(PlaceholderTexts::surnames().contains(StringTools::getRandomSurname()));

    const QStringList& male = PlaceholderTexts::maleFirstNames();
    const QStringList& female = PlaceholderTexts::femaleFirstNames();
    // A set drops repeated names, so these sizes count different ones. The male and female lists
    // must not overlap, or the membership checks above could not tell them apart.
    EXPECT_EQ(QSet<QString>(male.begin(), male.end()).size(), 80);
    EXPECT_EQ(QSet<QString>(female.begin(), female.end()).size(), 80);
    EXPECT_FALSE(
        QSet<QString>(male.begin(), male.end()).intersects(QSet<QString>(female.begin(), female.end())));
    const QStringList& surnames = PlaceholderTexts::surnames();
    EXPECT_EQ(QSet<QString>(surnames.begin(), surnames.end()).size(), 100);
}

TEST(StringTools, TimeCounterAndRemainingTime)
{
    // 65000 milliseconds are one minute and five seconds. Milliseconds appear only when there are
    // some, padded to three digits, so 7 is written ".007". Minutes do not turn into hours: 62 of
    // them stay "62:03".
    EXPECT_EQ(StringTools::convertToTimeCounter(65000), "1:05");
    EXPECT_EQ(StringTools::convertToTimeCounter(65250), "1:05.250");
    EXPECT_EQ(StringTools::convertToTimeCounter(5007), "0:05.007");
    EXPECT_EQ(StringTools::convertToTimeCounter(qint64{62 * 60 + 3} * 1000), "62:03");
    EXPECT_EQ(StringTools::convertToTimeCounter(0), "0:00");

    constexpr double s = 1000, m = 60 * s, h = 60 * m, d = 24 * h, w = 7 * d;
    // The largest unit that fits is used alone and rounded down: one millisecond short of two
    // minutes is "1 min", and 23 hours 59 minutes is "23 hours". Anything below one second,
    // negative times included, is "Now". Weeks are the largest unit.
    const std::pair<double, const char*> rows[] = {{-5, "Now"}, {0, "Now"}, {999, "Now"}, {1000, "1 sec"},
        {1999, "1 sec"}, {2000, "2 secs"}, {59999, "59 secs"}, {2 * m - 1, "1 min"}, {2 * m, "2 mins"},
        {h, "1 hour"}, {23 * h + 59 * m, "23 hours"}, {d, "1 day"}, {6 * d, "6 days"}, {w, "1 week"},
        {2 * w, "2 weeks"}, {100 * w, "100 weeks"}};
    for (const auto& [ms, text] : rows)
        EXPECT_EQ(StringTools::getTimeRemaining(ms), text) << ms;
}

TEST(StringTools, CapitalizeByWord)
{
    // A letter is raised after a space, apostrophe, hyphen or digit, which is why "3rd" becomes
    // "3Rd". The remaining letters are lowered, so "wORLD" becomes "World".
    const std::pair<const char*, const char*> rows[] = {{"hello wORLD", "Hello World"}, {"o'neil", "O'Neil"},
        {"mary-jane", "Mary-Jane"}, {"3rd place", "3Rd Place"}, {"", ""}};
    for (const auto& [in, out] : rows)
        EXPECT_EQ(StringTools::capitalizeByWord(in), out) << in;
    // Null stays null, so a caller can still tell a missing text from an empty one.
    EXPECT_TRUE(StringTools::capitalizeByWord(QString()).isNull());
}

TEST(StringTools, FormatPhoneNumber)
{
    // Numbers starting with 13 or 18 are grouped by that beginning before their length is looked
    // at: "1800123" is split, while "1234567", just as long, is not. Their separators are written
    // even when digits run out, as in "13--". Other lengths without a pattern, here 7 and 9
    // digits, come back unchanged.
    const std::pair<const char*, const char*> rows[] = {
        {"123456", "123-456"},
        {"12345678", "1234-5678"},
        {"61412345678", "+61-4-1234-5678"},
        {"1300123456", "1300-123-456"},
        {"1800123", "1800-123-"},
        {"13", "13--"},
        {"0298765432", "(02) 9876-5432"},
        {"1234567", "1234567"},
        {"029876543", "029876543"},
    };
    for (const auto& [in, out] : rows)
        EXPECT_EQ(StringTools::formatPhoneNumber(in), out) << in;
    // The second argument takes the place of the hyphen between groups.
    EXPECT_EQ(StringTools::formatPhoneNumber("12345678", " "), "1234 5678");
}
