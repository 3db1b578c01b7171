/*
 * Stores an object's placement and look, and derives matrices, bounds and hits from them on
 * demand, with no cached results. Setters drop unchanged values, record what changed in dirty_ and
 * flag the path up to the root; when that newly flags a stage, its engine is asked to draw. Bounds
 * run through transformationMatrix, then boundsWith and localRect, which subclasses replace.
 * Numeric properties can also be reached by name, through the same getters and setters.
 */
#include "platform/scene/DisplayObject.h"

#include <cmath>

#include "platform/scene/Container.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneNodes.h"
#include "platform/scene/Stage.h"

namespace platform {

namespace {

using Getter = double (DisplayObject::*)() const;
using Setter = void (DisplayObject::*)(double);

// Maps each name to a getter and setter pair, built on the first call. A new numeric property must
// be entered here before numberProperty and setNumberProperty can find it.
const QHash<QString, std::pair<Getter, Setter>>& numberProperties()
{
    static const QHash<QString, std::pair<Getter, Setter>> table{
        {QStringLiteral("x"), {&DisplayObject::x, &DisplayObject::setX}},
        {QStringLiteral("y"), {&DisplayObject::y, &DisplayObject::setY}},
        {QStringLiteral("pivotX"), {&DisplayObject::pivotX, &DisplayObject::setPivotX}},
        {QStringLiteral("pivotY"), {&DisplayObject::pivotY, &DisplayObject::setPivotY}},
        {QStringLiteral("scaleX"), {&DisplayObject::scaleX, &DisplayObject::setScaleX}},
        {QStringLiteral("scaleY"), {&DisplayObject::scaleY, &DisplayObject::setScaleY}},
        {QStringLiteral("skewX"), {&DisplayObject::skewX, &DisplayObject::setSkewX}},
        {QStringLiteral("skewY"), {&DisplayObject::skewY, &DisplayObject::setSkewY}},
        {QStringLiteral("rotation"), {&DisplayObject::rotation, &DisplayObject::setRotation}},
        {QStringLiteral("alpha"), {&DisplayObject::alpha, &DisplayObject::setAlpha}},
        {QStringLiteral("width"), {&DisplayObject::width, &DisplayObject::setWidth}},
        {QStringLiteral("height"), {&DisplayObject::height, &DisplayObject::setHeight}},
        {QStringLiteral("brightness"), {&DisplayObject::brightness, &DisplayObject::setBrightness}},
    };
    return table;
}

double normalAngle(double a)
{
    // The remainder of an infinite angle is not a number, which would spoil every matrix built
    // from it.
    if (!std::isfinite(a))
        return 0;
    // Rounds to the nearest whole turn, not down, so 3π/2 becomes -π/2.
    a = std::remainder(a, 2 * M_PI);
    return a;
}

} // namespace

// The node pointer starts empty; whatever it later holds is handed to retireSceneNodes instead of
// being deleted directly.
DisplayObject::DisplayObject()
    : nodes_(nullptr, &retireSceneNodes)
{ }

DisplayObject::~DisplayObject() = default;

// Expects the new value in a variable named v and returns from the calling setter when nothing
// changed, so clamping or masking has to come before it.
#define QUILLORY_SET(field, flag)                                                                            \
    if ((field) == v)                                                                                        \
        return;                                                                                              \
    (field) = v;                                                                                             \
    markDirty(flag)

void DisplayObject::setX(double v)
{
    QUILLORY_SET(x_, TransformDirty);
}
void DisplayObject::setY(double v)
{
    QUILLORY_SET(y_, TransformDirty);
}
void DisplayObject::setPivotX(double v)
{
    QUILLORY_SET(pivotX_, TransformDirty);
}
void DisplayObject::setPivotY(double v)
{
    QUILLORY_SET(pivotY_, TransformDirty);
}
void DisplayObject::setScaleX(double v)
{
    QUILLORY_SET(scaleX_, TransformDirty);
}
void DisplayObject::setScaleY(double v)
{
    QUILLORY_SET(scaleY_, TransformDirty);
}
void DisplayObject::setSkewX(double v)
{
    QUILLORY_SET(skewX_, TransformDirty);
}
void DisplayObject::setSkewY(double v)
{
    QUILLORY_SET(skewY_, TransformDirty);
}
void DisplayObject::setAlpha(double v)
{
    // Infinities and not-a-number become 0, which is fully transparent. Clamping before the
    // comparison means that setting 1.5 on an opaque object changes nothing.
    v = std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0);
    QUILLORY_SET(alpha_, OpacityDirty);
}
void DisplayObject::setVisible(bool v)
{
    QUILLORY_SET(visible_, OpacityDirty);
}
void DisplayObject::setTint(quint32 v)
{
    // Drops the top byte, so 0xFF336699 and 0x336699 are the same tint.
    v &= 0xFFFFFF;
    QUILLORY_SET(tint_, ContentDirty);
}
void DisplayObject::setBrightness(double v)
{
    v = std::clamp(std::isfinite(v) ? v : 0.0, -1.0, 1.0);
    QUILLORY_SET(brightness_, ContentDirty);
}

#undef QUILLORY_SET

void DisplayObject::setRotation(double radians)
{
    // Normalised before the comparison, so a full turn from 0 is no change.
    const double v = normalAngle(radians);
    if (v == rotation_)
        return;
    rotation_ = v;
    markDirty(TransformDirty);
}

void DisplayObject::setPosition(double x, double y)
{
    setX(x);
    setY(y);
}

void DisplayObject::setPivot(double x, double y)
{
    setPivotX(x);
    setPivotY(y);
}

void DisplayObject::setScale(double v)
{
    setScaleX(v);
    setScaleY(v);
}

// An empty optional lifts the mask.
void DisplayObject::setMask(std::optional<QRectF> rect)
{
    if (rect == mask_)
        return;
    mask_ = rect;
    markDirty(ClipDirty);
}

// This is the upright box in the parent's space, so rotation counts: a 100 by 40 object turned a
// quarter reports a width of 40.
double DisplayObject::width() const
{
    return boundsWith(localMatrix()).width();
}

double DisplayObject::height() const
{
    return boundsWith(localMatrix()).height();
}

void DisplayObject::setWidth(double w)
{
    // A zero scale has no width to compare with: measure the object unscaled instead.
    if (scaleX_ == 0)
        setScaleX(1);
    // Scales in proportion: at scale 2 and width 100, asking for 50 gives scale 1. The sign
    // survives, so a mirrored object stays mirrored. An object without any width, or a target that
    // is not finite, leaves the scale alone.
    const double current = width();
    if (current != 0 && std::isfinite(w))
        setScaleX(scaleX_ * w / current);
}

void DisplayObject::setHeight(double h)
{
    if (scaleY_ == 0)
        setScaleY(1);
    const double current = height();
    if (current != 0 && std::isfinite(h))
        setScaleY(scaleY_ * h / current);
}

QTransform DisplayObject::localMatrix() const
{
    // Skew turns each axis on its own; rotation turns both.
    const double a = scaleX_ * std::cos(skewY_ + rotation_);
    const double b = scaleX_ * std::sin(skewY_ + rotation_);
    const double c = -scaleY_ * std::sin(skewX_ + rotation_);
    const double d = scaleY_ * std::cos(skewX_ + rotation_);
    // Chosen so that the pivot lands on (x, y): with x 100, pivotX 10 and scaleX 2, tx is 80, and
    // local 10 maps to 10 * 2 + 80 = 100.
    const double tx = x_ - pivotX_ * a - pivotY_ * c;
    const double ty = y_ - pivotX_ * b - pivotY_ * d;
    return QTransform(a, b, c, d, tx, ty);
}

QTransform DisplayObject::transformationMatrix(const DisplayObject* targetSpace) const
{
    if (targetSpace == this)
        return {};
    // A null target on an object without a parent must not match here; it falls through and yields
    // the identity.
    if (targetSpace == parent_ && parent_)
        return localMatrix();
    QTransform toTop;
    // Stops before the topmost ancestor's own matrix, so the result is in that ancestor's local
    // space.
    for (const DisplayObject* o = this; o->parent_; o = o->parent_)
        toTop = toTop * o->localMatrix();
    if (!targetSpace)
        return toTop;
    QTransform targetToTop;
    for (const DisplayObject* o = targetSpace; o->parent_; o = o->parent_)
        targetToTop = targetToTop * o->localMatrix();
    // Goes up to the shared top and back down to the target, so both must be in the same tree. If
    // this object's origin is at 15 there and the target's at 3, it maps to 12.
    return toTop * targetToTop.inverted();
}

QRectF DisplayObject::boundsWith(const QTransform& toTarget) const
{
    // After a rotation or skew this is the smallest upright rectangle around the shape.
    return toTarget.mapRect(localRect());
}

QRectF DisplayObject::bounds(const DisplayObject* targetSpace) const
{
    return boundsWith(transformationMatrix(targetSpace));
}

QPointF DisplayObject::localToGlobal(QPointF local) const
{
    return transformationMatrix(nullptr).map(local);
}

QPointF DisplayObject::globalToLocal(QPointF global) const
{
    return transformationMatrix(nullptr).inverted().map(global);
}

// The point is in local coordinates. Alpha plays no part, so a fully transparent object can still
// be hit, while the default empty localRect never is.
DisplayObject* DisplayObject::hitTest(QPointF local)
{
    if (!visible_ || !touchable_)
        return nullptr;
    if (mask_ && !mask_->contains(local))
        return nullptr;
    return localRect().contains(local) ? this : nullptr;
}

DisplayObject* DisplayObject::topAncestor()
{
    DisplayObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

// Found by climbing to the root each time, so it follows any change of parent at once and costs
// the object's depth. The stage returns itself.
Stage* DisplayObject::stage() const
{
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(this)->topAncestor());
}

// An object without a parent is still disposed when asked, but raises no removal events.
void DisplayObject::removeFromParent(bool dispose)
{
    if (parent_)
        parent_->removeChild(this, dispose);
    else if (dispose)
        this->dispose();
}

// Only sets the flag and marks the content for renewal; the object stays in its parent.
void DisplayObject::dispose()
{
    disposed_ = true;
    markDirty(ContentDirty);
}

bool DisplayObject::numberProperty(const QString& name, double& out) const
{
    auto it = numberProperties().constFind(name);
    // An unknown name leaves out untouched.
    if (it == numberProperties().constEnd())
        return false;
    out = (this->*(it->first))();
    return true;
}

// Writes go through the setter, so its limits hold: "alpha" with 3 stores 1 and still returns
// true.
bool DisplayObject::setNumberProperty(const QString& name, double value)
{
    auto it = numberProperties().constFind(name);
    if (it == numberProperties().constEnd())
        return false;
    (this->*(it->second))(value);
    return true;
}

void DisplayObject::markDirty(unsigned what)
{
    // Bits add up, so several changes can wait together.
    dirty_ |= what;
    markSubtreeDirty();
}

void DisplayObject::markSubtreeDirty()
{
    DisplayObject* o = this;
    DisplayObject* top = nullptr;
    // Stops at the first flagged object, relying on its ancestors being flagged as well. With a
    // clean stage holding A and A holding B, moving B flags all three and requests a draw; a
    // second move stops at B.
    while (o && !o->subtreeDirty_) {
        o->subtreeDirty_ = true;
        top = o;
        o = o->parent_;
    }
    // The stage turned dirty just now: the engine draws on the next frame.
    if (!o && top)
        if (auto* stage = dynamic_cast<Stage*>(top); stage && stage->engine_)
            stage->engine_->requestDraw();
}

EventDispatcher* DisplayObject::bubbleParent() const
{
    return parent_;
}

// A leaf has only itself to notify; Container overrides this to go on to its children.
void DisplayObject::broadcast(const QString& type)
{
    dispatchEventWith(type);
}

void DisplayObject::syncContent(SyncContext&) { }

} // namespace platform
