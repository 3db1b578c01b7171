/*
 * Checks the colour matrices of AdjustColors::HSB and the tints of AdjustColors::getColor by
 * applying them to sample colours. HSB takes hue, saturation, brightness and contrast, and leaving
 * them out gives the identity matrix. Tints blend towards a colour by a strength from 0 to 1. Both
 * keep the alpha of the colour they are applied to.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "framework/utils/AdjustColors.h"

namespace {
const QColor kColours[]
    = {QColor(200, 40, 90), QColor(0, 128, 255), QColor(255, 255, 255, 128), QColor(10, 10, 10)};
}

TEST(AdjustColors, NoAdjustmentLeavesColoursAlone)
{
    const ColorMatrix m = AdjustColors::HSB();
    EXPECT_EQ(m, AdjustColors::identity());
    for (const QColor& c : kColours)
        EXPECT_EQ(AdjustColors::applyMatrix(m, c), c);
}

TEST(AdjustColors, AdjustmentsMoveColoursTheWayTheySay)
{
    for (const QColor& c : kColours) {
        const QColor grey = AdjustColors::applyMatrix(AdjustColors::HSB(0, -100), c);
        EXPECT_EQ(grey.red(), grey.green()) << c.name();
        EXPECT_EQ(grey.green(), grey.blue()) << c.name();
        EXPECT_EQ(grey.alpha(), c.alpha()) << "alpha is never touched";

        const QColor lighter = AdjustColors::applyMatrix(AdjustColors::HSB(0, -100, 30), c);
        // Brightness 30 adds 30% of 255, about 76, capped at 255. Starting from grey keeps the
        // channels equal.
        EXPECT_GE(lighter.red(), std::min(255, grey.red() + 76)) << c.name();

        const QColor flat = AdjustColors::applyMatrix(AdjustColors::HSB(0, 0, 0, -100), c);
        // Contrast -100 flattens every sample to the middle value, 128.
        EXPECT_EQ(flat.red(), 128);
        EXPECT_EQ(flat.blue(), 128);
    }
    // A full turn of the hue wheel is no change; a half turn moves red towards cyan.
    const QColor red(220, 30, 30);
    const QColor turned = AdjustColors::applyMatrix(AdjustColors::HSB(180), red);
    EXPECT_LT(turned.red(), turned.green());
    EXPECT_LT(turned.red(), turned.blue());
    const QColor back = AdjustColors::applyMatrix(AdjustColors::HSB(-180), red);
    EXPECT_EQ(back, turned) << "-180 and 180 are the same turn";
}

TEST(AdjustColors, TintPaintsTowardsTheColourByStrength)
{
    const QColor art(100, 200, 50, 77);
    EXPECT_EQ(AdjustColors::getColor(0xFF0000, 0).apply(art), art);
    EXPECT_EQ(AdjustColors::getColor(0x336699, 1).apply(art), QColor(0x33, 0x66, 0x99, 77));
    // Half strength halves each channel and adds 127.5: 100 gives 177.5, rounded to 178.
    EXPECT_EQ(AdjustColors::getColor(0xFFFFFF, 0.5).apply(art), QColor(178, 228, 153, 77));
    const ColorTransform t = AdjustColors::getColor(0x00FF00, 0.25);
    // The art keeps 1 - 0.25 of itself and the tint adds 255 * 0.25 = 63.75.
    EXPECT_DOUBLE_EQ(t.greenMultiplier, 0.75);
    EXPECT_DOUBLE_EQ(t.greenOffset, 63.75);
    EXPECT_EQ(t.alphaMultiplier, 1);
}
