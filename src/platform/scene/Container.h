// A display object that holds others, drawn in order: the last child is on top.
//
// The container owns its children (Refs); removing a child gives that reference up,
// so a child that nobody else holds is freed at the end of the turn.
#pragma once

#include <vector>

#include "platform/scene/DisplayObject.h"

namespace platform {

class Container : public DisplayObject
{
public:
    // Adds (or moves to the top) and returns the child, so that a view can write
    // auto title = addChild(make<TextBox>(...)).
    template <class T> Ref<T> addChild(Ref<T> child)
    {
        addChildAt(child, numChildren());
        return child;
    }
    template <class T> Ref<T> addChildAt(Ref<T> child, int index)
    {
        insertChild(std::static_pointer_cast<DisplayObject>(child), index);
        return child;
    }
    void removeChild(const DisplayObject* child, bool dispose = false);
    template <class T> void removeChild(const Ref<T>& child, bool dispose = false)
    {
        removeChild(static_cast<const DisplayObject*>(child.get()), dispose);
    }
    Ref<DisplayObject> removeChildAt(int index, bool dispose = false);
    // Removes the children from begin up to end (inclusive; -1 means the last).
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    int numChildren() const { return int(children_.size()); }
    Ref<DisplayObject> childAt(int index) const;
    Ref<DisplayObject> childByName(const QString& name) const;
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    // Whether child is this container or lies anywhere below it.
    bool contains(const DisplayObject* child) const;
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }

    // A touch group is hit as one: touches below it target the container itself.
    bool touchGroup = false;

    DisplayObject* hitTest(QPointF local) override;
    // Disposes every child as well.
    void dispose() override;

    Container() = default;
    ~Container() override;

protected:
    QRectF boundsWith(const QTransform& toTarget) const override;

private:
    friend class SceneSync;
    void insertChild(Ref<DisplayObject> child, int index);
    void broadcast(const QString& type) override;

    std::vector<Ref<DisplayObject>> children_;
};

} // namespace platform
