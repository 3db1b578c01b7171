/*
 * Draws the bar from figures its control passes in: place works out length and position from
 * scratch on each call, while showStep and fadeStep change only opacity and visibility, one frame
 * at a time.
 */
#include "framework/controllers/ui/SwipeScrollHead.h"

#include <algorithm>
#include <cmath>

namespace {

// Showing takes about ten frames from hidden to full, fading about 34.
constexpr double kShowStep = 0.1;
constexpr double kFadeStep = 0.03;

} // namespace

SwipeScrollHead::SwipeScrollHead(double width, quint32 color)
    : Quad(width, 0, color)
    , barWidth_(width)
{
    setAlpha(0);
    setVisible(false);
    setTouchable(false);
}

void SwipeScrollHead::place(const Placement& p)
{
    const double w = barWidth_;
    const QRectF& view = p.viewPort;
    const double free = view.height() - 2 * w;
    // A 4 wide bar in a 408 high viewport has 400 free; content 800 high gives 400 / 800 * 400 =
    // 200.
    double height = std::floor(std::min(free / p.contentHeight * free, free));

    // How far the content is scrolled, 0 at its top and 1 at its end; beyond those while
    // it is pulled past an edge, which the bar shows by shrinking.
    const double range = p.contentHeight + p.footerPadding - view.height();
    double progress = range != 0 ? -(p.contentY - view.y()) / range : 0;
    if (!std::isfinite(progress))
        progress = 0;
    // Pulling that content 98 below its top gives -98 / 392 = -0.25, which halves the bar to 100.
    // From half a range onwards the length would turn negative, hence the floor at 0 below.
    if (progress < 0)
        height *= 1 + 2 * progress;
    else if (progress > 1)
        height *= (1 - progress) * 2 + 1;
    progress = std::clamp(progress, 0.0, 1.0);

    if (!std::isfinite(height) || height < 0)
        height = 0;
    setSize(QSizeF(w, height));
    setPosition(std::floor(view.x() + w + (view.width() - 3 * w) * p.position),
        view.y() + w + progress * (view.height() - 3 * w - height));
}

void SwipeScrollHead::showStep()
{
    setVisible(true);
    setAlpha(std::min(1.0, alpha() + kShowStep));
}

void SwipeScrollHead::fadeStep()
{
    if (!visible())
        return;
    const double faded = alpha() - kFadeStep;
    if (faded <= 0) {
        setAlpha(0);
        setVisible(false);
    } else {
        setAlpha(faded);
    }
}
