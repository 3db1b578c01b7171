// Inside the web view only: the desktop's page engine asks before each navigation, and
// this answers with the web view's rule, so that a script or a link inside a page cannot
// lead to a local file either.
#pragma once

#include <QObject>
#include <functional>

class QQuickItem;
class QUrl;
class QWebEngineNavigationRequest;

namespace platform {

class WebEngineGuard : public QObject
{
    Q_OBJECT
public:
    using Refused = std::function<void(const QUrl&)>;

    // Null when the view is not backed by the desktop's page engine.
    static WebEngineGuard* attachTo(QQuickItem* webView, Refused refused);

public Q_SLOTS:
    void onNavigationRequested(QWebEngineNavigationRequest* request);

private:
    WebEngineGuard(QObject* engineView, Refused refused);
    Refused refused_;
};

} // namespace platform
