// The system's events for the app as a whole: activation and deactivation, invocation with
// a link, the Back key, and the switch that keeps the screen awake.
//
// One process-wide instance. The window feeds it (minimise, focus, Escape); the framework
// listens. On the desktop, minimising deactivates and restoring activates; focus moving
// away and back counts only after the app itself opened something outside, so its own
// dialogs raise neither.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/base/Signal.h"

namespace platform {

// The Back key as it is being delivered. Its default action leaves the app; a listener
// that handles the key prevents that.
struct BackKey
{
    bool prevented = false;
    void preventDefault() { prevented = true; }
};

class AppLifecycle
{
public:
    using InvokeHandler = Callback<void(const QStringList& arguments, const QString& reason)>;

    static AppLifecycle& instance();

    Signal<> activated;
    Signal<> deactivated;
    Signal<BackKey&> backPressed;

    bool active() const { return active_; }

    // Listens for invocations. Those that came before anyone listened (the link the
    // program was started with) reach the first listener on the next turn.
    void onInvoke(InvokeHandler handler);
    // An invocation: a link from the command line or from a second start.
    void invoke(const QStringList& arguments, const QString& reason = QString());

    // Delivers the Back key; true when a listener prevented its default action.
    bool pressBack();

    // Idle mode. The desktop never sleeps on its own; the state is kept for whoever asks.
    void setKeepAwake(bool keepAwake) { keepAwake_ = keepAwake; }
    bool keepAwake() const { return keepAwake_; }

    // The app is about to open something outside (the browser, a share target): until the
    // window next regains focus, losing focus deactivates and regaining it activates.
    void leavingForOutside() { outside_ = true; }

    // Fed by the window.
    void windowMinimized(bool minimized);
    void windowFocused(bool focused);

    // Back to a fresh start (tests).
    void reset();

private:
    AppLifecycle() = default;
    void setActive(bool active);
    void deliverPending();

    bool active_ = true;
    bool keepAwake_ = false;
    bool outside_ = false;
    bool minimized_ = false;
    bool listening_ = false;
    struct Invocation
    {
        QStringList arguments;
        QString reason;
    };
    std::vector<Invocation> pending_;
    Signal<const QStringList&, const QString&> invoked_;
};

} // namespace platform
