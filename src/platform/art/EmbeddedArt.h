// The fonts and icons compiled into the program from Debian's packages: the two font
// families of the look and the icon set, looked up by name.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// Registers the embedded fonts with the font database. The app calls it once after
// making its application object; later calls do nothing. False when a font failed.
bool registerEmbeddedFonts();

// The SVG text of an icon by name ("camera", "chevron-left"), empty when there is none.
QByteArray iconSvg(const QString& name);
QStringList iconNames();

} // namespace platform
