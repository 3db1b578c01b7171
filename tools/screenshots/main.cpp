// quillory-screenshots: starts the app in its window as the program does, walks through
// every screen and overlay and saves a picture of each (tools/screenshots.sh runs it at
// phone and tablet size against a stand-in server of its own).
//
//   quillory-screenshots --out DIR [--prefix NAME-] [--empty] --email E --password P
//       --site URL [--video FILE] --gateway URL --storage DIR --size WxH
#include <QDir>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "Walk.h"
#include "app/controllers/ApplicationController.h"
#include "framework/display/NativeStage.h"
#include "main/FrameworkStart.h"
#include "main/Quillory.h"
#include "platform/art/EmbeddedArt.h"
#include "platform/base/Clock.h"
#include "platform/base/Object.h"
#include "platform/native/Device.h"
#include "platform/native/LaunchOptions.h"
#include "platform/native/NativeSetup.h"
#include "platform/native/Window.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Storage.h"

using namespace platform;

namespace {

// The walk's own options; the rest go to the app as its command line.
QStringList readWalkOptions(int argc, char** argv, shots::WalkOptions& walk)
{
    QStringList app{QStringLiteral("quillory")};
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QString next = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (arg == QLatin1String("--empty")) {
            walk.empty = true;
            continue;
        }
        QString* own = arg == QLatin1String("--out") ? &walk.outDir
            : arg == QLatin1String("--prefix")       ? &walk.prefix
            : arg == QLatin1String("--email")        ? &walk.email
            : arg == QLatin1String("--password")     ? &walk.password
            : arg == QLatin1String("--site")         ? &walk.siteUrl
            : arg == QLatin1String("--video")        ? &walk.videoFile
                                                     : nullptr;
        if (own) {
            *own = next;
            ++i;
        } else {
            app << arg;
        }
    }
    return app;
}

} // namespace

int main(int argc, char** argv)
{
    shots::WalkOptions walk;
    const LaunchOptions options = LaunchOptions::parse(readWalkOptions(argc, argv, walk));
    if (options.action != LaunchOptions::Action::Run || walk.outDir.isEmpty()) {
        std::fputs("usage: quillory-screenshots --out DIR [--prefix NAME-] [--empty] --email E --password P "
                   "--site URL [--video FILE] --gateway URL --storage DIR --size WxH\n",
            stderr);
        return 2;
    }
    LaunchOptions::setCurrent(options);

    prepareNativeLayer();
    Engine::prepareProcess();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillory"));
    QDir().mkpath(options.storage);
    Storage::setAppRoot(options.storage);
    registerEmbeddedFonts();
    Device::instance().setSystem(options.os);
    auto window = std::make_unique<Window>(Window::Options{options.size});
    registerFramework();

    auto stage = make<NativeStage>();
    stage->sceneLayer = window->sceneLayer();
    stage->stageWidth = window->sceneSize().width();
    stage->stageHeight = window->sceneSize().height();
    stage->fullScreenWidth = Device::instance().fullScreenSize().width();
    stage->fullScreenHeight = Device::instance().fullScreenSize().height();
    auto quillory = make<Quillory>(stage, options);

    int missed = 0;
    shots::Walk walker(*window, walk);
    QTimer::singleShot(0, &app, [&] {
        missed = walker.run();
        QGuiApplication::quit();
    });
    Clock::instance().startRealTime();
    window->show();
    QGuiApplication::exec();
    Clock::instance().stopRealTime();
    ApplicationController::reset();
    Orvel::core.reset();
    quillory.reset();
    flushDeferredDeletes();
    return missed == 0 ? 0 : 1;
}
