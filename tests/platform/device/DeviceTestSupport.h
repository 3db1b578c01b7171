// A phone window for the device tests, and the files they make: screenshots go to the test
// artifacts folder.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "NativeTestApp.h"
#include "platform/base/Clock.h"
#include "platform/native/Window.h"

// Opens a fresh window for each test and offers helpers to find, click and capture what it shows.
// Tests reach dialogs through the window's native layer.
struct DeviceWindowTest : ::testing::Test
{
    void SetUp() override
    {
        ensureNativeTestApp();
        window = std::make_unique<platform::Window>(platform::Window::Options{QSize(405, 720), 2});
        window->show();
        window->quickWindow()->requestActivate();
        // Simulated keys and focus checks need an active window; a failure here keeps the test
        // body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->quickWindow()));
    }
    void TearDown() override
    {
        // The window goes first, then the events its teardown queued are handled, and last the
        // objects given up on the way are freed.
        window.reset();
        QCoreApplication::processEvents();
        platform::flushDeferredDeletes();
    }

    static QString artifact(const QString& name)
    {
        QString dir = qEnvironmentVariable("QUILLORY_TEST_ARTIFACTS");
        if (dir.isEmpty())
            dir = QDir::tempPath();
        QDir().mkpath(dir);
        return QDir(dir).filePath(name);
    }
    QString screenshot(const QString& name)
    {
        // Gives the window time to draw pending changes before it is grabbed.
        settle();
        QString path = artifact(name + QStringLiteral(".png"));
        window->quickWindow()->grabWindow().save(path);
        return path;
    }
    void settle(int ms = 50) { QTest::qWait(ms); }
    void key(Qt::Key k) { QTest::keyClick(window->quickWindow(), k); }

    // The item below root, in the item tree, whose objectName is given, or null.
    static QQuickItem* findItem(QQuickItem* root, const QString& name)
    {
        // Searches depth first: a child is compared before its own descendants, and root itself is
        // never compared.
        for (QQuickItem* child : root->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = findItem(child, name))
                return found;
        }
        return nullptr;
    }
    int dialogsOpen() const
    {
        int n = 0;
        // An undeclared property yields an invalid QVariant, so this counts just the visible
        // children that declare options.
        for (QQuickItem* child : window->nativeLayer()->childItems())
            n += child->isVisible() && child->property("options").isValid() ? 1 : 0;
        return n;
    }
    void click(QQuickItem* item)
    {
        // A null item is ignored, so a failed lookup shows up in the caller's expectations instead
        // of crashing.
        if (!item)
            return;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window->quickWindow(), Qt::LeftButton, {}, centre.toPoint());
    }

    std::unique_ptr<platform::Window> window;
};
