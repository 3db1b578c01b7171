// The web view against a real page on a loopback server: a page from outside cannot lead
// the view to a local file, by link or by script.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "NativeTestApp.h"
#include "platform/native/NativeWebView.h"
#include "platform/native/Window.h"
#include "support/PageEngine.h"

using namespace platform;

inline void PrintTo(const QUrl& url, std::ostream* os)
{
    *os << url.toString().toStdString();
}

namespace {

// Serves pages by path, on 127.0.0.1 only; an unknown path gets the page for "/".
class PageServer
{
public:
    explicit PageServer(QHash<QByteArray, QByteArray> pages)
        : pages_(std::move(pages))
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { answer(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    explicit PageServer(QByteArray page)
        : PageServer(QHash<QByteArray, QByteArray>{{"/", std::move(page)}})
    { }
    QUrl url(const QString& path = "/") const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }

private:
    void answer(QTcpSocket* s)
    {
        const QList<QByteArray> requestLine = s->readAll().split('\n').value(0).split(' ');
        const QByteArray page = pages_.value(requestLine.value(1), pages_.value("/"));
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
            + QByteArray::number(page.size()) + "\r\n\r\n" + page);
        s->disconnectFromHost();
    }

    QHash<QByteArray, QByteArray> pages_;
    QTcpServer server_;
};

struct Events : Object
{
    QList<QUrl> locations;
    QList<QUrl> loaded;
    QList<QUrl> errors;
    QString title;
};

struct WebViewPage : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(secretDir.isValid());
        secret = secretDir.filePath("secret.html");
        QFile file(secret);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><script>document.title = 'LEAKED'</script></html>");
        file.close();

        window = std::make_unique<Window>(Window::Options{QSize(360, 640), 1});
        window->show();
        view = make<NativeWebView>();
        ASSERT_NE(view->control(), nullptr);
        view->setViewPort({0, 0, 360, 640});
        view->attach();
        auto* e = events.get();
        view->locationChanged.connect(guarded(events, [e](const QUrl& u) { e->locations << u; }));
        view->loadComplete.connect(guarded(events, [e](const QUrl& u) { e->loaded << u; }));
        view->loadError.connect(guarded(events, [e](const QUrl& u) { e->errors << u; }));
        view->titleChanged.connect(guarded(events, [e](const QString& t) { e->title = t; }));
    }
    void TearDown() override
    {
        view->dispose();
        view.reset();
        window.reset();
        flushDeferredDeletes();
    }
    QUrl secretUrl() const { return QUrl::fromLocalFile(secret); }
    bool leaked() const
    {
        const QUrl at = view->location();
        return events->title == "LEAKED" || (!at.isEmpty() && !NativeWebView::allowsNavigation(at))
            || std::any_of(events->loaded.begin(), events->loaded.end(),
                [](const QUrl& u) { return !NativeWebView::allowsNavigation(u); });
    }

    QTemporaryDir secretDir;
    QString secret;
    std::unique_ptr<Window> window;
    Ref<NativeWebView> view;
    Ref<Events> events = make<Events>();
};

} // namespace

TEST(WebViewStart, ThePageEngineLoadsWithTheFirstWebViewWhichDrawsItsPage)
{
    // The program starts without the page engine, a large library; the first web view
    // brings it in, and its page must still come to the window. (First in this file, so
    // that it meets the program's first web view when the tests share one process.)
    Window window(Window::Options{QSize(360, 640), 1});
    window.show();
    EXPECT_FALSE(testing_support::pageEngineLoaded());
    auto view = make<NativeWebView>();
    ASSERT_NE(view->control(), nullptr);
    EXPECT_TRUE(testing_support::pageEngineLoaded());
    view->setViewPort({0, 0, 360, 640});
    view->attach();
    auto events = make<Events>();
    view->loadComplete.connect(guarded(events, [e = events.get()](const QUrl& u) { e->loaded << u; }));

    const QColor painted(0x2e, 0x8b, 0x57);
    PageServer server(
        "<html><body style='margin:0; background:" + painted.name().toLatin1() + "'></body></html>");
    ASSERT_TRUE(view->loadUrl(server.url()));
    ASSERT_TRUE(waitUntil([&] { return events->loaded.contains(server.url()); }, 30000));
    QColor shown;
    EXPECT_TRUE(waitUntil(
        [&] {
            shown = window.quickWindow()->grabWindow().pixelColor(180, 320);
            return shown == painted;
        },
        10000))
        << "the middle of the view shows " << shown.name().toStdString();
    view->dispose();
    flushDeferredDeletes();
}

TEST_F(WebViewPage, ALocalFileIsRefusedBeforeAnythingLoads)
{
    EXPECT_FALSE(view->loadUrl(secretUrl()));
    EXPECT_EQ(events->errors, QList<QUrl>{secretUrl()});
    EXPECT_FALSE(leaked());
}

TEST_F(WebViewPage, APageFromOutsideCannotLeadToALocalFile)
{
    // Once loaded, the page tries its way to a local file (which the page engine refuses
    // itself) and to the app's own resources (which it would allow), then says it tried.
    PageServer server("<html><head><title>outside</title></head><body>"
                      "<a id='l' href='"
        + secretUrl().toEncoded()
        + "'>file</a>"
          "<script>window.onload = function() {"
          "  document.getElementById('l').click();"
          "  window.location.href = '"
        + secretUrl().toEncoded()
        + "';"
          "  setTimeout(function() { window.location.href = 'qrc:/quillory/native/application.xml'; }, 100);"
          "  setTimeout(function() { document.title = 'tried'; }, 600);"
          "};</script></body></html>");
    ASSERT_TRUE(view->loadUrl(server.url()));
    ASSERT_TRUE(waitUntil([&] { return events->title == "tried" || leaked(); }, 30000))
        << "title: " << events->title;
    EXPECT_FALSE(leaked());
    EXPECT_EQ(events->loaded.value(0), server.url());
    EXPECT_EQ(view->location(), server.url());
}

TEST_F(WebViewPage, ItReportsWhereItGoesAndGoesBack)
{
    PageServer server({{"/", "<html><head><title>first</title></head><body></body></html>"},
        {"/second", "<html><head><title>second</title></head><body></body></html>"}});
    const auto loaded
        = [&](const QUrl& url) { return waitUntil([&] { return events->loaded.contains(url); }, 30000); };
    ASSERT_TRUE(view->loadUrl(server.url()));
    ASSERT_TRUE(loaded(server.url()));
    EXPECT_FALSE(view->canGoBack());
    ASSERT_TRUE(view->loadUrl(server.url("/second")));
    ASSERT_TRUE(loaded(server.url("/second")));
    EXPECT_EQ(view->location(), server.url("/second"));
    EXPECT_EQ(events->locations, (QList<QUrl>{server.url(), server.url("/second")}));
    EXPECT_TRUE(events->errors.isEmpty());

    ASSERT_TRUE(view->canGoBack());
    view->goBack();
    EXPECT_TRUE(
        waitUntil([&] { return view->location() == server.url() && events->title == "first"; }, 30000))
        << "at " << view->location().toString() << ", showing " << events->title;
}

TEST_F(WebViewPage, ItStandsAtItsRectangleInScenePixels)
{
    window.reset();
    view->dispose();
    window = std::make_unique<Window>(Window::Options{QSize(400, 700), 2});
    view = make<NativeWebView>();
    view->setViewPort({40, 100, 720, 1200});
    view->attach();
    QQuickItem* control = view->control();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->mapRectToScene(QRectF(QPointF(), control->size())), QRectF(20, 50, 360, 600));
    EXPECT_TRUE(view->attached());
    view->dispose();
    EXPECT_TRUE(view->disposed());
    EXPECT_FALSE(view->loadUrl(QUrl("https://example.test/"))) << "a closed view loads nothing";
}

TEST_F(WebViewPage, WhatThePageReportsAfterTheViewWasClosedReachesNoOne)
{
    int reports = 0;
    view->loadError.connect(detached([&reports](const QUrl&, const QString&) { ++reports; }));
    const QPointer<QQuickItem> control = view->control();
    ASSERT_TRUE(control);
    view->dispose();
    view.reset();
    flushDeferredDeletes();
    // The control itself goes only at the next turn of the event loop, and the page engine
    // may still be reporting into it until then.
    ASSERT_TRUE(control);
    QMetaObject::invokeMethod(control.data(), "event", Q_ARG(QString, QStringLiteral("loadError")),
        Q_ARG(QVariant, QUrl(QStringLiteral("https://example.test/"))),
        Q_ARG(QVariant, QStringLiteral("aborted")));
    EXPECT_EQ(reports, 0);
    view = make<NativeWebView>();
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!::testing::GTEST_FLAG(list_tests))
        ensureNativeTestApp();
    const int failed = RUN_ALL_TESTS();
    // The application object's end stops the page engine's threads, which may still be
    // closing the last page; exit must not unload the libraries they run in.
    closeNativeTestApp();
    return failed;
}
