/*
 * Maps symbol names to SVG from files or added texts, parses a symbol when it is first needed and
 * keeps the shared definition. Each create call builds a new tree from that definition:
 * instantiate makes the clip, build makes the nodes in it and goes back to instantiate for nested
 * symbols. Creating one clip can therefore read and parse several files.
 */
#include "platform/art/ArtLibrary.h"

#include "platform/art/ArtBitmap.h"
#include "platform/art/ArtIcon.h"
#include "platform/art/SymbolParser.h"
#include "platform/base/Trace.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {
// Symbols that nest deeper than this are taken to be nesting themselves.
constexpr int kMaxNesting = 16;
const QString kTracePrefix = QStringLiteral("ArtLibrary :: ");
} // namespace

const Ref<ArtLibrary>& ArtLibrary::shared()
{
    static const Ref<ArtLibrary> library = create();
    return library;
}

void ArtLibrary::addFolder(const QString& folder)
{
    QDirIterator it(folder, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList found;
    while (it.hasNext())
        found.append(it.next());
    // The directory iterator promises no order; sorting makes the same duplicate win on each run.
    found.sort();
    for (const QString& path : found) {
        // Only the last suffix is dropped, so "panel.small.svg" is named "panel.small".
        const QString name = QFileInfo(path).completeBaseName();
        if (files_.contains(name) || texts_.contains(name)) {
            trace(kTracePrefix
                + QStringLiteral("the symbol '%1' in %2 is already in %3; keeping the first")
                      .arg(name, path, files_.value(name)));
            continue;
        }
        files_.insert(name, path);
    }
}

void ArtLibrary::addSymbol(const QString& name, const QByteArray& svg)
{
    texts_.insert(name, svg);
    // Dropping the parsed entry makes the next request use the new text; clips already built stay
    // as they were.
    parsed_.remove(name);
}

bool ArtLibrary::has(const QString& name) const
{
    return files_.contains(name) || texts_.contains(name);
}

QStringList ArtLibrary::names() const
{
    QStringList all = files_.keys() + texts_.keys();
    // A text may have been added under the name of a file, and then both lists hold it.
    all.removeDuplicates();
    all.sort();
    return all;
}

std::shared_ptr<const SymbolDef> ArtLibrary::symbol(const QString& name)
{
    auto cached = parsed_.find(name);
    // The entry may be null: a file that did not open or a damaged symbol is reported once and not
    // tried again.
    if (cached != parsed_.end())
        return cached.value();
    QByteArray text;
    QString where = name;
    // Texts are looked at first, so an added text overrides a file of the same name.
    if (texts_.contains(name)) {
        text = texts_.value(name);
    } else if (files_.contains(name)) {
        where = files_.value(name);
        QFile file(where);
        if (!file.open(QIODevice::ReadOnly)) {
            trace(kTracePrefix + QStringLiteral("cannot open %1").arg(where));
            parsed_.insert(name, nullptr);
            return nullptr;
        }
        text = file.readAll();
    } else {
        // An unknown name is not cached, so a symbol added later under it will be found.
        trace(kTracePrefix + QStringLiteral("no symbol named '%1'").arg(name));
        return nullptr;
    }
    ++parses_;
    ParseResult result = parseSymbol(name, text);
    if (!result.symbol)
        trace(kTracePrefix
            + QStringLiteral("the symbol '%1' (%2) is damaged: %3").arg(name, where, result.error));
    parsed_.insert(name, result.symbol);
    return result.symbol;
}

QSizeF ArtLibrary::designSize(const QString& name)
{
    auto def = symbol(name);
    return def ? def->size : QSizeF();
}

Ref<Clip> ArtLibrary::create(const QString& name)
{
    auto def = symbol(name);
    if (!def)
        return nullptr;
    return instantiate(*def, 0);
}

Ref<Clip> ArtLibrary::instantiate(const SymbolDef& def, int depth)
{
    auto clip = Clip::create(def.frames);
    clip->symbolName = def.name;
    for (const auto& child : def.root->children)
        if (auto node = build(*child, depth))
            clip->addChild(node);
    // Masks named by siblings are joined once every node of the tree exists.
    std::function<void(ArtContainer&, const NodeDef&)> joinMasks
        = [&](ArtContainer& group, const NodeDef& groupDef) {
              // Nodes and definitions are paired by position, which relies on build having given
              // one node for each definition, in the same order.
              int index = 0;
              for (const auto& childDef : groupDef.children) {
                  if (index >= group.numChildren())
                      break;
                  const Ref<ArtNode>& node = group.childAt(index);
                  if (!childDef->maskName.isEmpty())
                      if (auto mask = group.child(childDef->maskName))
                          node->setMask(mask);
                  // The clip of a nested symbol is a container too, but its masks were joined by
                  // its own instantiate call, against its own definition.
                  if (auto* sub = dynamic_cast<ArtContainer*>(node.get());
                      sub && childDef->kind == NodeDef::Kind::Group)
                      joinMasks(*sub, *childDef);
                  ++index;
              }
          };
    joinMasks(*clip, *def.root);
    clip->gotoFrame(1);
    return clip;
}

Ref<ArtNode> ArtLibrary::build(const NodeDef& def, int depth)
{
    Ref<ArtNode> node;
    switch (def.kind) {
    case NodeDef::Kind::Group: {
        auto group = ArtContainer::create();
        for (const auto& child : def.children)
            if (auto c = build(*child, depth))
                group->addChild(c);
        node = group;
        break;
    }
    case NodeDef::Kind::Piece:
        node = SvgPiece::create(def.art);
        break;
    case NodeDef::Kind::Text: {
        auto field = TextField::create(def.box.width(), def.box.height(), def.format);
        field->setWordWrap(def.wrap);
        field->setAutoSize(def.autoSize);
        if (def.html)
            field->setHtmlText(def.text);
        else
            field->setText(def.text);
        node = field;
        break;
    }
    case NodeDef::Kind::Icon:
        node = ArtIcon::create(def.icon, def.box, def.color);
        if (!node) {
            trace(kTracePrefix + QStringLiteral("no icon named '%1'").arg(def.icon));
            // An empty container takes the icon's place, so that the positions still match when
            // masks are joined.
            node = ArtContainer::create();
        }
        break;
    case NodeDef::Kind::Symbol: {
        // This is what ends a symbol that contains itself: the outermost symbol builds at depth 0,
        // and at depth 16 the lookup is skipped and an empty clip is used.
        auto nested = depth < kMaxNesting ? symbol(def.symbol) : nullptr;
        if (depth >= kMaxNesting)
            trace(kTracePrefix + QStringLiteral("'%1' nests too deep").arg(def.symbol));
        if (nested) {
            auto clip = instantiate(*nested, depth + 1);
            // Instantiate leaves the clip on frame 1; the frame asked for by this placement is set
            // afterwards.
            clip->gotoFrame(def.frame);
            node = clip;
        } else {
            node = Clip::create();
        }
        break;
    }
    case NodeDef::Kind::Image:
        node = ArtBitmap::create(def.image);
        break;
    }
    if (!node)
        return nullptr;
    // A text field's own auto size may have moved it; keep that offset in its place.
    const QTransform own = node->matrix();
    // The left matrix acts first: an own offset of -20 under a placement that doubles the size
    // ends up as -40.
    node->setMatrix(def.kind == NodeDef::Kind::Text ? own * def.transform : def.transform);
    node->name = def.name;
    node->alpha = def.opacity;
    node->visible = def.visible;
    if (def.tint)
        node->colorTransform = *def.tint;
    node->filters = def.filters;
    node->showOnFrames(def.frames);
    // Keyed matrices get the same offset, or the text would jump on those frames.
    for (const auto& [frame, key] : def.keys)
        node->setFrameMatrix(frame, def.kind == NodeDef::Kind::Text ? own * key : key);
    // A mask with its own definition is built here and never becomes a child; masks given by name
    // wait for joinMasks, since the sibling may not exist yet.
    if (def.maskDef)
        node->setMask(build(*def.maskDef, depth));
    return node;
}

} // namespace platform
