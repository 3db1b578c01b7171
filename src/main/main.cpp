// The program: reads the command line, makes sure one app runs per user and storage
// folder, opens the phone window, starts the framework on it and runs until it is closed.
#include <QDir>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

#include "app/controllers/ApplicationController.h"
#include "framework/display/NativeStage.h"
#include "main/FrameworkStart.h"
#include "main/Quillory.h"
#include "platform/art/EmbeddedArt.h"
#include "platform/base/Clock.h"
#include "platform/base/Object.h"
#include "platform/native/AppLifecycle.h"
#include "platform/native/Device.h"
#include "platform/native/LaunchOptions.h"
#include "platform/native/NativeSetup.h"
#include "platform/native/SingleInstance.h"
#include "platform/native/Window.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FrameReport.h"
#include "platform/storage/Storage.h"

using namespace platform;

namespace {

int signalPipe[2] = {-1, -1};

void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT end the run like closing the window does, so that a terminated run
// still exits cleanly (and with 0).
std::unique_ptr<QSocketNotifier> quitOnTerminate(QGuiApplication& app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return nullptr;
    auto notifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, &app, [&app] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        app.quit();
    });
    std::signal(SIGTERM, onTerminate);
    std::signal(SIGINT, onTerminate);
    return notifier;
}

int report(const LaunchOptions& options)
{
    const QByteArray text = options.message.toLocal8Bit();
    std::fputs(text.constData(), options.exitCode() == 0 ? stdout : stderr);
    if (!text.endsWith('\n'))
        std::fputc('\n', options.exitCode() == 0 ? stdout : stderr);
    return options.exitCode();
}

// The app draws on the window's scene layer.
Ref<Quillory> startOnWindow(Window& window, const LaunchOptions& options)
{
    auto stage = make<NativeStage>();
    stage->sceneLayer = window.sceneLayer();
    stage->stageWidth = window.sceneSize().width();
    stage->stageHeight = window.sceneSize().height();
    stage->fullScreenWidth = Device::instance().fullScreenSize().width();
    stage->fullScreenHeight = Device::instance().fullScreenSize().height();
    return make<Quillory>(stage, options);
}

void passLinksToTheApp(SingleInstance& instance, Window& window)
{
    instance.received.connect(detached([&window](const QString& link) {
        window.bringToFront();
        handOverLink(link);
    }));
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const LaunchOptions options = LaunchOptions::parse(arguments);
    if (options.action != LaunchOptions::Action::Run)
        return report(options);
    LaunchOptions::setCurrent(options);

    prepareNativeLayer();
    Engine::prepareProcess();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillory"));
    QGuiApplication::setApplicationVersion(QStringLiteral(QUILLORY_VERSION));

    QDir().mkpath(options.storage);
    Storage::setAppRoot(options.storage);
    SingleInstance instance(SingleInstance::serverNameFor(options.storage));
    if (instance.handOver(options.link))
        return 0;
    if (!instance.listen())
        std::fputs("quillory: links from other starts cannot reach this one\n", stderr);

    registerEmbeddedFonts();
    Device::instance().setSystem(options.os);
    Window window(Window::Options{options.size});
    FrameReport::startFromEnvironment(window.quickWindow());
    registerFramework();
    const auto quillory = startOnWindow(window, options);
    passLinksToTheApp(instance, window);
    if (!options.link.isEmpty())
        AppLifecycle::instance().invoke({options.link}, QStringLiteral("launch"));

    const auto terminateNotifier = quitOnTerminate(app);
    Clock::instance().startRealTime();
    window.show();
    const int code = QGuiApplication::exec();
    Clock::instance().stopRealTime();
    ApplicationController::reset();
    Orvel::core.reset();
    flushDeferredDeletes();
    // A web view closed just now goes before the window and the application object: the
    // application object's end stops the page engine, which must find no page left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
