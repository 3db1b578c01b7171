/*
 * Resolves the web share host: one set in code wins over the environment variable, which is read
 * on each call.
 */
#include "platform/device/FacebookExtension.h"

namespace platform {

QString FacebookExtension::webDialogHost() const
{
    if (!host_.isEmpty())
        return host_;
    const QString fromEnvironment = qEnvironmentVariable("QUILLORY_FACEBOOK_WEB_HOST");
    return fromEnvironment.isEmpty() ? QStringLiteral("https://www.facebook.com") : fromEnvironment;
}

} // namespace platform
