// The colour constants and the three colour presets the manifest may override (the overlay
// backdrop and the scroll bar), and the manifest's named palette. Process-wide; imported once,
// when the application object receives its manifest.
//
// Colours are 24-bit RGB values.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <optional>

struct ColorSection;

class ColorPreset
{
public:
    static constexpr quint32 WHITE = 0xFFFFFF;
    static constexpr quint32 BLACK = 0x000000;

    static constexpr quint32 DEFAULT_OVERLAY_COLOR = BLACK;
    static constexpr double DEFAULT_OVERLAY_ALPHA = 0.75;
    static constexpr quint32 DEFAULT_SCROLLBAR_COLOR = 0xCCCCCC;

    // The backdrop behind overlays and the slide menu.
    static inline quint32 OVERLAY_COLOR = DEFAULT_OVERLAY_COLOR;
    static inline double OVERLAY_ALPHA = DEFAULT_OVERLAY_ALPHA;
    static inline quint32 SCROLLBAR_COLOR = DEFAULT_SCROLLBAR_COLOR;

    // color.ui_overlay_background.color and .alpha, and color.ui_scrollbar, each on its own:
    // a key that is missing or null keeps its preset. Keeps color.palette for getColor.
    static void importFromManifest(const QJsonObject& manifest);
    // The same from a manifest record already read.
    static void importColors(const ColorSection& colors);
    // The palette's colour under a name, matched without regard to case; black when the
    // manifest has no such name.
    static quint32 getColor(const QString& name);

    // A manifest colour: a number, or a text holding a decimal or "0x" hexadecimal number.
    // Nothing for anything else.
    static std::optional<quint32> parseColor(const QJsonValue& value);

    // The presets and the palette as they are before any manifest (for tests and restarts).
    static void reset();
};
