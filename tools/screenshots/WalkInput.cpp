// The walk's hands: taps, drags, keys and typing sent to the window as a member's would
// be, and closing what lies over the screen.
#include "Walk.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtQuick/QQuickWindow>

#include "WalkSupport.h"
#include "app/view/chrome/VideoUI.h"
#include "app/view/chrome/WebViewFullScreen.h"
#include "app/view/help/OnboardingOverlay.h"
#include "app/view/missions/GalleryUI.h"
#include "app/view/moments/MomentOverlay.h"
#include "framework/display/overlay/OrvelUIOverlay.h"
#include "platform/native/Window.h"

using namespace platform;

namespace shots {

namespace {

constexpr int kHoldMs = 500;

} // namespace

// The rectangles are in stage coordinates, and only texts within the stage's area are asked for.
// Both shot() and findText() read the screen through this.
QList<ShownText> texts()
{
    const auto& s = Engine::instance().stage();
    return shownTexts(s, QRectF(0, 0, s.stageWidth(), s.stageHeight()));
}

// The list is searched from its end, where the topmost texts are, so a text on an overlay wins
// over the same text beneath it. Case is the outer loop: for "LOGIN", an exact "LOGIN" further
// down is found before a "Login" on top. Shown texts have line breaks and runs of spaces folded to
// single spaces, so the text asked for must be written that way.
std::optional<QRectF> findText(const QString& text, bool start)
{
    const auto all = texts();
    for (const auto sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            const QString shown = it->text.simplified();
            if (start ? shown.startsWith(text, sensitivity) : shown.compare(text, sensitivity) == 0)
                return it->rect;
        }
    return std::nullopt;
}

// True means that the text was found and tapped, not that anything answered; callers wait for the
// effect themselves.
bool Walk::tapText(const QString& text)
{
    const auto rect = findText(text);
    if (!rect)
        return false;
    tap(rect->center());
    return true;
}

bool Walk::tapTextStarting(const QString& start)
{
    const auto rect = findText(start, true);
    if (!rect)
        return false;
    tap(rect->center());
    return true;
}

// Takes stage coordinates and converts them, as mouse events need window coordinates. The pause
// between press and release lets the app handle the press and draw before the finger lifts.
void Walk::tap(QPointF stagePoint)
{
    QQuickWindow* w = window_.quickWindow();
    const QPointF at = Engine::instance().stageToWindow(stagePoint);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QGuiApplication::sendEvent(w, &press);
    pause(60);
    // Qt's last mouse button argument is the state after the event, so a release names the left
    // button as its cause and no button as still held.
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QGuiApplication::sendEvent(w, &release);
    pause(200);
}

void Walk::drag(QPointF from, QPointF to, Release release)
{
    QQuickWindow* w = window_.quickWindow();
    auto send = [w](QEvent::Type type, QPointF stage, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF at = Engine::instance().stageToWindow(stage);
        QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, {});
        QGuiApplication::sendEvent(w, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    constexpr int kSteps = 12;
    // Twelve moves about 16 ms apart make a drag of roughly 200 ms. Over a distance of 384 each
    // step covers 32, and the last one lands exactly on the end point.
    for (int i = 1; i <= kSteps; ++i) {
        pause(16);
        // A move is caused by no button, but the left one must be reported as held, or it would
        // count as hovering instead of dragging.
        send(QEvent::MouseMove, from + (to - from) * (double(i) / kSteps), Qt::NoButton, Qt::LeftButton);
    }
    // The list catches up with a finger at rest, so that nothing is left to throw.
    pause(release == Release::Hold ? kHoldMs : 16);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    pause(400);
}

// Sent to the window, which passes it on to whatever has the keyboard focus, so the result depends
// on what lies on top.
void Walk::key(int qtKey)
{
    QQuickWindow* w = window_.quickWindow();
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
    QGuiApplication::sendEvent(w, &press);
    QGuiApplication::sendEvent(w, &release);
    pause(300);
}

void Walk::type(const QString& text)
{
    QQuickWindow* w = window_.quickWindow();
    for (const QChar c : text) {
        // The character travels as the event's text, so no table from characters to key codes is
        // needed. That suits text fields; keys with a meaning of their own, such as Return, go
        // through key().
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QGuiApplication::sendEvent(w, &press);
        QGuiApplication::sendEvent(w, &release);
    }
    pause(100);
}

bool Walk::overlayShown() const
{
    return OrvelUIOverlay::anyShown();
}

// Makes at most four rounds, each closing what is on top and then waiting up to a second for all
// overlays to be gone. With two overlays stacked, the first round waits out its second and the
// next round takes the one beneath.
void Walk::closeOverlays()
{
    // Back belongs to the topmost overlay; one that takes no Back here (the moment viewer on a
    // desktop) is closed as its own close button does.
    for (int i = 0; i < 4 && overlayShown(); ++i) {
        // Looked up anew each round, because the wait at the end of the round runs the event loop
        // and the top overlay may have changed.
        const auto top = manager()->getCurrentUIOverlay();
        // A tour is closed by its own button in any round. Everything else gets Escape in the
        // first round, and only what is still up afterwards is closed by its type. The order
        // matters: with the type checks first, Escape would not be tried on those overlays.
        if (const auto tour = std::dynamic_pointer_cast<OnboardingOverlay>(top))
            tour->buttonHandler();
        else if (i == 0 || !top)
            key(Qt::Key_Escape);
        else if (const auto viewer = std::dynamic_pointer_cast<MomentOverlay>(top))
            viewer->closeAndKill();
        else if (const auto photos = std::dynamic_pointer_cast<GalleryUI>(top))
            photos->close();
        else if (const auto film = std::dynamic_pointer_cast<VideoUI>(top))
            film->close();
        else if (const auto page = std::dynamic_pointer_cast<WebViewFullScreen>(top))
            page->close();
        // An overlay of no type named above gets no further action after the first round, so the
        // short time-out and the limit of rounds keep it from holding up the walk.
        waitFor([] { return !OrvelUIOverlay::anyShown(); }, 1000);
    }
}

} // namespace shots
