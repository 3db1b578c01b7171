/*
 * Draws the frames of a clip into bitmaps, brings them to one common cell size and describes them
 * as a sheet with its atlas. Creation takes two passes: the first draws each frame to its own
 * bounds and unites those bounds, the second copies the frames into cells that share one corner,
 * so the art keeps its place from frame to frame. The sheet and the atlas both take their
 * positions from the same grid calculation and so agree as long as the cell size and count stay
 * unchanged between the two calls.
 */
#include "framework/textures/SpriteSequence.h"

#include <QXmlStreamWriter>
#include <cmath>

#include "platform/art/ArtRenderer.h"
#include "platform/art/Clip.h"

using platform::Bitmap;
using platform::Ref;

namespace {

// The pixels that cover a rectangle: its corner rounded down, its far edges rounded up.
QRect coveringRect(const QRectF& r)
{
    const int left = int(std::floor(r.left()));
    const int top = int(std::floor(r.top()));
    const int right = int(std::ceil(r.right()));
    const int bottom = int(std::ceil(r.bottom()));
    // Edges at 0.4 and 10.2 become 0 and 11, eleven pixels wide. The lower bound of 0 turns an
    // inverted rectangle into an empty one.
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

Bitmap drawFrame(const platform::ArtNode& drawn, const QRect& area, const platform::ColorTransform& color)
{
    Bitmap frame(area.width(), area.height());
    // An area without pixels gives a null bitmap, which is returned undrawn. Otherwise the shift
    // brings the area's corner to pixel (0, 0).
    if (!frame.isNull())
        platform::drawArt(frame, drawn, QTransform::fromTranslate(-area.left(), -area.top()), color);
    return frame;
}

} // namespace

int SpriteSequence::nextPowerOfTwo(double n)
{
    // Doubles from 1, so 64 stays 64 and 65 gives 128. The argument must not exceed 2^30, the
    // largest power of two an int can hold.
    int p = 1;
    while (p < n)
        p *= 2;
    return p;
}

Ref<SpriteSequence> SpriteSequence::create(const Ref<platform::Clip>& clip, int start_frame, int end_frame,
    std::optional<QRectF> crop, int filter_pad, const platform::Callback<void()>& onNewFrame)
{
    auto out = platform::make<SpriteSequence>();
    if (!clip)
        return out;

    // A clip that is scaled, turned or moved is drawn inside a plain container, so that
    // its own transform reaches the pixels.
    Ref<platform::ArtNode> drawn = clip;
    if (!clip->matrix().isIdentity()) {
        auto holder = platform::ArtContainer::create();
        holder->addChild(clip);
        drawn = holder;
    }
    // Read once from the node that is drawn, the container if there is one, and used for all
    // frames; the node's alpha is folded into the colour multiplier.
    platform::ColorTransform color = drawn->colorTransform;
    color.alphaMultiplier *= drawn->alpha;

    const int first = start_frame <= 0 ? 1 : start_frame;
    const int last = end_frame <= 0 ? clip->totalFrames() : end_frame;

    struct Drawn
    {
        Bitmap pixels;
        QPoint at;
    };
    std::vector<Drawn> frames;
    QRectF united;
    for (int frame = first; frame <= last; ++frame) {
        clip->gotoFrame(frame);
        // The callback runs before the bounds are measured, so what it changes in the clip counts
        // towards the cell size as well as the pixels.
        onNewFrame();
        QRectF area;
        if (crop) {
            area = *crop;
        } else {
            const QRectF bounds = drawn->bounds();
            // The union is kept without the margin, because the margin is added once to the
            // finished cell; adding it here too would widen every cell twice.
            united = united.isNull() ? bounds : united.united(bounds);
            area = bounds.adjusted(-filter_pad, -filter_pad, filter_pad, filter_pad);
        }
        const QRect pixels = coveringRect(area);
        frames.push_back({drawFrame(*drawn, pixels, color), pixels.topLeft()});
        // Ends the loop on the clip's own position, so an end_frame of 10 on a clip of five frames
        // stops after the fifth instead of drawing it again.
        if (clip->currentFrame() == last || clip->currentFrame() == clip->totalFrames())
            break;
    }

    const QRectF source = crop ? *crop : united;
    // Bounds at (10, 20) of 30 by 40 with a margin of 1 give a source size of 30 by 40 and, after
    // the adjustment below, a cell at (9, 19) of 32 by 42. A given crop is widened in the same
    // way, although its frames were drawn without the margin.
    QRect cell(int(std::floor(source.x())), int(std::floor(source.y())), int(std::ceil(source.width())),
        int(std::ceil(source.height())));
    out->source_width = cell.width();
    out->source_height = cell.height();
    cell.adjust(-filter_pad, -filter_pad, filter_pad, filter_pad);

    for (auto& f : frames) {
        Bitmap placed(cell.width(), cell.height());
        // The cell corner is known only after all frames are measured, hence the second pass. A
        // frame drawn at (14, 19) goes to (5, 0) in a cell whose corner is (9, 19).
        placed.copyPixels(f.pixels, f.pixels.image().rect(), f.at - cell.topLeft());
        f.pixels.dispose();
        out->sprites.push_back(std::move(placed));
    }
    out->cell_width = cell.width();
    out->cell_height = cell.height();
    out->cell_offset = cell.topLeft();
    out->total_cells = int(frames.size());
    return out;
}

Ref<SpriteSequence> SpriteSequence::createFromBitmapData(const Bitmap& bitmap)
{
    auto out = platform::make<SpriteSequence>();
    // The copy makes the cell the sequence's own, so dispose() does not release the caller's
    // bitmap.
    out->sprites.push_back(bitmap.copy(bitmap.image().rect()));
    out->cell_width = out->source_width = bitmap.width();
    out->cell_height = out->source_height = bitmap.height();
    out->total_cells = 1;
    return out;
}

Ref<SpriteSequence> SpriteSequence::createQuad(int width, int height, quint32 color)
{
    Bitmap quad(width, height);
    quad.image().fill(QColor::fromRgb(color | 0xFF000000u));
    return createFromBitmapData(quad);
}

std::vector<Ref<SpriteSequence>> SpriteSequence::createTileArray(
    const Ref<platform::Clip>& clip, int tile_size, const QString& suffix)
{
    std::vector<Ref<SpriteSequence>> tiles;
    if (!clip || tile_size <= 0)
        return tiles;
    clip->gotoFrame(1);
    const QRectF bounds = clip->bounds();
    const int left = int(std::floor(bounds.left()));
    const int top = int(std::floor(bounds.top()));
    const int right = int(std::ceil(bounds.right()));
    const int bottom = int(std::ceil(bounds.bottom()));
    for (int y = top; y < bottom; y += tile_size)
        for (int x = left; x < right; x += tile_size) {
            // Tiles in the last column and row are cut to what is left: a width of 5000 in tiles
            // of 2048 gives 2048, 2048 and 904. The margin of 0 lets neighbours meet without a
            // border, and each tile keeps its own corner as its cell offset.
            const QRectF tile(x, y, std::min(tile_size, right - x), std::min(tile_size, bottom - y));
            auto sequence = create(clip, 1, 1, tile, 0);
            sequence->sequence = QString::number(tiles.size()) + suffix;
            tiles.push_back(std::move(sequence));
        }
    return tiles;
}

// Works out the progress at the root and passes that same value down through all levels. A call
// that starts below the root with scaling on must supply the progress itself, as the default of -1
// is no position in a timeline.
void SpriteSequence::propagateNestedClips(const Ref<platform::Clip>& clip, bool isRoot, double progress,
    bool scaleNestedTimelines, double rootTimelineScale)
{
    if (!clip)
        return;
    rootTimelineScale = std::max(1.0, rootTimelineScale);
    if (isRoot) {
        if (clip->currentFrame() == 1)
            return;
        const double total = clip->totalFrames();
        progress = clip->currentFrame() / total;
        if (rootTimelineScale > 1) {
            // On frame 5 of 20 with a scale of 2, progress 0.25 moves the root to frame 10, and
            // the progress becomes 0.5; a nested clip of eight frames then goes to frame 4. The
            // target is capped at the last frame.
            clip->gotoFrame(int(std::min(total, std::floor(progress * rootTimelineScale * total + 0.5))));
            progress = clip->currentFrame() / total;
        }
    }
    for (const auto& child : clip->children()) {
        auto nested = std::dynamic_pointer_cast<platform::Clip>(child);
        // A child that is not a clip is passed over together with anything inside it.
        if (!nested)
            continue;
        if (scaleNestedTimelines)
            nested->gotoFrame(int(std::ceil(progress * nested->totalFrames())));
        else
            nested->nextFrame();
        propagateNestedClips(nested, false, progress, scaleNestedTimelines);
    }
}

// Finds the smallest power-of-two square that holds all cells, filled row by row. Five cells of 30
// by 40 start at 64, where two columns need three rows and 120 pixels; at 128, four columns need
// two rows and 80 pixels, which fits.
SpriteSequence::Grid SpriteSequence::grid() const
{
    // Empty cells still take a place, so that the layout never divides by zero.
    const int w = std::max(1, cell_width);
    const int h = std::max(1, cell_height);
    int side = nextPowerOfTwo(std::max(w, h));
    Grid g;
    for (;;) {
        g.columns = std::max(1, side / w);
        g.rows = (total_cells + g.columns - 1) / g.columns;
        if (g.rows * h <= side)
            return g;
        side *= 2;
    }
}

Bitmap SpriteSequence::getSpriteSheet(bool usePowerOfTwo) const
{
    if (sprites.empty() || total_cells <= 0)
        return {};
    const Grid g = grid();
    const int count = std::min(total_cells, int(sprites.size()));
    // The sheet is trimmed to the columns and rows in use: the five cells of 30 by 40 take 120 by
    // 80, or 128 by 128 when a power of two is asked for.
    int width = count > 1 ? cell_width * std::min(count, g.columns) : cell_width;
    int height = count > 1 ? cell_height * g.rows : cell_height;
    if (count == 1 && !usePowerOfTwo)
        return sprites.front().copy(sprites.front().image().rect());
    if (usePowerOfTwo)
        width = height = nextPowerOfTwo(std::max(width, height));
    Bitmap sheet(width, height);
    for (int i = 0; i < count; ++i)
        sheet.copyPixels(sprites[i], sprites[i].image().rect(),
            QPoint((i % g.columns) * cell_width, (i / g.columns) * cell_height));
    return sheet;
}

QString SpriteSequence::frameName(int index) const
{
    // Four digits keep names in frame order when sorted as text, up to 9999. Pool "ui", sequence
    // "run" and index 7 give "ui__run0007", or "ui0007" without a sequence.
    const QString digits = QStringLiteral("%1").arg(index, 4, 10, QLatin1Char('0'));
    if (sequence.isEmpty())
        return pool + digits;
    return pool + QStringLiteral("__") + sequence + digits;
}

QString SpriteSequence::getAtlasXML() const
{
    const Grid g = grid();
    QString xml;
    QXmlStreamWriter out(&xml);
    out.writeStartElement(QStringLiteral("atlas"));
    out.writeAttribute(QStringLiteral("imagePath"), QString());
    // Counts total_cells and not the bitmaps, so the atlas can still be written after dispose().
    for (int i = 0; i < total_cells; ++i) {
        out.writeEmptyElement(QStringLiteral("frame"));
        out.writeAttribute(QStringLiteral("name"), frameName(i));
        out.writeAttribute(QStringLiteral("x"), QString::number((i % g.columns) * cell_width));
        out.writeAttribute(QStringLiteral("y"), QString::number((i / g.columns) * cell_height));
        out.writeAttribute(QStringLiteral("width"), QString::number(cell_width));
        out.writeAttribute(QStringLiteral("height"), QString::number(cell_height));
    }
    out.writeEndElement();
    return xml;
}

void SpriteSequence::dispose()
{
    for (auto& sprite : sprites)
        sprite.dispose();
    sprites.clear();
}
