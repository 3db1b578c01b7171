// The manifest's colours (color): the named palette and the presets of the overlay
// backdrop and the scroll indicator. ColorPreset imports its presets from this record, so
// the section is read in one place. A plain record.
//
//   color:
//     palette                name to colour; names are matched ignoring case, and a
//                            name the palette lacks gives 0
//     ui_overlay_background  {color 0x000000, alpha 0.75}
//     ui_scrollbar           colour, 0xCCCCCC
//
// A member that is missing or null leaves its preset as it is, so each is optional here.
#pragma once

#include <QJsonObject>
#include <optional>

struct ColorSection
{
    QJsonObject palette;
    std::optional<quint32> overlay_color;
    std::optional<double> overlay_alpha;
    std::optional<quint32> scrollbar_color;

    // The palette's colour under a name, any case; nothing for an unknown name.
    std::optional<quint32> paletteColor(const QString& name) const;

    static ColorSection read(const QJsonObject& color);
};
