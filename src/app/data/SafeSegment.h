// Turns an id that came from the server into one file or folder name, so that an id can
// name a cache file or a member's folder without leading anywhere else.
#pragma once

#include <QString>

// An ordinary id (letters, digits, "-", "_" and inner dots, up to 100 characters) comes
// back as it is. Any other id, the empty one included, comes back percent-encoded behind
// a "%", which no ordinary id holds, so two ids never share a name; a long one is cut and
// ends in a digest of the whole id. The result is never empty, ".", "..", and holds no
// separator.
QString safePathSegment(const QString& id);
