// What the navigation chrome's views share: the font scale and left gutter of the manifest,
// placing a piece of art by its bounds, and drawing a clip into a named sequence.
#pragma once

#include <QColor>
#include <QString>

#include "framework/textures/SpriteSequence.h"
#include "platform/art/Clip.h"
#include "platform/base/Callback.h"

namespace chrome {

// The text scale of the device, 1 before the globals exist.
double fontScale();
// The manifest's left gutter in design pixels, 0 when it is not set.
double gutterLeft();

// Moves the node so that its bounds in its parent begin at x (y).
void placeLeft(platform::ArtNode& node, double x);
void placeTop(platform::ArtNode& node, double y);
// Tints the node with the colour at full strength, or takes the tint off.
void tint(platform::ArtNode& node, quint32 color);
void untint(platform::ArtNode& node);

// The clip's frames first to last (both 0: every frame), named sequence, with a margin of pad
// pixels around the art (0 for cells laid edge to edge). A clip of one frame is drawn in a
// holder, so that its own scale and place count.
platform::Ref<SpriteSequence> draw(const platform::Ref<platform::Clip>& clip, const QString& sequence,
    int first = 0, int last = 0, const platform::Callback<void()>& onNewFrame = {}, int pad = 1);

} // namespace chrome
