// One node of a symbol instance: a named, transformable, tintable, filterable piece of
// vector art. Containers own their children with strong references; a child looks up
// to its parent weakly. Instances are made by ArtLibrary or by the run-time factories
// of the node classes, and belong to whoever holds them.
#pragma once

#include "platform/art/ArtFilter.h"
#include "platform/art/ColorTransform.h"
#include "platform/base/Object.h"

#include <QRectF>
#include <QString>
#include <QTransform>
#include <map>
#include <vector>

namespace platform {

class ArtContainer;
class ArtPaint;

// Frames counted from 1, both ends included.
struct FrameSpan
{
    int first = 1;
    int last = 1;
};

class ArtNode : public Object
{
public:
    QString name;
    bool visible = true;
    double alpha = 1;
    ColorTransform colorTransform;
    std::vector<ArtFilter> filters;

    // Transform in the parent's space; rotation in degrees, clockwise as in SVG.
    double x() const { return matrix_.dx(); }
    double y() const { return matrix_.dy(); }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    void setX(double x);
    void setY(double y);
    void moveTo(double x, double y);
    void setScaleX(double s);
    void setScaleY(double s);
    void setScale(double s);
    void setRotation(double degrees);
    const QTransform& matrix() const { return matrix_; }
    void setMatrix(const QTransform& m);

    // Replaces the art's colours by `color` with strength 0..1 (alpha untouched).
    void setTint(QColor color, double strength = 1);

    // Only the parts of this node covered by the mask's pixels show. A mask inside the
    // tree is placed where it stands there and is not drawn itself; a mask with no parent
    // lies in this node's own coordinates. A mask in the tree is held by the tree, one
    // without a parent by this node.
    void setMask(const Ref<ArtNode>& mask);
    Ref<ArtNode> mask() const { return mask_.lock(); }

    Ref<ArtContainer> parent() const { return parent_.lock(); }
    void removeFromParent();
    // The topmost ancestor (this node when it has no parent).
    const ArtNode* root() const;

    // Bounds of what is on the current frame, in this node's own coordinates.
    virtual QRectF localBounds() const = 0;
    // Bounds in the coordinates of `space` (a node of the same tree); null means the
    // parent's coordinates, the space in which width and height are read.
    QRectF bounds(const ArtNode* space = nullptr) const;
    // Local coordinates to the coordinates outside the topmost ancestor.
    QTransform concatenatedMatrix() const;

    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }
    // Scales the node so that its width (height) in the parent reads the value. Text
    // fields instead change their box and re-wrap.
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // Frames of the enclosing clip on which this node shows; none listed means all.
    void showOnFrames(std::vector<FrameSpan> spans);
    // The node's transform on a frame of the enclosing clip, until the next keyed frame.
    // Edits made on one frame carry over to the next as a change to the keyed transform.
    void setFrameMatrix(int frame, const QTransform& m);
    bool onFrame() const { return onFrame_; }
    // Whether it is drawn: visible, on the frame, not a mask.
    bool shows() const { return visible && onFrame_ && maskUsers_ == 0; }

    // x, y, scaleX, scaleY, rotation, alpha, width and height by name, for tweens.
    bool numberProperty(const QString& name, double& out) const override;
    bool setNumberProperty(const QString& name, double value) override;

    // Brings the node to the state of a frame of its enclosing clip.
    virtual void applyFrame(int frame);
    // Draws the node's own content in `world` (local to bitmap pixels).
    virtual void paintContent(ArtPaint& paint, const QTransform& world) const = 0;

protected:
    ArtNode() = default;
    void shiftLocal(double dx, double dy);

private:
    friend class ArtContainer;
    void decompose();
    void recompose();

    Weak<ArtContainer> parent_;
    QTransform matrix_;
    double scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    Weak<ArtNode> mask_;
    Ref<ArtNode> ownedMask_;
    int maskUsers_ = 0;
    std::vector<FrameSpan> frames_;
    std::map<int, QTransform> keys_;
    QTransform keyApplied_;
    bool hasKeyApplied_ = false;
    bool onFrame_ = true;
};

} // namespace platform
