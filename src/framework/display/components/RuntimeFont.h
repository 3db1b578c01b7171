// Bitmap fonts made at run time from styled art text: each character of a set is drawn
// once into one texture, and texts are then rows of glyph images that can change, move
// and be tinted every frame without drawing or uploading anything. Views with many short,
// changing texts use it (picker labels, point counters).
//
// A static registry: a font lives from its registration until removeFont() or
// disposeAllFonts(), and its owner removes it when the owner goes. Texts made from a font
// that is gone must not be shown any more.
//
//   RuntimeFont::registerFromSymbol(QStringLiteral("+0123456789"), QStringLiteral("mc_points"), id);
//   auto counter = RuntimeFont::getTextField(id, QStringLiteral("+250"), 0xFFD200);
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/base/Object.h"

namespace platform {
class Clip;
class Container;
class TextField;
} // namespace platform

class RuntimeFont
{
public:
    static inline const QString POOL{QStringLiteral("RuntimeFont")};

    struct Font
    {
        QString id;
        // One UTF-16 unit each, in the order given, repeats kept.
        QString characters;
        // Pixels; negative spacing draws the glyphs overlapping.
        double char_spacing = 0;
    };

    // From a text field the caller holds; the field goes back to its parent afterwards,
    // showing the last character.
    static void registerFromTextField(const QString& chars,
        const platform::Ref<platform::TextField>& textfield, const QString& id, double char_spacing = 0,
        double scale = 1);
    // From the first text field of a library symbol; the whole symbol, art around the
    // field included, is drawn for each glyph. A symbol without a text field makes no font.
    static void registerFromSymbol(const QString& chars, const QString& linkage, const QString& id,
        double char_spacing = 0, double scale = 1);

    // The first font with the id, or null.
    static const Font* getFont(const QString& id);
    // A row of glyphs showing copy, each tinted with color; null when the font or one of
    // the characters is missing. The caller owns it; the glyphs share the font's texture.
    static platform::Ref<platform::Container> getTextField(
        const QString& id, const QString& copy, quint32 color = 0xFFFFFF);
    // The text a row made by getTextField shows.
    static QString getTextValue(const platform::Container& sprite);

    static bool removeFont(const QString& id);
    static void disposeAllFonts();

private:
    static std::optional<std::vector<Font>>& fonts();
    static void registerFont(const QString& chars, const platform::Ref<platform::Clip>& drawing,
        const platform::Ref<platform::TextField>& field, const QString& id, double char_spacing);
    static inline bool registering_ = false;
};
