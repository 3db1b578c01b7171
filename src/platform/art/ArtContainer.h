// A group of art nodes, drawn in order (later children on top). Children are found by
// name, directly or by path ("panel/label1"); a bare name also searches the whole
// subtree, nearest first. Owns its children.
#pragma once

#include "platform/art/ArtNode.h"

#include <vector>

namespace platform {

class Clip;
class TextField;

class ArtContainer : public ArtNode
{
public:
    static Ref<ArtContainer> create() { return make<ArtContainer>(); }

    int numChildren() const { return static_cast<int>(children_.size()); }
    const Ref<ArtNode>& childAt(int index) const;
    const std::vector<Ref<ArtNode>>& children() const { return children_; }
    int childIndex(const ArtNode* child) const;

    // Adding a node that has a parent moves it here.
    void addChild(Ref<ArtNode> child);
    void addChildAt(Ref<ArtNode> child, int index);
    void removeChild(const ArtNode* child);
    void removeChildAt(int index);
    void removeChildren();
    void setChildIndex(const ArtNode* child, int index);

    // The direct child with the name, or null.
    Ref<ArtNode> child(const QString& name) const;
    // A path of names joined by "/", each a direct child of the one before; a bare name
    // is looked for in the whole subtree, breadth first. Null when absent.
    Ref<ArtNode> find(const QString& path) const;
    template <class T> Ref<T> find(const QString& path) const
    {
        return std::dynamic_pointer_cast<T>(find(path));
    }
    Ref<TextField> text(const QString& path) const;
    Ref<Clip> clip(const QString& path) const;
    Ref<ArtContainer> group(const QString& path) const;
    // Every text field below, in drawing order.
    std::vector<Ref<TextField>> textFields() const;

    QRectF localBounds() const override;
    void applyFrame(int frame) override;
    void paintContent(ArtPaint& paint, const QTransform& world) const override;

protected:
    // The frame of the nearest clip at or above this container.
    int enclosingFrame() const;
    void applyFrameToChildren(int frame);

private:
    std::vector<Ref<ArtNode>> children_;
};

} // namespace platform
