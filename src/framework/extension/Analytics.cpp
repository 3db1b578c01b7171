#include "framework/extension/Analytics.h"

#include "platform/base/Trace.h"

using namespace platform;

namespace {

const QString kPrefix = QStringLiteral("com.norvane.extension.Analytics :: ");

QString& recordedId()
{
    static QString id;
    return id;
}

} // namespace

void Analytics::init(const QString& id)
{
    recordedId() = id.isNull() ? QStringLiteral("") : id;
    if (id.isEmpty())
        trace(kPrefix + QStringLiteral("No analytics id is configured; screen views are not tracked"));
    else
        trace(kPrefix + QStringLiteral("The analytics extension is not available; screen views for '") + id
            + QStringLiteral("' are not tracked"));
}

bool Analytics::trackScreen(const QString& name)
{
    if (name.isEmpty()) {
        trace(kPrefix + QStringLiteral("A screen view without a screen name is not tracked"));
        return false;
    }
    // Only the device's extension records views, and this build has none.
    trace(kPrefix + QStringLiteral("Tracking is off; screen view '") + name
        + QStringLiteral("' is not recorded"));
    return false;
}

QString Analytics::id()
{
    return recordedId();
}

void Analytics::reset()
{
    recordedId() = QString();
}
