#include "platform/native/WebEngineGuard.h"

#include <QQuickItem>
#include <QUrl>
#include <QWebEngineNavigationRequest>

#include "platform/native/NativeWebView.h"

namespace platform {

namespace {

// The page engine's view is an item inside the web view, made once the web view is in a
// window.
QObject* findEngineView(QQuickItem* item)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->metaObject()->indexOfSignal("navigationRequested(QWebEngineNavigationRequest*)") >= 0)
            return child;
        if (QObject* found = findEngineView(child))
            return found;
    }
    return nullptr;
}

} // namespace

WebEngineGuard* WebEngineGuard::attachTo(QQuickItem* webView, Refused refused)
{
    QObject* engineView = findEngineView(webView);
    if (!engineView)
        return nullptr;
    // Pages that a local file might carry get no further reach either.
    if (auto* settings = engineView->property("settings").value<QObject*>()) {
        settings->setProperty("localContentCanAccessFileUrls", false);
        settings->setProperty("localContentCanAccessRemoteUrls", false);
    }
    return new WebEngineGuard(engineView, std::move(refused)); // owned by the engine's view
}

WebEngineGuard::WebEngineGuard(QObject* engineView, Refused refused)
    : QObject(engineView)
    , refused_(std::move(refused))
{
    connect(engineView, SIGNAL(navigationRequested(QWebEngineNavigationRequest*)), this,
        SLOT(onNavigationRequested(QWebEngineNavigationRequest*)));
}

void WebEngineGuard::onNavigationRequested(QWebEngineNavigationRequest* request)
{
    // Through its meta-object only: the program does not link the page engine's library,
    // which loads with the first web view.
    QObject* asked = request;
    const QUrl url = asked->property("url").toUrl();
    if (NativeWebView::allowsNavigation(url))
        return;
    QMetaObject::invokeMethod(asked, "reject", Qt::DirectConnection);
    if (refused_)
        refused_(url);
}

} // namespace platform
