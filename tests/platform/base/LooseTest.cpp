/*
 * Pins down the lenient JSON conversions in the loose namespace. One table runs each input through
 * truth, text, number and int32, so a row shows how the four views of a value relate; parsing of
 * raw text is checked separately.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <limits>

#include "platform/base/Loose.h"

using namespace platform;

TEST(Loose, ConvertsTheShapesThatServersSend)
{
    struct Row
    {
        QJsonValue in;
        bool truth;
        QString text;
        double number;
        int int32;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The views may disagree: "true" is true but counts as 0, while the boolean true counts as 1.
    // Text keeps the blanks of " 7 " although its number is 7. int32 cuts towards zero, so -2.5
    // gives -2, and clamps 1e12 to the largest int.
    const Row rows[] = {
        {QJsonValue(12), true, "12", 12, 12},
        {QJsonValue("12"), true, "12", 12, 12},
        {QJsonValue(" 7 "), true, " 7 ", 7, 7},
        {QJsonValue(0), false, "0", 0, 0},
        {QJsonValue("0"), false, "0", 0, 0},
        {QJsonValue("true"), true, "true", 0, 0},
        {QJsonValue("FALSE"), false, "FALSE", 0, 0},
        {QJsonValue(true), true, "true", 1, 1},
        {QJsonValue(QJsonValue::Null), false, "", 0, 0},
        {QJsonValue(QJsonValue::Undefined), false, "", 0, 0},
        {QJsonValue(""), false, "", 0, 0},
        {QJsonValue(2.5), true, "2.5", 2.5, 2},
        {QJsonValue(-2.5), true, "-2.5", -2.5, -2},
        {QJsonValue(1e12), true, "1000000000000", 1e12, std::numeric_limits<int>::max()},
        {QJsonValue(-1e12), true, "-1000000000000", -1e12, std::numeric_limits<int>::min()},
        {QJsonValue("abc"), false, "abc", 0, 0},
        {QJsonValue(QJsonObject{{"a", 1}}), false, "", 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(QString(loose::text(r.in) + " type " + QString::number(r.in.type())).toStdString());
        EXPECT_EQ(loose::truth(r.in), r.truth);
        EXPECT_EQ(loose::text(r.in), r.text);
        EXPECT_DOUBLE_EQ(loose::number(r.in), r.number);
        EXPECT_EQ(loose::int32(r.in), r.int32);
    }
    EXPECT_EQ(loose::toInt32(nan, -5), -5);
    // Texts that name a non-finite number give the fallback, as a real NaN does.
    EXPECT_EQ(loose::int32(QJsonValue("nan"), 3), 3);
    EXPECT_EQ(loose::int32(QJsonValue("inf"), 3), 3);
}

TEST(Loose, ParsesBareTextsNumbersAndRejectsGarbage)
{
    EXPECT_EQ(loose::parse("\"ok\"").toString(), "ok");
    EXPECT_EQ(loose::parse("42").toDouble(), 42);
    EXPECT_TRUE(loose::parse("null").isNull());
    EXPECT_TRUE(loose::parse("[1,2]").isArray());
    EXPECT_TRUE(loose::parse("{\"a\":1}").isObject());
    // Garbage gives Undefined, which callers can tell from a valid null.
    EXPECT_TRUE(loose::parse("1,2").isUndefined());
    EXPECT_TRUE(loose::parse("<html>").isUndefined());
}
