// The benchmark's yardstick: an empty Qt Quick window made as the app's window is (OpenGL,
// the basic render loop, a fixed logical size, black), and nothing else. With
// QUILLORY_FRAME_REPORT naming a file it writes the frames it shows in the app's format
// ("frame AT 0 0 0", AT on the monotonic clock in nanoseconds).
//
//   quillory-bare-window --size 540x960
#include <QFile>
#include <QGuiApplication>
#include <QQuickView>
#include <QQuickWindow>
#include <chrono>

namespace {

QSize sizeFrom(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--size"));
    if (at < 0 || at + 1 >= arguments.size())
        return {540, 960};
    const QStringList parts = arguments.at(at + 1).split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize(540, 960);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);

    const QSize size = sizeFrom(QGuiApplication::arguments());
    QQuickView view;
    view.setTitle(QStringLiteral("Bare window"));
    view.setColor(Qt::black);
    view.setMinimumSize(size);
    view.setMaximumSize(size);
    view.resize(size);

    QFile report;
    if (const QString path = qEnvironmentVariable("QUILLORY_FRAME_REPORT"); !path.isEmpty()) {
        report.setFileName(path);
        report.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    if (report.isOpen())
        QObject::connect(
            &view, &QQuickWindow::frameSwapped, &view,
            [&report] {
                const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now().time_since_epoch())
                                     .count();
                report.write("frame " + QByteArray::number(static_cast<long long>(now)) + " 0 0 0\n");
                report.flush();
            },
            Qt::DirectConnection);

    view.show();
    return QGuiApplication::exec();
}
