// The one rule for addresses from outside: where each kind opens, and that opening goes
// through the openers the start-up sets.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "framework/utils/OutsideLinks.h"
#include "platform/base/Trace.h"

using namespace platform;

namespace {

// Gives each destination a word, so that a failed EXPECT_STREQ shows "system" against "web view"
// and not two bare enum values.
const char* name(LinkDestination d)
{
    switch (d) {
    case LinkDestination::WebView:
        return "web view";
    case LinkDestination::System:
        return "system";
    case LinkDestination::Nowhere:
        break;
    }
    return "nowhere";
}

TEST(OutsideLinks, WebAddressesOpenInsideOrOutsideOtherAppsOutsideAndLocalOrScriptedOnesNowhere)
{
    using D = LinkDestination;
    struct Row
    {
        const char* address;
        // Expected from destinationOf without a second argument, so the web view is the default
        // preference.
        D preferWebView;
        // Only the web addresses differ between the two columns: the preference cannot send a mail
        // address to the web view, nor open a refused one.
        D preferSystem;
    };
    const Row rows[] = {
        {"https://example.com/help", D::WebView, D::System},
        {"HTTP://Example.com/news?id=3", D::WebView, D::System},
        {"  https://example.com/padded \n", D::WebView, D::System},
        {"mailto:support@example.com", D::System, D::System},
        {"tel:+61 400 000 000", D::System, D::System},
        {"market://details?id=com.example", D::System, D::System},
        {"itms-apps://apps.example.com/app/id1", D::System, D::System},
        {"quillory://open?action=navTo&screen=project", D::System, D::System},
        {"javascript:alert(1)", D::Nowhere, D::Nowhere},
        {"JavaScript:alert(1)", D::Nowhere, D::Nowhere},
        {"java\tscript:alert(1)", D::Nowhere, D::Nowhere},
        {"\x01 javascript:alert(1)", D::Nowhere, D::Nowhere},
        {"vbscript:msgbox(1)", D::Nowhere, D::Nowhere},
        {"data:text/html;base64,PHNjcmlwdD4=", D::Nowhere, D::Nowhere},
        {"file:///etc/passwd", D::Nowhere, D::Nowhere},
        {"FILE:///C:/secrets.txt", D::Nowhere, D::Nowhere},
        {"/etc/passwd", D::Nowhere, D::Nowhere},
        {"help/terms.html", D::Nowhere, D::Nowhere},
        {"//example.com/no-scheme", D::Nowhere, D::Nowhere},
        {"C:\\Users\\member\\photo.jpg", D::Nowhere, D::Nowhere},
        {"https://", D::Nowhere, D::Nowhere},
        {"", D::Nowhere, D::Nowhere},
    };
    for (const auto& row : rows) {
        const QString address = QString::fromLatin1(row.address);
        EXPECT_STREQ(name(OutsideLinks::destinationOf(address)), name(row.preferWebView)) << row.address;
        EXPECT_STREQ(
            name(OutsideLinks::destinationOf(address, LinkPreference::System)), name(row.preferSystem))
            << row.address;
    }
}

class OutsideLinksOpening : public ::testing::Test
{
protected:
    OutsideLinksOpening()
    {
        // Both openers record the address in a list and open nothing. They are global and hold
        // this fixture's pointer, so they must be gone before the fixture is.
        OutsideLinks::setWebViewOpener(detached([this](const QUrl& url) { inApp << url.toString(); }));
        OutsideLinks::setSystemOpener(detached([this](const QUrl& url) { outside << url.toString(); }));
    }
    ~OutsideLinksOpening() override
    {
        // An empty function clears the opener. The later test that expects no opener relies on
        // this.
        OutsideLinks::setWebViewOpener({});
        OutsideLinks::setSystemOpener({});
    }
    QStringList inApp, outside;
};

TEST_F(OutsideLinksOpening, EachAddressReachesTheOpenerOfItsDestinationOnly)
{
    setTraceQuiet(true);
    OutsideLinks::open(QStringLiteral(" https://example.com/a\n"));
    OutsideLinks::open(QStringLiteral("https://example.com/b"), LinkPreference::System);
    OutsideLinks::open(QStringLiteral("mailto:team@example.com"));
    // Capturing begins after the three accepted addresses, so the two lines counted at the end
    // belong to the two refusals. They are captured even though the trace is quiet.
    TraceCapture traced;
    EXPECT_EQ(OutsideLinks::open(QStringLiteral("javascript:alert(1)")), LinkDestination::Nowhere);
    EXPECT_EQ(OutsideLinks::open(QStringLiteral("file:///etc/hosts")), LinkDestination::Nowhere);
    setTraceQuiet(false);

    EXPECT_EQ(inApp, QStringList{"https://example.com/a"});
    EXPECT_EQ(outside, (QStringList{"https://example.com/b", "mailto:team@example.com"}));
    EXPECT_EQ(traced.lines().size(), 2);
}

TEST(OutsideLinks, WithoutAnOpenerNothingOpensAndATraceSaysSo)
{
    TraceCapture traced;
    setTraceQuiet(true);
    // The result names where the address belongs, not whether it was opened: it is WebView
    // although no opener is set.
    EXPECT_EQ(OutsideLinks::open(QStringLiteral("https://example.com")), LinkDestination::WebView);
    setTraceQuiet(false);
    EXPECT_TRUE(traced.contains("web view"));
}

TEST(OutsideLinks, ARefusedAddressIsNotWrittenToTheTrace)
{
    // A member's page address whose preset is missing is the bare token.
    TraceCapture traced;
    setTraceQuiet(true);
    // The text has no colon and therefore no scheme. The trace may give that reason but must not
    // quote the address, since the token is all there is to it.
    EXPECT_EQ(OutsideLinks::open(QStringLiteral("a9f3secret-token")), LinkDestination::Nowhere);
    EXPECT_EQ(
        OutsideLinks::open(QStringLiteral("javascript:leak('a9f3secret-token')")), LinkDestination::Nowhere);
    setTraceQuiet(false);
    EXPECT_EQ(traced.lines().size(), 2);
    EXPECT_FALSE(traced.contains("a9f3secret-token"));
    EXPECT_TRUE(traced.contains("without a scheme"));
    // For a refused scheme the trace names the scheme alone. Whatever follows the colon, here the
    // token, is left out.
    EXPECT_TRUE(traced.contains("\"javascript\""));
}

} // namespace
