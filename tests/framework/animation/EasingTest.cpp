/*
 * Checks the easing curves numerically: a table pairs a curve's name with an input and its exact
 * output, and each row is looked up by name and evaluated, while the elastic pair is also called
 * directly.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "framework/animation/BTween.h"
#include "framework/animation/Easing.h"

TEST(Easing, CurvesMeetTheirEndsAndKeyPoints)
{
    struct Row
    {
        // A reference, so the named string has to outlive the table.
        const QString& name;
        double at;
        double expected;
    };
    const Row rows[] = {
        {BTween::LINEAR, 0.3, 0.3},
        {BTween::EASE_IN, 0.5, 0.25},
        {BTween::EASE_OUT, 0.5, 0.75},
        {BTween::EASE_IN_OUT, 0.25, 0.125},
        {BTween::EASE_IN_OUT, 0.75, 0.875},
        {BTween::EASE_OUT_IN, 0.25, 0.375},
        {BTween::EASE_OUT_IN, 0.75, 0.625},
        {BTween::EASE_OUT_ELASTIC, 0, 0},
        {BTween::EASE_OUT_ELASTIC, 1, 1},
        {BTween::EASE_OUT_ELASTIC, 0.075, 1}, // sin(0) at the shift
        {BTween::EASE_IN_ELASTIC, 0, 0},
        {BTween::EASE_IN_ELASTIC, 1, 1},
        {BTween::SINGLE_ELASTIC, 0.65, 1.5},
        {BTween::SINGLE_ELASTIC, 1, 1},
        {BTween::SINGLE_ELASTIC, 0.325, 1.125},
        {BTween::LOOPS_FOREVER, 0.4, 0.4},
        {BTween::EASE_IN_OUT_RETURN_TO_ORIGIN, 0.5, 1},
        {BTween::EASE_IN_OUT_RETURN_TO_ORIGIN, 0.75, 0.5},
        {BTween::EASE_IN_OUT_RETURN_TO_ORIGIN, 1, 0},
        {BTween::EASE_OUT_IN_RETURN_TO_ORIGIN, 0.25, 0.75},
        {BTween::EASE_OUT_IN_RETURN_TO_ORIGIN, 0.75, 0.25},
    };
    for (const auto& row : rows) {
        const auto worker = Easing::find(row.name);
        // Fatal on purpose: an unknown name ends the test here, before the null worker is called
        // below.
        ASSERT_NE(worker, nullptr) << row.name;
        EXPECT_NEAR(worker(row.at), row.expected, 1e-12) << row.name << " at " << row.at;
    }
}

TEST(Easing, ElasticCurvesOvershoot)
{
    // Mirrored sample points, 0.2 and 1 - 0.2: one curve passes its end early, the other dips
    // below its start late.
    EXPECT_GT(Easing::easeOutElastic(0.2), 1.0);
    EXPECT_LT(Easing::easeInElastic(0.8), 0.0);
}
