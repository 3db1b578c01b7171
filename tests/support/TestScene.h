// The scene under test: one offscreen app window per test program (the scene with the
// native layer over it), the clock stepped by hand, and the moves of a member's fingers
// and keys. Page objects build on it:
//   scene().tapText("LOGIN");
//   EXPECT_TRUE(scene().shows("Welcome"));
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>
#include <optional>

#include "platform/scene/Container.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ShownTexts.h"
#include "platform/scene/Stage.h"

class QQuickWindow;

namespace testing_support {

using platform::ShownText;

// The scene's size in pixels: a phone of 360 x 640, unless QUILLORY_TEST_SIZE names
// another ("540x960", "768x1024") to look at the views there. Tests that measure the
// layout are written for the phone.
QSize sceneSize();

class TestScene
{
public:
    static inline const int kWidth = sceneSize().width();
    static inline const int kHeight = sceneSize().height();

    static TestScene& instance();
    // True once a test of this program made the scene.
    static bool exists();

    platform::Engine& engine();
    platform::Stage& stage();
    platform::Container& root();
    QQuickWindow* window() const { return window_; }

    // Empties the root and puts the engine's switches back, between tests.
    void reset();

    // Logic frames, each drawn when something changed; queued work runs in between.
    void stepFrames(int n = 1);
    // Moves the clock on by ms, firing timers, without frames.
    void advance(int ms);

    // Fingers, in stage coordinates.
    void tap(QPointF at);
    void tap(const platform::DisplayObject& object);
    // Taps the middle of the first shown text equal to text; false when none shows.
    bool tapText(const QString& text);
    void press(QPointF at, Qt::KeyboardModifiers modifiers = {});
    void move(QPointF at, Qt::KeyboardModifiers modifiers = {});
    void release(QPointF at, Qt::KeyboardModifiers modifiers = {});
    // A drag in steps, one frame per step.
    void drag(QPointF from, QPointF to, int steps = 5);
    // Drags from the middle of object by the distance given.
    void drag(const platform::DisplayObject& object, QPointF by, int steps = 5);
    void wheel(QPointF at, QPoint angleDelta);
    // Two real fingers about center, from one distance apart to another, one frame per step.
    void pinch(QPointF center, double fromDistance, double toDistance, int steps = 5);
    // Key clicks into whatever has the keyboard focus.
    void type(const QString& text);

    // What the screen shows as text, topmost last.
    QList<ShownText> texts() const;
    bool shows(const QString& text) const;
    std::optional<QRectF> textRect(const QString& text) const;

    // A fresh rendering of the window.
    QImage grab();
    // Saves a rendering as <artifacts>/<name>.png and returns the path.
    QString saveScreenshot(const QString& name);
    // The same for a stage of another size than the window's (a bigger phone, a tablet):
    // the display tree drawn on the CPU onto a white stage of that size.
    QString saveScreenshot(const QString& name, QSize stageSize);

private:
    TestScene();
    QPoint toWindow(QPointF stagePoint) const;

    QQuickWindow* window_ = nullptr;
};

inline TestScene& scene()
{
    return TestScene::instance();
}

// A test fixture that starts each test on an empty, settled scene.
class SceneTest : public ::testing::Test
{
protected:
    void SetUp() override { scene().reset(); }
    void TearDown() override { scene().reset(); }
};

} // namespace testing_support
