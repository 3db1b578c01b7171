/*
 * Walks the DOM of one symbol and builds its tree of NodeDefs. run() sets the canvas, lets
 * collectResources() gather masks and shared definitions, and then children() descends: marked
 * elements become nodes through element(), and plain shapes between them are bundled by piece()
 * into small SVG documents of their own. readCommon() fills in what nodes share, such as
 * placement, frames, filters and masks. Canvas, masks, resource text and the highest frame seen
 * are kept in members and build up during the walk, so a reader serves one document and the order
 * of these steps matters.
 */
#include "platform/art/SymbolReader.h"

#include "platform/art/SvgValues.h"

#include <QRegularExpression>
#include <QTextStream>

namespace platform {

using namespace svg_values;

namespace {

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

} // namespace

QHash<QString, QString> SymbolReader::styleOf(const QDomElement& e) const
{
    QHash<QString, QString> out;
    const QDomNamedNodeMap attrs = e.attributes();
    for (int i = 0; i < attrs.count(); ++i) {
        const QDomAttr a = attrs.item(i).toAttr();
        out.insert(a.name(), a.value());
    }
    // Declarations in the style attribute are inserted after the attributes and replace them, as
    // in CSS: fill="red" with style="fill:blue" gives blue.
    for (const QString& decl : e.attribute(QStringLiteral("style")).split(u';', Qt::SkipEmptyParts)) {
        const int colon = decl.indexOf(u':');
        if (colon > 0)
            out.insert(decl.left(colon).trimmed(), decl.mid(colon + 1).trimmed());
    }
    return out;
}

QString SymbolReader::inherited(const QString& attribute, const QDomElement& e) const
{
    // Climbs from the element towards the root and takes the first value that is not "inherit".
    // The document node above the root is not an element, which ends the loop; an attribute found
    // nowhere gives an empty text.
    for (QDomNode n = e; n.isElement(); n = n.parentNode()) {
        const auto style = styleOf(n.toElement());
        auto it = style.find(attribute);
        if (it != style.end() && it.value() != QLatin1String("inherit"))
            return it.value();
    }
    return {};
}

bool SymbolReader::skipped(const QDomElement& e) const
{
    // The document is parsed without namespace processing, so a tag keeps its prefix and
    // "sodipodi:namedview" is compared as a whole.
    return kResourceTags.contains(localTag(e));
}

// Decides whether an element needs a node of its own or can be drawn as part of a bundled piece.
// Text, pictures and elements with an id, a mask, a clip path or a data- attribute need one.
bool SymbolReader::structural(const QDomElement& e) const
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
    // One marked descendant is enough to make a plain group structural. Otherwise the group would
    // be flattened into a piece, and the named child inside could not be reached as a node.
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (!skipped(c) && structural(c))
            return true;
    return false;
}

void SymbolReader::collectResources(const QDomElement& e)
{
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const QString tag = localTag(c);
        if (tag == QLatin1String("mask") || tag == QLatin1String("clipPath")) {
            // Masks are kept as elements under their id and not as text, because readCommon()
            // builds nodes from them when something refers to them.
            masks_.insert(c.attribute(QStringLiteral("id")), c);
            continue;
        }
        if (tag == QLatin1String("defs")) {
            // The contents of defs are taken one by one: masks inside go to masks_, and the rest
            // is copied, since the parent's tag is then "defs". That includes plain shapes there,
            // which a use element may refer to.
            collectResources(c);
            continue;
        }
        if (tag == QLatin1String("linearGradient") || tag == QLatin1String("radialGradient")
            || tag == QLatin1String("pattern") || tag == QLatin1String("style")
            || tag == QLatin1String("symbol") || tag == QLatin1String("marker")
            || e.tagName() == QLatin1String("defs")) {
            // A copy without pictures or outside references: pieces never load anything.
            QDomElement copy = c.cloneNode(true).toElement();
            // The node list is live and shrinks with each removal, so it is walked from the end to
            // keep the remaining indexes right.
            const QDomNodeList images = copy.elementsByTagName(QStringLiteral("image"));
            for (int i = images.count() - 1; i >= 0; --i)
                images.item(i).parentNode().removeChild(images.item(i));
            QString text;
            QTextStream stream(&text);
            copy.save(stream, 0);
            // All definitions gather in one text, which piece() puts into the defs of each
            // document it makes. A gradient therefore works in any piece, wherever in the file it
            // was declared.
            resources_ += text;
            continue;
        }
        // Ordinary elements are searched as well, as gradients and masks may stand beside the
        // shapes that use them.
        if (!skipped(c))
            collectResources(c);
    }
}

void SymbolReader::noteFrames(const NodeDef& def)
{
    for (const FrameSpan& s : def.frames)
        lastFrame_ = std::max(lastFrame_, s.last);
    // The map is sorted by frame, so its last key is the highest. run() uses the result when the
    // root declares no frame count.
    if (!def.keys.empty())
        lastFrame_ = std::max(lastFrame_, def.keys.rbegin()->first);
}

void SymbolReader::placeWithin(NodeDef& def, const QTransform& place)
{
    // With QTransform the left factor is applied first, so the offset lies inside the node's own
    // transform: x = 10 under "scale(2)" ends up at 20. Keyed transforms replace none of this
    // offset and need it as well.
    def.transform = place * def.transform;
    for (auto& [frame, key] : def.keys)
        key = place * key;
}

void SymbolReader::readCommon(const QDomElement& e, NodeDef& def)
{
    def.name = e.attribute(QStringLiteral("id"));
    def.transform = parseTransform(e.attribute(QStringLiteral("transform")));
    const auto style = styleOf(e);
    // Read from the merged style, so opacity works as an attribute and as a CSS declaration. A
    // missing one gives 1, and the result is held to 0..1.
    def.opacity = std::clamp(number(style.value(QStringLiteral("opacity")), 1), 0.0, 1.0);
    def.visible = style.value(QStringLiteral("display")) != QLatin1String("none")
        && style.value(QStringLiteral("visibility")) != QLatin1String("hidden");
    def.frames = parseFrames(e.attribute(QStringLiteral("data-frames")));

    const QDomNamedNodeMap attrs = e.attributes();
    static const QRegularExpression keyed(QStringLiteral("^data-transform-(\\d+)$"));
    for (int i = 0; i < attrs.count(); ++i) {
        const QDomAttr a = attrs.item(i).toAttr();
        const auto m = keyed.match(a.name());
        // Frames start at 1, so "data-transform-0" is ignored, as is a number too large for an
        // int, which toInt() reads as 0.
        if (m.hasMatch() && m.captured(1).toInt() >= 1)
            def.keys[m.captured(1).toInt()] = parseTransform(a.value());
    }
    // A set of keys always starts at frame 1. With only "data-transform-5" given, frame 1 takes
    // the plain transform and frame 5 the keyed one.
    if (!def.keys.empty() && !def.keys.count(1))
        def.keys[1] = def.transform;

    if (e.hasAttribute(QStringLiteral("data-tint"))) {
        const QStringList parts = e.attribute(QStringLiteral("data-tint")).split(u' ', Qt::SkipEmptyParts);
        // "#fff 0.5" paints half way towards white. Without a strength the tint is full, and an
        // unreadable colour counts as black.
        def.tint = ColorTransform::tint(parseColor(parts.value(0), Qt::black), number(parts.value(1), 1));
    }
    if (e.hasAttribute(QStringLiteral("data-adjust"))) {
        const QList<double> v = numbers(e.attribute(QStringLiteral("data-adjust")));
        // Numbers that were left out are 0. The filters are added in the order adjust, glow,
        // shadow, whatever the order of the attributes in the file.
        def.filters.push_back(ColorMatrixFilter::adjust(v.value(0), v.value(1), v.value(2), v.value(3)));
    }
    if (e.hasAttribute(QStringLiteral("data-glow"))) {
        const QStringList parts = e.attribute(QStringLiteral("data-glow")).split(u' ', Qt::SkipEmptyParts);
        GlowFilter g;
        // Each part that is missing or unreadable keeps the filter's own default. In "#ff0 6
        // inner" the third part is no number, so the strength stays at its default while "inner"
        // is still found.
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
        // A reference to an unknown id is ignored and leaves the node without this mask. The
        // lookup relies on collectResources() having run before.
        if (m.hasMatch() && masks_.contains(m.captured(1))) {
            const QDomElement maskElement = masks_.value(m.captured(1));
            // The mask's contents are all drawn as pieces and readCommon() is not called for them,
            // so a mask that refers to itself cannot recurse here.
            def.maskDef = group(maskElement, true);
        }
    }
    noteFrames(def);
}

std::shared_ptr<NodeDef> SymbolReader::group(const QDomElement& e, bool forcePieces)
{
    auto def = std::make_shared<NodeDef>();
    def->kind = NodeDef::Kind::Group;
    // The group made for a mask keeps the defaults of NodeDef: no name, no transform and full
    // opacity.
    if (!forcePieces)
        readCommon(e, *def);
    children(e, *def, forcePieces);
    return def;
}

void SymbolReader::children(const QDomElement& e, NodeDef& into, bool forcePieces)
{
    // Neighbouring plain shapes collect here and become one piece. The run is flushed before each
    // structural child, which keeps the painting order: path, path, a named group, path gives
    // three children, namely a piece, the group and another piece.
    QList<QDomElement> run;
    auto flush = [&] {
        if (run.isEmpty())
            return;
        // A run whose document the SVG renderer rejects gives null and is left out; the rest of
        // the symbol is still read.
        if (auto p = piece(run, e))
            into.children.push_back(p);
        run.clear();
    };
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (skipped(c))
            continue;
        if (localTag(c) == QLatin1String("image")) {
            flush();
            // Inside a mask pictures are dropped, though they still end the current run.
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
    // Shapes after the last structural child are still waiting in the run.
    flush();
}

std::shared_ptr<NodeDef> SymbolReader::element(const QDomElement& e)
{
    const QString tag = localTag(e);
    // The tests go from the most specific mark to the plain tag, and the first match decides: an
    // element with both data-symbol and data-text is a nested symbol, and a g with data-text is a
    // text field and not a group.
    if (e.hasAttribute(QStringLiteral("data-symbol"))) {
        auto def = std::make_shared<NodeDef>();
        def->kind = NodeDef::Kind::Symbol;
        readCommon(e, *def);
        def->symbol = e.attribute(QStringLiteral("data-symbol"));
        // Frames start at 1; zero, negative and unreadable numbers become 1.
        def->frame = std::max(1, e.attribute(QStringLiteral("data-frame"), QStringLiteral("1")).toInt());
        const double x = number(e.attribute(QStringLiteral("x"))),
                     y = number(e.attribute(QStringLiteral("y")));
        // Has to follow readCommon(), which sets the transform and the keys that are moved here.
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
    // The transform attribute was taken off the drawn copy by piece(), so reading it onto the node
    // places the shape once and not twice.
    if (def) {
        def->transform = QTransform();
        readCommon(e, *def);
    }
    return def;
}

std::shared_ptr<NodeDef> SymbolReader::piece(
    const QList<QDomElement>& run, const QDomElement& parent, bool ownNode)
{
    // What the structural ancestors would have handed down, as wrapping groups.
    QString open, close;
    QList<QDomElement> chain;
    // Climbs to the root and puts each ancestor in front, so the wrapping groups open from the
    // outermost inwards and nearer values override farther ones.
    for (QDomNode n = parent; n.isElement(); n = n.parentNode())
        chain.prepend(n.toElement());
    for (const QDomElement& a : chain) {
        QString attrs;
        const auto style = styleOf(a);
        for (auto it = style.cbegin(); it != style.cend(); ++it) {
            // Only presentation attributes are handed down. A group's transform or opacity is
            // already on its node and would take effect twice. With fill="none" on the root and
            // stroke="red" and a transform on a group, the wrappers carry the fill and the stroke
            // but not the transform. The style attribute itself is left out because styleOf() has
            // already split it into its declarations.
            if (kNodeAttributes.contains(it.key()) || it.key() == QLatin1String("style")
                || it.key() == QLatin1String("viewBox") || it.key() == QLatin1String("version")
                || it.key().startsWith(QLatin1String("xmlns")) || it.key().startsWith(QLatin1String("data-"))
                || it.key().contains(u':'))
                continue;
            // Escaping keeps quotes inside a value, as in a font family, from ending the attribute
            // early.
            attrs += QStringLiteral(" %1=\"%2\"").arg(it.key(), it.value().toHtmlEscaped());
        }
        open += QStringLiteral("<g") + attrs + u'>';
        close += QStringLiteral("</g>");
    }

    QString body;
    QTextStream stream(&body);
    for (const QDomElement& e : run) {
        // A deep copy, because the changes below must not reach the document, which is still being
        // walked and may be read again for a mask.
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
    // Every piece gets the full canvas as its size, so its shapes keep the coordinates they have
    // in the symbol. The four texts are filled in by one arg() call, which does not look for place
    // markers inside inserted text; in separate calls a "%5" within a resource could be taken for
    // a marker.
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

ParseResult SymbolReader::run(const QString& name)
{
    const QDomElement root = doc_.documentElement();
    if (root.tagName() != QLatin1String("svg"))
        return {nullptr, QStringLiteral("the root element is not <svg>")};
    // A view box counts only with four numbers and a positive size: "10 20 300 200" gives a canvas
    // of 300 by 200 with its origin at (10,20). Otherwise width and height are used if both are
    // there, and failing that canvas_ keeps the value it had.
    const QList<double> box = numbers(root.attribute(QStringLiteral("viewBox")));
    QPointF origin;
    if (box.size() == 4 && box[2] > 0 && box[3] > 0) {
        origin = QPointF(box[0], box[1]);
        canvas_ = QSizeF(box[2], box[3]);
    } else if (root.hasAttribute(QStringLiteral("width")) && root.hasAttribute(QStringLiteral("height"))) {
        canvas_ = QSizeF(number(root.attribute(QStringLiteral("width")), kDesignWidth),
            number(root.attribute(QStringLiteral("height")), kDesignHeight));
    }
    // Must come before children(), since pieces copy resources_ as it is at that moment and nodes
    // look up their masks while they are read.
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
    // A missing, unreadable or non-positive count falls back to the highest frame noted, so this
    // has to follow children(). A child shown on "1-3,5" makes it at least 5.
    symbol->frames = declared >= 1 ? declared : lastFrame_;
    symbol->root = top;
    return {symbol, {}};
}

} // namespace platform
