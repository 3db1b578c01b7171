// A node of the display tree: where it sits, how it is turned and coloured, whether it is
// shown and touched, and the events that tell it it has joined or left the stage.
//
// Display objects are plain platform Objects made with make<T>(). A container holds its
// children by Ref; a child points back to its parent weakly. The one scene item mirrors
// the tree into GPU nodes, and only what a setter marked as changed is synchronised.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <memory>
#include <optional>

#include "platform/base/Bitmap.h"
#include "platform/base/EventDispatcher.h"

namespace platform {

class Container;
class Stage;
struct SceneNodes;
struct SyncContext;

class DisplayObject : public EventDispatcher
{
public:
    ~DisplayObject() override;

    // --- placement ---
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double v);
    void setPivotY(double v);
    void setPivot(double x, double y);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    double skewX() const { return skewX_; }
    double skewY() const { return skewY_; }
    void setSkewX(double v);
    void setSkewY(double v);
    // Radians, kept in [-pi, pi].
    double rotation() const { return rotation_; }
    void setRotation(double radians);

    // The width and height of the bounds in the parent; writing them scales.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    // --- look ---
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // A colour multiplied into the pixels; 0xFFFFFF leaves them as they are.
    quint32 tint() const { return tint_; }
    void setTint(quint32 rgb);
    // -1 (black) .. 0 (as drawn) .. 1 (white).
    double brightness() const { return brightness_; }
    void setBrightness(double v);
    // A rectangle in local coordinates outside which nothing is drawn or hit. It does not
    // shrink the bounds.
    const std::optional<QRectF>& mask() const { return mask_; }
    void setMask(std::optional<QRectF> rect);

    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    // A pointer resting over this object or anything below it shows the hand, on desktops.
    bool handCursor = false;
    QString name;

    // --- geometry ---
    // The local-to-parent matrix.
    QTransform localMatrix() const;
    // The matrix from this object's space to target's (nullptr: the topmost ancestor).
    QTransform transformationMatrix(const DisplayObject* targetSpace) const;
    // The bounds in target's space (nullptr: the topmost ancestor).
    QRectF bounds(const DisplayObject* targetSpace) const;
    QRectF bounds(const Ref<DisplayObject>& targetSpace) const { return bounds(targetSpace.get()); }
    QPointF localToGlobal(QPointF local) const;
    QPointF globalToLocal(QPointF global) const;
    // The topmost touchable object under a local point, or nullptr.
    virtual DisplayObject* hitTest(QPointF local);
    // The plain texts this object draws, in its own coordinates (children not included).
    virtual QList<DrawnText> drawnTexts() const { return {}; }
    // The texture this object shows now, if it shows one.
    virtual const class Texture* drawnTexture() const { return nullptr; }

    // --- tree ---
    Container* parent() const { return parent_; }
    // The stage when this object is on it, else nullptr.
    Stage* stage() const;
    DisplayObject* topAncestor();
    void removeFromParent(bool dispose = false);
    // Frees what the object draws with (its own textures, its children's when asked by
    // a container). The object stays usable as an empty shape.
    virtual void dispose();
    bool disposed() const { return disposed_; }

    bool numberProperty(const QString& name, double& out) const override;
    bool setNumberProperty(const QString& name, double value) override;

    // Raised synchronously over the subtree: "added"/"removed" on the child itself,
    // "addedToStage"/"removedFromStage" on every object of it.
    static inline const QString kAdded = QStringLiteral("added");
    static inline const QString kRemoved = QStringLiteral("removed");
    static inline const QString kAddedToStage = QStringLiteral("addedToStage");
    static inline const QString kRemovedFromStage = QStringLiteral("removedFromStage");
    static inline const QString kEnterFrame = QStringLiteral("enterFrame");
    static inline const QString kTouch = QStringLiteral("touch");

protected:
    DisplayObject();

    // The drawn rectangle of a leaf in its own coordinates.
    virtual QRectF localRect() const { return {}; }
    // The bounds after mapping through toTarget.
    virtual QRectF boundsWith(const QTransform& toTarget) const;

    enum Dirty : unsigned
    {
        TransformDirty = 1,
        OpacityDirty = 2,
        ClipDirty = 4,
        ContentDirty = 8,
        ChildrenDirty = 16,
        AllDirty = 31,
    };
    void markDirty(unsigned what);
    EventDispatcher* bubbleParent() const override;

    // Builds or refreshes the drawn content below the object's node; leaves override it.
    virtual void syncContent(SyncContext& ctx);

private:
    friend class Container;
    friend class SceneSync;
    friend class Stage;

    void markSubtreeDirty();
    void setParent(Container* parent) { parent_ = parent; }
    // Walks the subtree raising the type on each object, parents first.
    virtual void broadcast(const QString& type);

    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0;
    double scaleX_ = 1, scaleY_ = 1, skewX_ = 0, skewY_ = 0, rotation_ = 0;
    double alpha_ = 1, brightness_ = 0;
    quint32 tint_ = 0xFFFFFF;
    bool visible_ = true;
    bool touchable_ = true;
    bool disposed_ = false;
    std::optional<QRectF> mask_;
    Container* parent_ = nullptr;

    unsigned dirty_ = AllDirty;
    bool subtreeDirty_ = true;
    std::unique_ptr<SceneNodes, void (*)(SceneNodes*)> nodes_;
};

} // namespace platform
