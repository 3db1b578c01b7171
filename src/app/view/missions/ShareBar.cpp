/*
 * Turns a count into a clamped fill fraction and seats its text inside or just past the fill.
 */
#include "app/view/missions/ShareBar.h"

#include <algorithm>

#include "app/view/chrome/ChromeArt.h"
#include "platform/art/ArtNode.h"
#include "platform/art/TextField.h"

namespace share_bar {

double progress(int count, int target)
{
    const double ratio = target > 0 ? double(count) / target : (count > 0 ? 1.0 : 0.0);
    return std::clamp(ratio, 0.0, 1.0);
}

void placeCount(
    const platform::ArtNode& fill, platform::TextField& count, double gap, double from, quint32 outside)
{
    const QRectF filled = fill.bounds();
    const double end = fill.visible ? filled.right() : filled.left();
    const double inside = end - gap - count.width();
    // With the fill ending at 100, gap 20 and text 50 wide, inside is 30, so from may be at most
    // 30.
    if (fill.visible && inside >= from) {
        chrome::placeLeft(count, inside);
        return;
    }
    chrome::placeLeft(count, end + gap);
    chrome::tint(count, outside);
}

} // namespace share_bar
