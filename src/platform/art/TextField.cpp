/*
 * Lays out, measures and paints a text through a QTextDocument. Changes of content, format or
 * style sheet go through rebuild(), which refills the document from source_, has sanitize() clean
 * it and ends in relayout(). Changes of wrapping, autosizing or box size need relayout() alone,
 * and a new colour needs neither, as it is handed over when painting. The measuring methods read
 * Qt's finished lines through lines(). Character indexes are positions in the whole document,
 * while Qt's lines count from the start of their block, so the code converts between the two.
 */
#include "platform/art/TextField.h"

#include "platform/art/ArtPaint.h"
#include "platform/art/FontTable.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <cmath>

namespace platform {

namespace {

// Text from a server or a member never reaches the disk or the network: every image,
// style sheet or other resource it names resolves to nothing.
class SealedDocument : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// HTML has margins on paragraphs and headings that art text fields never had.
const QString kBaseCss = QStringLiteral(
    "p, div, h1, h2, h3, h4, h5, h6, ul, ol, li, blockquote, pre { margin-top: 0px; margin-bottom: 0px; }\n");

// Class names match in any case, and <font size> is in pixels.
QString prepareHtml(const QString& html)
{
    // The closing quote must be the same as the opening one, so an apostrophe inside double quotes
    // doesn't end the value. Class values without quotes are left as they are.
    static const QRegularExpression classAttr(
        QStringLiteral("(\\bclass\\s*=\\s*)([\"'])(.*?)\\2"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fontTag(
        QStringLiteral("<font\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fontSize(QStringLiteral("\\bsize\\s*=\\s*[\"']?(\\d+(?:\\.\\d+)?)[\"']?"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    // Marks the end of what has been copied so far, so the text between two matches passes through
    // unchanged.
    qsizetype last = 0;
    for (auto it = classAttr.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out += html.mid(last, m.capturedStart() - last);
        out += m.captured(1) + m.captured(2) + m.captured(3).toLower() + m.captured(2);
        last = m.capturedEnd();
    }
    out += html.mid(last);

    // The second pass works on the result of the first, so its offsets refer to out and no longer
    // to html.
    QString sized;
    last = 0;
    for (auto it = fontTag.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        sized += out.mid(last, m.capturedStart() - last);
        QString tag = m.captured(0);
        // For example, size="24" becomes style="font-size:24px". Left alone, Qt would read the
        // number as one of HTML's relative font sizes. A signed size such as "+2" doesn't match
        // and stays.
        tag.replace(fontSize, QStringLiteral("style=\"font-size:\\1px\""));
        sized += tag;
        last = m.capturedEnd();
    }
    sized += out.mid(last);
    return sized;
}

Qt::Alignment qtAlign(TextAlign a)
{
    switch (a) {
    case TextAlign::Center:
        return Qt::AlignHCenter;
    case TextAlign::Right:
        return Qt::AlignRight;
    case TextAlign::Justify:
        return Qt::AlignJustify;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Walks the frame and its descendants, tables included, since Qt treats a table as a frame. A
// background image belongs to the frame's format and not to a character, so the search through
// text fragments in sanitize() can't find it.
void clearBackgroundImages(QTextFrame* frame)
{
    QTextFrameFormat f = frame->frameFormat();
    if (f.hasProperty(QTextFormat::BackgroundImageUrl)) {
        f.clearProperty(QTextFormat::BackgroundImageUrl);
        frame->setFrameFormat(f);
    }
    for (QTextFrame* child : frame->childFrames())
        clearBackgroundImages(child);
}

} // namespace

// One laid-out line. QTextLine is a mere handle into its block's layout and measures from the
// block's origin, so the block and origin travel with it. Don't keep one across a change of the
// document or a new layout.
struct TextField::Line
{
    QTextBlock block;
    QTextLine line;
    QPointF origin; // of the block in the field
};

Ref<TextField> TextField::create(double width, double height, const TextFormat& format)
{
    auto field = make<TextField>();
    // The box must be set before the format, because setDefaultFormat() already lays the text out
    // in it.
    field->box_ = QRectF(0, 0, width, height);
    field->setDefaultFormat(format);
    return field;
}

TextField::TextField()
    : doc_(std::make_unique<SealedDocument>())
{
    // Qt's default margin would push the text away from the box's corner and add to the measured
    // height.
    doc_->setDocumentMargin(0);
    doc_->setUndoRedoEnabled(false);
}

TextField::~TextField() = default;

QString TextField::text() const
{
    return doc_->toPlainText();
}

void TextField::setText(const QString& text)
{
    // The source is kept as given, apart from the document, because rebuild() starts from it again
    // whenever the format or style sheet changes, and the document's own content has been altered
    // by then.
    source_ = text;
    html_ = false;
    rebuild();
}

void TextField::setHtmlText(const QString& html)
{
    source_ = html;
    html_ = true;
    rebuild();
}

void TextField::setDefaultFormat(const TextFormat& format)
{
    format_ = format;
    rebuild();
}

void TextField::setTextColor(QColor color)
{
    // No new layout is needed, as colour doesn't change any measure; paintContent() reads it at
    // each painting.
    format_.color = color;
}

void TextField::setStyleSheet(const StyleSheet& sheet)
{
    sheet_ = sheet;
    rebuild();
}

void TextField::setWordWrap(bool wrap)
{
    wrap_ = wrap;
    relayout();
}

void TextField::setAutoSize(AutoSize size)
{
    autoSize_ = size;
    relayout();
}

void TextField::setWidth(double w)
{
    // This width lasts unless the field sizes itself without wrapping: relayout() then replaces it
    // at once with the text's own width. In the same way a set height is replaced under any
    // autosizing.
    box_.setWidth(std::max(0.0, w));
    relayout();
}

void TextField::setHeight(double h)
{
    box_.setHeight(std::max(0.0, h));
    relayout();
}

void TextField::rebuild()
{
    QFont font = artFont(format_.font, format_.size, format_.bold, format_.italic);
    font.setUnderline(format_.underline);
    if (format_.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, format_.letterSpacing);
    doc_->setDefaultFont(font);
    // Font and style sheet have to be in place before setHtml(), since Qt applies the default
    // style sheet while it parses the HTML. The base rules come first so that equally specific
    // rules of the field's sheet override them.
    doc_->setDefaultStyleSheet(kBaseCss + sheet_.toDocumentCss());
    doc_->clear();
    if (html_)
        doc_->setHtml(prepareHtml(source_));
    else
        doc_->setPlainText(source_);
    // Must come before relayout(), or pictures and unmapped fonts would count in the measured
    // size.
    sanitize();
    if (format_.leading != 0) {
        // The leading is added to the height of each line. Merging sets that one property and
        // keeps the rest of the block formats, such as an alignment given in the HTML. A leading
        // of 0 leaves line heights from the HTML in force.
        QTextCursor all(doc_.get());
        all.select(QTextCursor::Document);
        QTextBlockFormat block;
        block.setLineHeight(format_.leading, QTextBlockFormat::LineDistanceHeight);
        all.mergeBlockFormat(block);
    }
    relayout();
}

void TextField::sanitize()
{
    // Pictures are dropped from the text and every family is one of ours.
    QList<QPair<int, int>> images;
    // Ranges are collected first and edited afterwards, because an edit would change the fragments
    // being walked.
    QList<QPair<QPair<int, int>, QTextCharFormat>> families;
    for (QTextBlock b = doc_->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            if (cf.isImageFormat()) {
                images.append({f.position(), f.length()});
                continue;
            }
            // Empty when the fragment names no family of its own; the document's default font then
            // applies, which rebuild() has already taken from artFont().
            const QStringList asked = cf.fontFamilies().toStringList();
            if (!asked.isEmpty()) {
                const FontChoice choice = mapFontFamily(asked.first());
                // A list of several families is cut to one even if its first is fine, so that Qt
                // can't fall back to a later name.
                if (asked.size() != 1 || asked.first() != choice.family) {
                    QTextCharFormat mapped;
                    mapped.setFontFamilies({choice.family});
                    // The mapping may choose a heavier weight along with the family. It is applied
                    // only where the text sets no weight, so that bold markup keeps its own.
                    if (!cf.hasProperty(QTextFormat::FontWeight) && choice.weight != QFont::Normal)
                        mapped.setFontWeight(choice.weight);
                    families.append({{f.position(), f.length()}, mapped});
                }
            }
        }
    }
    // Fonts go before pictures: merging a format moves no characters, so the collected ranges
    // still hold, whereas removing a picture shifts what follows it.
    QTextCursor c(doc_.get());
    for (const auto& [range, format] : families) {
        c.setPosition(range.first);
        c.setPosition(range.first + range.second, QTextCursor::KeepAnchor);
        c.mergeCharFormat(format);
    }
    // Runs from back to front to keep the remaining positions true. With pictures at 3 and 8,
    // removing the first one first would move the other to 7.
    for (auto it = images.crbegin(); it != images.crend(); ++it) {
        c.setPosition(it->first);
        c.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    clearBackgroundImages(doc_->rootFrame());
}

void TextField::relayout()
{
    QTextOption option;
    option.setAlignment(qtAlign(format_.align));
    option.setWrapMode(wrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    doc_->setDefaultTextOption(option);
    if (autoSize_ != AutoSize::None && !wrap_) {
        // Lifts the width limit so that the text's natural width can be measured.
        doc_->setTextWidth(-1);
        const double natural = std::ceil(textWidth());
        const double old = box_.width();
        // The box starts at local 0, so the field itself has to move for its middle or right edge
        // to stay put. Going from 100 wide to 60, a centred field moves by 20 and a right-aligned
        // one by 40; a left one stays.
        if (autoSize_ == AutoSize::Center)
            shiftLocal((old - natural) / 2, 0);
        else if (autoSize_ == AutoSize::Right)
            shiftLocal(old - natural, 0);
        box_.setWidth(natural);
    }
    // Lays out once more at the final width, because centred and right-aligned lines need a width
    // to align in. The height must follow this step, as wrapping decides the number of lines. A
    // wrapping field therefore keeps its width and sizes just its height.
    doc_->setTextWidth(box_.width());
    if (autoSize_ != AutoSize::None)
        box_.setHeight(std::ceil(textHeight()));
}

// Gives the lines as they appear after wrapping, in document order, so a long paragraph yields
// several. An empty paragraph still yields one, of length 0.
std::vector<TextField::Line> TextField::lines() const
{
    std::vector<Line> out;
    QAbstractTextDocumentLayout* layout = doc_->documentLayout();
    for (QTextBlock b = doc_->begin(); b.isValid(); b = b.next()) {
        const QPointF origin = layout->blockBoundingRect(b).topLeft();
        QTextLayout* tl = b.layout();
        for (int i = 0; tl && i < tl->lineCount(); ++i)
            out.push_back({b, tl->lineAt(i), origin});
    }
    return out;
}

// Asking for the size first makes Qt finish its layout, so that the lines exist when they are
// read. An empty text gives 0.
double TextField::textWidth() const
{
    (void)doc_->size();
    double widest = 0;
    for (const Line& l : lines())
        widest = std::max(widest, l.line.naturalTextWidth());
    return widest;
}

double TextField::textHeight() const
{
    return doc_->size().height();
}

int TextField::numLines() const
{
    (void)doc_->size();
    return static_cast<int>(lines().size());
}

QString TextField::lineText(int line) const
{
    const auto all = lines();
    if (line < 0 || line >= static_cast<int>(all.size()))
        return {};
    const Line& l = all[static_cast<size_t>(line)];
    return l.block.text().mid(l.line.textStart(), l.line.textLength());
}

int TextField::lineOffset(int line) const
{
    const auto all = lines();
    if (line < 0 || line >= static_cast<int>(all.size()))
        return -1;
    const Line& l = all[static_cast<size_t>(line)];
    // A document position: in "ab" and "cd" on two paragraphs, the second starts at 3, because the
    // paragraph break takes position 2.
    return l.block.position() + l.line.textStart();
}

int TextField::lineLength(int line) const
{
    const auto all = lines();
    if (line < 0 || line >= static_cast<int>(all.size()))
        return 0;
    return all[static_cast<size_t>(line)].line.textLength();
}

int TextField::lineIndexOfChar(int index) const
{
    const auto all = lines();
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        const Line& l = all[static_cast<size_t>(i)];
        const int start = l.block.position() + l.line.textStart();
        if (index >= start && index < start + std::max(1, l.line.textLength()))
            return i;
    }
    return -1;
}

int TextField::charIndexAtPoint(double x, double y) const
{
    for (const Line& l : lines()) {
        const double top = l.origin.y() + l.line.y();
        // The lower edge is left out, so a point on the border of two lines belongs to the one
        // below.
        if (y < top || y >= top + l.line.height())
            continue;
        for (int i = l.line.textStart(); i < l.line.textStart() + l.line.textLength(); ++i) {
            const double a = l.origin.x() + l.line.cursorToX(i, QTextLine::Leading);
            const double b = l.origin.x() + l.line.cursorToX(i, QTextLine::Trailing);
            // In right-to-left text the leading edge lies to the right of the trailing one, hence
            // min and max.
            if (x >= std::min(a, b) && x < std::max(a, b))
                return l.block.position() + i;
        }
        return -1;
    }
    return -1;
}

QRectF TextField::charBoundaries(int index) const
{
    for (const Line& l : lines()) {
        const int start = l.block.position() + l.line.textStart();
        if (index < start || index >= start + l.line.textLength())
            continue;
        // cursorToX() counts from the start of the block. In "ab\ncd" index 4 becomes 1, the "d".
        const int rel = index - l.block.position();
        const double a = l.line.cursorToX(rel, QTextLine::Leading);
        const double b = l.line.cursorToX(rel, QTextLine::Trailing);
        if (a == b)
            return {};
        return QRectF(
            l.origin.x() + std::min(a, b), l.origin.y() + l.line.y(), std::abs(b - a), l.line.height());
    }
    return {};
}

void TextField::paintContent(ArtPaint& paint, const QTransform& world) const
{
    QPainter& p = paint.painterFor(world);
    p.save();
    // Two extra units on each side leave room for glyphs that reach slightly over the box.
    // Intersecting keeps a clip that is already set, and restore() below takes this one off the
    // painter again.
    p.setClipRect(box_.adjusted(-2, -2, 2, 2), Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    // Reaches just the text without a colour of its own; colours set in the HTML stay.
    context.palette.setColor(QPalette::Text, format_.color);
    doc_->documentLayout()->draw(&p, context);
    p.restore();
    // Records the whole plain text, including what the clip hides. Under a rotation the rectangle
    // is the upright one around the turned box.
    paint.recordText(text(), world.mapRect(box_));
}

} // namespace platform
