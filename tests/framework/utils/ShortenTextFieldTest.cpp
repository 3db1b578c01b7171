// Shortening text fields: to a number of lines when they wrap, to a width when they sit on
// one line and size themselves.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "framework/utils/StringTools.h"
#include "platform/art/TextField.h"
#include "platform/base/Trace.h"

using namespace platform;

namespace {

const QString kLong
    = QStringLiteral("Share your first moment with the team and collect points before the weekend");

class ShortenTextFieldTest : public ::testing::Test
{
protected:
    // Runs once the test body has returned, when the test's own references to its fields are
    // already gone.
    ~ShortenTextFieldTest() override { flushDeferredDeletes(); }

    // Makes a field whose width follows its text. The tests use it both as the field to shorten
    // and as a ruler for measuring other texts.
    static Ref<TextField> oneLine(const QString& text)
    {
        auto f = TextField::create(100, 60);
        f->setWordWrap(false);
        f->setAutoSize(AutoSize::Left);
        f->setText(text);
        return f;
    }
};

TEST_F(ShortenTextFieldTest, AWrappingFieldIsCutBeforeTheFirstLineTooMany)
{
    auto f = TextField::create(320, 400);
    f->setText(kLong);
    ASSERT_GT(f->numLines(), 3);
    // Lines count from 0, so 2 is the third. The offset must be read now, because shortening
    // changes the text.
    const int thirdLine = f->lineOffset(2);

    StringTools::shortenTextField(*f, 2);

    // Four characters before the third line are dropped and three dots added: if that line began
    // at 60, 56 characters would stay and the result would have 59.
    EXPECT_EQ(f->text(), kLong.left(thirdLine - 4) + "...");
    EXPECT_LE(f->numLines(), 2);

    auto fits = TextField::create(320, 400);
    fits->setText(QStringLiteral("Two words"));
    StringTools::shortenTextField(*fits, 1);
    EXPECT_EQ(fits->text(), "Two words");
}

TEST_F(ShortenTextFieldTest, AOneLineFieldKeepsTheLongestBeginningThatFitsWithItsEllipsis)
{
    auto f = oneLine(kLong);
    constexpr double maximum = 400;
    ASSERT_GT(f->width(), maximum);

    StringTools::shortenTextField(*f, maximum);

    const QString shown = f->text();
    ASSERT_TRUE(shown.endsWith("..."));
    const QString kept = shown.chopped(3);
    EXPECT_TRUE(kLong.startsWith(kept));
    EXPECT_LT(kept.size(), kLong.size());
    // Ten units of the maximum are kept for padding, so with 400 the text and its dots must fit
    // into 390. The next check adds one character and expects it to go over, which proves the cut
    // is the longest possible.
    EXPECT_LE(oneLine(shown)->width(), maximum - 10);
    EXPECT_GT(oneLine(kLong.left(kept.size() + 1) + "...")->width(), maximum - 10)
        << "one more would not fit";
    EXPECT_EQ(f->autoSize(), AutoSize::None);
    EXPECT_DOUBLE_EQ(f->boxWidth(), oneLine(shown)->width() + 10);
}

TEST_F(ShortenTextFieldTest, AOneLineFieldThatFitsKeepsItsTextAndWidensByItsPaddingAtItsScale)
{
    auto f = oneLine(QStringLiteral("Points"));
    f->setScale(2);
    const double natural = f->width();
    StringTools::shortenTextField(*f, natural + 20);
    EXPECT_EQ(f->text(), "Points");
    // The maximum and width are measured after scaling, boxWidth before it. A natural width of 80
    // at scale 2 would give (80 + 10) / 2 = 45.
    EXPECT_DOUBLE_EQ(f->boxWidth(), (natural + 10) / 2);
}

TEST_F(ShortenTextFieldTest, AOneLineFieldOfFixedSizeIsLeftAloneWithATrace)
{
    auto f = TextField::create(100, 60);
    f->setWordWrap(false);
    f->setText(kLong);
    TraceCapture traced;
    setTraceQuiet(true);
    StringTools::shortenTextField(*f, 50);
    setTraceQuiet(false);
    EXPECT_EQ(f->text(), kLong);
    ASSERT_EQ(traced.lines().size(), 1);
    EXPECT_TRUE(traced.lines().first().startsWith("Tesslow - StringTools.shortenTextField :: Error - "));
}

TEST_F(ShortenTextFieldTest, ShorteningEndsWhenNothingFits)
{
    auto f = oneLine(kLong);
    // Five is less than the padding alone, so no text can fit. The search must still stop, with at
    // most one character besides the dots.
    StringTools::shortenTextField(*f, 5);
    EXPECT_LE(f->text().size(), 4) << f->text();
}

} // namespace
