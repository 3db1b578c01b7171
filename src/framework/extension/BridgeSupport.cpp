/*
 * Thin helpers that pass admission and the platform test on to BaseBridge, and alerts on to
 * DialogBridge.
 */
#include "framework/extension/BridgeSupport.h"

#include "framework/extension/BaseBridge.h"
#include "framework/extension/DialogBridge.h"
#include "framework/utils/DebugUtils.h"

using namespace platform;

namespace BridgeSupport {

bool admit(const QString& /*tracePrefix*/, const Ref<DeviceExtension>& extension)
{
    // The null test comes first because the id is read from the extension itself; a null extension
    // is refused without a trace line.
    return extension && BaseBridge::init(extension->id(), extension);
}

void alert(
    const QString& title, const QString& message, const AlertOptions& options, Callback<void(int)> closed)
{
    if (!DialogBridge::initialized()) {
        DebugUtils::log(QStringLiteral("No dialogs to show the alert"), title);
        closed(-1);
        return;
    }
    DialogAlertConfig config;
    config.title = title;
    config.message = message;
    // Added in list order, the order in which the choice is counted.
    for (const auto& [label, style] : options)
        config.addOption(label, static_cast<int>(style));
    DialogBridge::instance()->addAlert(config, std::move(closed));
}

bool isAndroid()
{
    return BaseBridge::onAndroid();
}

} // namespace BridgeSupport
