/*
 * Checks how Device presents itself: the manufacturer text for a chosen system, the screen density
 * and the built-in descriptor. detectSystem() plays the reader of that text, so the first test
 * goes from a system name to the text and back to the name. Device is one shared instance, so a
 * value set in one test is still there in the next unless it is put back.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QDomDocument>

#include "platform/native/Device.h"

using namespace platform;

namespace {

// How the framework tells the system from the manufacturer text.
QString detectSystem(const QString& manufacturer)
{
    const QString m = manufacturer.toLower();
    const std::vector<std::pair<QString, QStringList>> rules{
        {"android", {"android", "linux"}},
        {"ios", {"ios", "ipad", "ipod", "iphone"}},
        {"windows", {"windows"}},
        {"macintosh", {"macintosh"}},
    };
    QStringList found;
    for (const auto& [system, markers] : rules)
        for (const auto& marker : markers)
            if (m.contains(marker) && !found.contains(system))
                found << system;
    // Exactly one system may match: a text with both "Windows" and "Linux" finds android and
    // windows and gives "ambiguous", which fails the test just as no match would.
    return found.size() == 1 ? found.first() : found.isEmpty() ? "unknown" : "ambiguous";
}

} // namespace

TEST(Device, TheManufacturerTextMakesTheFrameworkDetectTheChosenSystem)
{
    Device& device = Device::instance();
    for (const QString os : {"", "ios", "android", "windows", "macintosh"}) {
        device.setSystem(os);
        EXPECT_EQ(detectSystem(device.manufacturer()), os.isEmpty() ? "unknown" : os) << os;
    }
    device.setSystem({});
}

TEST(Device, DensityFollowsThePhoneWidthAndTheDescriptorIsBuiltIn)
{
    EXPECT_DOUBLE_EQ(Device::dpiForWidth(1242), 401);
    EXPECT_DOUBLE_EQ(Device::dpiForWidth(621), 200.5);
    Device::instance().setFullScreenSize({828, 1472});
    // 828 is two thirds of 1242, so about 267.33 is expected; the tolerance absorbs the rounding
    // of the division.
    EXPECT_NEAR(Device::instance().screenDpi(), 401.0 * 828 / 1242, 1e-9);

    QDomDocument descriptor;
    ASSERT_TRUE(descriptor.setContent(Device::instance().descriptorXml()));
    // A missing tag gives a null element and so an empty text, which the checks below report as a
    // plain failure.
    const auto text = [&](const char* tag) {
        return descriptor.documentElement().elementsByTagName(tag).item(0).toElement().text();
    };
    EXPECT_FALSE(text("id").isEmpty());
    EXPECT_EQ(text("versionLabel"), QUILLORY_VERSION);
    EXPECT_EQ(text("aspectRatio"), "portrait");
}
