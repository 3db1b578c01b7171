// The web view against a real page on a loopback server: a page from outside cannot lead
// the view to a local file, by link or by script.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "NativeTestApp.h"
#include "platform/native/NativeWebView.h"
#include "platform/native/Window.h"

using namespace platform;

inline void PrintTo(const QUrl& url, std::ostream* os)
{
    *os << url.toString().toStdString();
}

namespace {

// Serves one page for every request, on 127.0.0.1 only.
class PageServer
{
public:
    explicit PageServer(QByteArray page)
        : page_(std::move(page))
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    s->readAll();
                    s->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                        + QByteArray::number(page_.size()) + "\r\n\r\n" + page_);
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort())); }

private:
    QByteArray page_;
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

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!::testing::GTEST_FLAG(list_tests))
        ensureNativeTestApp();
    return RUN_ALL_TESTS();
}
