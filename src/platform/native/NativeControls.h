// Inside the native layer only: making the small QML controls that float over the scene,
// and hearing what they report.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

class QQuickItem;

namespace platform {

class Window;

// Creates the control from its QML file under :/quillory/native/, owned by the caller.
// Null when there is no window or the file does not load.
QQuickItem* createNativeControl(Window& window, const QString& qmlFile);

// Relays the controls' one QML signal, event(name, a, b), to a C++ function. Owned by the
// control, so it goes when the control goes.
class ControlEvents : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const QString& name, const QVariant& a, const QVariant& b)>;
    ControlEvents(QObject* control, Handler handler);

public Q_SLOTS:
    void onEvent(const QString& name, const QVariant& a, const QVariant& b);

private:
    Handler handler_;
};

} // namespace platform
