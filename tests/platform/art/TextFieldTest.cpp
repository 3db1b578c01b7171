// Text fields: HTML with style sheets, measuring lines and characters, wrapping, the
// font table, and text from outside that must load nothing.
#include "platform/art/TextField.h"
#include "ArtTestSupport.h"
#include "platform/art/ArtRenderer.h"
#include "platform/art/FontTable.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>

using namespace platform;
using art_test::ArtTest;
using art_test::countPixels;
using art_test::near;

namespace {

// Checks text fields from the outside, through the numbers they report and the pixels they draw.
// One helper builds a field of a given width in a box 400 high, the other renders a field's box
// and keeps the picture. Most tests set the text, read the layout back and compare it with the
// text itself or with the drawing.
class TextFieldTest : public ArtTest
{
protected:
    static Ref<TextField> field(double width, const QString& text, bool wrap = true)
    {
        auto f = TextField::create(width, 400);
        f->setWordWrap(wrap);
        f->setText(text);
        return f;
    }
    static QImage draw(const Ref<TextField>& f, const QString& artifact)
    {
        // The drawn area starts at the field's own origin and has the size of its box, so a
        // rectangle from charBoundaries can be used directly as a pixel area of the image.
        Bitmap b = renderArt(*f, QRectF(0, 0, f->boxWidth(), f->boxHeight()));
        art_test::saveArtifact(artifact, b.image());
        return b.image();
    }
};

TEST_F(TextFieldTest, HtmlTakesStyleSheetsWithClassNamesInAnyCaseAndSkipsUnknownTags)
{
    StyleSheet sheet;
    sheet.parseCSS(".Highlight { color: #FF0000; fontSize: 60; } custom { color: #0000FF; }");
    auto f = TextField::create(800, 200);
    f->setStyleSheet(sheet);
    const QString html = "<p>e <span class=\"HIGHLIGHT\">e</span> <custom>x</custom><blink>y</blink></p>";
    f->setHtmlText(html);
    // The two tags without a meaning of their own lose only their markup; their letters x and y
    // stay in the text.
    EXPECT_EQ(f->text(), "e e xy");
    EXPECT_EQ(f->htmlText(), html);

    const QImage image = draw(f, "styled");
    // Index 0 is the plain e and index 2 the highlighted one, with the space between them at 1.
    // The letter is the same, so the ratio of the widths is the ratio of the font sizes, about
    // 1.43.
    const QRectF p = f->charBoundaries(0), r = f->charBoundaries(2);
    EXPECT_NEAR(r.width() / p.width(), 60.0 / 42, 0.15) << "fontSize 60 is pixels, against the default 42";
    EXPECT_GT(countPixels(image, r.toAlignedRect(), [](QColor c) { return near(c, Qt::red, 40); }), 10);
    EXPECT_EQ(countPixels(image, p.toAlignedRect(), [](QColor c) { return near(c, Qt::red, 40); }), 0);
}

TEST_F(TextFieldTest, LinesOffsetsAndCharactersAgreeWithTheText)
{
    auto f = field(300, "alpha beta gamma delta epsilon zeta eta theta");
    const QString text = f->text();
    // With three lines or more, the loops below also meet offsets that do not start at 0.
    ASSERT_GT(f->numLines(), 2);
    QString joined;
    for (int i = 0; i < f->numLines(); ++i) {
        EXPECT_EQ(f->lineText(i), text.mid(f->lineOffset(i), f->lineLength(i))) << i;
        joined += f->lineText(i);
    }
    // Joined lines that equal the text prove that they cover it without gap or overlap, the spaces
    // at the breaks included.
    EXPECT_EQ(joined, text);
    EXPECT_LE(f->textWidth(), 300);

    for (int i = 0; i < text.size(); ++i) {
        if (text[i].isSpace())
            continue;
        const QRectF box = f->charBoundaries(i);
        ASSERT_FALSE(box.isNull()) << i;
        // A round trip: the index gives a box, and the centre of that box must give the same index
        // back.
        EXPECT_EQ(f->charIndexAtPoint(box.center().x(), box.center().y()), i) << i;
        const int line = f->lineIndexOfChar(i);
        // A line owns the half-open range from its offset up to, but not including, offset plus
        // length.
        EXPECT_GE(i, f->lineOffset(line));
        EXPECT_LT(i, f->lineOffset(line) + f->lineLength(line));
    }
    // A point left of the text or below it hits no character and gives -1. An index one past the
    // last character gives a null box.
    EXPECT_EQ(f->charIndexAtPoint(-5, 5), -1);
    EXPECT_EQ(f->charIndexAtPoint(5, f->textHeight() + 5), -1);
    EXPECT_TRUE(f->charBoundaries(text.size()).isNull());
}

TEST_F(TextFieldTest, WritingWidthRewrapsWhileScaleOnlyStretches)
{
    auto f = field(300, "alpha beta gamma delta epsilon zeta eta theta");
    const int narrow = f->numLines();
    // Unlike a container, a field takes a new width as a new box and lays its text out again,
    // which is why scaleX is still 1 below.
    f->setWidth(2000);
    EXPECT_EQ(f->numLines(), 1);
    EXPECT_LT(narrow, 10);
    EXPECT_GT(narrow, 1);
    EXPECT_DOUBLE_EQ(f->scaleX(), 1);

    f->setScaleX(2);
    // The box stays 2000 wide and the scale doubles what the parent sees.
    EXPECT_DOUBLE_EQ(f->width(), 4000) << "width reads the box as the parent sees it";
    EXPECT_EQ(f->numLines(), 1);
}

TEST_F(TextFieldTest, AutoSizeKeepsItsAnchoredEdge)
{
    struct Case
    {
        AutoSize size;
        double left, centre, right; // which of the box's lines stays put
    };
    for (const auto& c :
        {Case{AutoSize::Left, 1, 0, 0}, Case{AutoSize::Center, 0, 1, 0}, Case{AutoSize::Right, 0, 0, 1}}) {
        auto f = field(500, "Short", false);
        // The field is placed before auto-sizing, since the edge to keep is taken from where the
        // box stands: left 100, centre 350, right 600.
        f->moveTo(100, 0);
        f->setAutoSize(c.size);
        const double w = f->boxWidth();
        EXPECT_LT(w, 500);
        EXPECT_NEAR(w, std::ceil(f->textWidth()), 0.01);
        // The flags pick one of three terms. If the box shrank from 500 to 120, the left edge
        // would be at 100, at 100 + 380 / 2 = 290, or at 600 - 120 = 480.
        const double expectedLeft = c.left * 100 + c.centre * (100 + (500 - w) / 2) + c.right * (600 - w);
        EXPECT_NEAR(f->x(), expectedLeft, 0.01);
        EXPECT_NEAR(f->boxHeight(), std::ceil(f->textHeight()), 0.01);
    }
}

TEST_F(TextFieldTest, TextFromOutsideLoadsNoResource)
{
    QTemporaryDir dir;
    QImage red(64, 64, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const QString png = dir.filePath("red.png");
    // The picture and the style sheet must really exist on disk; otherwise a drawing without red
    // would prove nothing.
    ASSERT_TRUE(red.save(png));
    const QString css = dir.filePath("red.css");
    {
        // The inner block closes the file at its end, so the rules are written out before any HTML
        // names them.
        QFile file(css);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("p { color: #FF0000; background-color: #FF0000; }");
    }
    const QString fileUrl = QUrl::fromLocalFile(png).toString();
    // Each entry names a file by another route: an image by URL, by bare path and in capitals, a
    // table background, a CSS background and a linked style sheet.
    const QStringList inputs{
        QStringLiteral("<p>a<img src=\"%1\" width=64 height=64>b</p>").arg(fileUrl),
        QStringLiteral("<p>a<img src=\"%1\">b</p>").arg(png),
        QStringLiteral("<p>a<IMG SRC=\"file:///etc/passwd\">b</p>"),
        QStringLiteral("<table background=\"%1\"><tr><td>ab</td></tr></table>").arg(fileUrl),
        QStringLiteral("<p style=\"background-image: url(%1)\">ab</p>").arg(fileUrl),
        QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"></head>"
                       "<body><p>ab</p></body></html>")
            .arg(QUrl::fromLocalFile(css).toString()),
    };
    for (const QString& html : inputs) {
        auto f = TextField::create(300, 100);
        f->setHtmlText(html);
        // Nothing may stand between a and b where an image tag was; trimming forgives only white
        // space at the ends.
        EXPECT_EQ(f->text().trimmed(), "ab") << html.toStdString();
        const QImage image = draw(f, "outside");
        EXPECT_EQ(countPixels(image, image.rect(), [](QColor c) { return near(c, Qt::red, 60); }), 0)
            << html.toStdString();
    }
}

TEST_F(TextFieldTest, EveryFamilyMapsOntoTheTwoEmbeddedFonts)
{
    // The program's main and the suite's set-up have registered the fonts already, so this also
    // checks that a repeated call still succeeds.
    ASSERT_TRUE(registerEmbeddedFonts());
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains(kHeadingFamily));
    EXPECT_TRUE(families.contains(kBodyFamily));

    struct Case
    {
        const char* asked;
        QString family;
        int weight;
    };
    // Case does not matter, and an empty or unknown name falls back to the body family. The whole
    // name counts: "Work Sans" gives the body family, yet "Work Sans Medium" gives the heading
    // one. The weight can come from the name as well, as in "Manrope Bold".
    for (const Case& c : {Case{"Work Sans", kBodyFamily, QFont::Normal}, Case{"", kBodyFamily, QFont::Normal},
             Case{"WorkSansSemiBoldRegular", kBodyFamily, QFont::DemiBold},
             Case{"Arial, sans-serif", kBodyFamily, QFont::Normal},
             Case{"Work Sans Medium", kHeadingFamily, QFont::Bold},
             Case{"QUICKSAND", kHeadingFamily, QFont::Bold}, Case{"heading", kHeadingFamily, QFont::Bold},
             Case{"Manrope Bold", kBodyFamily, QFont::Bold}}) {
        const FontChoice choice = mapFontFamily(c.asked);
        EXPECT_EQ(choice.family, c.family) << c.asked;
        EXPECT_EQ(choice.weight, c.weight) << c.asked;
        // QFontInfo tells which font Qt really matched, not which was asked for, so a silent
        // substitution would show.
        EXPECT_EQ(QFontInfo(artFont(c.asked, 40)).family(), c.family) << c.asked;
    }

    // An HTML face or style sheet family lands on ours too.
    StyleSheet sheet;
    // The sheet uses camel-case names and a size without a unit; the CSS made from it has
    // hyphenated names, a mapped family and pixels.
    sheet.parseCSS("h1 { fontFamily: Times New Roman; fontSize: 50 }");
    EXPECT_TRUE(sheet.toDocumentCss().contains("font-family: 'Manrope'"));
    EXPECT_TRUE(sheet.toDocumentCss().contains("font-size: 50px"));

    EXPECT_FALSE(iconSvg("camera").isEmpty());
    // A name that is really a path to another file gives an empty result, just as if there were no
    // such icon.
    EXPECT_TRUE(iconSvg("../fonts/Manrope-Regular.ttf").isEmpty());
    EXPECT_GT(iconNames().size(), 1000);
}

} // namespace
