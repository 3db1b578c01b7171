// What the art tests share: a GUI application for fonts and text layout, the fixture
// symbols, pixel counting and saving pictures to look at.
#pragma once

#include "platform/art/ArtLibrary.h"
#include "platform/art/EmbeddedArt.h"
#include "platform/base/Bitmap.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QGuiApplication>
#include <functional>
#include <gtest/gtest.h>

namespace art_test {

// The program's main makes the application; a test run without it is a set-up fault.
inline void ensureGuiApp()
{
    ASSERT_NE(QGuiApplication::instance(), nullptr);
    ASSERT_TRUE(platform::registerEmbeddedFonts());
}

inline platform::Ref<platform::ArtLibrary> fixtureLibrary()
{
    auto library = platform::ArtLibrary::create();
    library->addFolder(QStringLiteral(QUILLORY_ART_FIXTURES));
    return library;
}

inline int countPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& match)
{
    int n = 0;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (match(image.pixelColor(x, y)))
                ++n;
    return n;
}

inline bool near(QColor c, QColor want, int tolerance = 12)
{
    return c.alpha() > 200 && std::abs(c.red() - want.red()) <= tolerance
        && std::abs(c.green() - want.green()) <= tolerance && std::abs(c.blue() - want.blue()) <= tolerance;
}

// Pictures go where the test run keeps its artifacts, to be looked at by a person.
inline void saveArtifact(const QString& name, const QImage& image)
{
    QString dir = qEnvironmentVariable("QUILLORY_TEST_ARTIFACTS");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    image.save(dir + QStringLiteral("/art-") + name + QStringLiteral(".png"));
}

class ArtTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureGuiApp(); }
    // Runs after the fixtures' members are gone: their art is freed while Qt still stands.
    ~ArtTest() override { platform::flushDeferredDeletes(); }
};

} // namespace art_test
