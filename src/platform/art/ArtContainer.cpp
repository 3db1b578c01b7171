/*
 * Keeps an ordered list of children and, in each child, a weak link back to its parent, and
 * changes the two together when a node is added, moved or removed. Frame numbers and painting pass
 * down through the list, while the enclosing frame is looked up through the parent links. Lookups
 * by name walk the same list, and the typed ones cast what they find.
 */
#include "platform/art/ArtContainer.h"

#include "platform/art/ArtPaint.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"

#include <deque>

namespace platform {

const Ref<ArtNode>& ArtContainer::childAt(int index) const
{
    // A lasting empty reference lets an index out of range still return by reference.
    static const Ref<ArtNode> none;
    return index >= 0 && index < numChildren() ? children_[static_cast<size_t>(index)] : none;
}

int ArtContainer::childIndex(const ArtNode* child) const
{
    for (int i = 0; i < numChildren(); ++i)
        if (children_[static_cast<size_t>(i)].get() == child)
            return i;
    return -1;
}

void ArtContainer::addChild(Ref<ArtNode> child)
{
    addChildAt(std::move(child), numChildren());
}

void ArtContainer::addChildAt(Ref<ArtNode> child, int index)
{
    if (!child)
        return;
    // A node cannot hold its own ancestor.
    for (const ArtNode* at = this; at; at = at->parent().get())
        if (at == child.get())
            return;
    // The parameter keeps the node alive while it leaves its old parent.
    if (auto old = child->parent()) {
        // Taking the node out of this same list moves later ones down a place: moving A in A, B, C
        // to index 2 turns the index into 1 and gives B, A, C.
        const int oldIndex = old->childIndex(child.get());
        if (old.get() == this && oldIndex < index)
            --index;
        old->removeChildAt(oldIndex);
    }
    index = std::clamp(index, 0, numChildren());
    ArtNode* added = child.get();
    children_.insert(children_.begin() + index, std::move(child));
    added->parent_ = weakSelf<ArtContainer>();
    // A node that joins a clip already past frame 1 has to take on that clip's current frame at
    // once.
    added->applyFrame(enclosingFrame());
}

void ArtContainer::removeChild(const ArtNode* child)
{
    removeChildAt(childIndex(child));
}

void ArtContainer::removeChildAt(int index)
{
    if (index < 0 || index >= numChildren())
        return;
    // This reference keeps the node alive past the erase, so that its parent link can still be
    // cleared.
    Ref<ArtNode> child = children_[static_cast<size_t>(index)];
    children_.erase(children_.begin() + index);
    child->parent_.reset();
}

void ArtContainer::removeChildren()
{
    while (!children_.empty())
        removeChildAt(numChildren() - 1);
}

void ArtContainer::setChildIndex(const ArtNode* child, int index)
{
    const int from = childIndex(child);
    if (from < 0)
        return;
    Ref<ArtNode> keep = children_[static_cast<size_t>(from)];
    children_.erase(children_.begin() + from);
    // The index counts places with the node already taken out, unlike in addChildAt: moving A in
    // A, B, C to index 2 gives B, C, A.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
}

Ref<ArtNode> ArtContainer::child(const QString& name) const
{
    for (const Ref<ArtNode>& c : children_)
        if (c->name == name)
            return c;
    return nullptr;
}

Ref<ArtNode> ArtContainer::find(const QString& path) const
{
    // Any slash turns off the subtree search, even a leading one: "/label" looks only among the
    // direct children.
    if (path.contains(u'/')) {
        Ref<ArtNode> node;
        const ArtContainer* at = this;
        for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
            if (!at)
                return nullptr;
            node = at->child(part);
            if (!node)
                return nullptr;
            // A node that is no container leaves this null, so a path that goes on below it finds
            // nothing.
            at = dynamic_cast<const ArtContainer*>(node.get());
        }
        return node;
    }
    std::deque<const ArtContainer*> queue{this};
    while (!queue.empty()) {
        const ArtContainer* at = queue.front();
        queue.pop_front();
        if (Ref<ArtNode> hit = at->child(path))
            return hit;
        for (const Ref<ArtNode>& c : at->children_)
            if (auto* group = dynamic_cast<const ArtContainer*>(c.get()))
                queue.push_back(group);
    }
    return nullptr;
}

Ref<TextField> ArtContainer::text(const QString& path) const
{
    // The cast is made on the first node with the name; if that is a group, the result is null
    // even when a text field deeper down has the same name.
    return find<TextField>(path);
}

Ref<Clip> ArtContainer::clip(const QString& path) const
{
    return find<Clip>(path);
}

Ref<ArtContainer> ArtContainer::group(const QString& path) const
{
    return find<ArtContainer>(path);
}

std::vector<Ref<TextField>> ArtContainer::textFields() const
{
    std::vector<Ref<TextField>> out;
    for (const Ref<ArtNode>& c : children_) {
        if (auto field = std::dynamic_pointer_cast<TextField>(c))
            out.push_back(field);
        else if (auto* group = dynamic_cast<const ArtContainer*>(c.get()))
            for (auto& f : group->textFields())
                out.push_back(f);
    }
    return out;
}

QRectF ArtContainer::localBounds() const
{
    QRectF all;
    for (const Ref<ArtNode>& c : children_) {
        if (!c->onFrame())
            continue;
        // The child's box is brought into this container's coordinates, so the union does not
        // include this container's own matrix.
        const QRectF b = c->matrix().mapRect(c->localBounds());
        if (b.isNull())
            continue;
        all = all.isNull() ? b : all.united(b);
    }
    return all;
}

int ArtContainer::enclosingFrame() const
{
    // The walk starts at this node, so a clip answers with its own frame; with no clip above,
    // frame 1 applies.
    for (const ArtContainer* at = this; at; at = at->parent().get())
        if (auto* clip = dynamic_cast<const Clip*>(at))
            return clip->currentFrame();
    return 1;
}

void ArtContainer::applyFrame(int frame)
{
    ArtNode::applyFrame(frame);
    applyFrameToChildren(frame);
}

void ArtContainer::applyFrameToChildren(int frame)
{
    for (const Ref<ArtNode>& c : children_)
        c->applyFrame(frame);
}

void ArtContainer::paintContent(ArtPaint& paint, const QTransform& world) const
{
    for (const Ref<ArtNode>& c : children_)
        paint.drawNode(*c, world);
}

} // namespace platform
