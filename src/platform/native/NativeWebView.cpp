/*
 * Puts a QML web view control on the current window, passes its named events on as signals and
 * checks addresses with one rule, allowsNavigation(). That rule is applied in loadUrl() before a
 * load, by the engine's guard when one is attached, and again when the control reports a new
 * location. Without a window at construction, or once the control is gone, the methods do nothing
 * or return empty values, apart from location(), which keeps the last address.
 */
#include "platform/native/NativeWebView.h"

#include <QQuickItem>
#include <QVariant>

#include "platform/base/Trace.h"
#include "platform/native/NativeControls.h"
#include "platform/native/WebEngineGuard.h"
#include "platform/native/Window.h"

namespace platform {

namespace {
// Above the text fields: nothing may lie over a web view on a phone.
constexpr double kWebViewZ = 100;
} // namespace

bool NativeWebView::allowsNavigation(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url.isValid() && !url.host().isEmpty();
    // The empty page a view starts on.
    return url.toString() == QLatin1String("about:blank");
}

NativeWebView::NativeWebView()
{
    Window* window = Window::current();
    if (!window)
        return;
    item_ = createNativeControl(*window, QStringLiteral("NativeWebView.qml"));
    if (!item_)
        return;
    item_->setZ(kWebViewZ);
    new ControlEvents(item_,
        [this](const QString& name, const QVariant& a, const QVariant& b) { onControlEvent(name, a, b); });
    guardEngine();
}

// After dispose(), or when the window took the control first, item_ is null and the delete does
// nothing.
NativeWebView::~NativeWebView()
{
    delete item_.data();
}

bool NativeWebView::disposed() const
{
    return !item_;
}

QQuickItem* NativeWebView::control() const
{
    return item_;
}

// May be called again and again: attachTo() gives null until the engine's view exists, so
// construction, attach(), loadUrl() and each "started" event try until one succeeds. After that
// guard_ keeps a second guard from being attached.
void NativeWebView::guardEngine()
{
    if (!guard_ && item_)
        guard_ = WebEngineGuard::attachTo(item_, [this](const QUrl& url) { refuse(url); });
}

void NativeWebView::onControlEvent(const QString& name, const QVariant& a, const QVariant& b)
{
    const QUrl url = a.toUrl();
    if (name == QLatin1String("location")) {
        // An empty address skips the rule and is recorded and announced like an allowed one.
        if (!url.isEmpty() && !allowsNavigation(url)) {
            // With the page engine's guard the navigation never happens; the view only
            // named it. Without one, this is the last line of defence.
            if (guard_)
                return;
            stop();
            refuse(url);
            // Moves off the refused page: one step back, or with no history to the blank page,
            // which the rule lets through. location_ still holds the last accepted address.
            if (canGoBack())
                goBack();
            else
                item_->setProperty("url", QUrl(QStringLiteral("about:blank")));
            return;
        }
        location_ = url;
        locationChanged.emit(url);
    } else if (name == QLatin1String("started")) {
        guardEngine();
    } else if (name == QLatin1String("loaded")) {
        if (allowsNavigation(url))
            loadComplete.emit(url);
    } else if (name == QLatin1String("failed")) {
        loadError.emit(url, b.toString());
    } else if (name == QLatin1String("title")) {
        titleChanged.emit(a.toString());
    }
}

// The trace names only the scheme; the full address goes to the listeners of loadError.
void NativeWebView::refuse(const QUrl& url)
{
    trace(QStringLiteral("platform.NativeWebView :: refused a %1: address").arg(url.scheme()));
    loadError.emit(url, QStringLiteral("Only web addresses (http, https) can be opened here."));
}

void NativeWebView::setViewPort(const QRectF& scenePixels)
{
    viewPort_ = scenePixels;
    place();
}

// With a scene pixel ratio of 2, a viewport at (100, 40) sized 600 x 80 becomes (50, 20) sized 300
// x 40. A viewport set earlier is applied again by attach().
void NativeWebView::place()
{
    Window* window = Window::current();
    if (!item_ || !window)
        return;
    const QRectF r = window->sceneToWindow(viewPort_);
    item_->setPosition(r.topLeft());
    item_->setSize(r.size());
}

void NativeWebView::attach()
{
    Window* window = Window::current();
    if (!item_ || !window)
        return;
    item_->setParentItem(window->nativeLayer());
    place();
    // Comes after the parent is set, because the engine's view is made only once the control is in
    // a window.
    guardEngine();
}

void NativeWebView::detach()
{
    if (item_)
        item_->setParentItem(nullptr);
}

bool NativeWebView::attached() const
{
    return item_ && item_->parentItem();
}

// True means only that the load was asked for; its outcome arrives later through loadComplete or
// loadError.
bool NativeWebView::loadUrl(const QUrl& url)
{
    if (!item_)
        return false;
    if (!allowsNavigation(url)) {
        refuse(url);
        return false;
    }
    guardEngine();
    item_->setProperty("url", url);
    return true;
}

QUrl NativeWebView::location() const
{
    return location_;
}

QString NativeWebView::title() const
{
    return item_ ? item_->property("title").toString() : QString();
}

bool NativeWebView::loading() const
{
    return item_ && item_->property("loading").toBool();
}

bool NativeWebView::canGoBack() const
{
    return item_ && item_->property("canGoBack").toBool();
}

void NativeWebView::goBack()
{
    if (item_)
        QMetaObject::invokeMethod(item_, "goBack");
}

void NativeWebView::stop()
{
    if (item_)
        QMetaObject::invokeMethod(item_, "stop");
}

void NativeWebView::reload()
{
    if (item_)
        QMetaObject::invokeMethod(item_, "reload");
}

void NativeWebView::dispose()
{
    if (!item_)
        return;
    detach();
    // The guard belongs to the engine's view inside the control and goes with it, so it is only
    // forgotten here.
    guard_ = nullptr;
    // The page engine may still be delivering into the view during this turn, and this
    // object may be gone before the control is: nothing it reports may reach us any more.
    QObject::disconnect(item_, SIGNAL(event(QString, QVariant, QVariant)), nullptr, nullptr);
    item_->deleteLater();
    item_ = nullptr;
}

} // namespace platform
