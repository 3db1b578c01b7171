// Cutting a wrapped text field to a number of lines, ending in "...": list rows and cards
// keep a description to two lines this way. The cut always ends (each round shortens the
// text) and never splits a character made of two UTF-16 units.
#pragma once

#include <QString>

namespace platform {
class TextField;
}

namespace text_cut {

inline const QString kEllipsis = QStringLiteral("...");
// Characters given up before the ellipsis, so that it fits on the last line.
constexpr int kRoom = 5;

// The first count UTF-16 units of text, one fewer when the last would be the first half of
// a pair.
QString safeLeft(const QString& text, int count);

// Cuts the field's text at the start of line max_lines + 1 less kRoom characters, then by
// kRoom more while it still takes more lines; true when it cut. The field keeps plain text.
bool cutToLines(platform::TextField& field, int max_lines = 2);

} // namespace text_cut
