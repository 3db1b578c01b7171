/*
 * Keeps an ordered list of child objects and holds the link in both directions: the Ref in
 * children_ and the child's parent pointer change together. Additions end in insertChild and
 * single removals in removeChildAt, which raise the events and mark the container dirty. Bounds,
 * hit tests, disposal and broadcasts recurse through the same list, whose order is also the
 * stacking order.
 */
#include "platform/scene/Container.h"

#include <limits>

namespace platform {

Container::~Container()
{
    // Children that live on elsewhere must not point at a freed parent.
    for (auto& child : children_)
        child->setParent(nullptr);
}

void Container::insertChild(Ref<DisplayObject> child, int index)
{
    // A null child or the container itself is ignored without any event.
    if (!child || child.get() == this)
        return;
    index = std::clamp(index, 0, numChildren());
    if (child->parent_ == this) {
        // Moving within the container is reordering: no events.
        const int from = childIndex(child.get());
        // Taking the child out shifts later ones down by one. With A B C D, inserting A at 3 calls
        // setChildIndex with 2 and gives B C A D, so A lands just before D, which stood at 3.
        setChildIndex(child.get(), from < index ? index - 1 : index);
        return;
    }
    if (child->parent_)
        child->parent_->removeChild(child.get());
    DisplayObject* added = child.get();
    children_.insert(children_.begin() + index, std::move(child));
    added->setParent(this);
    markDirty(ChildrenDirty);
    // markSubtreeDirty stops at the first object already flagged, so a child that arrives dirty is
    // cleared first to let the walk start from it.
    if (added->subtreeDirty_) {
        added->subtreeDirty_ = false;
        added->markSubtreeDirty();
    }
    // Raised only once the child is in the list with its parent set, so listeners see the finished
    // tree.
    added->dispatchEventWith(kAdded, true);
    if (stage())
        added->broadcast(kAddedToStage);
}

void Container::removeChild(const DisplayObject* child, bool dispose)
{
    const int index = childIndex(child);
    if (index >= 0)
        removeChildAt(index, dispose);
}

Ref<DisplayObject> Container::removeChildAt(int index, bool dispose)
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    // This Ref keeps the child alive through the listeners and the erase, and becomes the return
    // value.
    Ref<DisplayObject> child = children_[size_t(index)];
    // Both events go out while the child is still attached, so listeners can still reach its
    // parent and stage.
    child->dispatchEventWith(kRemoved, true);
    if (stage())
        child->broadcast(kRemovedFromStage);
    // A listener may have moved the child already.
    const int now = childIndex(child.get());
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->setParent(nullptr);
        markDirty(ChildrenDirty);
    }
    if (dispose)
        child->dispose();
    return child;
}

void Container::removeChildren(int begin, int end, bool dispose)
{
    if (end < 0 || end >= numChildren())
        end = numChildren() - 1;
    // Each removal shifts the rest down, so the same index is removed again: begin 1 and end 3
    // take out three children, all at index 1. The size is checked on every pass because listeners
    // may remove children too.
    for (int i = begin; i <= end && begin < numChildren(); ++i)
        removeChildAt(begin, dispose);
}

Ref<DisplayObject> Container::childAt(int index) const
{
    // Negative indices count from the end: with four children, -1 becomes 3.
    if (index < 0)
        index += numChildren();
    if (index < 0 || index >= numChildren())
        return nullptr;
    return children_[size_t(index)];
}

// Looks at direct children only; when names repeat, the lowest in the stack wins.
Ref<DisplayObject> Container::childByName(const QString& name) const
{
    for (const auto& child : children_)
        if (child->name == name)
            return child;
    return nullptr;
}

int Container::childIndex(const DisplayObject* child) const
{
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child)
            return int(i);
    return -1;
}

void Container::setChildIndex(const DisplayObject* child, int index)
{
    const int from = childIndex(child);
    if (from < 0)
        return;
    // Here the index is the child's final position, so the largest is numChildren() - 1.
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index)
        return;
    Ref<DisplayObject> keep = children_[size_t(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    markDirty(ChildrenDirty);
}

void Container::swapChildren(const DisplayObject* a, const DisplayObject* b)
{
    const int ia = childIndex(a);
    const int ib = childIndex(b);
    if (ia < 0 || ib < 0 || ia == ib)
        return;
    std::swap(children_[size_t(ia)], children_[size_t(ib)]);
    markDirty(ChildrenDirty);
}

// Climbs the parent links from child instead of searching down, so the cost is the child's depth;
// null gives false.
bool Container::contains(const DisplayObject* child) const
{
    for (const DisplayObject* o = child; o; o = o->parent())
        if (o == this)
            return true;
    return false;
}

QRectF Container::boundsWith(const QTransform& toTarget) const
{
    // An empty container still has a position: its own origin, mapped, with zero size.
    if (children_.empty()) {
        const QPointF at = toTarget.map(QPointF(0, 0));
        return QRectF(at, QSizeF(0, 0));
    }
    // Every child counts, hidden and transparent ones too, so that a layout measured
    // before a fade-in does not jump.
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    for (const auto& child : children_) {
        // The left matrix applies first: a child at x 10 under a toTarget that scales by 2 has its
        // origin at 20.
        const QRectF r = child->boundsWith(child->localMatrix() * toTarget);
        minX = std::min(minX, r.left());
        minY = std::min(minY, r.top());
        maxX = std::max(maxX, r.right());
        maxY = std::max(maxY, r.bottom());
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

DisplayObject* Container::hitTest(QPointF local)
{
    if (!visible() || !touchable())
        return nullptr;
    if (mask() && !mask()->contains(local))
        return nullptr;
    // Goes from the last child to the first, so the one drawn on top is hit first. The container
    // has no area of its own: a point that hits no child gives nullptr, even in a touch group.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* child = children_[size_t(i)].get();
        bool invertible = false;
        const QTransform toChild = child->localMatrix().inverted(&invertible);
        // A child scaled to zero has no inverse matrix and cannot be hit.
        if (!invertible)
            continue;
        if (DisplayObject* hit = child->hitTest(toChild.map(local)))
            return touchGroup ? this : hit;
    }
    return nullptr;
}

void Container::dispose()
{
    // The loop runs over a copy of the list, whose Refs keep the children alive even if a call
    // changes children_. Disposed children stay in the container.
    for (const auto& child : std::vector<Ref<DisplayObject>>(children_))
        child->dispose();
    DisplayObject::dispose();
}

void Container::broadcast(const QString& type)
{
    dispatchEventWith(type);
    // Listeners may add or remove children during the walk, hence the copy again.
    for (const auto& child : std::vector<Ref<DisplayObject>>(children_))
        child->broadcast(type);
}

} // namespace platform
