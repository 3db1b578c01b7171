// Many sequences packed onto one sheet bitmap with its atlas description, and the rules
// that split a view's sequences into groups that each fit the device's largest texture.
//
// A helper owns its sheet and its sequences; the texture pack that takes it owns the
// helper and decides when the frames are freed.
#pragma once

#include <QPointF>
#include <QSize>
#include <QStringList>
#include <optional>
#include <vector>

#include "framework/textures/SpriteSequence.h"

// A rectangle to be placed on a sheet, in whole pixels.
struct PackRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class SpriteSheetHelper : public platform::Object
{
public:
    using Sequences = std::vector<platform::Ref<SpriteSequence>>;

    // Transparent where no frame lies; null once freed.
    platform::Bitmap spritesheet;
    QString atlas_xml;
    // The pool of the first sequence it was built from.
    QString pool;
    Sequences sprite_sequences;

    QStringList sequences() const;
    // The cell offset of the first sequence with exactly that name.
    std::optional<QPointF> getOffset(const QString& sequence_name) const;
    void dispose(bool sprite_sequences = true, bool spritesheet = true);
    // Packs the sheet again with the new sequences added; false (and nothing changes) when
    // one of them is already here.
    bool addSpriteSequences(const Sequences& new_sequences);
    // The sheet keeps showing the removed frames until the next addSpriteSequences.
    void removeSpriteSequences(const QStringList& sequence_names, bool dispose = true);

    // Shelf packing with a 1-pixel gap: places the rectangles and gives the sheet's size.
    static QSize greedyArrange(std::vector<PackRect>& rects);
    // First fit on a 50-pixel grid, without gaps; slower.
    static QSize arrange(std::vector<PackRect>& rects);
    // One sheet of the frames of every sequence (and of the helper's, which come after).
    static platform::Ref<SpriteSheetHelper> consolidateSprites(
        const Sequences& sequences, platform::Ref<SpriteSheetHelper> helper = {});
    // Whether the packed rectangles fit the largest texture of the device (or of profile).
    static bool checkArrangeSize(std::vector<PackRect> rects, const QString& profile = {});
    // The largest texture side that art is packed for.
    static int maxTextureSide(const QString& profile = {});
    // Consecutive groups that each fit one texture; the first is empty when the first
    // sequence alone does not fit.
    static std::vector<Sequences> optimizeListForDevice(const Sequences& sequences);
};
