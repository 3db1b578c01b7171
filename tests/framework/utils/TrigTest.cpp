/*
 * Pins down the numeric and list helpers of Trig by worked examples: bearings, rounding, clamping,
 * number text, random picks and list clean-up. Several tests walk a table of rows and put the
 * failing input into the message where the expected value alone would not show it. Each test holds
 * its own data, so none needs another to run first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "framework/utils/Trig.h"

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

TEST(Trig, BearingsAreCompassDegreesOnScreenAxes)
{
    struct Row
    {
        QPointF target;
        double degrees;
    };
    // Screen y grows downwards, so (0, -10) lies straight up and reads 0. Left reads -90 and not
    // 270, and a target on the centre itself reads 0.
    const Row rows[] = {{{0, -10}, 0}, {{10, 0}, 90}, {{0, 10}, 180}, {{-10, 0}, -90}, {{10, -10}, 45},
        {{-10, 10}, -135}, {{0, 0}, 0}};
    // Target and centre are both shifted by (5, 5), so only the offset between them may count:
    // {10, -10} becomes (15, -5) seen from (5, 5) and still reads 45.
    for (const auto& row : rows)
        EXPECT_NEAR(Trig::findAngle(row.target + QPointF(5, 5), {5, 5}), row.degrees, 1e-9)
            << row.target.x() << "," << row.target.y();

    QPointF written;
    const QPointF p = Trig::findPoint(90, 10, &written);
    EXPECT_NEAR(p.x(), 10, 1e-9);
    EXPECT_NEAR(p.y(), 0, 1e-9);
    EXPECT_EQ(written, p);
    EXPECT_NEAR(Trig::findPoint(0, 10).y(), -10, 1e-9);
    // The way back: the point 3 units out at -120, measured from the origin, must give -120 again,
    // sign included.
    EXPECT_NEAR(Trig::findAngle(Trig::findPoint(-120, 3), {}), -120, 1e-9);
    EXPECT_EQ(Trig::findDistance({1, 1}, {4, 5}), 5);
}

TEST(Trig, RoundingTakesHalvesUpwards)
{
    struct Row
    {
        double num;
        unsigned decimals;
        double expected;
    };
    // Halves go towards positive infinity, not away from zero: -2.5 gives -2, while -2.51 is past
    // the half and gives -3.
    const Row rows[]
        = {{2.5, 0, 3}, {-2.5, 0, -2}, {-2.51, 0, -3}, {1.25, 1, 1.3}, {-1.25, 1, -1.2}, {3.14159, 2, 3.14}};
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(Trig::roundTo(row.num, row.decimals), row.expected)
            << row.num << " to " << row.decimals;
    EXPECT_EQ(Trig::roundToInt(-0.5), 0);
    // A plain cast of either value to int would be undefined, so NaN has to become 0 and a huge
    // number the largest int.
    EXPECT_EQ(Trig::roundToInt(std::nan("")), 0);
    EXPECT_EQ(Trig::roundToInt(1e300), std::numeric_limits<int>::max());
}

TEST(Trig, ClampingEvenNumbersAndSquares)
{
    EXPECT_EQ(Trig::lim(5, 10, 3), 3) << "min above max gives max";
    EXPECT_EQ(Trig::lim(-5, 0, 99), 0);
    EXPECT_EQ(Trig::lim(50, 0, 99), 50);
    for (const int n : {-4, -2, 0, 2, 100})
        EXPECT_TRUE(Trig::isEven(n)) << n;
    // The remainder of -3 by 2 is -1 in C++, so a check for a remainder of 1 would miss negative
    // odd numbers.
    for (const int n : {-3, -1, 1, 7})
        EXPECT_FALSE(Trig::isEven(n)) << n;
    EXPECT_EQ(Trig::sqr(-3), 9);
    EXPECT_DOUBLE_EQ(Trig::toDegrees(Trig::toRadians(33)), 33);
}

TEST(Trig, NumbersWithThousandsSeparatorsAndMoney)
{
    struct Row
    {
        double value;
        bool monetary;
        const char* text;
    };
    // Money shows no decimals or exactly two: 1024 gives "$1,024" and -1024.5 gives "-$1,024.50",
    // the minus before the currency sign.
    const Row rows[] = {
        {1048576, false, "1,048,576"},
        {65536.25, false, "65,536.25"},
        {999, false, "999"},
        {1000, false, "1,000"},
        {1000000, false, "1,000,000"},
        {-0.5, false, "-0.5"},
        {-1024.5, true, "-$1,024.50"},
        {1024, true, "$1,024"},
        {0.05, true, "$0.05"},
        {12.345, true, "$12.35"},
        {123456789012, false, "123,456,789,012"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Trig::formatNumber(row.value, row.monetary), row.text) << row.value;
}

TEST(Trig, NumberTextIsTheShortestThatReadsBack)
{
    struct Row
    {
        double value;
        const char* text;
    };
    // Small numbers change to an exponent below 0.000001, large ones at 1e21; 123e18 is still
    // written out in full.
    const Row rows[] = {{12, "12"}, {0.1, "0.1"}, {1.5, "1.5"}, {-0.000001, "-0.000001"}, {1e-7, "1e-7"},
        {1e21, "1e+21"}, {123e18, "123000000000000000000"}, {0.1 + 0.2, "0.30000000000000004"}, {0, "0"},
        {1.2345e-10, "1.2345e-10"}};
    for (const auto& row : rows)
        EXPECT_EQ(Trig::numberText(row.value), row.text);
}

TEST(Trig, RandomPicksStayInRange)
{
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Trig::randBetween(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 6);
        seen.insert(v);
        const int coin = Trig::flipCoin();
        ASSERT_TRUE(coin == 0 || coin == 1);
    }
    // Both ends belong to the range, so 3, 4, 5 and 6 must all have turned up.
    EXPECT_EQ(seen.size(), 4u);
}

TEST(Trig, ListHelpers)
{
    QList<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    const QList<int> original = items;
    const QList<int> shuffled = Trig::shuffle(items);
    EXPECT_THAT(shuffled, UnorderedElementsAreArray(original));
    EXPECT_EQ(items, shuffled) << "the list itself ends in the same order";

    QList<int> copy = Trig::copyArray(original);
    copy.append(9);
    EXPECT_EQ(original.size(), 8);

    QList<int> numbers{1, 2, 1, 3, 2};
    Trig::removeDuplicatesFromArray(numbers);
    // The first of equal items stays in its place: 1, 2, 1, 3, 2 leaves 1, 2, 3.
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3));
    QList<QJsonValue> loose{1, "1", 1, QJsonValue(), "1", QJsonValue()};
    Trig::removeDuplicatesFromArray(loose);
    EXPECT_EQ(loose, (QList<QJsonValue>{1, "1", QJsonValue()})) << "a number and its text are not the same";
}
