// Links in rich text fields: finding them in the HTML, placing their labels in the field's
// text, matching taps on the field's picture, and where each opens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/FakeApplication.h"
#include "support/QtPrinters.h"

#include "framework/utils/HyperlinkUtils.h"
#include "framework/utils/StringTools.h"
#include "platform/art/ArtContainer.h"
#include "platform/art/TextField.h"

using namespace platform;

namespace {

// Builds fields from HTML and works out where a character lies on the picture, so that taps can be
// aimed at a label without fixed pixel positions.
class HyperlinkTest : public ::testing::Test
{
protected:
    // Runs the pending deletes of the fields a test has released, so none of them lingers into the
    // next test.
    ~HyperlinkTest() override { flushDeferredDeletes(); }

    static Ref<TextField> field(const QString& html, double width = 900)
    {
        auto f = TextField::create(width, 400);
        f->setHtmlText(html);
        return f;
    }
    // The point on the picture of `clip` over the middle of a character of its field.
    static QPointF pictureMiddleOf(const ArtContainer& clip, const TextField& f, int index)
    {
        // Character boxes are in the field's own coordinates, so the field's scale applies first,
        // then its position, then the clip's scale. With a field at (30, 40) scaled 1.5 in a clip
        // scaled 0.5, local (10, 10) becomes (22.5, 27.5). The clip's own position is left out,
        // since the point is relative to the clip's picture.
        const QPointF local = f.charBoundaries(index).center();
        return {clip.scaleX() * (f.x() + f.scaleX() * local.x()),
            clip.scaleY() * (f.y() + f.scaleY() * local.y())};
    }
};

TEST_F(HyperlinkTest, AnAnchorInUpperCaseGivesItsAddressTargetAndTheRangeOfItsLabel)
{
    const QString html
        = QStringLiteral(R"(Read our <A HREF="https://example.com/help" TARGET="">Help</A> pages)");
    auto f = field(html);
    const auto links = HyperlinkUtils::getHyperlinks(f);

    ASSERT_EQ(links.size(), 1);
    const HyperlinkData& link = links.first();
    EXPECT_EQ(link.url, "https://example.com/help");
    // An empty target that is written out must stay distinct from a missing one, so the optional
    // is checked before its content.
    ASSERT_TRUE(link.target.has_value());
    EXPECT_EQ(*link.target, "");
    EXPECT_EQ(link.label, "Help");
    // Indexes count characters of the visible text, not of the HTML. "Read our " takes 9
    // characters, so the label runs from 9 up to but not including 13.
    EXPECT_EQ(link.start_index, f->text().indexOf("Help"));
    EXPECT_EQ(link.end_index, link.start_index + 4);
    EXPECT_EQ(link.textfield.lock(), f);
    // Finding links must not alter the field, so both the HTML and the visible text are compared
    // with what was set.
    EXPECT_EQ(f->htmlText(), html) << "the field is left as it was found";
    EXPECT_EQ(f->text(), "Read our Help pages");
}

TEST_F(HyperlinkTest, AddressesAndTargetsMayBeQuotedEitherWayOrBare)
{
    // The first anchor mixes double and single quotes. The second has none, so its address has to
    // end at the space and its target at the closing bracket.
    auto f = field(QStringLiteral(R"(<a href="https://example.com/d" target='_blank'>One</a> )"
                                  R"(<a href=https://example.com/bare target=_self>Two</a>)"));
    const auto links = HyperlinkUtils::getHyperlinks(f);
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0].url, "https://example.com/d");
    EXPECT_EQ(links[0].target.value_or("none"), "_blank");
    EXPECT_EQ(links[1].url, "https://example.com/bare");
    EXPECT_EQ(links[1].target.value_or("none"), "_self");
}

TEST_F(HyperlinkTest, LabelsLeaveNestedTagsOutAndCountEntitiesAsWritten)
{
    auto f = field(
        QStringLiteral(R"(<p>See <a href='https://example.com/t'><u>Terms</u> and <font color="#ff0000">)"
                       R"(rules</font></a> or <a href="https://example.com/q">Q&amp;A</a></p>)"));
    const auto links = HyperlinkUtils::getHyperlinks(f);
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0].label, "Terms and rules");
    EXPECT_EQ(links[0].start_index, f->text().indexOf("Terms"));
    EXPECT_FALSE(links[0].target.has_value());
    EXPECT_EQ(links[1].url, "https://example.com/q");
    // The label keeps the entity as written, so the range spans 7 positions although the field
    // shows only the 3 characters of "Q&A". The start is still a position in the visible text; it
    // is the end that runs past the label.
    EXPECT_EQ(links[1].label, "Q&amp;A");
    EXPECT_EQ(links[1].start_index, f->text().indexOf("Q&A"));
    EXPECT_EQ(links[1].end_index - links[1].start_index, 7);
    // No such marker may be left behind in the field's text once the links have been placed.
    EXPECT_FALSE(f->text().contains("[#"));
}

TEST_F(HyperlinkTest, TheScanEndsAtAnAnchorWithoutAnAddressOrAClosingTag)
{
    // The scan stops at the anchor without an address instead of skipping it, so the complete
    // third link is not reported and the count is 1, not 2.
    const QString noAddress = QStringLiteral(
        R"(<a href="https://one.example">One</a> <a name="x">Two</a> <a href="https://three.example">Three</a>)");
    const QString unclosed
        = QStringLiteral(R"(<a href="https://one.example">One</a> <a href="https://two.example">Two)");
    const QString none = QStringLiteral("No links <b>here</b>");
    EXPECT_EQ(HyperlinkUtils::getHyperlinks(field(noAddress)).size(), 1);
    EXPECT_EQ(HyperlinkUtils::getHyperlinks(field(unclosed)).size(), 1);
    // Held in a variable, unlike the fields above, because its HTML is read again after the scan.
    auto plain = field(none);
    EXPECT_TRUE(HyperlinkUtils::getHyperlinks(plain).isEmpty());
    EXPECT_EQ(plain->htmlText(), none);
}

TEST_F(HyperlinkTest, TapsHitTheLinkUnderThemOnAScaledFieldInAScaledClipEvenAfterTheFieldChanged)
{
    auto clip = ArtContainer::create();
    clip->setScale(0.5);
    auto f = field(
        QStringLiteral(R"(First <a href="https://a.example">alpha</a> then enough words to wrap )"
                       R"(the text onto further lines, and <a href="https://b.example">beta</a> ends it)"),
        420);
    clip->addChild(f);
    // Position and scale are set before the links are looked up, because a link matches taps
    // against the field as it stood at that moment.
    f->moveTo(30, 40);
    f->setScale(1.5);

    const auto links = HyperlinkUtils::getHyperlinks(f);
    ASSERT_EQ(links.size(), 2);
    const HyperlinkData &alpha = links[0], &beta = links[1];
    EXPECT_EQ(f->text().mid(alpha.start_index, alpha.end_index - alpha.start_index), "alpha");
    EXPECT_EQ(f->text().mid(beta.start_index, beta.end_index - beta.start_index), "beta");
    // A precondition of the test: with both labels on one line, the narrow width of 420 would
    // prove nothing about wrapped text.
    ASSERT_NE(f->lineIndexOfChar(alpha.start_index), f->lineIndexOfChar(beta.start_index));

    const QPointF onBeta = pictureMiddleOf(*clip, *f, beta.start_index);
    // The end index is exclusive and falls on the space after "beta", so one further is the first
    // letter of "ends". For the same reason the last letter of "alpha" is at its end index minus
    // 1.
    const QPointF pastBeta = pictureMiddleOf(*clip, *f, beta.end_index + 1);
    const QPointF onAlphaEnd = pictureMiddleOf(*clip, *f, alpha.end_index - 1);

    // A view may move and resize the field after its picture was drawn.
    f->moveTo(0, 0);
    // The narrower width wraps the text anew, so asking the field for its character boxes now
    // would give other places. The expectations below hold only if the link kept the geometry from
    // when it was found.
    f->setWidth(150);

    EXPECT_TRUE(beta.checkTrigger(onBeta));
    EXPECT_FALSE(alpha.checkTrigger(onBeta));
    EXPECT_FALSE(beta.checkTrigger(pastBeta));
    EXPECT_TRUE(alpha.checkTrigger(onAlphaEnd));
    EXPECT_FALSE(beta.checkTrigger(QPointF(-50, -50)));
}

TEST_F(HyperlinkTest, ALinkWithoutLabelNeverHitsAndAGoneFieldNeverHits)
{
    auto f = field(QStringLiteral(R"(<a href="https://x.example"></a>Text after)"));
    auto links = HyperlinkUtils::getHyperlinks(f);
    ASSERT_EQ(links.size(), 1);
    // Start and end are equal, so the range holds no character and a tap on the first letter of
    // the text after it must miss.
    EXPECT_EQ(links[0].start_index, 0);
    EXPECT_EQ(links[0].end_index, 0);
    EXPECT_FALSE(links[0].checkTrigger(f->charBoundaries(0).center()));

    auto other = field(QStringLiteral(R"(<a href="https://y.example">Tap</a>)"));
    // Copied by value, since the list it comes from is a temporary that ends with this statement.
    const auto tap = HyperlinkUtils::getHyperlinks(other).first();
    const QPointF middle = other->charBoundaries(1).center();
    EXPECT_TRUE(tap.checkTrigger(middle));
    // The link refers to its field weakly and does not keep it alive. Once the last reference is
    // dropped and the deferred deletes have run, the same point that hit before must miss.
    other.reset();
    flushDeferredDeletes();
    EXPECT_FALSE(tap.checkTrigger(middle));
}

TEST_F(HyperlinkTest, TheOlderFinderMatchesLowerCaseTagsOnlyAndReadsNoTarget)
{
    // The two finders differ on purpose: HyperlinkUtils accepts this upper-case anchor, while this
    // one finds nothing.
    auto upper = field(QStringLiteral(R"(<A HREF="https://example.com">Help</A>)"));
    EXPECT_TRUE(StringTools::getHyperlinks(upper).isEmpty());

    auto lower = field(QStringLiteral(R"(Go <a href="https://example.com" target="_blank">there</a>)"));
    const auto links = StringTools::getHyperlinks(lower);
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0].label, "there");
    // "Go " takes the first 3 characters. The anchor does carry a target, yet this finder leaves
    // the field unset.
    EXPECT_EQ(links[0].start_index, 3);
    EXPECT_FALSE(links[0].target.has_value());
}

TEST_F(HyperlinkTest, WhereALinkOpensDependsOnItsAddressItsTargetAndTheSystem)
{
    auto app = FakeApplication::install();
    using D = LinkDestination;
    const std::optional<QString> none;
    struct Row
    {
        QString os;
        const char* url;
        std::optional<QString> target;
        D destination;
    };
    // The scheme decides first: mailto goes to the system, and javascript, file, data and relative
    // addresses go nowhere, even with "_blank". For web addresses "_blank" means the system, while
    // a missing, null or "_self" target stays in the web view. Plain http is the exception, since
    // iOS hands it to the system and Android does not.
    const Row rows[] = {
        {DeviceOperatingSystem::ANDROID, "https://example.com", none, D::WebView},
        {DeviceOperatingSystem::ANDROID, "http://example.com", none, D::WebView},
        {DeviceOperatingSystem::IOS, "http://example.com", none, D::System},
        {DeviceOperatingSystem::IOS, "https://example.com", QString(), D::WebView},
        {DeviceOperatingSystem::IOS, "https://example.com", QStringLiteral("_self"), D::WebView},
        {DeviceOperatingSystem::IOS, "https://example.com", QStringLiteral("_blank"), D::System},
        {DeviceOperatingSystem::WINDOWS, "https://example.com", QStringLiteral("_blank"), D::System},
        {DeviceOperatingSystem::UNKNOWN, "https://example.com", QStringLiteral("_self"), D::WebView},
        {DeviceOperatingSystem::ANDROID, "mailto:team@example.com", none, D::System},
        {DeviceOperatingSystem::ANDROID, "javascript:alert(document.cookie)", none, D::Nowhere},
        {DeviceOperatingSystem::IOS, "javascript:alert(document.cookie)", none, D::Nowhere},
        {DeviceOperatingSystem::UNKNOWN, "file:///etc/passwd", QStringLiteral("_blank"), D::Nowhere},
        {DeviceOperatingSystem::UNKNOWN, "data:text/html,hi", none, D::Nowhere},
        {DeviceOperatingSystem::UNKNOWN, "terms.html", none, D::Nowhere},
    };
    for (const auto& row : rows) {
        app->system = row.os;
        // A fresh link for each row, with no field attached: the destination rests on the address,
        // the target and the system alone.
        HyperlinkData link;
        link.url = QString::fromLatin1(row.url);
        link.target = row.target;
        EXPECT_EQ(link.destination(), row.destination) << row.os << " " << row.url;
        EXPECT_EQ(link.opensInWebView(), row.destination == D::WebView) << row.os << " " << row.url;
    }
}

TEST_F(HyperlinkTest, ALinkPrintsItsFieldsInOrder)
{
    auto f = field(QStringLiteral(R"(<a href="https://example.com">Help</a>)"));
    f->name = QStringLiteral("body");
    const auto links = HyperlinkUtils::getHyperlinks(f);
    ASSERT_EQ(links.size(), 1);
    // The matrix and text sizes depend on the transform and font metrics, so they are matched by
    // pattern. MatchesRegex must match the whole string, so an added, missing or reordered field
    // fails the test.
    EXPECT_THAT(links[0].toString().toStdString(),
        ::testing::MatchesRegex(
            R"(\{url:https://example.com, target:null, label:Help, textfield:\[TextField body\], )"
            R"(start_index:0, end_index:4, matrix:\(.*\), text_width:[0-9.]+, text_height:[0-9.]+\})"));
}

} // namespace
