// What the device bridges share: the admission of an extension, the alerts they explain a
// refusal with, and which system's ways they take.
#pragma once

#include <QList>
#include <QString>
#include <utility>

#include "platform/base/Callback.h"
#include "platform/device/DialogsExtension.h"

namespace BridgeSupport {

// The bridges' admission (BaseBridge::init) for an extension that names itself.
bool admit(const QString& tracePrefix, const platform::Ref<platform::DeviceExtension>& extension);

using AlertOptions = QList<std::pair<QString, platform::ActionStyle>>;

// Shows an alert through the dialog bridge; closed receives the option chosen, counted from
// 0, or -1. Without the bridge there is nothing to show the member: closed receives -1 at
// once, so the operation that asked still ends.
void alert(const QString& title, const QString& message, const AlertOptions& options,
    platform::Callback<void(int choice)> closed);

// Where a bridge tells Android apart, every other system takes the iOS way.
bool isAndroid();

} // namespace BridgeSupport
