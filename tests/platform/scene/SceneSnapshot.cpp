// Draws the sample scene once and saves it as a PNG, with a line per probe, under the
// back end the environment chooses. Under Xvfb with xcb that is OpenGL:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" scene_snapshot out.png
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <cstdio>

#include "SampleScene.h"
#include "platform/base/Clock.h"
#include "platform/scene/Engine.h"

int main(int argc, char** argv)
{
    platform::Engine::prepareProcess();
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("scene.png");

    QDir().mkpath(QFileInfo(out).absolutePath());
    platform::Clock::instance().setManual(true);
    QQuickWindow window;
    window.resize(360, 640);
    window.show();
    auto& engine = platform::Engine::instance();
    engine.attachTo(window.contentItem());
    engine.setViewport(QRectF(0, 0, 360, 640));
    engine.start();
    sample::build(*engine.root());
    platform::Clock::instance().stepFrames(1);
    QCoreApplication::processEvents();

    auto probe = [](const QImage& shot, const char* when) {
        int bad = 0;
        for (const auto& probe : sample::probes()) {
            const QRgb got = shot.pixel(probe.at) & 0xFFFFFF;
            const bool ok = std::max({std::abs(qRed(got) - qRed(probe.expected)),
                                std::abs(qGreen(got) - qGreen(probe.expected)),
                                std::abs(qBlue(got) - qBlue(probe.expected))})
                <= 8;
            bad += ok ? 0 : 1;
            std::printf("%s %-28s #%06x %s\n", when, probe.what, got, ok ? "ok" : "WRONG");
        }
        return bad;
    };
    const QImage shot = window.grabWindow();
    shot.save(out);
    std::printf("back end: %s, max texture %d, frames drawn %lld\n", qPrintable(engine.gpuProfile()),
        engine.maxTextureSize(), static_cast<long long>(engine.framesDrawn()));
    int bad = probe(shot, "first");

    // The same scene after the GPU resources were thrown away and rebuilt.
    engine.loseContext();
    platform::Clock::instance().stepFrames(1);
    QCoreApplication::processEvents();
    bad += probe(window.grabWindow(), "restored");
    engine.detach();
    return bad == 0 ? 0 : 1;
}
