/*
 * Checks how DateUtils turns text into local dates and times into text. The parsers take
 * fixed-width dates with or without separators and give a null date and a trace line for other
 * lengths. Durations are in milliseconds and are shown either as a short phrase or as a countdown
 * of chosen units. The last test drives the shared Clock by hand, because now() and
 * millisecondsUntil() read it.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "framework/utils/DateUtils.h"
#include "platform/base/Clock.h"
#include "platform/base/Trace.h"

using namespace platform;

namespace {
QDateTime midnight(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}
} // namespace

TEST(DateUtils, ParsersReadFixedWidthTextsAsLocalMidnight)
{
    struct Row
    {
        QDateTime (*parse)(const QString&);
        const char* text;
        QDateTime expected;
    };
    // This parser has a second, defaulted parameter, so its address does not fit the one-argument
    // pointer in Row. The lambda fills in the default.
    const auto ymd = [](const QString& t) { return DateUtils::parseFromYYYYMMDD(t); };
    // Values out of range roll over instead of failing: month 13 of 2017 is January 2018, and day
    // 0 of March is the last day of February.
    const Row rows[] = {
        {ymd, "2017-03-05", midnight(2017, 3, 5)},
        {ymd, "20170305", midnight(2017, 3, 5)},
        {ymd, "2017/03/05", midnight(2017, 3, 5)},
        {ymd, "2017-13-05", midnight(2018, 1, 5)},
        {ymd, "2017-03-00", midnight(2017, 2, 28)},
        {ymd, "2017-xx-05", midnight(2016, 12, 5)}, // no number is month 0
        {ymd, "2017- 3-05", midnight(2017, 3, 5)},
        {&DateUtils::parseFromDDMMYYYY, "05-03-2017", midnight(2017, 3, 5)},
        {&DateUtils::parseFromDDMMYYYY, "05032017", midnight(2017, 3, 5)},
        {&DateUtils::parseFromMMDDYYYY, "03.05.2017", midnight(2017, 3, 5)},
        {&DateUtils::parseFromMMDDYYYY, "03052017", midnight(2017, 3, 5)},
        {&DateUtils::parseFromYYYYDDMM, "2017-05-03", midnight(2017, 3, 5)},
        {&DateUtils::parseFromYYYYDDMM, "20170503", midnight(2017, 3, 5)},
    };
    for (const auto& row : rows) {
        const QDateTime got = row.parse(row.text);
        EXPECT_EQ(got, row.expected) << row.text << " gave " << got.toString(Qt::ISODate).toStdString();
        // Comparing two QDateTime values compares moments, so a UTC result could pass where local
        // time equals UTC. The time spec is checked on its own for that reason.
        EXPECT_EQ(got.timeSpec(), Qt::LocalTime) << row.text;
    }
    // The second argument is added to midnight in milliseconds, so a whole day moves the date on.
    EXPECT_EQ(DateUtils::parseFromYYYYMMDD("2017-03-05", DateUtils::ONE_DAY), midnight(2017, 3, 6));
    EXPECT_EQ(DateUtils::parseFromYYYYMMDD("20170305", 15 * DateUtils::ONE_HOUR),
        QDateTime(QDate(2017, 3, 5), QTime(15, 0)));
}

TEST(DateUtils, ParsersRefuseOtherLengthsWithTheirTraceLine)
{
    TraceCapture traced;
    EXPECT_TRUE(DateUtils::parseFromYYYYMMDD("2017-03-05T10:00:00").isNull());
    // last() is the line of the call just above, so each pair of checks must stay together.
    EXPECT_EQ(traced.lines().last(),
        "DateUtils.parseFromYYYYMMDD :: 2017-03-05T10:00:00 is not in the required YYYYMMDD or YYYY-MM-DD "
        "format");
    EXPECT_TRUE(DateUtils::parseFromDDMMYYYY("5/3/17").isNull());
    EXPECT_EQ(traced.lines().last(),
        "DateUtils.parseFromDDMMYYYY :: 5/3/17 is not in the required DDMMYYYY or DD-MM-YYYY format");
    EXPECT_TRUE(DateUtils::parseFromMMDDYYYY("").isNull());
    EXPECT_EQ(traced.lines().last(),
        "DateUtils.parseFromMMDDYYYY ::  is not in the required MMDDYYYY or MM-DD-YYYY format");
    EXPECT_TRUE(DateUtils::parseFromYYYYDDMM("2017").isNull());
    EXPECT_EQ(traced.lines().last(),
        "DateUtils.parseFromYYYYDDMM :: 2017 is not in the required YYYYDDMM or YYYY-DD-MM format");
}

TEST(DateUtils, TimeRemainingAddsASecondUnitForWeeksAndDays)
{
    constexpr qint64 s = DateUtils::ONE_SECOND, m = DateUtils::ONE_MINUTE, h = DateUtils::ONE_HOUR,
                     d = DateUtils::ONE_DAY, w = DateUtils::ONE_WEEK;
    // The second unit appears when the rest is more than one whole unit: 8 days exactly is "1
    // week", and one millisecond more makes it "1 week, 1 day". Hours and smaller units stand
    // alone, so 90 minutes is "1 hour". Anything under a second, or already past, is "Now".
    const std::pair<qint64, const char*> rows[] = {
        {10 * d + 5 * h, "1 week, 3 days"},
        {3 * d + 5 * h, "3 days, 5 hours"},
        {3 * d + 30 * m, "3 days"},
        {2 * w, "2 weeks"},
        {w + d + 1, "1 week, 1 day"},
        {8 * d, "1 week"},
        {d + h + 1, "1 day, 1 hour"},
        {90 * m, "1 hour"},
        {45 * s, "45 secs"},
        {999, "Now"},
        {-4 * d, "Now"},
    };
    for (const auto& [ms, text] : rows)
        EXPECT_EQ(DateUtils::getTimeRemaining(ms), text) << ms;
}

TEST(DateUtils, CountdownShowsTheChosenUnitsInFixedOrder)
{
    constexpr qint64 s = DateUtils::ONE_SECOND, m = DateUtils::ONE_MINUTE, h = DateUtils::ONE_HOUR,
                     d = DateUtils::ONE_DAY, w = DateUtils::ONE_WEEK;
    struct Row
    {
        qint64 ms;
        const char* format;
        const char* text;
    };
    const qint64 all = 2 * w + 3 * d + 5 * h + 7 * m + 9 * s;
    // Letter case and order in the format do not matter. Units that are zero are left out, the
    // first one shown has no leading zero and later ones have two digits. Without W the days keep
    // the weeks, so 15 days stays "15d". When nothing is left to show, the smallest chosen unit is
    // named, as in "< 1h".
    const Row rows[] = {
        {all, "WDHMS", "2w 03d 05h 07m 09s"},
        {all, "WDH", "2w 03d 05h"},
        {all, "hdw", "2w 03d 05h"},
        {3 * d + 5 * h, "WDH", "3d 05h"},
        {2 * w + 5 * h, "WDHMS", "2w 05h"},
        {15 * d, "DH", "15d"},
        {12 * h + 30 * s, "hms", "12h 30s"},
        {40 * m, "WDH", "< 1h"},
        {0, "WDHMS", "< 1s"},
        {0, "", "-"},
        {5 * h, "", "-"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DateUtils::getCountdown(row.ms, row.format), row.text) << row.ms << " " << row.format;
    EXPECT_EQ(DateUtils::getCountdown(0), "< 1s");
}

TEST(DateUtils, DateStringInTwelveHourForm)
{
    // Midnight and noon both show hour 12, with AM and PM. Minutes have two digits, hours no
    // leading zero.
    const std::pair<QTime, const char*> rows[] = {{QTime(15, 7), "March 5, 2017 3:07PM"},
        {QTime(0, 0), "March 5, 2017 12:00AM"}, {QTime(0, 5), "March 5, 2017 12:05AM"},
        {QTime(12, 0), "March 5, 2017 12:00PM"}, {QTime(12, 30), "March 5, 2017 12:30PM"},
        {QTime(23, 59), "March 5, 2017 11:59PM"}, {QTime(9, 41), "March 5, 2017 9:41AM"}};
    for (const auto& [time, text] : rows)
        EXPECT_EQ(DateUtils::getDateString(QDateTime(QDate(2017, 3, 5), time)), text);
}

TEST(DateUtils, NowIsTheClocksWallTime)
{
    Clock& clock = Clock::instance();
    // The clock is one shared object, so manual mode must be switched off again at the end or
    // later tests would run on stopped time.
    clock.setManual(true);
    const QDateTime start = QDateTime(QDate(2024, 6, 1), QTime(9, 0));
    clock.setWallClock(start);
    EXPECT_EQ(DateUtils::now(), start);
    EXPECT_EQ(DateUtils::getTimeRemaining(DateUtils::millisecondsUntil(start.addDays(10))), "1 week, 3 days");
    clock.advance(DateUtils::ONE_HOUR);
    // One hour has passed since start, so a moment three hours after it is two hours away. addSecs
    // counts seconds, the DateUtils constants milliseconds.
    EXPECT_EQ(DateUtils::millisecondsUntil(start.addSecs(qint64{3} * 3600)), 2 * DateUtils::ONE_HOUR);
    clock.setManual(false);
}
