// A fixture for the dialog, share, Facebook, rater and analytics bridge tests: the scripted
// extensions, an application descriptor that packages all ten of them, a stand-in application
// object whose system the test picks, and the clock and display frames under the test's hand.
// Every bridge starts absent.
#pragma once

#include <gtest/gtest.h>

#include "../FrameworkTestSupport.h"
#include "support/FakeApplication.h"
#include "support/QtPrinters.h"

#include "framework/extension/DialogBridge.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/device/ScriptedExtensions.h"

inline QString descriptorDeclaring(const QStringList& ids)
{
    QString extensions;
    for (const QString& id : ids)
        extensions += QStringLiteral("<extensionID>%1</extensionID>").arg(id);
    return QStringLiteral("<application><id>app.quillory</id><versionNumber>2.3.0</versionNumber>"
                          "<extensions>%1</extensions></application>")
        .arg(extensions);
}

inline const QStringList kAllExtensions{platform::ExtensionId::Dialogs, platform::ExtensionId::Share,
    platform::ExtensionId::Facebook, platform::ExtensionId::Camera, platform::ExtensionId::CameraRoll,
    platform::ExtensionId::MediaPlayer, platform::ExtensionId::Scanner, platform::ExtensionId::Rater,
    platform::ExtensionId::Analytics, platform::ExtensionId::Push};

class BridgeTest : public ::testing::Test, public platform::Object
{
protected:
    void SetUp() override
    {
        framework_test::ensureApplication();
        descriptor = descriptorDeclaring(kAllExtensions);
        NativeApplicationUtils::setDescriptorProvider(guarded(this, [this] { return descriptor; }));
        DialogBridge::reset();
    }
    void TearDown() override
    {
        DialogBridge::reset();
        NativeApplicationUtils::setDescriptorProvider(nullptr);
        platform::DeviceExtensions::instance().useDesktop();
    }

    void onSystem(const QString& os) { app->system = os; }

    framework_test::ManualClock clock;
    std::shared_ptr<FakeApplication> app = FakeApplication::install();
    platform::ScriptedExtensions& device = platform::DeviceExtensions::instance().useScripted();
    QString descriptor;
};
