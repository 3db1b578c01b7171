#include "support/TestScene.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPointingDevice>
#include <QTest>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <memory>
#include <utility>

#include "platform/base/Clock.h"
#include "platform/base/Object.h"
#include "platform/native/NativeSetup.h"
#include "platform/native/Window.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/ShownTexts.h"
#include "support/EventLoop.h"
#include "support/PageEngine.h"

// Font lookup keeps a cache for the life of the process that the leak checker would
// otherwise report at exit; it is not ours to free.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name LeakSanitizer asks for.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace testing_support {

QSize sceneSize()
{
    static const QSize size = [] {
        const QStringList parts = qEnvironmentVariable("QUILLORY_TEST_SIZE").split(QLatin1Char('x'));
        const int w = parts.size() == 2 ? parts[0].toInt() : 0;
        const int h = parts.size() == 2 ? parts[1].toInt() : 0;
        return w > 0 && h > 0 ? QSize(w, h) : QSize(360, 640);
    }();
    return size;
}

namespace {

TestScene* sceneInstance = nullptr;

QString artifactsDir()
{
    QString dir = qEnvironmentVariable("QUILLORY_TEST_ARTIFACTS");
    if (dir.isEmpty())
        dir = QDir::temp().filePath(QStringLiteral("quillory-test-artifacts"));
    QDir().mkpath(dir);
    return dir;
}

// Every failing test leaves a picture of the screen it failed on.
class ScreenshotOnFailure : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        if (!info.result()->Failed() || !TestScene::exists())
            return;
        const QString name
            = QString::fromUtf8(info.test_suite_name()) % QLatin1Char('.') % QString::fromUtf8(info.name());
        const QString path
            = scene().saveScreenshot(QString(name).replace(QLatin1Char('/'), QLatin1Char('_')));
        std::printf("screenshot of the failure: %s\n", qPrintable(path));
    }
};

// The window goes before the program ends: a QML engine still alive at exit keeps its
// objects where the leak checker cannot see them, and would be reported as leaking.
// In a program that opened a web view the application object follows it: its end stops the
// page engine, whose threads are still closing the window's web pages; left running into
// the program's exit, they use the libraries that exit is unloading under them. Other
// programs have no engine to stop and keep the application object to the end.
class CloseWindowAndAppAtTheEnd : public ::testing::EmptyTestEventListener
{
public:
    CloseWindowAndAppAtTheEnd(std::unique_ptr<platform::Window> window, std::unique_ptr<QGuiApplication> app)
        : window_(std::move(window))
        , app_(std::move(app))
    { }

private:
    void OnTestProgramEnd(const ::testing::UnitTest&) override
    {
        platform::Engine::instance().detach();
        platform::flushDeferredDeletes();
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (!pageEngineLoaded()) {
            // Reachable as the application instance until the process ends; its worker
            // threads do not stop with it.
            stopWorkerThreads();
            [[maybe_unused]] auto* kept = app_.release();
            return;
        }
        app_.reset();
    }
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<QGuiApplication> app_;
};

QPointingDevice* touchDevice()
{
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

} // namespace

bool TestScene::exists()
{
    return sceneInstance != nullptr;
}

TestScene& TestScene::instance()
{
    if (!sceneInstance)
        // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): lives as long as the program.
        sceneInstance = new TestScene;
    return *sceneInstance;
}

TestScene::TestScene()
{
    platform::Engine::prepareProcess();
    // Qt Quick holds finger moves back until the next rendered frame and merges them;
    // tests want each move delivered when it is made.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    // The window stays until the tests have run, and in a program that opened a web view the
    // application object with it.
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) {
        static int argc = 1;
        static char name[] = "quillory-test";
        static char* argv[] = {name, nullptr};
        platform::prepareNativeLayer();
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    platform::Clock::instance().setManual(true);
    // The app's own window, so that native text fields and the web view lie over the
    // scene as they do in the program, and typing reaches the field that has the focus.
    // One scene pixel per window pixel keeps stage and window coordinates alike.
    auto window = std::make_unique<platform::Window>(platform::Window::Options{QSize(kWidth, kHeight), 1.0});
    window->show();
    window_ = window->quickWindow();
    // Pixel checks read a spot where nothing draws as white.
    window_->setColor(Qt::white);
    auto& engine = platform::Engine::instance();
    engine.attachTo(window->sceneLayer());
    engine.setViewport(QRectF(0, 0, kWidth, kHeight));
    engine.start();
    // NOLINTBEGIN(cppcoreguidelines-owning-memory): gtest owns its listeners.
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScreenshotOnFailure);
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new CloseWindowAndAppAtTheEnd(std::move(window), std::move(app)));
    // NOLINTEND(cppcoreguidelines-owning-memory)
    stepFrames(1);
}

platform::Engine& TestScene::engine()
{
    return platform::Engine::instance();
}

platform::Stage& TestScene::stage()
{
    return engine().stage();
}

platform::Container& TestScene::root()
{
    return *engine().root();
}

void TestScene::reset()
{
    auto& e = engine();
    e.cancelTouches();
    root().removeChildren();
    e.multitouch = false;
    e.simulateMultitouch = false;
    e.setSkipUnchangedFrames(true);
    e.showStatistics(false);
    if (!e.running())
        e.start();
    stepFrames(1);
    platform::flushDeferredDeletes();
}

void TestScene::stepFrames(int n)
{
    for (int i = 0; i < n; ++i) {
        platform::Clock::instance().stepFrames(1);
        QCoreApplication::processEvents();
        // Rendering here rather than on Qt's update timer keeps the frames exact.
        window_->grabWindow();
        QCoreApplication::processEvents();
        platform::flushDeferredDeletes();
    }
}

void TestScene::advance(int ms)
{
    platform::Clock::instance().advance(ms);
    QCoreApplication::processEvents();
    platform::flushDeferredDeletes();
}

QPoint TestScene::toWindow(QPointF stagePoint) const
{
    return platform::Engine::instance().stageToWindow(stagePoint).toPoint();
}

void TestScene::press(QPointF at, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(window_, Qt::LeftButton, modifiers, toWindow(at));
}

void TestScene::move(QPointF at, Qt::KeyboardModifiers modifiers)
{
    // QTest moves without a button; a real drag carries the pressed button.
    QMouseEvent event(QEvent::MouseMove, toWindow(at), window_->mapToGlobal(toWindow(at)), Qt::NoButton,
        Qt::LeftButton, modifiers);
    QGuiApplication::sendEvent(window_, &event);
}

void TestScene::release(QPointF at, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseRelease(window_, Qt::LeftButton, modifiers, toWindow(at));
}

void TestScene::tap(QPointF at)
{
    press(at);
    release(at);
    stepFrames(1);
}

void TestScene::tap(const platform::DisplayObject& object)
{
    tap(object.bounds(nullptr).center());
}

bool TestScene::tapText(const QString& text)
{
    const auto rect = textRect(text);
    if (!rect)
        return false;
    tap(rect->center());
    return true;
}

void TestScene::drag(QPointF from, QPointF to, int steps)
{
    press(from);
    stepFrames(1);
    for (int i = 1; i <= steps; ++i) {
        move(from + (to - from) * (double(i) / steps));
        stepFrames(1);
    }
    release(to);
    stepFrames(1);
}

void TestScene::drag(const platform::DisplayObject& object, QPointF by, int steps)
{
    const QPointF from = object.bounds(nullptr).center();
    drag(from, from + by, steps);
}

void TestScene::wheel(QPointF at, QPoint angleDelta)
{
    QWheelEvent event(QPointF(toWindow(at)), window_->mapToGlobal(QPointF(toWindow(at))), QPoint(),
        angleDelta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window_, &event);
}

void TestScene::pinch(QPointF center, double fromDistance, double toDistance, int steps)
{
    auto points = [&](double distance) {
        const QPointF half(distance / 2, 0);
        return std::pair{toWindow(center - half), toWindow(center + half)};
    };
    auto [a, b] = points(fromDistance);
    QTest::touchEvent(window_, touchDevice()).press(0, a, window_).press(1, b, window_);
    stepFrames(1);
    for (int i = 1; i <= steps; ++i) {
        auto [ma, mb] = points(fromDistance + (toDistance - fromDistance) * (double(i) / steps));
        QTest::touchEvent(window_, touchDevice()).move(0, ma, window_).move(1, mb, window_);
        stepFrames(1);
        a = ma;
        b = mb;
    }
    QTest::touchEvent(window_, touchDevice()).release(0, a, window_).release(1, b, window_);
    stepFrames(1);
}

void TestScene::type(const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QGuiApplication::sendEvent(window_, &press);
        QGuiApplication::sendEvent(window_, &release);
    }
    QCoreApplication::processEvents();
}

QList<ShownText> TestScene::texts() const
{
    const auto& s = platform::Engine::instance().stage();
    return platform::shownTexts(s, QRectF(0, 0, s.stageWidth(), s.stageHeight()));
}

bool TestScene::shows(const QString& text) const
{
    return textRect(text).has_value();
}

std::optional<QRectF> TestScene::textRect(const QString& text) const
{
    const auto all = texts();
    // The topmost match is the one a finger would reach.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->text == text)
            return it->rect;
    return std::nullopt;
}

QImage TestScene::grab()
{
    return window_->grabWindow();
}

QString TestScene::saveScreenshot(const QString& name)
{
    QString path = QDir(artifactsDir()).filePath(name % QStringLiteral(".png"));
    grab().save(path);
    return path;
}

QString TestScene::saveScreenshot(const QString& name, QSize stageSize)
{
    auto target = platform::make<platform::RenderTexture>(stageSize.width(), stageSize.height());
    target->clear(Qt::white);
    target->draw(root());
    QString path = QDir(artifactsDir()).filePath(name % QStringLiteral(".png"));
    target->bitmap()->image().save(path);
    return path;
}

} // namespace testing_support
