/*
 * Builds the account requests from positional arguments and carries their outcome into the member
 * record. What the member typed is held in the service between request and apply, because the
 * record is written only from the latter. Most services leave the end of the run to AppService,
 * while the activation resend and the sign-out take over onComplete to decide for themselves how
 * it ends. Changes to the member are followed by a save to local data.
 */
#include "app/net/AccountServices.h"

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ProfileMapping.h"
#include "framework/extension/DialogBridge.h"
#include "framework/settings/Language.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Loose.h"

using platform::Ref;
using Kind = RemoteServiceBackgroundType;

namespace {

const QString kGlobal = QStringLiteral("global");

QString field(const char* name)
{
    return QString::fromLatin1(name);
}

// The member record to write the sign-in into: the current one, else a new one made current.
Ref<QuilloryUserData> memberOrNew()
{
    if (auto member = AppReach::currentMember())
        return member;
    // Without a user controller there is nowhere to keep a new record, so callers must expect
    // null.
    const auto users = AppReach::userController();
    if (!users)
        return nullptr;
    auto member = platform::make<QuilloryUserData>();
    // The record becomes current while still blank; the caller fills it in.
    users->set_current_user(member);
    return member;
}

} // namespace

std::optional<ServiceRequest> LoginService::request(const BuildArguments& values)
{
    // Kept for apply, which writes the typed values to the member.
    email_ = textArg(values, 0);
    password_ = textArg(values, 1);
    // The server reads the password under a capital P.
    return ServiceRequest::post(QStringLiteral("auth/login"),
        QJsonObject{{field("username"), email_}, {field("Password"), password_},
            {field("grant_type"), QStringLiteral("password")}});
}

void LoginService::apply(const QJsonValue&)
{
    const auto member = memberOrNew();
    if (!member)
        return;
    member->email = email_;
    member->set_password(password_);
    member->saveToLocalData();
}

std::optional<ServiceRequest> RegisterService::request(const BuildArguments& values)
{
    email_ = textArg(values, 0);
    return ServiceRequest::post(QStringLiteral("users"),
        QJsonObject{{field("email"), email_}, {field("password"), textArg(values, 1)},
            {field("mobile"), textArg(values, 2)}});
}

void RegisterService::apply(const QJsonValue& reply)
{
    const auto users = AppReach::userController();
    if (!users)
        return;
    // A new record, not the current one, so nothing of an earlier member carries over into the new
    // account.
    auto member = platform::make<QuilloryUserData>();
    // A reply without a profile is only logged: the account still gets a record, holding at least
    // the typed e-mail address.
    if (ProfileMapping::isProfile(reply))
        ProfileMapping::apply(*member, reply.toObject(), ProfileMapping::Rows::Register);
    else
        DebugUtils::log(CLASS_NAME + QStringLiteral(" :: the reply held no profile"));
    // An address in the reply wins; the typed one only fills a gap.
    if (member->email.isEmpty())
        member->email = email_;
    // Whatever the reply says, a new account waits for its code.
    member->activated = false;
    // Made current only after the fields are set, so the current member is never a half-filled
    // record here.
    users->set_current_user(member);
    member->saveToLocalData();
}

std::optional<ServiceRequest> ActivationService::request(const BuildArguments& values)
{
    return ServiceRequest::post(
        QStringLiteral("users/activate"), QJsonObject{{field("code"), textArg(values, 0)}});
}

void ActivationService::apply(const QJsonValue&)
{
    // With nobody signed in there is no record to mark, and the reply changes nothing.
    if (const auto member = AppReach::currentMember()) {
        member->activated = true;
        member->saveToLocalData();
    }
}

std::optional<ServiceRequest> ResendActivationService::request(const BuildArguments&)
{
    return ServiceRequest::post(QStringLiteral("users/resend-activation"));
}

void ResendActivationService::onComplete(const Ref<RemoteServiceCall>& call)
{
    // Past AppService's step: this service ends the run itself, after its own message.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    BaseService::onComplete(call);
    removeLoadingOverlay();
    // A failure ends the run at once, without the message that the code was sent.
    if (!call->success()) {
        onFailure(call);
        return;
    }
    // Without the dialog bridge no alert could be closed to end the run, so it ends here.
    if (!DialogBridge::initialized()) {
        onSuccess(call);
        return;
    }
    DialogAlertConfig alert;
    alert.title = Language::getField(TEXTS, QStringLiteral("resend_title"));
    alert.message = Language::getField(TEXTS, QStringLiteral("resend_message"));
    alert.addOption(Language::getField(kGlobal, QStringLiteral("ok")), DialogAlertConfig::STYLE_POSITIVE);
    // Success is reported from the alert's callback, not now. The callback holds the service and
    // the call, so both last until then.
    DialogBridge::instance()->addAlert(alert,
        platform::detached([service = self<ResendActivationService>(), call] { service->onSuccess(call); }));
}

std::optional<ServiceRequest> ForgotPasswordService::request(const BuildArguments& values)
{
    return ServiceRequest::post(
        QStringLiteral("auth/forgot-password"), QJsonObject{{field("email"), textArg(values, 0)}});
}

std::optional<ServiceRequest> LogoutService::request(const BuildArguments&)
{
    return ServiceRequest::post(QStringLiteral("auth/logout"));
}

void LogoutService::onComplete(const Ref<RemoteServiceCall>& call)
{
    // Past AppService's step: signing out ends the run whatever the server answered.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    BaseService::onComplete(call);
    removeLoadingOverlay();
    // The token is cleared without looking at the call's success, so a failed request signs out as
    // well.
    RemoteService::set_session_token({});
    AppStores::resetPushPrompt();
    if (const auto projects = AppStores::projectController())
        projects->reset();
    // Opened last, when token, push prompt and projects have been reset, so the welcome screen
    // does not start on the old session's state.
    AppReach::screens()->openScreen(WELCOME_SCREEN, nullptr);
}

std::optional<ServiceRequest> DeleteProfileService::request(const BuildArguments&)
{
    // The request names no member and has no body; only the method sets it apart from other uses
    // of this path.
    return ServiceRequest{RemoteServiceCall::METHOD_DELETE, QStringLiteral("users")};
}

std::optional<ServiceRequest> RegisterPushTokenService::request(const BuildArguments& values)
{
    // Both arguments are plain text, so a caller that swaps token and device id gets no error
    // here.
    return ServiceRequest::post(QStringLiteral("users/add-notifications-token"),
        QJsonObject{{field("token"), textArg(values, 0)}, {field("hwid"), textArg(values, 1)}})
        .in(Kind::BACKGROUND_OVERRIDE);
}
