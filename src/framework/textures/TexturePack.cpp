/*
 * Uploads sheets as GPU textures, cuts them into named frames through an atlas and hands out
 * images and clips that borrow those textures. The create functions draw or consolidate the
 * frames, build a pack and then offer it to the registry. Inside a pack the sheet always goes
 * first and its description second, because the atlas is built on the texture that exists at that
 * moment. Uploading needs a running engine with a GPU context and throws otherwise.
 * context_controls_disposal decides whether sheet pixels stay after the upload, and killSelective
 * is where a pack's resources are finally released.
 */
#include "framework/textures/TexturePack.h"

#include <QRandomGenerator>

#include "framework/textures/TextureLog.h"
#include "platform/art/Clip.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Image.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/TextureAtlas.h"

using platform::Bitmap;
using platform::Ref;

namespace {

const QString kContextMessage = QStringLiteral(
    "Unable to convert to a Texture. The GPU context must first be set up by starting the display engine.");

} // namespace

// Made at the first registration; packs still registered at exit are handed to the final
// flush of deferred deletions, which outlives it.
std::vector<Ref<TexturePack>>& TexturePack::registry()
{
    static std::vector<Ref<TexturePack>> packs;
    return packs;
}

Ref<TexturePack> TexturePack::createFromClip(const Ref<platform::Clip>& clip, const QString& pool,
    const QString& sequence, int start_frame, int end_frame, std::optional<QRectF> crop, int filter_pad,
    const platform::Callback<void()>& onNewFrame)
{
    auto frames = SpriteSequence::create(clip, start_frame, end_frame, crop, filter_pad, onNewFrame);
    // The names must be set before the pack is made: its constructor copies them, and the registry
    // files the pack under them.
    frames->pool = pool;
    frames->sequence = sequence;
    auto pack = platform::make<TexturePack>(frames);
    addTexturePack(pack);
    // By now the constructor has uploaded the sheet, so the sequence's frames are no longer
    // needed, whether or not the registry took the pack.
    frames->dispose();
    return pack;
}

Ref<TexturePack> TexturePack::createFromHelper(const SpriteSheetHelper::Sequences& sprite_sequences,
    const QString& pool, const QString& sequence, const QStringList& sequence_names, bool disposeSource)
{
    if (sprite_sequences.empty()) {
        textureLog(QStringLiteral(
            "Orvel - TexturePack :: createFromHelper - Error creating as sprite_sequences array was empty"));
        return nullptr;
    }
    // The caller's own sequence objects are renamed, before consolidation, since frames are later
    // looked up by names that begin with the sequence name. With three sequences and two names,
    // the third keeps its name. All get the same pool, which the helper then reports as its own.
    for (std::size_t i = 0; i < sprite_sequences.size(); ++i) {
        if (qsizetype(i) < sequence_names.size())
            sprite_sequences[i]->sequence = sequence_names[qsizetype(i)];
        sprite_sequences[i]->pool = pool;
    }
    auto helper = SpriteSheetHelper::consolidateSprites(sprite_sequences);
    auto pack = platform::make<TexturePack>();
    pack->pool = helper->pool;
    pack->sequence = sequence;
    // Pool and sequence are already set here because the shared-prefix report prints them.
    // Registration comes last, so a pack whose upload throws never enters the registry.
    pack->fromHelper(helper, disposeSource);
    addTexturePack(pack);
    return pack;
}

void TexturePack::addTexturePack(const Ref<TexturePack>& pack)
{
    // The lookup's fallback for the empty sequence applies here too. If "ui" holds only the
    // sequence "a", a pack "ui" with an empty sequence is refused, while "ui" with "b" is
    // accepted.
    if (!pack || getTexturePack(pack->pool, pack->sequence))
        return;
    registry().push_back(pack);
}

Ref<TexturePack> TexturePack::getTexturePack(const QString& pool, const QString& sequence)
{
    // Remembered while the search goes on, since an exact match further down the list wins over
    // it. A named sequence that isn't found gives null, not this fallback.
    Ref<TexturePack> firstOfPool;
    for (const auto& pack : registry()) {
        if (pack->pool != pool)
            continue;
        if (pack->sequence == sequence)
            return pack;
        if (!firstOfPool)
            firstOfPool = pack;
    }
    return sequence.isEmpty() ? firstOfPool : nullptr;
}

void TexturePack::deleteTexturePack(const QString& pool, const QString& sequence, bool prevent_kill)
{
    // Holds the matching packs alive past their removal, so that kill, which is virtual, runs only
    // after the registry has finished changing. With prevent_kill they are merely released, and
    // other holders can go on using them.
    std::vector<Ref<TexturePack>> removed;
    std::erase_if(registry(), [&](const Ref<TexturePack>& pack) {
        // An empty sequence matches the whole pool here, named packs included, unlike the lookup,
        // which settles on one pack.
        const bool match = pack->pool == pool && (sequence.isEmpty() || pack->sequence == sequence);
        if (match)
            removed.push_back(pack);
        return match;
    });
    if (!prevent_kill)
        for (const auto& pack : removed)
            pack->kill();
}

void TexturePack::deleteAllTexturePacks()
{
    // The registry is emptied first, so code that runs during a kill already sees no packs.
    const auto all = std::exchange(registry(), {});
    for (const auto& pack : all)
        pack->kill();
}

int TexturePack::traceAllTexturePacks(const QString& pool)
{
    int listed = 0;
    for (const auto& pack : registry()) {
        if (!pool.isEmpty() && pack->pool != pool)
            continue;
        // A pack drawn into a render texture has no plain texture left, so its size comes from the
        // render texture; a pack with neither is listed as 0 x 0.
        const platform::Texture* shown = pack->texture ? pack->texture.get() : pack->render_texture.get();
        const QString size = shown ? QStringLiteral("%1 x %2").arg(shown->width()).arg(shown->height())
                                   : QStringLiteral("0 x 0");
        textureLog(QStringList{QStringLiteral("TEXTURE PACK - POOL:"), pack->pool, QStringLiteral(", SEQ:"),
            pack->sequence, QStringLiteral(", DIMENSIONS:"), size}
                       .join(QLatin1Char(' ')));
        ++listed;
    }
    return listed;
}

int TexturePack::count()
{
    return int(registry().size());
}

TexturePack::TexturePack(const Ref<SpriteSequence>& sprite_sequence, bool disposeOnImport)
{
    // Without a sequence the pack stays empty and needs no GPU context; fromHelper or
    // fromBitmapData can fill it later.
    if (!sprite_sequence)
        return;
    pool = sprite_sequence->pool;
    sequence = sprite_sequence->sequence;
    offset = sprite_sequence->cell_offset;
    source_width = sprite_sequence->source_width;
    source_height = sprite_sequence->source_height;
    setSpritesheet(sprite_sequence->getSpriteSheet());
    setAtlasXml(sprite_sequence->getAtlasXML());
    // Drops the kept sheet but leaves the texture and atlas, which are all that drawing needs.
    // Restorable packs skip this because their texture shares the sheet's pixels.
    if (!context_controls_disposal && disposeOnImport)
        killSelective(true, false, true, false);
}

TexturePack::~TexturePack() = default;

void TexturePack::requireContext() const
{
    if (platform::Engine::exists() && platform::Engine::instance().contextAvailable())
        return;
    textureLog(QStringLiteral("Orvel - TexturePack :: ") + kContextMessage);
    throw TextureContextError(kContextMessage.toStdString());
}

Ref<platform::Texture> TexturePack::upload(const Bitmap& bitmap)
{
    // A restorable pack's kept sheet is the texture's own pixels (shared, not copied), so
    // the scene uploads them again by itself after a lost context. Other packs let the
    // scene drop the pixels once they are on the GPU.
    const auto keep = context_controls_disposal ? platform::KeepPixels::Yes : platform::KeepPixels::No;
    auto made = platform::Texture::fromBitmap(bitmap, keep);
    made->uploaded.connect(guarded(this, [] { textureLog(QStringLiteral("Texture Upload Complete")); }));
    return made;
}

void TexturePack::setSpritesheet(const Bitmap& bitmap)
{
    // Checked before anything changes, so a throw leaves the old sheet and texture in place.
    requireContext();
    sheet_ = bitmap;
    if (texture) {
        texture->dispose();
        texture.reset();
    }
    // A null bitmap leaves the pack without a texture, and a following setAtlasXml then builds no
    // atlas.
    if (!bitmap.isNull())
        texture = upload(bitmap);
}

void TexturePack::setAtlasXml(const QString& xml)
{
    atlasXml_ = xml;
    // The old atlas is dropped even when there is no texture to build a new one on; the
    // description is still stored.
    atlas.reset();
    if (texture)
        atlas = platform::make<platform::TextureAtlas>(texture, xml);
}

void TexturePack::fromHelper(const Ref<SpriteSheetHelper>& helper, bool disposeOnImport)
{
    // Comes before the null check, so without a context even a null helper throws.
    requireContext();
    if (!helper)
        return;
    helper_ = helper;
    setSpritesheet(helper->spritesheet);
    setAtlasXml(helper->atlas_xml);
    reportSharedPrefixes();
    if (!disposeOnImport)
        return;
    // A restorable pack frees only the sequences' frames and spares the sheet, whose pixels its
    // texture needs for a new upload. Otherwise both go, but the helper itself stays referenced,
    // so isHelper remains true.
    if (context_controls_disposal) {
        helper->dispose(true, false);
    } else {
        sheet_.dispose();
        helper->dispose(true, true);
    }
}

void TexturePack::fromBitmapData(
    const Bitmap& bitmap, bool asRenderTexture, bool retainBitmapData, bool disposeOnComplete)
{
    requireContext();
    if (texture)
        texture->dispose();
    texture = upload(bitmap);
    if (asRenderTexture) {
        // The texture serves only as the source of this one drawing. Once it is in the render
        // texture it is released, leaving texture null and render_texture as the pack's picture.
        render_texture = platform::make<platform::RenderTexture>(bitmap.width(), bitmap.height());
        render_texture->draw(*platform::make<platform::Image>(texture));
        texture->dispose();
        texture.reset();
    }
    if (retainBitmapData || context_controls_disposal)
        sheet_ = bitmap;
    else if (disposeOnComplete)
        sheet_.dispose();
}

std::vector<Ref<platform::Texture>> TexturePack::getTextures(const QString& helper_sequence) const
{
    if (!atlas)
        return {};
    return atlas->textures(helper_sequence);
}

std::optional<QPointF> TexturePack::getOffset(const QString& helper_sequence) const
{
    // With a helper, a named request is answered by the helper alone: an unknown name gives no
    // value rather than the pack's own offset.
    if (helper_ && !helper_sequence.isEmpty())
        return helper_->getOffset(helper_sequence);
    return offset;
}

void TexturePack::pivotAtOffset(platform::Image& image, const QString& helper_sequence) const
{
    // The pivot is the negated offset: an offset of (-12, -30) puts it at (12, 30). An unknown
    // sequence counts as (0, 0), which leaves the pivot at the origin.
    const QPointF at = getOffset(helper_sequence).value_or(QPointF());
    image.setPivot(-at.x(), -at.y());
}

Ref<platform::FrameClip> TexturePack::getClip(double fps, const QString& helper_sequence) const
{
    if (!atlas)
        return nullptr;
    auto clip = platform::make<platform::FrameClip>(getTextures(helper_sequence), fps);
    pivotAtOffset(*clip, helper_sequence);
    return clip;
}

Ref<platform::Image> TexturePack::getImage(
    const QString& helper_sequence, bool asRenderTexture, int frame) const
{
    Ref<platform::Texture> shown;
    // Without an atlas the pack is one picture, so frame is ignored and the sequence name affects
    // only the pivot. Asking for the render texture when none was made gives null, even if a plain
    // texture exists. With an atlas, asRenderTexture has no effect.
    if (!atlas) {
        shown = asRenderTexture || !texture ? Ref<platform::Texture>(render_texture) : texture;
    } else {
        const auto frames = getTextures(helper_sequence);
        if (frame >= 0 && frame < int(frames.size()))
            shown = frames[std::size_t(frame)];
    }
    if (!shown) {
        textureLog(
            QStringLiteral("TexturePack - getImage :: The requested frame (%1) or helper sequence (%2) does "
                           "not exist in this dojo")
                .arg(frame)
                .arg(helper_sequence));
        return nullptr;
    }
    auto image = platform::make<platform::Image>(shown);
    pivotAtOffset(*image, helper_sequence);
    image->name = pool + QLatin1Char('_') + sequence;
    return image;
}

Ref<platform::Image> TexturePack::getRandomImage(const QString& helper_sequence) const
{
    Ref<platform::Texture> shown;
    if (!atlas) {
        shown = texture ? texture : Ref<platform::Texture>(render_texture);
    } else {
        const auto frames = getTextures(helper_sequence);
        // bounded excludes its upper limit, so 4 frames give an index from 0 to 3. An empty match
        // leaves the result null, without the log line that getImage writes.
        if (!frames.empty())
            shown = frames[QRandomGenerator::global()->bounded(quint32(frames.size()))];
    }
    if (!shown)
        return nullptr;
    auto image = platform::make<platform::Image>(shown);
    pivotAtOffset(*image, helper_sequence);
    return image;
}

void TexturePack::kill(bool spritesheet_only)
{
    // With spritesheet_only the sheet and helper go while both textures and the atlas stay, so
    // existing images keep drawing.
    killSelective(true, !spritesheet_only, true, !spritesheet_only);
}

void TexturePack::killSelective(bool spritesheet, bool texture_too, bool helper, bool render_texture_too)
{
    // References are reset after disposal, so a repeated call passes over what is already gone.
    if (spritesheet)
        sheet_.dispose();
    if (texture_too && texture) {
        texture->dispose();
        texture.reset();
    }
    if (helper && helper_) {
        helper_->dispose();
        helper_.reset();
    }
    if (render_texture_too && render_texture) {
        render_texture->dispose();
        render_texture.reset();
    }
    // The atlas goes when either texture flag is set, even if that texture was null. From then on
    // getTextures returns nothing and getClip gives null.
    if ((texture_too || render_texture_too) && atlas)
        atlas.reset();
}

void TexturePack::reportSharedPrefixes() const
{
#ifndef NDEBUG
    // Frames are found by name prefix, so one sequence whose name begins another's also
    // shows the other's frames; worth knowing before it shows on a screen.
    const QStringList names = helper_ ? helper_->sequences() : QStringList();
    // Ordered pairs, so each name is tried as the prefix of each other one: "walk" and "walkBack"
    // give one line, for "walk". Equal names are passed over.
    for (const QString& shorter : names)
        for (const QString& longer : names)
            if (shorter != longer && longer.startsWith(shorter))
                textureLog(QStringLiteral(
                    "TexturePack :: In the pack %1 / %2 the sequence \"%3\" begins the name of "
                    "\"%4\": a lookup of \"%3\" finds the frames of both")
                               .arg(pool, sequence, shorter, longer));
#endif
}
