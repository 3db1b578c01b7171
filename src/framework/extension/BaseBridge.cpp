/*
 * Admits a native extension in three steps, each needed by the next: the descriptor names it, a
 * back end exists, and the extension itself reports support.
 */
#include "framework/extension/BaseBridge.h"

#include <exception>

#include "framework/core/IOrvelApplication.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/base/Trace.h"

using namespace platform;

namespace {
const QString kPrefix = QStringLiteral("com.norvane.extension.BaseBridge :: ");
}

bool BaseBridge::init(const QString& extensionId, const Ref<DeviceExtension>& extension)
{
    if (!NativeApplicationUtils::getNativeExtensions().contains(extensionId)) {
        trace(kPrefix + extensionId + QStringLiteral(" is not packaged with the app"));
        return false;
    }
    if (!extension) {
        trace(kPrefix + extensionId + QStringLiteral(" has no back end on this device"));
        return false;
    }
    // version() is read inside the block too, so an extension that reports support but throws when
    // asked for its version is refused as well.
    try {
        const bool supported = extension->isSupported();
        trace(kPrefix + extensionId + QStringLiteral(" version ") + extension->version()
            + QStringLiteral(" supported: ")
            + (supported ? QStringLiteral("true") : QStringLiteral("false")));
        return supported;
    } catch (const std::exception& error) {
        trace(
            kPrefix + extensionId + QStringLiteral(" failed to answer: ") + QString::fromUtf8(error.what()));
        return false;
    }
}

bool BaseBridge::onAndroid()
{
    const auto app = IOrvelApplication::current();
    // Without a current application the answer is false, which sends the caller the iOS way.
    return app && app->os() == DeviceOperatingSystem::ANDROID;
}
