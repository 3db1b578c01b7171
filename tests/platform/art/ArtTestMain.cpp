// The art tests need a GUI application for fonts and text layout, made before any test
// and gone only after the last art object has been freed.
#include "platform/art/EmbeddedArt.h"
#include "platform/base/Object.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::registerEmbeddedFonts();
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    platform::flushDeferredDeletes();
    return result;
}
