/*
 * Holds at most one web view, whose presence is also what counts as showing: opening replaces it,
 * while closing or the Back key disposes of it.
 */
#include "main/WebLinkViewer.h"

#include "platform/native/AppLifecycle.h"
#include "platform/native/NativeWebView.h"
#include "platform/native/Window.h"

using namespace platform;

void WebLinkViewer::construct()
{
    AppLifecycle::instance().backPressed.connect(guarded(this, [this](BackKey& key) {
        if (!showing())
            return;
        close();
        key.preventDefault();
    }));
}

void WebLinkViewer::open(const QUrl& url)
{
    const Window* window = Window::current();
    if (!window)
        return;
    close();
    view_ = make<NativeWebView>();
    view_->setViewPort(QRectF(QPointF(0, 0), window->sceneSize()));
    view_->attach();
    view_->loadUrl(url);
}

void WebLinkViewer::close()
{
    if (!view_)
        return;
    // Emptying the member first makes showing() false before the view is disposed.
    Ref<NativeWebView> view = std::move(view_);
    view->dispose();
}
