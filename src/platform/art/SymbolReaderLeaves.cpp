/*
 * Builds the nodes for text fields, icons and pictures. text(), icon() and image() each make a
 * NodeDef, let readCommon() fill the part shared with other kinds, then add what is special to
 * theirs. A text needs its format read before it is placed, because the font's ascent and the
 * alignment decide where its box starts. Texts and pictures carry their x and y in the transform,
 * whereas an icon keeps them in its box. image() returns null for a picture it can't take, so its
 * caller must expect that.
 */
#include "platform/art/FontTable.h"
#include "platform/art/SvgValues.h"
#include "platform/art/SymbolReader.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <cmath>

namespace platform {

using namespace svg_values;

namespace {

constexpr double kDefaultFontSize = 42;

} // namespace

// The field's text: its HTML or plain data attribute, else the lines of its tspans, else its
// own text.
void SymbolReader::readTextContent(const QDomElement& e, NodeDef& def)
{
    // Presence decides here, not content: an empty data-html still wins over data-text and the
    // element's own text.
    if (e.hasAttribute(QStringLiteral("data-html"))) {
        def.text = e.attribute(QStringLiteral("data-html"));
        def.html = true;
    } else if (e.hasAttribute(QStringLiteral("data-text"))) {
        def.text = e.attribute(QStringLiteral("data-text"));
    } else {
        QStringList lines;
        // Just the direct tspan children count, so text standing beside them is left out. Two
        // tspans holding "A" and "B" give "A\nB". Their text isn't trimmed, unlike the element's
        // own text used when there are none.
        for (QDomElement span = e.firstChildElement(QStringLiteral("tspan")); !span.isNull();
             span = span.nextSiblingElement(QStringLiteral("tspan")))
            lines.append(span.text());
        def.text = lines.isEmpty() ? e.text().trimmed() : lines.join(u'\n');
    }
}

// The font, size, style, colour and alignment, from the element, its style and its
// ancestors; the field's own data- attributes win.
void SymbolReader::readTextFormat(const QDomElement& e, TextFormat& f) const
{
    f.font = inherited(QStringLiteral("font-family"), e);
    if (e.hasAttribute(QStringLiteral("data-font")))
        f.font = e.attribute(QStringLiteral("data-font"));
    f.size = number(inherited(QStringLiteral("font-size"), e), kDefaultFontSize);
    const QString weight = inherited(QStringLiteral("font-weight"), e);
    // A numeric weight counts as bold from 600 up: 500 stays regular, 600 is bold.
    f.bold = weight == QLatin1String("bold") || weight == QLatin1String("bolder") || number(weight) >= 600;
    f.italic = inherited(QStringLiteral("font-style"), e) == QLatin1String("italic");
    f.underline = inherited(QStringLiteral("text-decoration"), e).contains(QLatin1String("underline"));
    f.leading = number(e.attribute(QStringLiteral("data-leading")));
    f.letterSpacing = number(inherited(QStringLiteral("letter-spacing"), e));
    const bool isText = localTag(e) == QLatin1String("text");
    // The order is data-color, then the fill, then the colour already in the format. The fill is
    // asked just for a real text element; on another shape it paints the shape and says nothing
    // about its text.
    f.color = parseColor(e.attribute(QStringLiteral("data-color")),
        isText ? parseColor(inherited(QStringLiteral("fill"), e), f.color) : f.color);

    const QString anchor = inherited(QStringLiteral("text-anchor"), e);
    TextAlign align = anchor == QLatin1String("middle") ? TextAlign::Center
        : anchor == QLatin1String("end")                ? TextAlign::Right
                                                        : TextAlign::Left;
    // A recognised data-align replaces what text-anchor gave, and an unknown value leaves that
    // standing. Justify can come from here alone, since text-anchor has no such value.
    const QString alignText = e.attribute(QStringLiteral("data-align")).toLower();
    if (alignText == QLatin1String("center"))
        align = TextAlign::Center;
    else if (alignText == QLatin1String("right"))
        align = TextAlign::Right;
    else if (alignText == QLatin1String("justify"))
        align = TextAlign::Justify;
    else if (alignText == QLatin1String("left"))
        align = TextAlign::Left;
    f.align = align;
}

std::shared_ptr<NodeDef> SymbolReader::text(const QDomElement& e)
{
    auto def = std::make_shared<NodeDef>();
    def->kind = NodeDef::Kind::Text;
    readCommon(e, *def);
    readTextFormat(e, def->format);
    readTextContent(e, *def);

    const TextFormat& f = def->format;
    const TextAlign align = f.align;
    const bool isText = localTag(e) == QLatin1String("text");
    // An element other than text counts as having a width and height even when the attributes are
    // absent, so it wraps by default and isn't made to size itself.
    const bool hasWidth = e.hasAttribute(QStringLiteral("data-width")) || !isText;
    const double w = isText ? number(e.attribute(QStringLiteral("data-width")))
                            : number(e.attribute(QStringLiteral("width")));
    const bool hasHeight = e.hasAttribute(QStringLiteral("data-height")) || !isText;
    double h = isText ? number(e.attribute(QStringLiteral("data-height")))
                      : number(e.attribute(QStringLiteral("height")));
    double x = number(e.attribute(QStringLiteral("x")));
    double y = number(e.attribute(QStringLiteral("y")));
    if (isText) {
        // An SVG text stands on its baseline; the field's box starts above it.
        y -= QFontMetricsF(artFont(f.font, f.size, f.bold, f.italic)).ascent();
        // In SVG the x of an anchored text is its middle or its end, but the box needs its left
        // edge. With x = 300 and a width of 200, a centred box starts at 200 and a right-aligned
        // one at 100. Without a width there is nothing to shift by.
        if (hasWidth && align == TextAlign::Center)
            x -= w / 2;
        else if (hasWidth && align == TextAlign::Right)
            x -= w;
    }
    def->wrap = truth(e.attribute(QStringLiteral("data-wrap")), hasWidth);
    // An explicit data-autosize wins. Without one the field sizes itself if its width or height is
    // missing, keeping the edge that fits its alignment; with both given, the node's default
    // stays.
    const QString autoText = e.attribute(QStringLiteral("data-autosize")).toLower();
    if (autoText == QLatin1String("left"))
        def->autoSize = AutoSize::Left;
    else if (autoText == QLatin1String("center"))
        def->autoSize = AutoSize::Center;
    else if (autoText == QLatin1String("right"))
        def->autoSize = AutoSize::Right;
    else if (autoText == QLatin1String("none"))
        def->autoSize = AutoSize::None;
    else if (!hasWidth || !hasHeight)
        def->autoSize = autoSizeFor(align);
    // A missing height becomes that of one line in the field's font, rounded up to a whole pixel.
    if (!hasHeight)
        h = std::ceil(QFontMetricsF(artFont(f.font, f.size, f.bold, f.italic)).height());
    def->box = QRectF(0, 0, w, h);
    // Qt applies the left factor first, so x and y are scaled and rotated by the element's own
    // transform: x = 10 under a scale of 2 lands at 20. The keys of the frames need the same
    // offset, or the text would jump when one of them takes effect.
    def->transform = QTransform::fromTranslate(x, y) * def->transform;
    for (auto& [frame, key] : def->keys)
        key = QTransform::fromTranslate(x, y) * key;
    return def;
}

std::shared_ptr<NodeDef> SymbolReader::icon(const QDomElement& e)
{
    auto def = std::make_shared<NodeDef>();
    def->kind = NodeDef::Kind::Icon;
    readCommon(e, *def);
    def->icon = e.attribute(QStringLiteral("data-icon"));
    // The position stays in the box and the transform is left as readCommon() set it. A missing
    // width or height becomes 16.
    def->box = QRectF(number(e.attribute(QStringLiteral("x"))), number(e.attribute(QStringLiteral("y"))),
        number(e.attribute(QStringLiteral("width")), 16), number(e.attribute(QStringLiteral("height")), 16));
    def->color = parseColor(e.attribute(QStringLiteral("data-color")),
        parseColor(inherited(QStringLiteral("fill"), e), Qt::black));
    return def;
}

std::shared_ptr<NodeDef> SymbolReader::image(const QDomElement& e)
{
    QString href = e.attribute(QStringLiteral("href"));
    if (href.isEmpty())
        href = e.attribute(QStringLiteral("xlink:href"));
    // The dot has to match line breaks too, because base64 data is often wrapped over several
    // lines; fromBase64() skips such characters when decoding.
    static const QRegularExpression dataUri(QStringLiteral("^data:image/(png|jpeg|jpg);base64,(.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto m = dataUri.match(href.trimmed());
    if (!m.hasMatch())
        return nullptr; // only pictures carried inside the file, and never SVG
    const QByteArray bytes = QByteArray::fromBase64(m.captured(2).toLatin1());
    QImage picture;
    if (!picture.loadFromData(bytes, m.captured(1) == QLatin1String("png") ? "PNG" : "JPEG"))
        return nullptr;
    auto def = std::make_shared<NodeDef>();
    def->kind = NodeDef::Kind::Image;
    readCommon(e, *def);
    def->image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double w = number(e.attribute(QStringLiteral("width")), picture.width());
    const double h = number(e.attribute(QStringLiteral("height")), picture.height());
    // Maps the picture's own pixels onto the size asked for: 200 pixels shown at width 100 give a
    // scale of 0.5. The move comes after the scale, so x and y aren't shrunk with it. Missing
    // sizes fall back to the picture's own, which gives a scale of 1.
    QTransform place = QTransform::fromScale(w / picture.width(), h / picture.height());
    place *= QTransform::fromTranslate(
        number(e.attribute(QStringLiteral("x"))), number(e.attribute(QStringLiteral("y"))));
    placeWithin(*def, place);
    return def;
}

} // namespace platform
