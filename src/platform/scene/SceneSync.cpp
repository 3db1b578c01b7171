/*
 * Turns the display tree into Qt scene-graph nodes. SceneSync::sync() walks down from an object,
 * makes its nodes if they are missing or belong to another generation, applies the changes flagged
 * in dirty_, then recurses into the children of a container. Each object's chain runs transform,
 * opacity, an optional clip, then its content node followed by the children's transform nodes.
 * Objects draw their own content through syncContent(), for which syncTexturedContent() does the
 * work for textured ones. Nodes handed to retireSceneNodes() wait in a shared list until
 * deleteRetired() frees them.
 */
#include "platform/scene/SceneSync.h"

#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGClipNode>
#include <QtQuick/QSGImageNode>
#include <QtQuick/QSGOpacityNode>
#include <QtQuick/QSGTransformNode>
#include <vector>

#include "platform/scene/Container.h"
#include "platform/scene/SceneItem.h"
#include "platform/scene/SceneNodes.h"
#include "platform/scene/Texture.h"
#include "platform/scene/TintMaterial.h"

namespace platform {

namespace {

std::vector<SceneNodes*>& retired()
{
    // Never destroyed: objects freed by the final flush at exit still retire their nodes.
    static auto* list = new std::vector<SceneNodes*>;
    return *list;
}

// Our nodes belong to their display objects, not to their parent nodes, so that a
// subtree moved or kept off the stage keeps its nodes.
template <class N> N* unowned(N* node)
{
    node->setFlag(QSGNode::OwnedByParent, false);
    return node;
}

void detach(QSGNode* node)
{
    if (node && node->parent())
        node->parent()->removeChildNode(node);
}

} // namespace

// The node that content and children hang from: the clip node while there is a mask, otherwise the
// opacity node.
QSGNode* SceneNodes::holder() const
{
    return clip ? static_cast<QSGNode*>(clip) : static_cast<QSGNode*>(opacity);
}

// Takes ownership of node and deletes the previous content, so passing the current node again must
// return early. The content goes in as the first child, which draws it behind the children;
// syncChildren() relies on that position.
void SceneNodes::setContent(QSGNode* node)
{
    if (node == content)
        return;
    delete content;
    content = node;
    if (node) {
        unowned(node);
        holder()->prependChildNode(node);
    }
}

// Content goes before ownTexture because it may still point at that texture. Deleting a node also
// unlinks it from its parent and releases children it doesn't own, so the nodes of child objects
// survive.
SceneNodes::~SceneNodes()
{
    delete content;
    delete ownTexture;
    delete clip;
    delete opacity;
    delete transform;
}

void retireSceneNodes(SceneNodes* nodes)
{
    if (nodes)
        retired().push_back(nodes);
}

// Multiplies each channel by the tint, then moves it towards white for a positive brightness or
// towards black for a negative one. For rgb 0x808080, tint 0xFF8000 and brightness 0.5, red goes
// 128 to 192, green 64.25 to 160 and blue 0 to 128.
QColor tinted(quint32 rgb, quint32 tint, double brightness, double alpha)
{
    auto channel = [&](int shift) {
        double c = double((rgb >> shift) & 0xFF) * double((tint >> shift) & 0xFF) / 255.0;
        c = brightness >= 0 ? c + (255.0 - c) * brightness : c * (1.0 + brightness);
        return int(std::lround(std::clamp(c, 0.0, 255.0)));
    };
    return QColor(channel(16), channel(8), channel(0), int(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
}

QSGTexture* SyncContext::texture(const Texture& t)
{
    return item ? item->texture(t) : nullptr;
}

QSGTexture* SyncContext::tintedCopy(const Texture& t, quint32 tint, double brightness)
{
    return item ? item->tintedCopy(t, tint, brightness) : nullptr;
}

void SyncContext::discard(QSGTexture* texture)
{
    if (item)
        item->discard(texture);
    else
        delete texture;
}

void syncTexturedContent(
    SyncContext& ctx, const Texture* texture, const QRectF& rect, const DisplayObject& object, bool smooth)
{
    SceneNodes& nodes = *ctx.nodes;
    const bool tinted = object.tint() != 0xFFFFFF || object.brightness() != 0;
    const bool shown = texture && !texture->disposed() && !object.disposed() && !rect.isEmpty();
    // Under a GPU back end a shader tints; the software one draws a tinted copy.
    const bool copy = shown && tinted && ctx.software;
    // From here on ownTexture is set only when a tinted copy is wanted, so later lines can test it
    // alone.
    if (!copy && nodes.ownTexture) {
        ctx.discard(std::exchange(nodes.ownTexture, nullptr));
        nodes.ownKey.clear();
    }
    if (copy) {
        const QRectF region = texture->regionInRoot();
        // The key names everything the copy depends on, so a new version of the pixels, another
        // tint or another region makes a new copy, while an unchanged key reuses the old one.
        const QString key = QString::number(texture->id()) % QLatin1Char(':')
            % QString::number(texture->version()) % QLatin1Char(':') % QString::number(object.tint(), 16)
            % QLatin1Char(':') % QString::number(object.brightness()) % QLatin1Char(':')
            % QString::number(region.x()) % QLatin1Char(',') % QString::number(region.y()) % QLatin1Char(',')
            % QString::number(region.width()) % QLatin1Char(',') % QString::number(region.height());
        if (key != nodes.ownKey)
            if (QSGTexture* made = ctx.tintedCopy(*texture, object.tint(), object.brightness())) {
                ctx.discard(nodes.ownTexture);
                nodes.ownTexture = made;
                nodes.ownKey = key;
            }
    }
    QSGTexture* gpu = nodes.ownTexture ? nodes.ownTexture : shown ? ctx.texture(*texture) : nullptr;
    // With nothing to draw, the content node is removed instead of being left with a stale
    // texture.
    if (!gpu) {
        nodes.setContent(nullptr);
        return;
    }
    if (tinted && !ctx.software) {
        // The cast fails when there is no content or it is the other kind of node, as when a tint
        // was just switched on; setContent() then replaces the old node.
        auto* node = dynamic_cast<TintNode*>(nodes.content);
        if (!node)
            node = new TintNode;
        node->set(gpu, rect, texture->regionInRoot(), object.tint(), object.brightness(), smooth);
        nodes.setContent(node);
        return;
    }
    auto* image = dynamic_cast<QSGImageNode*>(nodes.content);
    if (!image)
        image = ctx.window->createImageNode();
    image->setTexture(gpu);
    image->setRect(rect);
    // A tinted copy holds the region alone.
    image->setSourceRect(
        nodes.ownTexture ? QRectF(QPointF(0, 0), texture->regionInRoot().size()) : texture->regionInRoot());
    image->setFiltering(smooth ? QSGTexture::Linear : QSGTexture::Nearest);
    // Linked only once complete: the renderer looks at a node as soon as it joins.
    nodes.setContent(image);
}

QSGNode* SceneSync::topNode(const DisplayObject& object)
{
    return object.nodes_ ? object.nodes_->transform : nullptr;
}

int SceneSync::draws(const DisplayObject& object)
{
    return object.nodes_ ? object.nodes_->draws : 0;
}

bool SceneSync::sync(DisplayObject& o, SyncContext& ctx, int generation)
{
    const bool fresh = !o.nodes_ || o.nodes_->generation != generation;
    if (!fresh && !o.subtreeDirty_)
        return false;
    // Must come before dirty_ is read, since makeNodes() sets every flag so that the new nodes are
    // filled in completely.
    if (fresh)
        makeNodes(o, generation);
    SceneNodes& n = *o.nodes_;
    const unsigned dirty = o.dirty_;
    if (dirty & DisplayObject::TransformDirty)
        n.transform->setMatrix(QMatrix4x4(o.localMatrix()));
    // A hidden object keeps its nodes linked and is only given zero opacity, so showing it again
    // needs no relinking.
    if (dirty & DisplayObject::OpacityDirty)
        n.opacity->setOpacity(o.visible() ? o.alpha() : 0.0);
    if (dirty & DisplayObject::ClipDirty)
        syncClip(o);
    ctx.nodes = &n;
    if (dirty & DisplayObject::ContentDirty)
        o.syncContent(ctx);
    // Restarts the count with the object's own content; syncChildren() adds the children's counts
    // to it.
    n.draws = n.content ? 1 : 0;
    if (auto* container = dynamic_cast<Container*>(&o))
        syncChildren(*container, ctx, generation, dirty & DisplayObject::ChildrenDirty);
    // Comes after the children so that they are still synced while hidden, but the hidden subtree
    // counts as drawing nothing.
    if (!o.visible() || o.alpha() <= 0)
        n.draws = 0;
    o.dirty_ = 0;
    o.subtreeDirty_ = false;
    return fresh;
}

void SceneSync::makeNodes(DisplayObject& o, int generation)
{
    // Deletes the old nodes at once instead of putting them on the retired list.
    if (o.nodes_)
        delete o.nodes_.release();
    o.nodes_.reset(new SceneNodes);
    SceneNodes& n = *o.nodes_;
    n.generation = generation;
    n.transform = unowned(new QSGTransformNode);
    n.opacity = unowned(new QSGOpacityNode);
    n.transform->appendChildNode(n.opacity);
    o.dirty_ = DisplayObject::AllDirty;
}

void SceneSync::syncClip(DisplayObject& o)
{
    SceneNodes& n = *o.nodes_;
    const bool want = o.mask().has_value();
    if (want && !n.clip) {
        n.clip = unowned(new QSGClipNode);
        n.clip->setIsRectangular(true);
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 4);
        n.clip->setGeometry(geometry);
        n.clip->setFlag(QSGNode::OwnsGeometry);
        // Moves the children under the new clip node in their existing order, so the content stays
        // first. The other branch moves them back before the clip is deleted.
        while (QSGNode* child = n.opacity->firstChild()) {
            n.opacity->removeChildNode(child);
            n.clip->appendChildNode(child);
        }
        n.opacity->appendChildNode(n.clip);
    } else if (!want && n.clip) {
        QSGClipNode* clip = std::exchange(n.clip, nullptr);
        while (QSGNode* child = clip->firstChild()) {
            clip->removeChildNode(child);
            n.opacity->appendChildNode(child);
        }
        delete clip;
    }
    // Also runs for a clip that was kept, because the mask rectangle may have changed. The
    // geometry is edited in place, so the renderer has to be told through markDirty().
    if (n.clip) {
        n.clip->setClipRect(*o.mask());
        QSGGeometry::updateRectGeometry(n.clip->geometry(), *o.mask());
        n.clip->markDirty(QSGNode::DirtyGeometry);
    }
}

void SceneSync::syncChildren(Container& container, SyncContext& ctx, int generation, bool reordered)
{
    SceneNodes& n = *container.nodes_;
    bool relink = reordered;
    for (const auto& child : container.children_) {
        // sync() stands first in the expression so that it runs for every child; with relink
        // first, the children after a remade one would be skipped.
        relink = sync(*child, ctx, generation) || relink;
        n.draws += child->nodes_->draws;
    }
    if (!relink)
        return;
    QSGNode* holder = n.holder();
    // Removes the children ahead of the content node, or all of them when there is no content. The
    // content itself stays linked.
    while (QSGNode* child = holder->firstChild()) {
        if (child == n.content)
            break;
        holder->removeChildNode(child);
    }
    // Anything after the content node is a child's top node.
    while (n.content && n.content->nextSibling())
        holder->removeChildNode(n.content->nextSibling());
    for (const auto& child : container.children_) {
        QSGNode* top = child->nodes_ ? child->nodes_->transform : nullptr;
        if (!top)
            continue;
        // The node may still hang under another container that the child was moved from, and a
        // node must have no parent before it is appended.
        detach(top);
        holder->appendChildNode(top);
    }
}

void SceneSync::markAll(DisplayObject& o)
{
    o.dirty_ = DisplayObject::AllDirty;
    o.subtreeDirty_ = true;
    if (auto* container = dynamic_cast<Container*>(&o))
        for (const auto& child : container->children_)
            markAll(*child);
}

// Works from the children up and marks everything dirty, so a later sync() rebuilds the whole
// subtree.
void SceneSync::releaseAll(DisplayObject& o)
{
    if (auto* container = dynamic_cast<Container*>(&o))
        for (const auto& child : container->children_)
            releaseAll(*child);
    if (o.nodes_)
        delete o.nodes_.release();
    markAll(o);
    deleteRetired();
}

void SceneSync::deleteRetired()
{
    // The list is emptied before the deletions start, so the loop runs over its own copy.
    for (SceneNodes* nodes : std::exchange(retired(), {}))
        delete nodes;
}

} // namespace platform
