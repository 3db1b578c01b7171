/*
 * Renders each character of a font as its own sequence in a texture pack and builds texts as
 * containers of those glyph images. Both register functions prepare a drawing with a text field in
 * it and hand it to registerFont(), which fills the pack and adds a Font record to the registry.
 * getTextField() needs both halves: the record tells which characters exist and how far apart they
 * stand, the pack supplies the images. Record and pack share the id, so removeFont() and
 * disposeAllFonts() drop them together.
 */
#include "framework/display/components/RuntimeFont.h"

#include "framework/textures/TexturePack.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/base/Trace.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"

using platform::Ref;

namespace {

const QString kPrefix = QStringLiteral("RuntimeFont :: ");
const QString kGlyphName = QStringLiteral("char");

QString glyphSequence(QChar c)
{
    // The sequence name is the decimal UTF-16 code, so 'S' becomes "83".
    return QString::number(c.unicode());
}

// Frames are found by name prefix, and one code can begin another (83, S, and 8364, the
// euro sign): the frame names of a sequence continue with "_", which no code holds.
QString exactFrames(QChar c)
{
    // 'S' gives "83_", which does not match the frames of "8364_".
    return glyphSequence(c) + QLatin1Char('_');
}

} // namespace

std::optional<std::vector<RuntimeFont::Font>>& RuntimeFont::fonts()
{
    // The registry has no value until the first registration. getFont() tells this state, which it
    // traces, from a registry that merely lacks the id, for which it returns null silently.
    static std::optional<std::vector<Font>> registry;
    return registry;
}

void RuntimeFont::registerFromTextField(const QString& chars, const Ref<platform::TextField>& textfield,
    const QString& id, double char_spacing, double scale)
{
    if (!textfield)
        return;
    const auto parent = textfield->parent();
    // The scale goes on this temporary holder, not on the field, so the caller's field keeps its
    // own scale when it goes back.
    auto drawing = platform::Clip::create();
    textfield->removeFromParent();
    drawing->addChild(textfield);
    drawing->setScale(scale);
    registerFont(chars, drawing, textfield, id, char_spacing);
    if (parent) {
        textfield->removeFromParent();
        parent->addChild(textfield);
    }
}

void RuntimeFont::registerFromSymbol(
    const QString& chars, const QString& linkage, const QString& id, double char_spacing, double scale)
{
    // Only the part after the last dot is looked up: "art.fonts.mc_points" becomes "mc_points".
    QString name = linkage.contains(QLatin1Char('.')) ? linkage.section(QLatin1Char('.'), -1) : linkage;
    const auto symbol = platform::ArtLibrary::shared()->create(name);
    const auto fields = symbol ? symbol->textFields() : std::vector<Ref<platform::TextField>>{};
    if (fields.empty()) {
        platform::trace(kPrefix + QStringLiteral("Error - the symbol '") + linkage
            + QStringLiteral("' holds no text field to make the font '") + id + QStringLiteral("' from."));
        return;
    }
    symbol->setScale(scale);
    registerFont(chars, symbol, fields.front(), id, char_spacing);
}

void RuntimeFont::registerFont(const QString& chars, const Ref<platform::Clip>& drawing,
    const Ref<platform::TextField>& field, const QString& id, double char_spacing)
{
    // An unknown id is the normal case here, so the flag silences getFont()'s trace during this
    // one lookup.
    registering_ = true;
    const bool taken = getFont(id) != nullptr;
    registering_ = false;
    if (taken) {
        platform::trace(kPrefix + QStringLiteral("Error - a font using the id '") + id
            + QStringLiteral("' has already been registered."));
        return;
    }

    // Only positive spacing widens the border around a glyph, cut to whole pixels: 2.7 gives 2,
    // and -3 gives 0. The exact value stays in the Font record for the layout.
    const int border = int(std::max(char_spacing, 0.0));
    // Without wrapping and with automatic size, the field fits the single character it shows. A
    // caller's field keeps these two settings afterwards.
    field->setWordWrap(false);
    field->setAutoSize(platform::AutoSize::Left);
    SpriteSheetHelper::Sequences glyphs;
    for (QChar c : chars) {
        field->setText(QString(c));
        auto glyph = SpriteSequence::create(drawing, 1, 1, std::nullopt, border);
        glyph->pool = POOL;
        glyph->sequence = glyphSequence(c);
        glyphs.push_back(glyph);
    }

    auto& registry = fonts();
    if (!registry)
        registry.emplace();
    registry->push_back({id, chars, char_spacing});
    if (!glyphs.empty())
        TexturePack::createFromHelper(glyphs, POOL, id);
}

// The pointer leads into the registry's vector, so registering or removing a font can invalidate
// it. Use it at once and don't store it.
const RuntimeFont::Font* RuntimeFont::getFont(const QString& id)
{
    const auto& registry = fonts();
    if (!registry) {
        if (!registering_)
            platform::trace(kPrefix + QStringLiteral("Error - font '") + id
                + QStringLiteral("' is not currently registered"));
        return nullptr;
    }
    for (const Font& font : *registry)
        if (font.id == id)
            return &font;
    return nullptr;
}

Ref<platform::Container> RuntimeFont::getTextField(const QString& id, const QString& copy, quint32 color)
{
    const Font* font = getFont(id);
    if (!font)
        return nullptr;
    // All characters are checked before anything is built, so an unsupported one costs no
    // half-made row.
    for (QChar c : copy) {
        if (!font->characters.contains(c)) {
            platform::trace(kPrefix + QStringLiteral("Error - the requested character '") + QString(c)
                + QStringLiteral("' has not been registered as part of the font"));
            return nullptr;
        }
    }
    // The pack is tested inside the loop, so an empty copy gives an empty container even for a
    // font registered without characters, which has no pack.
    const auto pack = TexturePack::getTexturePack(POOL, id);
    auto sprite = platform::make<platform::Container>();
    for (qsizetype i = 0; i < copy.size(); ++i) {
        const QChar c = copy[i];
        const auto glyph = pack ? pack->getImage(exactFrames(c)) : nullptr;
        if (!glyph)
            return nullptr;
        const QPointF offset = pack->getOffset(glyphSequence(c)).value_or(QPointF());
        // The pivot is the negated offset: an offset of (3, -2) gives a pivot of (-3, 2).
        glyph->setPivot(-offset.x(), -offset.y());
        // Each glyph starts at the width of the row so far plus the spacing: after 20 pixels, a
        // spacing of -2 puts the next one at 18. The first starts at 0 without spacing.
        const double x = i == 0 ? 0 : sprite->bounds(sprite.get()).width() + font->char_spacing;
        glyph->setPosition(x, 0);
        glyph->setTint(color);
        // The name carries the character, "char7" for '7', and getTextValue() reads the text back
        // from it. Renaming a glyph changes the text that is reported.
        glyph->name = kGlyphName + c;
        sprite->addChild(glyph);
    }
    return sprite;
}

QString RuntimeFont::getTextValue(const platform::Container& sprite)
{
    QString text;
    for (int i = 0; i < sprite.numChildren(); ++i)
        text += sprite.childAt(i)->name.mid(kGlyphName.size(), 1);
    return text;
}

bool RuntimeFont::removeFont(const QString& id)
{
    auto& registry = fonts();
    if (!registry)
        return false;
    const auto found
        = std::find_if(registry->begin(), registry->end(), [&](const Font& font) { return font.id == id; });
    if (found == registry->end())
        return false;
    registry->erase(found);
    TexturePack::deleteTexturePack(POOL, id);
    return true;
}

void RuntimeFont::disposeAllFonts()
{
    // Resetting, rather than clearing, returns to the state before the first registration, in
    // which getFont() traces again.
    fonts().reset();
    TexturePack::deleteTexturePack(POOL);
}
