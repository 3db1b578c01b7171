// One GPU texture, the uploaded sheet of one or many sequences (or of one bitmap), with
// the atlas that names its frames; and the process-wide registry of packs by pool and
// sequence.
//
// A pack owns its texture, render texture, atlas, kept sheet and helper; the registry
// holds the packs it accepted until they are deleted. Images and clips made from a pack
// borrow its texture and draw nothing once the pack is killed.
#pragma once

#include <QJsonObject>
#include <QPointF>
#include <optional>
#include <stdexcept>
#include <vector>

#include "framework/textures/SpriteSheetHelper.h"

namespace platform {
class FrameClip;
class Image;
class RenderTexture;
class Texture;
class TextureAtlas;
} // namespace platform

// Thrown when a texture is asked for before the display engine has a GPU context.
class TextureContextError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TexturePack : public platform::Object
{
public:
    // Read each time a texture is made, so set them before the first pack.
    static inline bool generate_mipmaps = false;
    // Packs keep their sheet bitmaps, so that their textures come back after the GPU
    // context is lost. The start-up turns it on before the display engine starts.
    static inline bool context_controls_disposal = false;

    // --- the registry ---
    // Draws the clip's frames, makes a pack of them and registers it. The pack is returned
    // even when the registry refused it; the caller then alone holds it.
    static platform::Ref<TexturePack> createFromClip(const platform::Ref<platform::Clip>& clip,
        const QString& pool, const QString& sequence = {}, int start_frame = 0, int end_frame = 0,
        std::optional<QRectF> crop = {}, int filter_pad = 1,
        const platform::Callback<void()>& onNewFrame = {});
    // Packs the sequences onto one sheet (renamed by sequence_names where given) and
    // registers the pack; null for an empty list.
    static platform::Ref<TexturePack> createFromHelper(const SpriteSheetHelper::Sequences& sprite_sequences,
        const QString& pool, const QString& sequence = {}, const QStringList& sequence_names = {},
        bool disposeSource = true);
    // Refused, silently, when a lookup with the pack's pool and sequence finds a pack.
    static void addTexturePack(const platform::Ref<TexturePack>& pack);
    // The pack of exactly that pool and sequence; for the empty sequence, failing that,
    // the first pack of the pool.
    static platform::Ref<TexturePack> getTexturePack(const QString& pool, const QString& sequence = {});
    // The whole pool (empty sequence) or the one pack, killed unless prevent_kill.
    static void deleteTexturePack(
        const QString& pool, const QString& sequence = {}, bool prevent_kill = false);
    static void deleteAllTexturePacks();
    // Writes one line per pack (of the pool, when given) and gives how many.
    static int traceAllTexturePacks(const QString& pool = {});
    static int count();

    // --- one pack ---
    explicit TexturePack(
        const platform::Ref<SpriteSequence>& sprite_sequence = {}, bool disposeOnImport = true);
    ~TexturePack() override;

    QString pool;
    QString sequence;
    platform::Ref<platform::Texture> texture;
    platform::Ref<platform::RenderTexture> render_texture;
    platform::Ref<platform::TextureAtlas> atlas;
    QPointF offset;
    std::optional<int> source_width;
    std::optional<int> source_height;
    QJsonObject metadata;

    const platform::Bitmap& spritesheet() const { return sheet_; }
    // Uploads the bitmap as the pack's texture (the atlas is not rebuilt: set the
    // description after the sheet). Throws TextureContextError without a GPU context.
    void setSpritesheet(const platform::Bitmap& bitmap);
    const QString& atlas_xml() const { return atlasXml_; }
    void setAtlasXml(const QString& xml);

    // Takes the helper's sheet and description; throws without a GPU context.
    void fromHelper(const platform::Ref<SpriteSheetHelper>& helper, bool disposeOnImport = true);
    // A pack of the whole bitmap, without an atlas; throws without a GPU context.
    void fromBitmapData(const platform::Bitmap& bitmap, bool asRenderTexture = false,
        bool retainBitmapData = false, bool disposeOnComplete = true);

    const platform::Ref<SpriteSheetHelper>& getHelper() const { return helper_; }
    bool isHelper() const { return helper_ != nullptr; }

    // The atlas's frames whose names begin with the prefix, in order of their names.
    std::vector<platform::Ref<platform::Texture>> getTextures(const QString& helper_sequence = {}) const;
    platform::Ref<platform::FrameClip> getClip(double fps = 60, const QString& helper_sequence = {}) const;
    // Null, with a log line, when there is no such frame.
    platform::Ref<platform::Image> getImage(
        const QString& helper_sequence = {}, bool asRenderTexture = false, int frame = 0) const;
    platform::Ref<platform::Image> getRandomImage(const QString& helper_sequence = {}) const;
    std::optional<QPointF> getOffset(const QString& helper_sequence = {}) const;

    virtual void kill(bool spritesheet_only = false);
    void killSelective(
        bool spritesheet = true, bool texture = true, bool helper = true, bool render_texture = true);

private:
    static std::vector<platform::Ref<TexturePack>>& registry();
    void requireContext() const;
    platform::Ref<platform::Texture> upload(const platform::Bitmap& bitmap);
    void pivotAtOffset(platform::Image& image, const QString& helper_sequence) const;
    void reportSharedPrefixes() const;

    platform::Bitmap sheet_;
    QString atlasXml_;
    platform::Ref<SpriteSheetHelper> helper_;
};
