/*
 * Asks the server for the status of this platform and app version, hands the reply to the preset
 * controller and compares the version it names with the app's own. If that version is newer and
 * dialogs are available, offerUpdate takes over the end of the run: onSuccess then waits for the
 * member's answer, and for a critical update it is not called. In the other successful cases the
 * run ends at once.
 */
#include "app/net/StatusService.h"

#include <QRegularExpression>
#include <algorithm>

#include "app/controllers/AppStores.h"
#include "framework/core/Orvel.h"
#include "framework/core/OrvelApplication.h"
#include "framework/extension/DialogBridge.h"
#include "framework/settings/Language.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "framework/utils/OutsideLinks.h"
#include "platform/base/Loose.h"

using platform::Ref;
namespace loose = platform::loose;

namespace {

const QString kGlobal = QStringLiteral("global");

// Reads "12-beta" as 12 and "beta" as no number at all.
std::optional<qint64> leadingNumber(const QString& part)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+"));
    const auto match = digits.match(part);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    // Any 18-digit number fits in a qint64, so the cut keeps the conversion from overflowing; a
    // longer part is compared by its first 18 digits.
    const qint64 value = match.captured().left(18).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QString systemName()
{
    // Everything but "android" reports as "ios", including the case where there is no core or
    // application yet.
    const auto application = Orvel::core ? Orvel::core->application() : nullptr;
    return application && application->os == QStringLiteral("android") ? QStringLiteral("android")
                                                                       : QStringLiteral("ios");
}

void openStore(const QJsonObject& status)
{
    OutsideLinks::open(loose::text(status.value(QStringLiteral("store"))), LinkPreference::System);
}

} // namespace

bool GetStatusService::isNewer(const QString& serverVersion, const QString& appVersion)
{
    const QStringList server = serverVersion.split(QLatin1Char('.'));
    const QStringList app = appVersion.split(QLatin1Char('.'));
    // Only the server's parts are walked. Server "2.1.1" against app "2.1" compares 1 with the
    // assumed 0 and is newer; server "2.1" against app "2.1.5" finds no difference and is not.
    for (int i = 0; i < server.size(); ++i) {
        const auto offered = leadingNumber(server[i]);
        const auto own = i < app.size() ? leadingNumber(app[i]) : std::optional<qint64>(0);
        if (!offered || !own)
            continue;
        // The first differing part settles it, as numbers and not as text: "1.10" is newer than
        // "1.9", and "2.0.9" is not newer than "2.1.0".
        if (*offered != *own)
            return *offered > *own;
    }
    return false;
}

std::optional<ServiceRequest> GetStatusService::request(const BuildArguments&)
{
    return ServiceRequest::get(QStringLiteral("status/") + systemName() + QStringLiteral("?version=")
        + NativeApplicationUtils::getAppVersion())
        .in(RemoteServiceBackgroundType::BACKGROUND);
}

void GetStatusService::onComplete(const Ref<RemoteServiceCall>& call)
{
    // Past AppService's step: an offer to update comes before the run goes on.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    BaseService::onComplete(call);
    if (!call->success()) {
        onFailure(call);
        return;
    }
    const QJsonObject status = call->response_data().toObject();
    // The presets are taken in before the version check, so they apply even when a critical update
    // then holds the start-up at its alert.
    if (const auto presets = AppStores::presetController())
        presets->importFromService(status);
    const QJsonValue version = status.value(QStringLiteral("version"));
    // A version that is missing or not a string makes no offer. Without dialogs there is nothing
    // to ask with, so the run simply succeeds.
    if (version.isString() && isNewer(version.toString(), NativeApplicationUtils::getAppVersion())
        && DialogBridge::initialized()) {
        offerUpdate(call);
        return;
    }
    onSuccess(call);
}

void GetStatusService::offerUpdate(const Ref<RemoteServiceCall>& call)
{
    const QJsonObject status = call->response_data().toObject();
    // The server has sent the flag under both spellings.
    const bool critical = loose::truth(status.value(QStringLiteral("critical")))
        || loose::truth(status.value(QStringLiteral("critital")));
    DialogAlertConfig alert;
    if (critical) {
        alert.title = Language::getField(CATEGORY, QStringLiteral("status_critical_update_title"));
        alert.message = Language::getField(CATEGORY, QStringLiteral("status_critical_update_message"));
        alert.addOption(Language::getField(kGlobal, QStringLiteral("ok")), DialogAlertConfig::STYLE_POSITIVE);
        // The start-up waits for this run, so the app stays where it is until it is updated.
        DialogBridge::instance()->addAlert(alert, platform::detached([status] { openStore(status); }));
        return;
    }
    alert.title = Language::getField(CATEGORY, QStringLiteral("status_update_title"));
    alert.message = Language::getField(CATEGORY, QStringLiteral("status_update_message"));
    alert.addOption(Language::getField(kGlobal, QStringLiteral("ok")), DialogAlertConfig::STYLE_POSITIVE);
    alert.addOption(
        Language::getField(kGlobal, QStringLiteral("cancel")), DialogAlertConfig::STYLE_DESTRUCTIVE);
    // The answer comes after this function has returned, so the callback carries the service, the
    // call and the status with it. Both answers continue the start-up; accepting opens the store
    // first.
    DialogBridge::instance()->addAlert(
        alert, platform::detached([service = self<GetStatusService>(), call, status](int choice) {
            if (choice == 0)
                openStore(status);
            service->onSuccess(call);
        }));
}
