#include "platform/art/SymbolParser.h"

#include "platform/art/FontTable.h"

#include <QDomDocument>
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double kDesignWidth = 1242;
constexpr double kDesignHeight = 2208;
constexpr double kDefaultFontSize = 42;

// Elements that are resources or notes, never children.
const QStringList kResourceTags{QStringLiteral("defs"), QStringLiteral("style"), QStringLiteral("title"),
    QStringLiteral("desc"), QStringLiteral("metadata"), QStringLiteral("mask"), QStringLiteral("clipPath"),
    QStringLiteral("linearGradient"), QStringLiteral("radialGradient"), QStringLiteral("pattern"),
    QStringLiteral("filter"), QStringLiteral("symbol"), QStringLiteral("marker"), QStringLiteral("script"),
    QStringLiteral("foreignObject"), QStringLiteral("sodipodi:namedview")};

// Attributes that the node itself carries, so they are not handed down to its pieces.
const QStringList kNodeAttributes{QStringLiteral("id"), QStringLiteral("transform"),
    QStringLiteral("opacity"), QStringLiteral("mask"), QStringLiteral("clip-path"), QStringLiteral("filter"),
    QStringLiteral("display"), QStringLiteral("visibility"), QStringLiteral("x"), QStringLiteral("y"),
    QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("class")};

QString localTag(const QDomElement& e)
{
    return e.tagName();
}

double number(const QString& text, double fallback = 0)
{
    static const QRegularExpression lead(
        QStringLiteral("^\\s*([-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?)"));
    const auto m = lead.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : fallback;
}

QList<double> numbers(const QString& text)
{
    static const QRegularExpression num(QStringLiteral("[-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?"));
    QList<double> out;
    for (auto it = num.globalMatch(text); it.hasNext();)
        out.append(it.next().captured(0).toDouble());
    return out;
}

QTransform parseTransform(const QString& text)
{
    static const QRegularExpression op(
        QStringLiteral("(matrix|translate|scale|rotate|skewX|skewY)\\s*\\(([^)]*)\\)"));
    QTransform t;
    for (auto it = op.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString kind = m.captured(1);
        const QList<double> v = numbers(m.captured(2));
        auto at = [&v](int i, double fallback) { return i < v.size() ? v[i] : fallback; };
        if (kind == QLatin1String("matrix") && v.size() == 6) {
            t = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]) * t;
        } else if (kind == QLatin1String("translate")) {
            t.translate(at(0, 0), at(1, 0));
        } else if (kind == QLatin1String("scale")) {
            t.scale(at(0, 1), at(1, at(0, 1)));
        } else if (kind == QLatin1String("rotate")) {
            t.translate(at(1, 0), at(2, 0));
            t.rotate(at(0, 0));
            t.translate(-at(1, 0), -at(2, 0));
        } else if (kind == QLatin1String("skewX")) {
            t.shear(std::tan(at(0, 0) * std::numbers::pi / 180), 0);
        } else if (kind == QLatin1String("skewY")) {
            t.shear(0, std::tan(at(0, 0) * std::numbers::pi / 180));
        }
    }
    return t;
}

// "2", "1-3,5" -> spans.
std::vector<FrameSpan> parseFrames(const QString& text)
{
    std::vector<FrameSpan> spans;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(u'-');
        bool ok1 = false, ok2 = true;
        const int first = ends.value(0).trimmed().toInt(&ok1);
        const int last = ends.size() > 1 ? ends.value(1).trimmed().toInt(&ok2) : first;
        if (ok1 && ok2 && first >= 1 && last >= first)
            spans.push_back({first, last});
    }
    return spans;
}

QColor parseColor(const QString& text, QColor fallback = {})
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("none") || t == QLatin1String("currentColor"))
        return fallback;
    QColor c = QColor::fromString(t);
    if (!c.isValid() && t.startsWith(QLatin1String("0x")))
        c = QColor::fromRgb(t.mid(2).toUInt(nullptr, 16));
    return c.isValid() ? c : fallback;
}

bool truth(const QString& text, bool fallback)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty())
        return fallback;
    return t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("yes");
}

class Parser
{
public:
    explicit Parser(QDomDocument& doc)
        : doc_(doc)
    { }

    ParseResult run(const QString& name);

private:
    // Presentation attributes of an element, including those written in its style.
    QHash<QString, QString> styleOf(const QDomElement& e) const;
    QString inherited(const QString& attribute, const QDomElement& e) const;
    bool structural(const QDomElement& e) const;
    bool skipped(const QDomElement& e) const;

    std::shared_ptr<NodeDef> group(const QDomElement& e, bool forcePieces);
    void children(const QDomElement& e, NodeDef& into, bool forcePieces);
    std::shared_ptr<NodeDef> element(const QDomElement& e);
    std::shared_ptr<NodeDef> piece(
        const QList<QDomElement>& run, const QDomElement& parent, bool ownNode = false);
    std::shared_ptr<NodeDef> text(const QDomElement& e);
    void readTextFormat(const QDomElement& e, TextFormat& f) const;
    static void readTextContent(const QDomElement& e, NodeDef& def);
    std::shared_ptr<NodeDef> icon(const QDomElement& e);
    std::shared_ptr<NodeDef> image(const QDomElement& e);
    void readCommon(const QDomElement& e, NodeDef& def);
    void collectResources(const QDomElement& e);
    void noteFrames(const NodeDef& def);

    QDomDocument& doc_;
    QSizeF canvas_{kDesignWidth, kDesignHeight};
    QString resources_; // gradients, styles and the like, copied into each piece
    QHash<QString, QDomElement> masks_; // <mask> and <clipPath> by id
    int lastFrame_ = 1;
    QString error_;
};

QHash<QString, QString> Parser::styleOf(const QDomElement& e) const
{
    QHash<QString, QString> out;
    const QDomNamedNodeMap attrs = e.attributes();
    for (int i = 0; i < attrs.count(); ++i) {
        const QDomAttr a = attrs.item(i).toAttr();
        out.insert(a.name(), a.value());
    }
    for (const QString& decl : e.attribute(QStringLiteral("style")).split(u';', Qt::SkipEmptyParts)) {
        const int colon = decl.indexOf(u':');
        if (colon > 0)
            out.insert(decl.left(colon).trimmed(), decl.mid(colon + 1).trimmed());
    }
    return out;
}

QString Parser::inherited(const QString& attribute, const QDomElement& e) const
{
    for (QDomNode n = e; n.isElement(); n = n.parentNode()) {
        const auto style = styleOf(n.toElement());
        auto it = style.find(attribute);
        if (it != style.end() && it.value() != QLatin1String("inherit"))
            return it.value();
    }
    return {};
}

bool Parser::skipped(const QDomElement& e) const
{
    return kResourceTags.contains(localTag(e));
}

bool Parser::structural(const QDomElement& e) const
{
    const QString tag = localTag(e);
    if (tag == QLatin1String("text") || tag == QLatin1String("image"))
        return true;
    if (e.hasAttribute(QStringLiteral("id")) || e.hasAttribute(QStringLiteral("mask"))
        || e.hasAttribute(QStringLiteral("clip-path")))
        return true;
    const QDomNamedNodeMap attrs = e.attributes();
    for (int i = 0; i < attrs.count(); ++i)
        if (attrs.item(i).toAttr().name().startsWith(QLatin1String("data-")))
            return true;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (!skipped(c) && structural(c))
            return true;
    return false;
}

void Parser::collectResources(const QDomElement& e)
{
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const QString tag = localTag(c);
        if (tag == QLatin1String("mask") || tag == QLatin1String("clipPath")) {
            masks_.insert(c.attribute(QStringLiteral("id")), c);
            continue;
        }
        if (tag == QLatin1String("defs")) {
            collectResources(c);
            continue;
        }
        if (tag == QLatin1String("linearGradient") || tag == QLatin1String("radialGradient")
            || tag == QLatin1String("pattern") || tag == QLatin1String("style")
            || tag == QLatin1String("symbol") || tag == QLatin1String("marker")
            || e.tagName() == QLatin1String("defs")) {
            // A copy without pictures or outside references: pieces never load anything.
            QDomElement copy = c.cloneNode(true).toElement();
            const QDomNodeList images = copy.elementsByTagName(QStringLiteral("image"));
            for (int i = images.count() - 1; i >= 0; --i)
                images.item(i).parentNode().removeChild(images.item(i));
            QString text;
            QTextStream stream(&text);
            copy.save(stream, 0);
            resources_ += text;
            continue;
        }
        if (!skipped(c))
            collectResources(c);
    }
}

void Parser::noteFrames(const NodeDef& def)
{
    for (const FrameSpan& s : def.frames)
        lastFrame_ = std::max(lastFrame_, s.last);
    if (!def.keys.empty())
        lastFrame_ = std::max(lastFrame_, def.keys.rbegin()->first);
}

// An element's x, y (and a picture's size) come before its transform, in every frame.
void placeWithin(NodeDef& def, const QTransform& place)
{
    def.transform = place * def.transform;
    for (auto& [frame, key] : def.keys)
        key = place * key;
}

void Parser::readCommon(const QDomElement& e, NodeDef& def)
{
    def.name = e.attribute(QStringLiteral("id"));
    def.transform = parseTransform(e.attribute(QStringLiteral("transform")));
    const auto style = styleOf(e);
    def.opacity = std::clamp(number(style.value(QStringLiteral("opacity")), 1), 0.0, 1.0);
    def.visible = style.value(QStringLiteral("display")) != QLatin1String("none")
        && style.value(QStringLiteral("visibility")) != QLatin1String("hidden");
    def.frames = parseFrames(e.attribute(QStringLiteral("data-frames")));

    const QDomNamedNodeMap attrs = e.attributes();
    static const QRegularExpression keyed(QStringLiteral("^data-transform-(\\d+)$"));
    for (int i = 0; i < attrs.count(); ++i) {
        const QDomAttr a = attrs.item(i).toAttr();
        const auto m = keyed.match(a.name());
        if (m.hasMatch() && m.captured(1).toInt() >= 1)
            def.keys[m.captured(1).toInt()] = parseTransform(a.value());
    }
    if (!def.keys.empty() && !def.keys.count(1))
        def.keys[1] = def.transform;

    if (e.hasAttribute(QStringLiteral("data-tint"))) {
        const QStringList parts = e.attribute(QStringLiteral("data-tint")).split(u' ', Qt::SkipEmptyParts);
        def.tint = ColorTransform::tint(parseColor(parts.value(0), Qt::black), number(parts.value(1), 1));
    }
    if (e.hasAttribute(QStringLiteral("data-adjust"))) {
        const QList<double> v = numbers(e.attribute(QStringLiteral("data-adjust")));
        def.filters.push_back(ColorMatrixFilter::adjust(v.value(0), v.value(1), v.value(2), v.value(3)));
    }
    if (e.hasAttribute(QStringLiteral("data-glow"))) {
        const QStringList parts = e.attribute(QStringLiteral("data-glow")).split(u' ', Qt::SkipEmptyParts);
        GlowFilter g;
        g.color = parseColor(parts.value(0), g.color);
        g.blur = number(parts.value(1), g.blur);
        g.strength = number(parts.value(2), g.strength);
        g.inner = parts.contains(QStringLiteral("inner"));
        def.filters.push_back(g);
    }
    if (e.hasAttribute(QStringLiteral("data-shadow"))) {
        const QStringList parts = e.attribute(QStringLiteral("data-shadow")).split(u' ', Qt::SkipEmptyParts);
        DropShadowFilter s;
        s.color = parseColor(parts.value(0), s.color);
        s.distance = number(parts.value(1), s.distance);
        s.angle = number(parts.value(2), s.angle);
        s.blur = number(parts.value(3), s.blur);
        s.alpha = number(parts.value(4), s.alpha);
        def.filters.push_back(s);
    }
    def.maskName = e.attribute(QStringLiteral("data-mask"));
    static const QRegularExpression urlRef(QStringLiteral("url\\(\\s*#([^)\\s]+)\\s*\\)"));
    for (const QString& attr : {QStringLiteral("mask"), QStringLiteral("clip-path")}) {
        const auto m = urlRef.match(style.value(attr));
        if (m.hasMatch() && masks_.contains(m.captured(1))) {
            const QDomElement maskElement = masks_.value(m.captured(1));
            def.maskDef = group(maskElement, true);
        }
    }
    noteFrames(def);
}

std::shared_ptr<NodeDef> Parser::group(const QDomElement& e, bool forcePieces)
{
    auto def = std::make_shared<NodeDef>();
    def->kind = NodeDef::Kind::Group;
    if (!forcePieces)
        readCommon(e, *def);
    children(e, *def, forcePieces);
    return def;
}

void Parser::children(const QDomElement& e, NodeDef& into, bool forcePieces)
{
    QList<QDomElement> run;
    auto flush = [&] {
        if (run.isEmpty())
            return;
        if (auto p = piece(run, e))
            into.children.push_back(p);
        run.clear();
    };
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (skipped(c))
            continue;
        if (localTag(c) == QLatin1String("image")) {
            flush();
            if (!forcePieces)
                if (auto img = image(c))
                    into.children.push_back(img);
            continue;
        }
        if (forcePieces || !structural(c)) {
            run.append(c);
            continue;
        }
        flush();
        if (auto child = element(c))
            into.children.push_back(child);
    }
    flush();
}

std::shared_ptr<NodeDef> Parser::element(const QDomElement& e)
{
    const QString tag = localTag(e);
    if (e.hasAttribute(QStringLiteral("data-symbol"))) {
        auto def = std::make_shared<NodeDef>();
        def->kind = NodeDef::Kind::Symbol;
        readCommon(e, *def);
        def->symbol = e.attribute(QStringLiteral("data-symbol"));
        def->frame = std::max(1, e.attribute(QStringLiteral("data-frame"), QStringLiteral("1")).toInt());
        const double x = number(e.attribute(QStringLiteral("x"))),
                     y = number(e.attribute(QStringLiteral("y")));
        placeWithin(*def, QTransform::fromTranslate(x, y));
        return def;
    }
    if (e.hasAttribute(QStringLiteral("data-icon")))
        return icon(e);
    if (tag == QLatin1String("text") || e.hasAttribute(QStringLiteral("data-text"))
        || e.hasAttribute(QStringLiteral("data-html")))
        return text(e);
    if (tag == QLatin1String("g") || tag == QLatin1String("a") || tag == QLatin1String("switch"))
        return group(e, false);
    // A named shape: a piece of its own.
    auto def = piece({e}, e.parentNode().toElement(), true);
    if (def) {
        def->transform = QTransform();
        readCommon(e, *def);
    }
    return def;
}

std::shared_ptr<NodeDef> Parser::piece(const QList<QDomElement>& run, const QDomElement& parent, bool ownNode)
{
    // What the structural ancestors would have handed down, as wrapping groups.
    QString open, close;
    QList<QDomElement> chain;
    for (QDomNode n = parent; n.isElement(); n = n.parentNode())
        chain.prepend(n.toElement());
    for (const QDomElement& a : chain) {
        QString attrs;
        const auto style = styleOf(a);
        for (auto it = style.cbegin(); it != style.cend(); ++it) {
            if (kNodeAttributes.contains(it.key()) || it.key() == QLatin1String("style")
                || it.key() == QLatin1String("viewBox") || it.key() == QLatin1String("version")
                || it.key().startsWith(QLatin1String("xmlns")) || it.key().startsWith(QLatin1String("data-"))
                || it.key().contains(u':'))
                continue;
            attrs += QStringLiteral(" %1=\"%2\"").arg(it.key(), it.value().toHtmlEscaped());
        }
        open += QStringLiteral("<g") + attrs + u'>';
        close += QStringLiteral("</g>");
    }

    QString body;
    QTextStream stream(&body);
    for (const QDomElement& e : run) {
        QDomElement copy = e.cloneNode(true).toElement();
        if (ownNode) {
            // A named shape's own transform and opacity belong to its node.
            for (const QString& attr :
                {QStringLiteral("id"), QStringLiteral("transform"), QStringLiteral("opacity"),
                    QStringLiteral("mask"), QStringLiteral("clip-path"), QStringLiteral("display")})
                copy.removeAttribute(attr);
        }
        const QDomNodeList images = copy.elementsByTagName(QStringLiteral("image"));
        for (int i = images.count() - 1; i >= 0; --i)
            images.item(i).parentNode().removeChild(images.item(i));
        copy.save(stream, 0);
    }
    stream.flush();
    const QString doc = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\"><defs>%3</defs><g id=\"piece\">%4%5%6</g></svg>")
                            .arg(canvas_.width())
                            .arg(canvas_.height())
                            .arg(resources_, open, body, close);
    auto art = makeSvgArt(doc.toUtf8(), canvas_);
    if (!art)
        return nullptr;
    auto def = std::make_shared<NodeDef>();
    def->kind = NodeDef::Kind::Piece;
    def->art = art;
    return def;
}

// The field's text: its HTML or plain data attribute, else the lines of its tspans, else its
// own text.
void Parser::readTextContent(const QDomElement& e, NodeDef& def)
{
    if (e.hasAttribute(QStringLiteral("data-html"))) {
        def.text = e.attribute(QStringLiteral("data-html"));
        def.html = true;
    } else if (e.hasAttribute(QStringLiteral("data-text"))) {
        def.text = e.attribute(QStringLiteral("data-text"));
    } else {
        QStringList lines;
        for (QDomElement span = e.firstChildElement(QStringLiteral("tspan")); !span.isNull();
             span = span.nextSiblingElement(QStringLiteral("tspan")))
            lines.append(span.text());
        def.text = lines.isEmpty() ? e.text().trimmed() : lines.join(u'\n');
    }
}

// The font, size, style, colour and alignment, from the element, its style and its
// ancestors; the field's own data- attributes win.
void Parser::readTextFormat(const QDomElement& e, TextFormat& f) const
{
    f.font = inherited(QStringLiteral("font-family"), e);
    if (e.hasAttribute(QStringLiteral("data-font")))
        f.font = e.attribute(QStringLiteral("data-font"));
    f.size = number(inherited(QStringLiteral("font-size"), e), kDefaultFontSize);
    const QString weight = inherited(QStringLiteral("font-weight"), e);
    f.bold = weight == QLatin1String("bold") || weight == QLatin1String("bolder") || number(weight) >= 600;
    f.italic = inherited(QStringLiteral("font-style"), e) == QLatin1String("italic");
    f.underline = inherited(QStringLiteral("text-decoration"), e).contains(QLatin1String("underline"));
    f.leading = number(e.attribute(QStringLiteral("data-leading")));
    f.letterSpacing = number(inherited(QStringLiteral("letter-spacing"), e));
    const bool isText = localTag(e) == QLatin1String("text");
    f.color = parseColor(e.attribute(QStringLiteral("data-color")),
        isText ? parseColor(inherited(QStringLiteral("fill"), e), f.color) : f.color);

    const QString anchor = inherited(QStringLiteral("text-anchor"), e);
    TextAlign align = anchor == QLatin1String("middle") ? TextAlign::Center
        : anchor == QLatin1String("end")                ? TextAlign::Right
                                                        : TextAlign::Left;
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

std::shared_ptr<NodeDef> Parser::text(const QDomElement& e)
{
    auto def = std::make_shared<NodeDef>();
    def->kind = NodeDef::Kind::Text;
    readCommon(e, *def);
    readTextFormat(e, def->format);
    readTextContent(e, *def);

    const TextFormat& f = def->format;
    const TextAlign align = f.align;
    const bool isText = localTag(e) == QLatin1String("text");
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
        if (hasWidth && align == TextAlign::Center)
            x -= w / 2;
        else if (hasWidth && align == TextAlign::Right)
            x -= w;
    }
    def->wrap = truth(e.attribute(QStringLiteral("data-wrap")), hasWidth);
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
    if (!hasHeight)
        h = std::ceil(QFontMetricsF(artFont(f.font, f.size, f.bold, f.italic)).height());
    def->box = QRectF(0, 0, w, h);
    def->transform = QTransform::fromTranslate(x, y) * def->transform;
    for (auto& [frame, key] : def->keys)
        key = QTransform::fromTranslate(x, y) * key;
    return def;
}

std::shared_ptr<NodeDef> Parser::icon(const QDomElement& e)
{
    auto def = std::make_shared<NodeDef>();
    def->kind = NodeDef::Kind::Icon;
    readCommon(e, *def);
    def->icon = e.attribute(QStringLiteral("data-icon"));
    def->box = QRectF(number(e.attribute(QStringLiteral("x"))), number(e.attribute(QStringLiteral("y"))),
        number(e.attribute(QStringLiteral("width")), 16), number(e.attribute(QStringLiteral("height")), 16));
    def->color = parseColor(e.attribute(QStringLiteral("data-color")),
        parseColor(inherited(QStringLiteral("fill"), e), Qt::black));
    return def;
}

std::shared_ptr<NodeDef> Parser::image(const QDomElement& e)
{
    QString href = e.attribute(QStringLiteral("href"));
    if (href.isEmpty())
        href = e.attribute(QStringLiteral("xlink:href"));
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
    QTransform place = QTransform::fromScale(w / picture.width(), h / picture.height());
    place *= QTransform::fromTranslate(
        number(e.attribute(QStringLiteral("x"))), number(e.attribute(QStringLiteral("y"))));
    placeWithin(*def, place);
    return def;
}

ParseResult Parser::run(const QString& name)
{
    const QDomElement root = doc_.documentElement();
    if (root.tagName() != QLatin1String("svg"))
        return {nullptr, QStringLiteral("the root element is not <svg>")};
    const QList<double> box = numbers(root.attribute(QStringLiteral("viewBox")));
    QPointF origin;
    if (box.size() == 4 && box[2] > 0 && box[3] > 0) {
        origin = QPointF(box[0], box[1]);
        canvas_ = QSizeF(box[2], box[3]);
    } else if (root.hasAttribute(QStringLiteral("width")) && root.hasAttribute(QStringLiteral("height"))) {
        canvas_ = QSizeF(number(root.attribute(QStringLiteral("width")), kDesignWidth),
            number(root.attribute(QStringLiteral("height")), kDesignHeight));
    }
    collectResources(root);

    auto top = std::make_shared<NodeDef>();
    top->kind = NodeDef::Kind::Group;
    children(root, *top, false);
    if (!origin.isNull())
        for (auto& child : top->children)
            std::const_pointer_cast<NodeDef>(child)->transform
                *= QTransform::fromTranslate(-origin.x(), -origin.y());

    auto symbol = std::make_shared<SymbolDef>();
    symbol->name = name;
    symbol->size = canvas_;
    const int declared = root.attribute(QStringLiteral("data-frame-count")).toInt();
    symbol->frames = declared >= 1 ? declared : lastFrame_;
    symbol->root = top;
    return {symbol, {}};
}

} // namespace

ParseResult parseSymbol(const QString& name, const QByteArray& svg)
{
    QDomDocument doc;
    QString message;
    int line = 0, column = 0;
    if (!doc.setContent(svg, false, &message, &line, &column))
        return {nullptr, QStringLiteral("%1 at line %2, column %3").arg(message).arg(line).arg(column)};
    Parser parser(doc);
    return parser.run(name);
}

} // namespace platform
