#include "framework/extension/BridgeSupport.h"

#include <exception>

#include "framework/core/IOrvelApplication.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/base/Trace.h"
#include "platform/device/DeviceExtensions.h"

using namespace platform;

namespace BridgeSupport {

bool admit(const QString& tracePrefix, const Ref<DeviceExtension>& extension)
{
    if (!extension)
        return false;
    try {
        const QString id = extension->id();
        if (!NativeApplicationUtils::getNativeExtensions().contains(id)) {
            trace(tracePrefix + QStringLiteral("The extension ") + id
                + QStringLiteral(" is not packaged with the app"));
            return false;
        }
        const bool supported = extension->isSupported();
        trace(tracePrefix + QStringLiteral("Extension version ") + extension->version());
        trace(tracePrefix + QStringLiteral("Extension supported: ")
            + (supported ? QStringLiteral("true") : QStringLiteral("false")));
        return supported;
    } catch (const std::exception& error) {
        trace(tracePrefix + QStringLiteral("The extension could not be asked: ")
            + QString::fromUtf8(error.what()));
        return false;
    }
}

void alert(
    const QString& title, const QString& message, const AlertOptions& options, Callback<void(int)> closed)
{
    const auto& dialogs = DeviceExtensions::instance().dialogs();
    if (!dialogs || !NativeApplicationUtils::getNativeExtensions().contains(dialogs->id())
        || !dialogs->isSupported()) {
        DebugUtils::log(QStringLiteral("No dialogs to show the alert"), title);
        closed(-1);
        return;
    }
    AlertSpec spec;
    spec.title = title;
    spec.message = message;
    for (const auto& [label, style] : options)
        spec.options << AlertSpec::Option{label, style};
    dialogs->alert(spec, std::move(closed));
}

bool isAndroid()
{
    const auto app = IOrvelApplication::current();
    return app && app->os() == DeviceOperatingSystem::ANDROID;
}

} // namespace BridgeSupport
