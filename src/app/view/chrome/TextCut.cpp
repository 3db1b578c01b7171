/*
 * Sets a shortened text in the field and lets the field measure its own lines again, until they
 * are few enough or only the ellipsis is left.
 */
#include "app/view/chrome/TextCut.h"

#include <algorithm>

#include "platform/art/TextField.h"

namespace text_cut {

QString safeLeft(const QString& text, int count)
{
    count = std::clamp(count, 0, int(text.size()));
    if (count > 0 && count < text.size() && text.at(count - 1).isHighSurrogate()
        && text.at(count).isLowSurrogate())
        --count;
    return text.left(count);
}

bool cutToLines(platform::TextField& field, int max_lines)
{
    max_lines = std::max(1, max_lines);
    if (field.numLines() <= max_lines)
        return false;
    const QString full = field.text();
    // lineOffset counts lines from 0: with max_lines 2 and the third line starting at 80, the
    // first try keeps 75 units.
    int keep = std::min(int(full.size()), field.lineOffset(max_lines)) - kRoom;
    for (;;) {
        const QString kept = safeLeft(full, std::max(0, keep));
        field.setText(kept + kEllipsis);
        if (field.numLines() <= max_lines || kept.isEmpty())
            return true;
        keep = int(kept.size()) - kRoom;
    }
}

} // namespace text_cut
