/*
 * Takes a service's call from sending to either the next step of its flow or the end of the run.
 * Calls leave through send() or remoteServiceExecute(), and the answer returns through
 * completion() to onComplete(). A subclass then hands it to proceed(), which picks onSuccess() or
 * onFailure(). Both lead to executeNextCall(), to end(), to the error dialog, or on a 401 to
 * reportSessionEnd() and endSession(). Two process-wide records support this: the service behind
 * the running foreground call, and the tidy-ups to run when a session ends.
 */
#include "framework/services/remote/BaseService.h"

#include <QJsonObject>
#include <cstdlib>
#include <map>
#include <typeinfo>
#include <utility>

#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayItem.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/events/UIEvent.h"
#include "framework/extension/DialogBridge.h"
#include "framework/settings/Language.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Loose.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Quad.h"

using platform::Ref;

namespace {

const QString kLogPrefix = QStringLiteral("com.norvane.services.remote.BaseService :: ");
const QString kError = QStringLiteral("error");
const QString kMessage = QStringLiteral("message");
const QString kCode = QStringLiteral("code");
const QString kAccessToken = QStringLiteral("access_token");
const QString kGlobal = QStringLiteral("global");

constexpr quint32 kLoadingOverlayColour = 0x000000;
// The call layer's own failures (-101, -103, -104, -105) are worth sending again.
constexpr int kRetryCodesFrom = 100;
constexpr int kRetryCodesTo = 199;

bool isForeground(const Ref<RemoteServiceCall>& call)
{
    return call->backgroundType == RemoteServiceBackgroundType::FOREGROUND;
}

// The error's code as the member reads it; the HTTP status where the error names none.
QJsonValue codeOf(const QJsonObject& error, const Ref<RemoteServiceCall>& call)
{
    QJsonValue code = error.value(kCode);
    // A numeric code counts even when it is 0, while an empty string counts as no code. An error
    // without a code on a reply with status 500 therefore gives 500.
    if (code.isDouble() || (code.isString() && !code.toString().isEmpty()))
        return code;
    return call->response_code();
}

QString codeText(const QJsonValue& code)
{
    // The detour through qint64 keeps long codes in plain digits: 1234567 as a double would print
    // as "1.23457e+06".
    return code.isDouble() ? QString::number(qint64(code.toDouble())) : code.toString();
}

bool offersRetry(const QJsonValue& code)
{
    // The sign is dropped before the range test, so -103 becomes 103 and offers a retry, while 404
    // does not. A code that yields no integer gives false.
    const auto value = platform::loose::maybeInt32(code);
    return value && std::abs(*value) >= kRetryCodesFrom && std::abs(*value) <= kRetryCodesTo;
}

QString withCode(QString text, const QString& code)
{
    // The brackets belong to the search text: "Not found" becomes "Not found (404)", "Failed
    // (404)" stays as it is, and "Error 404" still gets its tag.
    const QString tag = QLatin1Char('(') + code + QLatin1Char(')');
    if (!text.contains(tag))
        text += QLatin1Char(' ') + tag;
    return text;
}

// The service whose foreground call is in flight; the call layer admits one at a time.
struct InFlight
{
    // Weak on both sides, so this record never keeps a finished call or service alive; a stale
    // entry simply locks to null.
    platform::Weak<RemoteServiceCall> call;
    platform::Weak<BaseService> service;
};

InFlight& foregroundInFlight()
{
    static InFlight inFlight;
    return inFlight;
}

} // namespace

BaseService::BaseService(Ref<ServiceFlow> flow)
    : flow(std::move(flow))
{ }

void BaseService::construct()
{
    DebugUtils::log(
        kLogPrefix + QStringLiteral("%1 of the flow %2").arg(className(), flow ? flow->name : QString()));
}

QString BaseService::name() const
{
    // typeid(*this) gives the concrete class, so the step is found by the type of the running
    // service. During the base constructor it would still name BaseService.
    const auto step = flow ? flow->getCallByClass(typeid(*this)) : nullptr;
    return step ? step->name : QString();
}

Ref<ScreenManager> BaseService::screen_manager() const
{
    // The reference is weak, so the result may be null and callers have to test it.
    return DisplayServices::screen_manager.lock();
}

Ref<IComponentManager> BaseService::components() const
{
    return DisplayServices::components.lock();
}

bool BaseService::callService()
{
    return false;
}

bool BaseService::remoteServiceExecute(const Ref<RemoteServiceCall>& call, const QString& method,
    const QString& backgroundType, const QString& urlLoaderDataFormat, const QString& contentType)
{
    // Only the presence of payload is tested; its fields are not passed on here. Without one,
    // urlLoaderDataFormat and contentType are ignored in favour of text and JSON. An empty but set
    // payload still counts as present.
    const bool accepted = payload
        ? RemoteService::execute(call, method, backgroundType, urlLoaderDataFormat, contentType)
        : RemoteService::execute(
            call, method, backgroundType, RemoteServiceCall::TEXT, QStringLiteral("application/json"));
    // Recorded only once accepted: a refused attempt must not overwrite the entry of the call that
    // is still running.
    if (accepted && backgroundType == RemoteServiceBackgroundType::FOREGROUND)
        foregroundInFlight() = {call, self<BaseService>()};
    return accepted;
}

bool BaseService::send(const Ref<RemoteServiceCall>& call, const QString& method,
    const QString& backgroundType, const std::optional<QString>& loadingText,
    const QString& urlLoaderDataFormat, const QString& contentType)
{
    const bool accepted
        = remoteServiceExecute(call, method, backgroundType, urlLoaderDataFormat, contentType);
    // The overlay waits for acceptance, since a refused call never completes and so would never
    // take it down. A missing loadingText means no overlay; an empty one still shows it.
    if (accepted && backgroundType == RemoteServiceBackgroundType::FOREGROUND && loadingText)
        addLoadingOverlay({}, *loadingText);
    return accepted;
}

RemoteServiceDone BaseService::completion()
{
    // onComplete() is virtual, so the subclass's override receives the answer first.
    return platform::detached(
        [service = self<BaseService>()](const Ref<RemoteServiceCall>& call) { service->onComplete(call); });
}

QString BaseService::progressText(const QJsonObject& replacements) const
{
    return Language::getField(CATEGORY, name(), replacements);
}

void BaseService::onComplete(const Ref<RemoteServiceCall>& call)
{
    // A successful foreground call leaves the overlay up, so that it spans the gap to the next
    // step; onSuccess() removes it after the last one. Background calls never touch it here.
    if (!call->success() && isForeground(call))
        removeLoadingOverlay();
    // A reply that is not an object, or has no token, reads as empty text. The test below then
    // matters, because passing an empty text on would erase the session.
    const QString token = call->response_data().toObject().value(kAccessToken).toString();
    if (!token.isEmpty())
        RemoteService::set_session_token(token);
}

void BaseService::proceed(const Ref<RemoteServiceCall>& call)
{
    if (call->success())
        onSuccess(call);
    else
        onFailure(call);
}

void BaseService::onSuccess(const Ref<RemoteServiceCall>& call)
{
    // A step that exists but cannot start fails the run; only the absence of a next step counts as
    // a successful end.
    if (getNextCall()) {
        // A next step refused (a foreground call of another run in flight) would leave the
        // member under a spinner with nothing to wait for.
        if (!executeNextCall()) {
            removeLoadingOverlay();
            handleFailure();
        }
        return;
    }
    if (isForeground(call))
        removeLoadingOverlay();
    endSequence(call->response_data());
}

void BaseService::onFailure(const Ref<RemoteServiceCall>& call)
{
    // Tested before break_on_fail, so a 401 ends the session even on a step that is allowed to
    // fail.
    if (call->response_code() == kSessionEndStatus) {
        // Sent before the member signed in again: the session it speaks of is over, and the
        // new one stands. The run fails as any other does.
        if (!call->ofCurrentSession() && !RemoteService::session_token().isEmpty()) {
            handleFailure(call->response_data());
            return;
        }
        // Must come before the report: endSession() takes a token that is present as proof of a
        // new sign-in and would stop there.
        RemoteService::set_session_token({});
        reportSessionEnd();
        return;
    }
    const auto step = flow ? flow->getCallByClass(typeid(*this)) : nullptr;
    // The run goes on as if the step had succeeded, and if it was the last one, the failed reply
    // goes to the success callback.
    if (step && !step->break_on_fail) {
        onSuccess(call);
        return;
    }
    // Nobody is waiting for a background call, so its failure reaches the flow's callback without
    // a dialog.
    if (!isForeground(call)) {
        handleFailure(call->response_data());
        return;
    }
    reportFailure(call);
}

ServiceFlow::Step BaseService::getNextCall() const
{
    const QString own = name();
    if (!flow || own.isNull())
        return nullptr;
    return flow->getNextCall(own);
}

bool BaseService::executeNextCall(const BuildArguments& values)
{
    const auto next = getNextCall();
    if (!next || !next->service_class)
        return false;
    // The same flow object is handed on, so the next service belongs to the same run and shares
    // its callbacks.
    return next->service_class(flow, values);
}

void BaseService::endSequence(const QJsonValue& data)
{
    end(&ServiceFlow::onSuccess, data);
}

void BaseService::handleFailure(const QJsonValue& data)
{
    end(&ServiceFlow::onFailure, data);
}

void BaseService::end(ServiceFlow::Result ServiceFlow::*callback, const QJsonValue& data)
{
    if (!flow)
        return;
    // The callback is moved to a local and both members are cleared before it runs. Anything it
    // triggers that ends this run again finds the callbacks gone, and flow is not touched after
    // the call.
    ServiceFlow::Result taken = std::move((*flow).*callback);
    flow->onSuccess.reset();
    flow->onFailure.reset();
    taken(data);
}

void BaseService::reportFailure(const Ref<RemoteServiceCall>& call, bool /*try_again*/)
{
    const QJsonValue reply = call->response_data();
    const QJsonObject error = reply.toObject().value(kError).toObject();
    const QString message = error.value(kMessage).toString();
    const QJsonValue code = codeOf(error, call);

    // Without dialogs nobody could answer, so the run fails at once instead of waiting.
    if (!DialogBridge::initialized()) {
        DebugUtils::log(kLogPrefix + message);
        handleFailure(reply);
        return;
    }

    DialogAlertConfig alert;
    alert.title = Language::getField(kGlobal, QStringLiteral("error"));
    // Captured by the dialog callbacks below, this reference keeps the service alive until the
    // member has answered.
    const auto service = self<BaseService>();
    if (!offersRetry(code)) {
        alert.message = withCode(message, codeText(code));
        alert.addOption(Language::getField(kGlobal, QStringLiteral("ok")), DialogAlertConfig::STYLE_POSITIVE);
        DialogBridge::instance()->addAlert(
            alert, platform::detached([service, reply] { service->handleFailure(reply); }));
        return;
    }

    QString text = message;
    // With the message "Timed out", the code -101 and a try_again text of "Try again?", the alert
    // reads "Timed out. Try again? (-101)". The full stop is added only where the message lacks
    // one.
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    text += QLatin1Char(' ') + Language::getField(kGlobal, QStringLiteral("try_again"));
    alert.message = withCode(text, codeText(code));
    // The order of the options matters: the handler reads choice 0 as yes, and any other value
    // ends the run as failed.
    alert.addOption(Language::getField(kGlobal, QStringLiteral("yes")), DialogAlertConfig::STYLE_POSITIVE);
    alert.addOption(Language::getField(kGlobal, QStringLiteral("cancel")), DialogAlertConfig::STYLE_CANCEL);
    DialogBridge::instance()->addAlert(alert, platform::detached([service, reply](int choice) {
        if (choice == 0)
            service->resend(reply);
        else
            service->handleFailure(reply);
    }));
}

void BaseService::resend(const QJsonValue& reply)
{
    // onComplete() has already taken the old overlay down, and callService() builds a fresh call
    // from the input the service kept.
    if (callService())
        return;
    // Refused: nothing would ever answer the run, nor take the spinner down.
    removeLoadingOverlay();
    handleFailure(reply);
}

namespace {

std::map<QString, std::function<void()>>& sessionEndTidies()
{
    static std::map<QString, std::function<void()>> tidies;
    return tidies;
}

} // namespace

void BaseService::setSessionEndTidy(const QString& key, std::function<void()> tidy)
{
    if (tidy)
        sessionEndTidies()[key] = std::move(tidy);
    else
        sessionEndTidies().erase(key);
}

void BaseService::reportSessionEnd()
{
    // Iterates over a copy, so a tidy-up may call setSessionEndTidy() without upsetting the loop.
    // They run in key order, not in the order they were set.
    const auto tidies = sessionEndTidies();
    for (const auto& [key, tidy] : tidies)
        tidy();
    if (!DialogBridge::initialized()) {
        DebugUtils::log(kLogPrefix + QStringLiteral("The session has expired"));
        endSession();
        return;
    }
    DialogAlertConfig alert;
    alert.title = Language::getField(CATEGORY, QStringLiteral("end_session_title"));
    alert.message = Language::getField(CATEGORY, QStringLiteral("end_session_message"));
    alert.addOption(Language::getField(kGlobal, QStringLiteral("ok")), DialogAlertConfig::STYLE_POSITIVE);
    DialogBridge::instance()->addAlert(
        alert, platform::detached([service = self<BaseService>()] { service->endSession(); }));
}

void BaseService::endSession()
{
    // The member signed in again before the alert was answered: the new session stands.
    if (!RemoteService::session_token().isEmpty()) {
        handleFailure();
        return;
    }
    // Whatever lies over the screens would hide the login screen and take its touches.
    removeLoadingOverlay();
    removeProgress();
    closeOverlays();
    // What the ended session still has under way answers for nobody, and a foreground call
    // left without its cover would refuse the sign-in that comes next.
    const InFlight foreground = std::exchange(foregroundInFlight(), {});
    Ref<BaseService> stopped;
    // Copied because cancelling may change the registry during the loop.
    for (const auto& call : std::vector(RemoteService::calls())) {
        // Only background calls of the current session are spared; foreground calls are stopped
        // whichever session they were sent in.
        if (!isForeground(call) && call->ofCurrentSession())
            continue;
        // The service is locked before cancel(), which may drop the last other reference to it. It
        // is needed below to end its run.
        if (call == foreground.call.lock())
            stopped = foreground.service.lock();
        call->cancel();
    }

    const auto manager = screen_manager();
    // With the login screen already showing, no screen changes, and the runs are ended so that
    // whoever started them gets an answer.
    if (manager && manager->getCurrentScreenName() == LOGIN_SCREEN) {
        // A sign-in stopped here must still end, or its form would wait for it for good.
        if (stopped && stopped.get() != this)
            stopped->handleFailure();
        handleFailure();
        return;
    }
    if (!manager)
        return;
    manager->setLastScreen(WELCOME_SCREEN);
    manager->addScreenByName(LOGIN_SCREEN);
}

void BaseService::closeOverlays()
{
    const auto manager = screen_manager();
    const auto layer = manager ? manager->ui_overlay_layer() : nullptr;
    if (!layer || layer->numChildren() == 0)
        return;
    // A copy of the child list, since removeChild() changes the layer's own while the loop runs.
    const auto open = layer->children();
    for (const auto& overlay : open) {
        layer->removeChild(overlay);
        // Children that are not a DisplayItem are only taken off the layer, without kill().
        if (const auto item = std::dynamic_pointer_cast<DisplayItem>(overlay))
            item->kill();
    }
    // Sent once after the whole layer is emptied, and not at all when nothing was open.
    if (platform::Engine::exists())
        if (const auto root = platform::Engine::instance().root())
            root->dispatchEvent(UIEvent(UIEvent::UI_REMOVED));
}

void BaseService::addLoadingOverlay(const QString& title, const QString& message)
{
    if (DialogBridge::initialized()) {
        DialogBridge::instance()->addLoadingOverlay(title, message);
        return;
    }
    if (const auto manager = screen_manager()) {
        const auto& container = manager->getApplicationContainer();
        // The name check keeps a single quad however often this is called, so one
        // removeLoadingOverlay() is enough.
        if (container && !container->childByName(LOADING_OVERLAY_NAME)) {
            const QSizeF stage = ScreenManager::nativeStageSize();
            // The quad starts at the container's origin, so the container's offset comes off the
            // height: a stage 960 high with the container at y 40 gives 920.
            auto quad = platform::make<platform::Quad>(
                stage.width(), stage.height() - container->y(), kLoadingOverlayColour);
            quad->setAlpha(kLoadingOverlayAlpha);
            quad->name = LOADING_OVERLAY_NAME;
            container->addChild(quad);
        }
    }
    DebugUtils::log(message);
}

void BaseService::removeLoadingOverlay()
{
    if (DialogBridge::initialized()) {
        DialogBridge::instance()->removeLoadingOverlay();
        return;
    }
    const auto manager = screen_manager();
    const auto container = manager ? manager->getApplicationContainer() : nullptr;
    // Does nothing when there is no manager, container or quad, so callers need not know whether
    // an overlay is up.
    if (const auto quad = container ? container->childByName(LOADING_OVERLAY_NAME) : nullptr)
        container->removeChild(quad);
}

void BaseService::addProgress(const QString& title, const QString& message)
{
    if (DialogBridge::initialized()) {
        DialogBridge::instance()->addProgress(title, message);
        // The bridge may be ready and still have no progress dialog to show; that case falls
        // through to the log line.
        if (DialogBridge::instance()->progressDialog())
            return;
    }
    DebugUtils::log(kLogPrefix + QStringLiteral("The progress dialog is not supported"));
}

void BaseService::updateProgress(double value)
{
    if (DialogBridge::initialized())
        DialogBridge::instance()->updateProgress(value);
}

void BaseService::removeProgress()
{
    if (DialogBridge::initialized())
        DialogBridge::instance()->removeProgress();
}
