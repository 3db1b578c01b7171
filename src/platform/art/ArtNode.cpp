/*
 * Keeps a node's affine matrix and its separate scale and rotation figures in step, and builds
 * bounds, named properties, masks and keyed frames on top. A scale or rotation setter rebuilds the
 * matrix through recompose(); a whole new matrix is read back through decompose(). Position lives
 * in the matrix alone. applyFrame() places keyed nodes through setMatrix(), so a frame change
 * refreshes the figures too.
 */
#include "platform/art/ArtNode.h"

#include "platform/art/ArtContainer.h"

#include <cmath>
#include <numbers>

namespace platform {

void ArtNode::setX(double x)
{
    // Only the translation changes, so a skew that came in through setMatrix() survives a move.
    matrix_.setMatrix(matrix_.m11(), matrix_.m12(), 0, matrix_.m21(), matrix_.m22(), 0, x, matrix_.dy(), 1);
}

void ArtNode::setY(double y)
{
    matrix_.setMatrix(matrix_.m11(), matrix_.m12(), 0, matrix_.m21(), matrix_.m22(), 0, matrix_.dx(), y, 1);
}

void ArtNode::moveTo(double x, double y)
{
    setX(x);
    setY(y);
}

void ArtNode::setScaleX(double s)
{
    scaleX_ = s;
    recompose();
}

void ArtNode::setScaleY(double s)
{
    scaleY_ = s;
    recompose();
}

void ArtNode::setScale(double s)
{
    scaleX_ = scaleY_ = s;
    recompose();
}

void ArtNode::setRotation(double degrees)
{
    rotation_ = degrees;
    recompose();
}

void ArtNode::setMatrix(const QTransform& m)
{
    matrix_ = QTransform(m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy());
    decompose();
}

void ArtNode::decompose()
{
    scaleX_ = std::hypot(matrix_.m11(), matrix_.m12());
    scaleY_ = std::hypot(matrix_.m21(), matrix_.m22());
    // A mirror is always booked on scaleY: the matrix (-1, 0, 0, 1) reads back as scaleX 1, scaleY
    // -1 and rotation 180, not as scaleX -1. Both forms rebuild the same matrix.
    if (matrix_.m11() * matrix_.m22() - matrix_.m12() * matrix_.m21() < 0)
        scaleY_ = -scaleY_;
    rotation_ = std::atan2(matrix_.m12(), matrix_.m11()) * 180 / std::numbers::pi;
}

void ArtNode::recompose()
{
    const double r = rotation_ * std::numbers::pi / 180;
    const double c = std::cos(r), s = std::sin(r);
    // Built from scale and rotation alone, so any skew in the old matrix is lost here; only the
    // translation is carried over.
    matrix_ = QTransform(scaleX_ * c, scaleX_ * s, -scaleY_ * s, scaleY_ * c, matrix_.dx(), matrix_.dy());
}

void ArtNode::shiftLocal(double dx, double dy)
{
    // map() includes the translation, so the mapped point is the new position. At (10, 0) with
    // scale 2, a shift of (3, 0) moves the node to (16, 0).
    const QPointF moved = matrix_.map(QPointF(dx, dy));
    moveTo(moved.x(), moved.y());
}

void ArtNode::setTint(QColor color, double strength)
{
    colorTransform = ColorTransform::tint(color, strength);
}

void ArtNode::setMask(const Ref<ArtNode>& mask)
{
    // A node counted as its own mask would fail shows() and, without a parent, hold itself alive.
    if (mask.get() == this)
        return;
    // The old mask is released before the new one is counted, so setting the same mask again
    // leaves its count as it was.
    if (auto old = mask_.lock())
        --old->maskUsers_;
    mask_ = mask;
    // mask_ is weak, so a mask without a parent needs this strong reference to stay alive.
    ownedMask_ = mask && !mask->parent() ? mask : nullptr;
    if (mask)
        ++mask->maskUsers_;
}

void ArtNode::removeFromParent()
{
    if (auto p = parent())
        p->removeChild(this);
}

const ArtNode* ArtNode::root() const
{
    const ArtNode* node = this;
    while (auto p = node->parent())
        node = p.get();
    return node;
}

QTransform ArtNode::concatenatedMatrix() const
{
    QTransform m = matrix_;
    // Qt applies the left factor first, so ancestors are appended on the right, from the nearest
    // to the topmost.
    for (auto p = parent(); p; p = p->parent())
        m = m * p->matrix();
    return m;
}

QRectF ArtNode::bounds(const ArtNode* space) const
{
    const QRectF local = localBounds();
    if (space == this)
        return local;
    if (!space)
        return matrix_.mapRect(local);
    // Goes out of the tree and back down into `space`. The result is the upright box around the
    // mapped corners, so a 100 by 100 square turned by 45 degrees reads about 141 wide.
    return (concatenatedMatrix() * space->concatenatedMatrix().inverted()).mapRect(local);
}

void ArtNode::setWidth(double w)
{
    // The base is the unscaled width, so the scale is set outright, not multiplied: art 50 wide
    // set to 100 gets scaleX 2. Empty art has no scale that would fit and is left alone.
    const double base = localBounds().width();
    if (base > 0)
        setScaleX(w / base);
}

void ArtNode::setHeight(double h)
{
    const double base = localBounds().height();
    if (base > 0)
        setScaleY(h / base);
}

bool ArtNode::numberProperty(const QString& name, double& out) const
{
    // `out` is written only for a known name; on false it keeps the caller's value.
    if (name == QLatin1String("x"))
        out = x();
    else if (name == QLatin1String("y"))
        out = y();
    else if (name == QLatin1String("scaleX"))
        out = scaleX();
    else if (name == QLatin1String("scaleY"))
        out = scaleY();
    else if (name == QLatin1String("rotation"))
        out = rotation();
    else if (name == QLatin1String("alpha"))
        out = alpha;
    else if (name == QLatin1String("width"))
        out = width();
    else if (name == QLatin1String("height"))
        out = height();
    else
        return false;
    return true;
}

bool ArtNode::setNumberProperty(const QString& name, double value)
{
    if (name == QLatin1String("x"))
        setX(value);
    else if (name == QLatin1String("y"))
        setY(value);
    else if (name == QLatin1String("scaleX"))
        setScaleX(value);
    else if (name == QLatin1String("scaleY"))
        setScaleY(value);
    else if (name == QLatin1String("rotation"))
        setRotation(value);
    else if (name == QLatin1String("alpha"))
        alpha = value;
    else if (name == QLatin1String("width"))
        setWidth(value);
    else if (name == QLatin1String("height"))
        setHeight(value);
    else
        return false;
    return true;
}

void ArtNode::showOnFrames(std::vector<FrameSpan> spans)
{
    frames_ = std::move(spans);
}

void ArtNode::setFrameMatrix(int frame, const QTransform& m)
{
    keys_[frame] = m;
}

void ArtNode::applyFrame(int frame)
{
    onFrame_ = frames_.empty();
    for (const FrameSpan& span : frames_)
        onFrame_ = onFrame_ || (frame >= span.first && frame <= span.last);
    if (keys_.empty())
        return;
    // The key before the first later one is in force: with keys on 5 and 10, frame 7 takes key 5.
    auto key = keys_.upper_bound(frame);
    if (key == keys_.begin())
        return;
    const QTransform& target = std::prev(key)->second;
    if (!hasKeyApplied_) {
        // The element's own transform is the key of the frames before the first key.
        keyApplied_ = matrix_;
        hasKeyApplied_ = true;
    }
    if (target == keyApplied_)
        return;
    // Isolates what was changed since the last key, to put it in front of the new one. A node
    // keyed at (10, 0) and moved to (15, 0) has an edit of 5, so a next key at (100, 0) places it
    // at (105, 0).
    const QTransform edit = matrix_ * keyApplied_.inverted();
    keyApplied_ = target;
    setMatrix(edit * target);
}

} // namespace platform
