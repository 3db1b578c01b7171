// The viewer's gestures: pinching and dragging the photo, and paging between photos by a
// swipe or the arrows.
#include "app/view/moments/MomentOverlay.h"

#include <algorithm>
#include <cmath>

#include "app/data/ProjectMomentData.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ui/DragControl.h"
#include "framework/controllers/ui/MultitouchController.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/utils/ImageLoader.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"

using namespace platform;

// --- zoom and drag ---

bool MomentOverlay::zoomed() const
{
    // False without a photo. The tolerance absorbs the rounding that multiplying and dividing
    // scales leaves behind.
    return moment_ && std::abs(moment_->scaleX() - baseScale_) > 1e-6;
}

// loadImage() calls this once baseScale_ and the resting position are set, since the handlers
// measure against both. Each loaded photo gets its own controllers.
void MomentOverlay::attachZoom()
{
    pinch_ = make<MultitouchController>();
    pinch_->init(moment_);
    pinch_->onRotate = guarded(this, [](DisplayObject& target) { target.setRotation(0); });
    pinch_->onScale = guarded(this, [this](double ratio, QPointF mid) { zoom(ratio, mid); });
    pinch_->onRelease = guarded(this, [this] { zoomReleased(); });

    if (drag_)
        drag_->kill();
    drag_ = make<DragControl>();
    drag_->init(moment_, kDragEasing, nullptr, getMetricPixels(kDragStartMm));
    drag_->set_momentum(kDragMomentum);
    // constrainDragPosition() only computes a position, so it is written back here on each move to
    // keep the photo's edges from coming inside the area.
    drag_->onMove = guarded(this, [this] {
        if (!moment_)
            return;
        const QPointF at = constrainDragPosition();
        moment_->setPosition(at.x(), at.y());
    });
    // At its fitted scale the photo is paged, not dragged. zoomReleased() switches dragging on
    // once the photo is left zoomed.
    drag_->disable();
}

void MomentOverlay::zoom(double ratio, QPointF mid)
{
    if (!moment_ || !image_tray_)
        return;
    moment_->setRotation(0);
    const double old = moment_->scaleX();
    // The upper bound is never below baseScale_, as std::clamp needs ordered bounds. With
    // baseScale_ 0.5, a scale of 0.8 pinched by 0.5 gives 0.4 and is raised to 0.5.
    const double next = std::clamp(old * ratio, baseScale_, std::max(baseScale_, kMaxZoom));
    // The point under the fingers stays under them.
    const QPointF local = image_tray_->globalToLocal(mid);
    // The change really applied after clamping. With the raw ratio the photo would slide away at
    // either limit.
    const double factor = next / old;
    moment_->setScale(next);
    // With the fingers at 100, the photo at 20 and a factor of 2, x becomes 100 - 80 * 2 = -60,
    // and the touched point, now 160 into the photo, is still at 100.
    moment_->setPosition(
        local.x() - (local.x() - moment_->x()) * factor, local.y() - (local.y() - moment_->y()) * factor);
    // Neither paging nor dragging may act during a pinch; zoomReleased() gives back the one that
    // fits.
    if (swipe_)
        swipe_->disable();
    if (drag_)
        drag_->disable();
    controlArrows();
}

void MomentOverlay::zoomReleased()
{
    if (!moment_)
        return;
    // An earlier settle must not go on moving the photo against the new one.
    BTween::removeTargetFromCue(moment_.get());
    const QPointF at = constrainDragPosition();
    const bool there = std::abs(at.x() - moment_->x()) < 0.5 && std::abs(at.y() - moment_->y()) < 0.5;
    const bool isZoomed = zoomed();
    if (!isZoomed && drag_)
        drag_->disable();
    // isZoomed is copied at release, so the choice between drag and swipe does not depend on what
    // happens during the tween.
    auto arrived = [this, isZoomed] {
        if (isZoomed) {
            if (drag_)
                drag_->enable();
        } else if (swipe_) {
            swipe_->enable();
        }
        controlArrows();
    };
    if (there) {
        moment_->setPosition(at.x(), at.y());
        arrived();
        return;
    }
    auto tween = BTween::create(moment_, kSettleFrames, BTween::EASE_IN_OUT);
    tween->moveTo(at.x(), at.y());
    tween->onComplete = guarded(this, arrived);
    tween->start();
}

QPointF MomentOverlay::constrainDragPosition() const
{
    if (!moment_)
        return {};
    const double w = moment_->width();
    const double h = moment_->height();
    const double W = stage_width();
    const double H = areaHeight();
    // On a stage 400 wide, a photo 600 wide may sit from -200 to 0, while one 300 wide is centred
    // at 50. Height works alike.
    const double x = w >= W ? std::clamp(moment_->x(), W - w, 0.0) : (W - w) / 2;
    const double y = h >= H ? std::clamp(moment_->y(), H - h, 0.0) : (H - h) / 2;
    return {x, y};
}

// --- paging ---

void MomentOverlay::startSwipe(double distance)
{
    if (killed_ || !image_tray_)
        return;
    if (moment_ && drag_) {
        drag_->stopMomentum();
        drag_->disable();
    }
    if (loader_) {
        loader_->kill();
        loader_.reset();
    }
    auto slide = BTween::create(image_tray_, kPageFrames, BTween::EASE_IN_OUT);
    slide->moveTo(distance, image_tray_->y());
    // A tray sliding left has a negative distance and reports direction -1.
    slide->onComplete = guarded(this, [this, distance] { onSwipe(distance < 0 ? -1 : 1); });
    slide->start();
}

void MomentOverlay::onSwipe(int direction)
{
    if (killed_ || !image_tray_)
        return;
    const auto& list = source();
    // Direction -1 means forward: from index 2 it leads to 3.
    const int next = current_index_ - direction;
    if (next < 0 || next >= int(list.size())) {
        // Nothing that way: the area goes back to rest.
        auto back = BTween::create(image_tray_, kSettleFrames, BTween::EASE_OUT);
        back->moveTo(0, headerHeight_);
        back->start();
        return;
    }
    const QString oldUrl = pmd_ ? pmd_->image : QString();
    // The new photo comes in from the side the member swiped towards.
    BTween::removeTargetFromCue(image_tray_.get());
    image_tray_->setX(-direction * stage_width());
    auto back = BTween::create(image_tray_, kSettleFrames, BTween::EASE_OUT);
    back->moveTo(0, headerHeight_);
    back->start();
    current_index_ = next;
    pmd_ = list[next];
    refreshTray();
    cleanUp();
    // Both controllers are bound to the outgoing photo, so they go before loadImage() replaces it.
    if (drag_) {
        drag_->kill();
        drag_.reset();
    }
    pinch_.reset();
    loadImage();
    controlArrows();
    if (!oldUrl.isEmpty())
        ImageLoader::clearFromCache(oldUrl);
}
