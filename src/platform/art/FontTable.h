// The one table that maps every font family the code, the manifest, the art or a
// server's style sheet asks for onto the two embedded families: Quicksand Bold for
// headings and buttons, Manrope for everything else.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

struct FontChoice
{
    QString family;
    int weight = QFont::Normal;
};

inline const QString kHeadingFamily = QStringLiteral("Quicksand");
inline const QString kBodyFamily = QStringLiteral("Manrope");

// Case and spacing do not matter; a weight word in the name ("Bold", "SemiBold") is kept
// for Manrope. An empty name is the body font.
FontChoice mapFontFamily(const QString& requested);
// A font of the mapped family at a size in pixels.
QFont artFont(const QString& requested, double pixelSize, bool bold = false, bool italic = false);

} // namespace platform
