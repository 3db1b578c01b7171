// Scaling from the design size to the device: axes, screen DPI, font scale, millimetres, and
// fitting a text field to its font scale.
#include <gtest/gtest.h>

#include "support/FakeApplication.h"
#include "support/QtPrinters.h"

#include "framework/core/OrvelGlobals.h"
#include "framework/display/GetScaledAxis.h"
#include "platform/art/TextField.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

class ScaleGlobalsTest : public ::testing::Test
{
protected:
    ScaleGlobalsTest() { app->viewport_size = {750, 1334}; }
    // Runs before the members go, so objects whose deletion was put off are deleted while the fake
    // application still exists.
    ~ScaleGlobalsTest() override { flushDeferredDeletes(); }

    std::shared_ptr<FakeApplication> app = FakeApplication::install();
    ScaleGlobals scale;
};

TEST_F(ScaleGlobalsTest, AxesPickTheirFactor)
{
    // The two factors lie close together, 750 / 1242 = 0.60386 and 1334 / 2208 = 0.60417, so 100
    // becomes 60.386 or 60.417 and a wrong axis shows only in a near-exact comparison.
    const double width = 100 * 750.0 / 1242, height = 100 * 1334.0 / 2208;
    struct Row
    {
        const char* orientation;
        QString axis;
        double expected;
    };
    // In portrait an unknown axis name falls to the height factor without an error. A null axis
    // follows the orientation: height for landscape, width for the other values here, the empty
    // and the unknown one included.
    const Row rows[] = {
        {"portrait", GetScaledAxis::MIN, width},
        {"portrait", GetScaledAxis::MAX, height},
        {"portrait", GetScaledAxis::WIDTH, width},
        {"portrait", GetScaledAxis::AUTO, width},
        {"portrait", GetScaledAxis::HEIGHT, height},
        {"portrait", QStringLiteral("diagonal"), height},
        {"portrait", QString(), width},
        {"landscape", QString(), height},
        {"", QString(), width},
        {"square", QString(), width},
    };
    for (const auto& row : rows) {
        app->aspect = QString::fromLatin1(row.orientation);
        EXPECT_DOUBLE_EQ(scale.getScaled(100, row.axis), row.expected) << row.orientation << " " << row.axis;
    }
    EXPECT_NEAR(scale.getScaled(100, GetScaledAxis::MIN), 60.386, 0.001);
}

TEST_F(ScaleGlobalsTest, ScreenDpiComesFromThePlatformOrTheTableOfKnownScreens)
{
    struct Row
    {
        QSize design;
        QSizeF viewport;
        bool debug;
        bool base;
        double expected;
    };
    // With base true the design size is looked up and the device is ignored. Otherwise the device
    // answers, unless debug is on and the viewport's shorter side is a known width: 750 gives 326,
    // while 828 falls through to the platform's 96.
    const Row rows[] = {
        {{1242, 2208}, {750, 1334}, false, true, 401}, // the design screen
        {{1000, 1800}, {750, 1334}, false, true, 132}, // a design size in no row
        {{1242, 2208}, {750, 1334}, false, false, 96}, // a device reports its own
        {{1242, 2208}, {750, 1334}, true, false, 326}, // a desktop window of a known phone width
        {{1242, 2208}, {1334, 750}, true, false, 326}, // the shorter side, in landscape too
        {{1242, 2208}, {828, 1792}, true, false, 96}, // no row: what the platform says
    };
    app->screen_dpi = 96;
    for (const auto& row : rows) {
        app->base_width = row.design.width();
        app->base_height = row.design.height();
        app->viewport_size = row.viewport;
        app->debug = row.debug;
        EXPECT_EQ(scale.getScreenDPI(row.base), row.expected)
            << row.viewport.width() << "x" << row.viewport.height() << " debug " << row.debug << " base "
            << row.base;
    }
}

TEST_F(ScaleGlobalsTest, FontScaleKeepsTextAtItsPhysicalSizeWithinTheManifestsBounds)
{
    app->screen_dpi = 326;
    EXPECT_EQ(scale.font_scale(), 1) << "the default bounds";

    scale.font_min = 0.5;
    scale.font_max = 2;
    // 326 / 0.60386 = 539.86, and divided by the design DPI of 401 that is 1.3463, inside the
    // bounds of 0.5 and 2.
    EXPECT_NEAR(scale.font_scale(), 326 / (750.0 / 1242) / 401, 1e-9);
    EXPECT_NEAR(scale.font_scale(), 1.3463, 1e-4);

    scale.font_max = 1.2;
    EXPECT_EQ(scale.font_scale(), 1.2);
    // The lower bound has the last word: 1.3463 is cut to 1.2 and then raised to 3.
    scale.font_min = 3;
    EXPECT_EQ(scale.font_scale(), 3) << "a lower bound above the upper one wins";
}

TEST_F(ScaleGlobalsTest, MillimetresAndPixelsConvertAtTheScreensDpi)
{
    app->screen_dpi = 326;
    EXPECT_EQ(scale.getMetricPixels(25.4, true), 401);
    EXPECT_DOUBLE_EQ(scale.getPixelsMetric(401, true), 25.4);
    EXPECT_DOUBLE_EQ(scale.getPixelsMetric(401.9, true), 25.4) << "pixels are whole";
    EXPECT_EQ(scale.getMetricPixels(10), 128) << "floor(10 / 25.4 * 326)";
    // The length is multiplied by 326 / 401 = 0.81297 and cut to three decimals; rounding would
    // give 0.813 and 81.297.
    EXPECT_DOUBLE_EQ(scale.getMetricScaled(1), 0.812);
    EXPECT_DOUBLE_EQ(scale.getMetricScaled(100), 81.296);
}

TEST_F(ScaleGlobalsTest, WithoutAnApplicationNothingIsScaled)
{
    // Dropping the fixture's pointer takes the application away; sizes then keep a factor of 1 and
    // the DPI falls back to the design screen's 401.
    app.reset();
    EXPECT_EQ(scale.getScaled(100, GetScaledAxis::MIN), 100);
    EXPECT_EQ(scale.getScreenDPI(), 401);
    EXPECT_EQ(scale.font_scale(), 1);
}

TEST_F(ScaleGlobalsTest, FontFittingWrapsAtTheNarrowerWidthAndScalesTheFieldBackUp)
{
    // The gutters take 42 from the design width of 1242, which leaves the 1200 used below.
    const auto globals = OrvelGlobals::build(loose::object(
        loose::parse(R"({"globals": {"scaling": {}, "layout": {"gutter_left": 21, "gutter_right": 21}}})")));
    TextFormat format;
    format.leading = 6;
    auto field = TextField::create(1600, 100, format);
    field->setText(
        QStringLiteral("Share your moment with the team and collect points before the weekend ends"));
    const int linesBefore = field->numLines();

    // The field is wrapped at half the content width and then drawn at twice its size, so it
    // covers about the same width with larger letters and more lines.
    globals->scale->applyFontScale(*field, 2);

    EXPECT_LE(field->boxWidth(), 1200 / 2 + 10) << "the content width, divided by the scale";
    EXPECT_DOUBLE_EQ(field->boxWidth(), field->textWidth() + 10);
    EXPECT_DOUBLE_EQ(field->boxHeight(), field->textHeight() + 10 + 6 * 2);
    EXPECT_GT(field->numLines(), linesBefore);
    EXPECT_EQ(field->scaleX(), 2);
    EXPECT_EQ(field->scaleY(), 2);
}

TEST_F(ScaleGlobalsTest, FontFittingWithABrokenScaleLeavesTheFieldAlone)
{
    auto field = TextField::create(500, 100);
    field->setText(QStringLiteral("Points"));
    ScaleGlobals broken;
    // Both bounds at 0 force a font scale of 0, by which no width can be divided, so the field
    // keeps its box and its scale.
    broken.font_min = broken.font_max = 0;
    broken.applyFontScale(*field);
    EXPECT_EQ(field->boxWidth(), 500);
    EXPECT_EQ(field->scaleX(), 1);
}

} // namespace
