/*
 * Keeps one process-wide analytics state and sends screen views, events and the user id through
 * it. init() replaces that state first and stores the extension last, so the stored extension
 * doubles as the on/off switch that the sending methods test. Until an init() has got that far,
 * they return false without reaching the device.
 */
#include "framework/extension/Analytics.h"

#include <exception>

#include "framework/utils/NativeApplicationUtils.h"
#include "platform/base/Trace.h"
#include "platform/device/DeviceExtensions.h"

using namespace platform;

namespace {

const QString kPrefix = QStringLiteral("com.norvane.extension.Analytics :: ");
const QString kExtensionId = QStringLiteral("app.quillory.extension.Analytics");

struct State
{
    QString trackingId;
    Ref<AnalyticsExtension> extension; // set once analytics is supported
};

State& state()
{
    static State s;
    return s;
}

} // namespace

void Analytics::init(const QString& tracking_id)
{
    // Replacing the old state first means that a repeated init() which fails leaves analytics off
    // instead of running on with the earlier extension. A null id becomes an empty one, so a null
    // tracking_id() still means that init() has not run.
    state() = State{tracking_id.isNull() ? QStringLiteral("") : tracking_id, nullptr};
    if (tracking_id.isEmpty()) {
        trace(kPrefix + QStringLiteral("No tracking id was given; screen views are not tracked"));
        return;
    }
    if (!NativeApplicationUtils::getNativeExtensions().contains(kExtensionId)) {
        trace(kPrefix + QStringLiteral("The analytics extension is not packaged; screen views for '")
            + tracking_id + QStringLiteral("' are not tracked"));
        return;
    }
    const Ref<AnalyticsExtension> extension = DeviceExtensions::instance().analytics();
    try {
        if (!extension || !extension->isSupported()) {
            trace(kPrefix + QStringLiteral("Analytics is not supported on this device"));
            return;
        }
        extension->setTrackerField(
            tracking_id, QStringLiteral("&av"), NativeApplicationUtils::getAppVersion());
        // Stored only after the tracker field was set: an exception above leaves the extension
        // null and analytics off.
        state().extension = extension;
    } catch (const std::exception& error) {
        trace(kPrefix + QStringLiteral("The analytics extension failed: ") + QString::fromUtf8(error.what()));
    }
}

bool Analytics::trackScreen(const QString& screen_name)
{
    if (!state().extension) {
        trace(kPrefix + QStringLiteral("Analytics is off; screen view '") + screen_name
            + QStringLiteral("' is not recorded"));
        return false;
    }
    if (screen_name.isEmpty()) {
        trace(kPrefix + QStringLiteral("A screen view without a screen name is not tracked"));
        return false;
    }
    state().extension->sendScreenView(screen_name);
    trace(kPrefix + QStringLiteral("Tracked screen view '") + screen_name + QLatin1Char('\''));
    return true;
}

bool Analytics::trackEvent(const QString& category, const QString& action, qint64 value)
{
    // Unlike in trackScreen(), a refusal here leaves no trace line.
    if (!state().extension || category.isEmpty() || action.isEmpty())
        return false;
    state().extension->sendEvent(category, action, value);
    return true;
}

bool Analytics::setUserID(const QString& uid)
{
    if (!state().extension)
        return false;
    state().extension->setTrackerField(state().trackingId, QStringLiteral("&uid"), uid);
    return true;
}

bool Analytics::initialized()
{
    // A stored id is not enough: after init() with an id but no packaged extension, tracking_id()
    // returns that id and this is false.
    return state().extension != nullptr;
}

QString Analytics::tracking_id()
{
    return state().trackingId;
}

void Analytics::reset()
{
    state() = State();
}
