// The frames of one clip of vector art (or one bitmap) drawn into equal cells that share
// one registration offset, ready to be packed onto a sheet and uploaded.
//
// A sequence owns its frame bitmaps until dispose(); its other fields stay readable after
// that, so a sheet helper can still answer offsets. Made by the static factories and held
// by whoever packs it.
#pragma once

#include <QColor>
#include <QJsonObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "platform/base/Bitmap.h"
#include "platform/base/Callback.h"
#include "platform/base/Object.h"

namespace platform {
class Clip;
}

class SpriteSequence : public platform::Object
{
public:
    // The registry pool of the pack that will hold the frames (normally the owning display
    // item's section); null until a caller sets it.
    QString pool;
    QString sequence;
    std::vector<platform::Bitmap> sprites;
    int cell_width = 0;
    int cell_height = 0;
    // Top-left corner of the cell in the clip's coordinates, margin included; a picture
    // made from a cell is pivoted at minus this point.
    QPointF cell_offset;
    int total_cells = 0;
    // The art's size without the margin, in whole pixels.
    int source_width = 0;
    int source_height = 0;
    // What callers attach (a button's scale, a tick box's link areas).
    std::optional<QJsonObject> metadata;

    // The clip's frames from start_frame to end_frame (counted from 1; 0 means the first
    // and the last frame), each cropped to crop when given, else to the art's bounds
    // grown by filter_pad. onNewFrame runs on each frame before it is drawn.
    static platform::Ref<SpriteSequence> create(const platform::Ref<platform::Clip>& clip,
        int start_frame = 0, int end_frame = 0, std::optional<QRectF> crop = {}, int filter_pad = 1,
        const platform::Callback<void()>& onNewFrame = {});
    // One cell holding a copy of the bitmap, at (0, 0).
    static platform::Ref<SpriteSequence> createFromBitmapData(const platform::Bitmap& bitmap);
    // One cell of an opaque rectangle of the 24-bit colour.
    static platform::Ref<SpriteSequence> createQuad(int width, int height, quint32 color);
    // Frame 1 of a clip too large for one texture, cut into tiles of tile_size named
    // "0" + suffix, "1" + suffix, ... row by row.
    static std::vector<platform::Ref<SpriteSequence>> createTileArray(
        const platform::Ref<platform::Clip>& clip, int tile_size = 2048,
        const QString& suffix = QStringLiteral("_tile"));
    // Moves nested clips in step with the root clip's progress through its timeline.
    static void propagateNestedClips(const platform::Ref<platform::Clip>& clip, bool isRoot = false,
        double progress = -1, bool scaleNestedTimelines = true, double rootTimelineScale = 1);

    // The cells laid out as a grid; a null bitmap for a sequence without frames.
    platform::Bitmap getSpriteSheet(bool usePowerOfTwo = false) const;
    // The atlas description of that grid: pool + "__" + sequence + four digits per cell.
    QString getAtlasXML() const;
    void dispose();

    // The smallest power of two not below n (1 for n up to 1).
    static int nextPowerOfTwo(double n);

private:
    struct Grid
    {
        int columns = 1;
        int rows = 0;
    };
    Grid grid() const;
    QString frameName(int index) const;
};
