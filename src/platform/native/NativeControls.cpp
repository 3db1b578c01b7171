/*
 * Loads a QML control from the built-in resources and carries its event signal to a C++ handler.
 * createNativeControl makes the item without a visual parent, so the caller must place it in a
 * window and delete it.
 */
#include "platform/native/NativeControls.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include "platform/base/Trace.h"
#include "platform/native/Window.h"

namespace platform {

QQuickItem* createNativeControl(Window& window, const QString& qmlFile)
{
    // The cast is unchecked: quickWindow() has to be a QQuickView.
    QQmlEngine* engine = static_cast<QQuickView*>(window.quickWindow())->engine();
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/quillory/native/") + qmlFile));
    QObject* object = component.create();
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        trace(QStringLiteral("platform.native :: cannot make %1: %2").arg(qmlFile, component.errorString()));
        // The file may have loaded with a root that is no visual item; deleting null is harmless.
        delete object;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

ControlEvents::ControlEvents(QObject* control, Handler handler)
    : QObject(control)
    , handler_(std::move(handler))
{
    // The signal is declared in QML and has no C++ member to point to, hence the connection by
    // name.
    QObject::connect(control, SIGNAL(event(QString, QVariant, QVariant)), this,
        SLOT(onEvent(QString, QVariant, QVariant)));
}

void ControlEvents::onEvent(const QString& name, const QVariant& a, const QVariant& b)
{
    if (handler_)
        handler_(name, a, b);
}

} // namespace platform
