/*
 * Checks the app's window, its back key and its dealings with the browser and clipboard, using a
 * real QQuickWindow and the lifecycle signals it causes. The fixture connects a list of events to
 * the shared AppLifecycle, so a test reads the order of "deactivate" and "activate" from it.
 * Window state changes come through the event loop, so those tests wait for them, while calls to
 * windowFocused() are checked at once. Since the lifecycle is one instance for the whole process,
 * it is reset on both sides of a test.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include "NativeTestApp.h"
#include "platform/native/AppLifecycle.h"
#include "platform/native/Device.h"
#include "platform/native/SystemServices.h"
#include "platform/native/Window.h"

using namespace platform;

namespace {

struct Seen : Object
{
    QStringList events;
};

// Stands in for the system browser: QDesktopServices hands it the addresses.
class FakeBrowser : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

struct WindowTest : ::testing::Test
{
    void SetUp() override
    {
        ensureNativeTestApp();
        AppLifecycle::instance().reset();
        seen = make<Seen>();
        auto& life = AppLifecycle::instance();
        // The lambda holds a raw pointer, and guarded() ties the callback to the owner. Capturing
        // the Ref instead would let the connection keep its own owner alive.
        life.activated.connect(guarded(seen, [s = seen.get()] { s->events << "activate"; }));
        life.deactivated.connect(guarded(seen, [s = seen.get()] { s->events << "deactivate"; }));
    }
    void TearDown() override
    {
        AppLifecycle::instance().reset();
        flushDeferredDeletes();
    }
    Ref<Seen> seen;
};

} // namespace

TEST_F(WindowTest, APhoneOfNineBySixteenFitsTheScreenAndTheStageIsInDevicePixels)
{
    // The phone takes at most 90% of either side and keeps 9:16. For 1920x1080 the height gives
    // 972, and 972 * 9 / 16 = 546.75 is cut to 546. For 500x2000 the width gives 450, and 450 * 16
    // / 9 = 800.
    const std::vector<std::pair<QSize, QSize>> table{
        {{1920, 1080}, {546, 972}}, // a landscape monitor: the height decides
        {{1080, 1920}, {972, 1728}}, // a portrait monitor: still the height
        {{500, 2000}, {450, 800}}, // a narrow one: the width decides
    };
    for (const auto& [available, fitted] : table)
        EXPECT_EQ(Window::fittingSize(available), fitted) << available.width() << "x" << available.height();

    // 414x736 points at scale 3 make a scene of 1242x2208. The layer keeps that size and is shrunk
    // by a third on its way to the window, so its full rectangle maps back to 414x736.
    Window window(Window::Options{QSize(414, 736), 3});
    EXPECT_EQ(window.sceneSize(), QSize(1242, 2208));
    EXPECT_EQ(Device::instance().fullScreenSize(), QSize(1242, 2208));
    EXPECT_DOUBLE_EQ(Device::instance().screenDpi(), 401);
    EXPECT_DOUBLE_EQ(window.sceneLayer()->width(), 1242);
    EXPECT_EQ(window.sceneLayer()->mapRectToScene(QRectF(0, 0, 1242, 2208)), QRectF(0, 0, 414, 736));
    EXPECT_EQ(QQuickStyle::name(), "Material") << "text entry and dialogs in the design's light Material";
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndUnhandledItLeavesTheApp)
{
    Window window(Window::Options{QSize(360, 640), 1});
    window.show();
    QQuickWindow* w = window.quickWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));

    auto handler = make<Seen>();
    // preventDefault() marks the key as handled, which is what keeps the window from being
    // minimized below.
    AppLifecycle::instance().backPressed.connect(guarded(handler, [h = handler.get()](BackKey& key) {
        h->events << "back";
        key.preventDefault();
    }));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(handler->events, QStringList{"back"});
    EXPECT_NE(w->windowState(), Qt::WindowMinimized);
    EXPECT_TRUE(seen->events.isEmpty());

    // Dropping the owner silences its guarded callback, so the next Escape finds nobody to handle
    // it and the window leaves the foreground.
    handler.reset();
    flushDeferredDeletes();
    QTest::keyClick(w, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !seen->events.isEmpty(); }));
    EXPECT_EQ(seen->events, QStringList{"deactivate"});
    w->showNormal();
    ASSERT_TRUE(waitUntil([&] { return seen->events.size() == 2; }));
    EXPECT_EQ(seen->events, (QStringList{"deactivate", "activate"}));
}

TEST_F(WindowTest, TheBrowserGetsOnlyWebAddressesAndOpeningOneCountsAsGoingOutside)
{
    FakeBrowser browser;
    // "file" is hooked too, so that a refused address that slipped through would show up in
    // browser.opened.
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(scheme, &browser, "open");

    EXPECT_FALSE(openInBrowser(QUrl("file:///etc/passwd")));
    AppLifecycle::instance().windowFocused(false);
    EXPECT_TRUE(seen->events.isEmpty()) << "a refused address does not send the app outside";

    EXPECT_TRUE(openInBrowser(QUrl("https://example.test/help")));
    EXPECT_TRUE(openInBrowser(QUrl("mailto:help@example.test")));
    EXPECT_EQ(
        browser.opened, (QList<QUrl>{QUrl("https://example.test/help"), QUrl("mailto:help@example.test")}));
    // Losing focus now counts as going outside because an address was opened before it. Two were
    // opened, yet one "deactivate" is expected.
    AppLifecycle::instance().windowFocused(false);
    AppLifecycle::instance().windowFocused(true);
    EXPECT_EQ(seen->events, (QStringList{"deactivate", "activate"}));

    // URL handlers are global to the process and point at the local browser object, so they must
    // go before it does.
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(scheme);

    Clipboard::setText("#quillory moment");
    EXPECT_EQ(Clipboard::text(), "#quillory moment");
}

#include "WindowTest.moc"
