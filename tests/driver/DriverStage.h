// What the random driver reads off the stage: the objects shown, where they lie, what they
// are, and the close button of an overlay.
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace driver {

// Everything on the stage that is shown, top to bottom of the tree.
std::vector<const platform::DisplayObject*> shownObjects();
// The middle of an object on the stage, when it lies on it.
std::optional<QPointF> middleOf(const platform::DisplayObject& object);
// "(x,y)".
QString at(QPointF p);
// The object's class and those of the few containers above it, innermost first.
QString lineage(const platform::DisplayObject* object);
// The shown objects that cover most of the stage, topmost last, with their class and name:
// what lies over the screen.
QStringList covers();
// What lies over the screen at the middle of the stage and takes the touches meant for it,
// with its class and name; empty when the touches reach the screen or the overlay the app
// shows over it (or nothing takes them).
QString coverOver(const platform::DisplayObject& screen, const platform::DisplayObject* overlay);
// The topmost of the buttons in the object, the rightmost of those at that height.
std::optional<QPointF> closeButtonOf(const platform::DisplayObject& overlay);

} // namespace driver
