/*
 * Turns the window's minimise and focus reports into activated and deactivated, and holds
 * invocations until someone listens. Both reports end in setActive, which emits on a change of
 * state alone. Invocations pass through pending_, which deliverPending empties in order of
 * arrival.
 */
#include "platform/native/AppLifecycle.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace platform {

AppLifecycle& AppLifecycle::instance()
{
    static AppLifecycle lifecycle;
    return lifecycle;
}

void AppLifecycle::setActive(bool active)
{
    if (active_ == active)
        return;
    active_ = active;
    if (active)
        activated.emit();
    else
        deactivated.emit();
}

void AppLifecycle::windowMinimized(bool minimized)
{
    if (minimized_ == minimized)
        return;
    minimized_ = minimized;
    setActive(!minimized);
}

void AppLifecycle::windowFocused(bool focused)
{
    // While minimised, focus changes are ignored, so the minimise state alone decides.
    if (!outside_ || minimized_)
        return;
    if (focused) {
        outside_ = false;
        setActive(true);
    } else {
        // outside_ stays set here, so that the focus coming back still counts and ends the trip.
        setActive(false);
    }
}

void AppLifecycle::onInvoke(InvokeHandler handler)
{
    invoked_.connect(std::move(handler));
    listening_ = true;
    if (pending_.empty())
        return;
    // The listener is still setting itself up; it hears the waiting links once it is done.
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [this] { deliverPending(); }, Qt::QueuedConnection);
    else
        deliverPending();
}

void AppLifecycle::invoke(const QStringList& arguments, const QString& reason)
{
    pending_.push_back({arguments, reason});
    // An invocation that arrives before the queued first delivery takes the waiting ones out with
    // it, oldest first; the queued call then finds nothing left.
    if (listening_ && !invoked_.empty())
        deliverPending();
}

void AppLifecycle::deliverPending()
{
    if (invoked_.empty())
        return;
    // The list is emptied before emitting, so a handler that calls invoke() does not grow the list
    // being walked.
    auto waiting = std::exchange(pending_, {});
    for (const auto& invocation : waiting)
        invoked_.emit(invocation.arguments, invocation.reason);
}

bool AppLifecycle::pressBack()
{
    BackKey key;
    backPressed.emit(key);
    return key.prevented;
}

void AppLifecycle::reset()
{
    activated.disconnectAll();
    deactivated.disconnectAll();
    backPressed.disconnectAll();
    invoked_.disconnectAll();
    pending_.clear();
    active_ = true;
    keepAwake_ = outside_ = minimized_ = listening_ = false;
}

} // namespace platform
