/*
 * Gives a test its own storage root and server state folder, and undoes the process-wide state
 * afterwards. SetUp clears scene, secrets and debug settings before it starts the server. TearDown
 * stops the server before anything else and flushes the deferred deletes after the resets, so that
 * objects those resets let go of are freed as well.
 */
#include "JourneyFixture.h"

#include "framework/DeviceBridges.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Object.h"
#include "platform/base/Trace.h"
#include "platform/device/DeviceExtensions.h"
#include "platform/storage/SecretStore.h"
#include "platform/storage/Storage.h"
#include "support/TestScene.h"

namespace journey_devices {

void resetAll()
{
    framework_test::resetBridges();
    platform::DeviceExtensions::instance().useDesktop();
}

} // namespace journey_devices

namespace journey {

void JourneyFixture::SetUp()
{
    testing_support::scene().reset();
    platform::setTraceQuiet(qEnvironmentVariableIsEmpty("JOURNEY_TRACE"));
    platform::Storage::setAppRoot(dir.filePath(QStringLiteral("storage")));
    platform::SecretStore::resetApp();
    DebugUtils::reset();
    quillory::demo::DemoServerOptions options;
    options.stateDir = dir.filePath(QStringLiteral("state")).toStdString();
    // The callback writes to a member that is destroyed before the server is, so the server has to
    // be stopped in TearDown.
    options.console = [this](const std::string& line) { console.push_back(line); };
    ASSERT_TRUE(server.start(options));
}

void JourneyFixture::TearDown()
{
    server.stop();
    journey_devices::resetAll();
    testing_support::scene().reset();
    platform::SecretStore::resetApp();
    DebugUtils::reset();
    platform::flushDeferredDeletes();
    platform::setTraceQuiet(false);
}

} // namespace journey
