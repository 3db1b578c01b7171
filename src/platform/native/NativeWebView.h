// The system's web view laid over the scene at a rectangle in scene pixels: it loads one
// address, reports where it is and how loading went, goes back and stops.
//
// Made with make<NativeWebView>(), once the window exists, by the overlay that shows it;
// dispose() closes it.
// Pages come from outside the app, so only http and https are ever loaded: a link or a
// script that leads to a local file, or to any other scheme, is refused.
#pragma once

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QUrl>

#include "platform/base/Signal.h"

class QQuickItem;
class QVariant;

namespace platform {

class WebEngineGuard;

class NativeWebView : public Object
{
public:
    NativeWebView();
    ~NativeWebView() override;

    // The one rule for every navigation, the first load and each one after it.
    static bool allowsNavigation(const QUrl& url);

    QRectF viewPort() const { return viewPort_; }
    void setViewPort(const QRectF& scenePixels);

    // On and off the window's native layer, above everything there.
    void attach();
    void detach();
    bool attached() const;

    // False, with loadError, for an address the rule refuses.
    bool loadUrl(const QUrl& url);
    // Where the view last went; a refused navigation leaves it unchanged.
    QUrl location() const;
    QString title() const;
    bool loading() const;
    bool canGoBack() const;
    void goBack();
    void stop();
    void reload();

    // Detaches and frees the view; the object stays and does nothing more.
    void dispose();
    bool disposed() const;

    Signal<const QUrl&> locationChanged;
    Signal<const QUrl&> loadComplete;
    Signal<const QUrl&, const QString&> loadError;
    Signal<const QString&> titleChanged;

    QQuickItem* control() const;

private:
    void onControlEvent(const QString& name, const QVariant& a, const QVariant& b);
    void refuse(const QUrl& url);
    void guardEngine();
    void place();

    QPointer<QQuickItem> item_;
    QRectF viewPort_;
    QUrl location_;
    WebEngineGuard* guard_ = nullptr;
};

} // namespace platform
