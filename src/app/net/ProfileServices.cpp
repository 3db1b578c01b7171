/*
 * Builds the requests for reading and changing the member's profile, for the address of the
 * profile page and for the contact form, and handles their replies. Each service describes its
 * call in request(); the two that receive a profile send the reply through applyProfile(), which
 * checks it, maps it onto the current member and saves the record. ContactService alone also steps
 * into sending and completion, because its address depends on the session and its run has to wait
 * for a dialog.
 */
#include "app/net/ProfileServices.h"

#include "app/controllers/AppReach.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ProfileMapping.h"
#include "app/net/UpdateProfilePayload.h"
#include "framework/extension/DialogBridge.h"
#include "framework/settings/Language.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/OutsideLinks.h"
#include "platform/base/Loose.h"

using platform::Ref;
using Kind = RemoteServiceBackgroundType;

namespace {

const QString kGlobal = QStringLiteral("global");
const QString kUsers = QStringLiteral("users");

// A reply that is no profile (an unreadable one arrives as an empty object) is never
// applied: it would wipe the member record and save the wiped one.
void applyProfile(const QString& service, const QJsonValue& reply, ProfileMapping::Rows rows)
{
    if (!ProfileMapping::isProfile(reply)) {
        DebugUtils::log(
            service + QStringLiteral(" :: the reply held no profile; the member stays as they were"));
        return;
    }
    const auto member = AppReach::currentMember();
    if (!member)
        return;
    // Saving comes after the mapping, so that local data gets the new values; without a current
    // member neither happens.
    ProfileMapping::apply(*member, reply.toObject(), rows);
    member->saveToLocalData();
}

} // namespace

std::optional<ServiceRequest> GetProfileService::request(const BuildArguments& values)
{
    // With true the same GET is marked BACKGROUND; otherwise the request keeps the kind that
    // ServiceRequest gives it.
    if (flagArg(values, 0))
        return ServiceRequest::get(kUsers).in(Kind::BACKGROUND);
    return ServiceRequest::get(kUsers);
}

void GetProfileService::apply(const QJsonValue& reply)
{
    applyProfile(CLASS_NAME, reply, ProfileMapping::Rows::All);
}

std::optional<ServiceRequest> UpdateProfileService::request(const BuildArguments& values)
{
    return ServiceRequest::put(kUsers, values.value<UpdateProfilePayload>(0).toObject());
}

void UpdateProfileService::apply(const QJsonValue& reply)
{
    applyProfile(CLASS_NAME, reply, ProfileMapping::Rows::Update);
}

std::optional<ServiceRequest> GetProfileURLService::request(const BuildArguments&)
{
    auto asked = ServiceRequest::get(QStringLiteral("users/profile-url"));
    asked.loading = ServiceRequest::Loading::Fixed;
    return asked;
}

void GetProfileURLService::apply(const QJsonValue& reply)
{
    // A reply that is no object, or has no url, does not stop here: the lookups yield an undefined
    // value and OutsideLinks judges the resulting text. A destination other than the web view is
    // only logged.
    const QString url = platform::loose::text(reply.toObject().value(QStringLiteral("url")));
    if (OutsideLinks::open(url, LinkPreference::WebView) != LinkDestination::WebView)
        DebugUtils::log(CLASS_NAME + QStringLiteral(" :: the profile page has no web address"));
}

std::optional<ServiceRequest> ContactService::request(const BuildArguments& values)
{
    QJsonObject form{
        {QStringLiteral("category"), textArg(values, 0)}, {QStringLiteral("message"), textArg(values, 1)}};
    // Each pair is an argument position and its form key. The test is for null, not for empty:
    // with only position 3 given, the form holds category, message and email, while an empty but
    // non-null text would still be sent.
    const std::pair<std::size_t, const char*> optional[]{{2, "project"}, {3, "email"}, {4, "name"}};
    for (const auto& [index, name] : optional)
        if (const QString given = textArg(values, index); !given.isNull())
            form.insert(QLatin1String(name), given);
    return ServiceRequest::post(QStringLiteral("contact-us"), form);
}

bool ContactService::callService()
{
    // Signed-in members write to their own address; the session may have changed between
    // a send and its re-send.
    pending().path = RemoteService::session_token().isEmpty() ? QStringLiteral("contact-us")
                                                              : QStringLiteral("contact-us-1");
    return AppService::callService();
}

void ContactService::onComplete(const Ref<RemoteServiceCall>& call)
{
    // Past AppService's step, which would go on at once: the server's thanks are shown first,
    // and the run goes on when they are dismissed.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    BaseService::onComplete(call);
    if (!call->success()) {
        onFailure(call);
        return;
    }
    // With no dialog bridge nobody could dismiss the thanks and the run would never end, so it
    // succeeds at once.
    if (!DialogBridge::initialized()) {
        onSuccess(call);
        return;
    }
    // The run stays open while the alert is up, so the spinner has to be taken down here.
    removeLoadingOverlay();
    DialogAlertConfig alert;
    alert.title = Language::getField(kGlobal, QStringLiteral("success"));
    alert.message = platform::loose::text(call->response_data().toObject().value(QStringLiteral("message")));
    alert.addOption(Language::getField(kGlobal, QStringLiteral("ok")), DialogAlertConfig::STYLE_POSITIVE);
    // The callback holds the service and the call, so both still exist when the dialog is
    // dismissed and onSuccess() finally runs.
    DialogBridge::instance()->addAlert(
        alert, platform::detached([service = self<ContactService>(), call] { service->onSuccess(call); }));
}
