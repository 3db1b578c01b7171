// What the two share bars of a mission have in common: how far a count has come to its target,
// and where the count stands at the end of the fill.
#pragma once

#include <QtGlobal>

namespace platform {
class ArtNode;
class TextField;
} // namespace platform

namespace share_bar {

// The share of the target reached, from 0 to 1. A target of 0 is met by any share; with no
// share either, nothing has been reached.
double progress(int count, int target);

// Puts the count inside the fill's end, gap from it, when it still clears `from` there;
// otherwise right of the fill, gap from its end (from its start when the fill is hidden), in
// the outside colour. Positions are the clip's own.
void placeCount(
    const platform::ArtNode& fill, platform::TextField& count, double gap, double from, quint32 outside);

} // namespace share_bar
