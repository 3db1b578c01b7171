#include "platform/native/NativeSetup.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <unistd.h>

namespace platform {

void prepareNativeLayer()
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The web view composes its pages into the window through shared OpenGL contexts;
    // the software back end (tests) draws without them. The contexts are all the page
    // engine needs from before the application object: the engine itself, a large
    // library, loads with the first web view, not at start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qEnvironmentVariable("QT_QUICK_BACKEND") != QLatin1String("software"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

} // namespace platform
