// The colour presets the manifest overrides, each on its own, and the named palette.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "framework/settings/ColorPreset.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

class ColorPresetTest : public ::testing::Test
{
protected:
    ColorPresetTest() { ColorPreset::reset(); }
    ~ColorPresetTest() override { ColorPreset::reset(); }

    static void import(const char* json)
    {
        ColorPreset::importFromManifest(loose::object(loose::parse(QByteArray(json))));
    }
};

TEST_F(ColorPresetTest, EachPresetTakesItsOwnKeyAndKeepsItsDefaultWithout)
{
    struct Row
    {
        const char* manifest;
        quint32 overlay;
        double alpha;
        quint32 scrollbar;
    };
    const Row rows[] = {
        {"{}", 0x000000, 0.75, 0xCCCCCC},
        {R"({"color": {"ui_overlay_background": {"color": 3368703}}})", 0x3366FF, 0.75, 0xCCCCCC},
        {R"({"color": {"ui_overlay_background": {"alpha": 0.5}}})", 0x000000, 0.5, 0xCCCCCC},
        {R"({"color": {"ui_overlay_background": {"color": "0x102030", "alpha": null}, "ui_scrollbar": "255"}})",
            0x102030, 0.75, 0x0000FF},
        {R"({"color": {"ui_overlay_background": null, "ui_scrollbar": null}})", 0x000000, 0.75, 0xCCCCCC},
        {R"({"color": {"ui_scrollbar": "grey"}})", 0x000000, 0.75, 0xCCCCCC},
    };
    for (const auto& row : rows) {
        ColorPreset::reset();
        import(row.manifest);
        EXPECT_EQ(ColorPreset::OVERLAY_COLOR, row.overlay) << row.manifest;
        EXPECT_EQ(ColorPreset::OVERLAY_ALPHA, row.alpha) << row.manifest;
        EXPECT_EQ(ColorPreset::SCROLLBAR_COLOR, row.scrollbar) << row.manifest;
    }
}

TEST_F(ColorPresetTest, PaletteNamesMatchInAnyCaseAndUnknownNamesAreBlack)
{
    EXPECT_EQ(ColorPreset::getColor("brand"), ColorPreset::BLACK) << "before any manifest";
    import(R"({"color": {"palette": {"Brand": "0xE4572E", "ink": 2566962}}})");
    EXPECT_EQ(ColorPreset::getColor("brand"), 0xE4572Eu);
    EXPECT_EQ(ColorPreset::getColor("BRAND"), 0xE4572Eu);
    EXPECT_EQ(ColorPreset::getColor("Ink"), 2566962u);
    EXPECT_EQ(ColorPreset::getColor("paper"), 0u);
}

TEST(ColorPreset, ManifestColoursAreNumbersOrTextsOfDecimalOrHexadecimalNumbers)
{
    EXPECT_EQ(ColorPreset::parseColor(QJsonValue(0xFF8800)), 0xFF8800u);
    EXPECT_EQ(ColorPreset::parseColor(QJsonValue("0xff8800")), 0xFF8800u);
    EXPECT_EQ(ColorPreset::parseColor(QJsonValue("16746496")), 0xFF8800u);
    EXPECT_EQ(ColorPreset::parseColor(QJsonValue(" 0XFF8800 ")), 0xFF8800u);
    EXPECT_FALSE(ColorPreset::parseColor(QJsonValue("orange")));
    EXPECT_FALSE(ColorPreset::parseColor(QJsonValue(-1)));
    EXPECT_FALSE(ColorPreset::parseColor(QJsonValue(true)));
    EXPECT_FALSE(ColorPreset::parseColor(QJsonValue(std::nan(""))));
}

} // namespace
