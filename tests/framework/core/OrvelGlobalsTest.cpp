// The manifest's globals: which parts exist, how their fields are read, and the default
// transitions turned from class paths into transition names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "framework/core/OrvelGlobals.h"
#include "framework/data/ScreenTransitionType.h"
#include "framework/utils/ClassLookup.h"
#include "platform/base/Loose.h"
#include "platform/base/Trace.h"

#include <cmath>

using namespace platform;
using ::testing::ElementsAre;

namespace {

QJsonObject manifest(const char* json)
{
    return loose::object(loose::parse(QByteArray(json)));
}

class OrvelGlobalsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { registerFrameworkClasses(); }
};

TEST_F(OrvelGlobalsTest, APartExistsOnlyWhenTheManifestDeclaresIt)
{
    struct Row
    {
        const char* manifest;
        bool scale, layout, transition;
    };
    const Row rows[] = {
        {"{}", false, false, false},
        {R"({"globals": null})", false, false, false},
        {R"({"globals": {"scaling": {}}})", true, false, false},
        {R"({"globals": {"scaling": {}, "layout": {}, "screen_transition": {}}})", true, true, true},
        {R"({"globals": {"scaling": false, "layout": null, "screen_transition": 0}})", false, false, false},
        {R"({"globals": {"Scaling": {}, "layouts": {}}})", false, false, false},
    };
    for (const auto& row : rows) {
        const auto globals = OrvelGlobals::build(manifest(row.manifest));
        EXPECT_EQ(globals->scale.has_value(), row.scale) << row.manifest;
        EXPECT_EQ(globals->layout.has_value(), row.layout) << row.manifest;
        EXPECT_EQ(globals->screen_transition.has_value(), row.transition) << row.manifest;
    }
}

TEST_F(OrvelGlobalsTest, FieldsTakeGivenValuesAndKeepTheirDefaultsForNullAndAbsentKeys)
{
    const auto globals = OrvelGlobals::build(manifest(R"({"globals": {
        "scaling": {"font_min": 0.5, "font_max": null, "unknown": 3},
        "layout": {"gutter_left": 48, "gutter_right": "24", "gutter_top": null},
        "screen_transition": {"transition_frames": 12.9}
    }})"));
    ASSERT_TRUE(globals->scale && globals->layout && globals->screen_transition);
    EXPECT_EQ(globals->scale->font_min, 0.5);
    EXPECT_EQ(globals->scale->font_max, 1) << "null leaves the default";
    EXPECT_EQ(globals->layout->gutter_left, 48);
    EXPECT_EQ(globals->layout->gutter_right, 24) << "a number in a text is a number";
    EXPECT_TRUE(std::isnan(globals->layout->gutter_top));
    EXPECT_TRUE(std::isnan(globals->layout->horizontal_spacing));
    EXPECT_EQ(globals->screen_transition->transition_frames, 12) << "a fraction is cut off";
    EXPECT_FALSE(globals->screen_transition->transition_forward.has_value());
}

TEST_F(OrvelGlobalsTest, TheLatestGlobalsAreTheInstance)
{
    const auto first = OrvelGlobals::build(manifest(R"({"globals": {"scaling": {"font_min": 2}}})"));
    EXPECT_EQ(OrvelGlobals::instance, first);
    const auto second = OrvelGlobals::build(manifest("{}"));
    EXPECT_EQ(OrvelGlobals::instance, second);
    EXPECT_FALSE(OrvelGlobals::instance->scale);
}

TEST_F(OrvelGlobalsTest, TransitionsAreResolvedFromClassPathsAndUnknownOnesAreLeftOutWithATrace)
{
    TraceCapture traced;
    const auto globals = OrvelGlobals::build(manifest(R"({"globals": {"screen_transition": {
        "transition_forward": ["com.norvane.data.ScreenTransitionType.LEFT",
                               "com.norvane.data.ScreenTransitionType.FADE",
                               "com.norvane.data.ScreenTransitionType.SIDEWAYS",
                               "com.norvane.data.Elsewhere.LEFT"],
        "transition_back": ["com.norvane.data.ScreenTransitionType.RIGHT_AND_BACK"]
    }}})"));
    const auto& t = *globals->screen_transition;
    EXPECT_THAT(*t.transition_forward, ElementsAre(ScreenTransitionType::LEFT, ScreenTransitionType::FADE));
    EXPECT_THAT(*t.transition_back, ElementsAre(ScreenTransitionType::RIGHT_AND_BACK));
    EXPECT_TRUE(traced.contains("SIDEWAYS"));
    EXPECT_TRUE(traced.contains("Elsewhere.LEFT"));
}

TEST_F(OrvelGlobalsTest, ARandomTransitionIsDrawnOnceWhenTheGlobalsAreBuilt)
{
    const char* json = R"({"globals": {"screen_transition": {
        "transition_forward": ["com.norvane.data.ScreenTransitionType.RANDOM"]}}})";
    QSet<QString> drawn;
    for (int i = 0; i < 200; ++i) {
        const auto globals = OrvelGlobals::build(manifest(json));
        ASSERT_EQ(globals->screen_transition->transition_forward->size(), 1);
        const QString pick = globals->screen_transition->transition_forward->first();
        ASSERT_TRUE(ScreenTransitionType::all().contains(pick)) << pick;
        drawn.insert(pick);
    }
    EXPECT_GT(drawn.size(), 1) << "each build draws anew; the stored value is a plain name";
}

TEST(ScreenTransitionType, RandomYieldsEveryTransitionAndNothingElse)
{
    QSet<QString> seen;
    for (int i = 0; i < 10000; ++i)
        seen.insert(ScreenTransitionType::RANDOM());
    const auto all = ScreenTransitionType::all();
    EXPECT_EQ(seen, QSet<QString>(all.begin(), all.end()));
    EXPECT_TRUE(seen.contains(ScreenTransitionType::NONE));
}

} // namespace
