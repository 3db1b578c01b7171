/*
 * Packs the frames of several sequences onto one sheet, writes the matching atlas and splits lists
 * of sequences so that each sheet stays within the device's texture limit. Packing works on bare
 * rectangles: the arranging functions sort pointers to them and write positions into the caller's
 * vector, whose order stays the same, so a rectangle's index still finds its frame. A helper keeps
 * its sequences because adding more redraws the whole sheet from their bitmaps; those must
 * therefore not be disposed while the helper may still grow.
 */
#include "framework/textures/SpriteSheetHelper.h"

#include <QXmlStreamWriter>
#include <algorithm>

#include "framework/core/IOrvelApplication.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/textures/TextureLog.h"
#include "platform/scene/Engine.h"

using platform::Ref;

namespace {

constexpr int kLargeTextureSide = 4096;
constexpr int kSmallTextureSide = 2048;
// arrange() tries only positions that are multiples of this step.
constexpr int kGridStep = 50;
// An empty pixel to the right of and below each rectangle on a shelf; arrange() does not use it.
constexpr int kGap = 1;

// Largest first, then widest first; equal ones are the same size, so their order is free.
std::vector<PackRect*> sortedForPacking(std::vector<PackRect>& rects)
{
    // The pointers refer to the caller's elements, so the vector must not grow or shrink while the
    // order is in use.
    std::vector<PackRect*> order;
    order.reserve(rects.size());
    for (auto& r : rects)
        order.push_back(&r);
    std::stable_sort(order.begin(), order.end(), [](const PackRect* a, const PackRect* b) {
        // 64-bit products keep the areas of large rectangles from overflowing an int.
        const qint64 areaA = qint64(a->width) * a->height;
        const qint64 areaB = qint64(b->width) * b->height;
        return areaA != areaB ? areaA > areaB : a->width > b->width;
    });
    return order;
}

QSize extent(const std::vector<PackRect>& rects)
{
    int w = 0, h = 0;
    for (const auto& r : rects) {
        w = std::max(w, r.x + r.width);
        h = std::max(h, r.y + r.height);
    }
    return QSize(w, h);
}

bool overlaps(const PackRect& a, const PackRect& b)
{
    // The comparisons are strict, so rectangles that only touch do not overlap: one ending at x 50
    // and one starting there can stand side by side.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Places every rectangle on shelves within a square of side; false when one falls below it.
bool shelve(const std::vector<PackRect*>& order, int side)
{
    int rowHeight = 0;
    const PackRect* previous = nullptr;
    // No rectangle is checked for width when it starts a row, so side must be at least the largest
    // width. A failed attempt leaves some positions written; the next attempt overwrites them all.
    for (PackRect* r : order) {
        if (!previous) {
            r->x = 0;
            r->y = 0;
            rowHeight = r->height + kGap;
        } else {
            r->x = previous->x + previous->width + kGap;
            r->y = previous->y;
            // The newcomer counts towards the row height before its width is tested. The order is
            // by area, so a later rectangle can be taller than those before it.
            rowHeight = std::max(rowHeight, r->height + kGap);
            if (r->x + r->width > side) {
                r->x = 0;
                r->y = previous->y + rowHeight;
                rowHeight = r->height + kGap;
            }
        }
        // The gap below the row counts too. A single 64 by 64 rectangle needs 65 pixels, fails at
        // side 64 and is placed at 128.
        if (r->y + rowHeight > side)
            return false;
        previous = r;
    }
    return true;
}

bool isLowCapabilityProfile(const QString& profile)
{
    // Without a named profile the running engine decides; if there is no engine, the profile does
    // not count as low.
    if (profile.isEmpty())
        return platform::Engine::exists() && platform::Engine::instance().lowCapabilityGpu();
    return profile == QLatin1String("constrained") || profile == QLatin1String("baseline");
}

} // namespace

// Doubles the square until the shelves fit, then returns only the area in use. Sizes 60 by 30, 40
// by 30 and 20 by 20 fit in a side of 64 at (0, 0), (0, 31) and (41, 31), and the result is 61 by
// 61.
QSize SpriteSheetHelper::greedyArrange(std::vector<PackRect>& rects)
{
    if (rects.empty())
        return {0, 0};
    const auto order = sortedForPacking(rects);
    int largest = 0;
    for (const auto& r : rects)
        largest = std::max({largest, r.width, r.height});
    int side = SpriteSequence::nextPowerOfTwo(largest);
    while (!shelve(order, side))
        side *= 2;
    return extent(rects);
}

// Gives each rectangle the first free grid position, searching down a column before moving right,
// and starts over with twice the side if one finds no place. A 60 by 60 rectangle goes to (0, 0);
// a 50 by 50 one then meets it at (0, 0) and (0, 50) and lands at (0, 100).
QSize SpriteSheetHelper::arrange(std::vector<PackRect>& rects)
{
    if (rects.empty())
        return {0, 0};
    const auto order = sortedForPacking(rects);
    int side = kLargeTextureSide;
    for (;;) {
        std::vector<const PackRect*> placed;
        bool all = true;
        for (PackRect* r : order) {
            bool found = false;
            for (int x = 0; x <= side - r->width && !found; x += kGridStep)
                for (int y = 0; y <= side - r->height && !found; y += kGridStep) {
                    r->x = x;
                    r->y = y;
                    found = std::none_of(
                        placed.begin(), placed.end(), [&](const PackRect* p) { return overlaps(*p, *r); });
                }
            if (!found) {
                all = false;
                break;
            }
            placed.push_back(r);
        }
        if (all)
            return extent(rects);
        side *= 2;
    }
}

Ref<SpriteSheetHelper> SpriteSheetHelper::consolidateSprites(
    const Sequences& sequences, Ref<SpriteSheetHelper> helper)
{
    Sequences all = sequences;
    if (helper) {
        // The helper's earlier sequences are packed again behind the new ones, so positions read
        // from the old atlas no longer hold. A disposed sequence has no bitmaps left and adds no
        // frames.
        all.insert(all.end(), helper->sprite_sequences.begin(), helper->sprite_sequences.end());
        helper->spritesheet.dispose();
    }

    struct Frame
    {
        // Points into the sequence's own bitmap list, which must stay unchanged until the copying
        // below is done.
        const platform::Bitmap* pixels;
        QString name;
    };
    std::vector<Frame> frames;
    std::vector<PackRect> rects;
    for (const auto& sequence : all)
        for (const auto& sprite : sequence->sprites) {
            frames.push_back({&sprite, sequence->sequence});
            rects.push_back({0, 0, sprite.width(), sprite.height()});
        }
    const QSize size = greedyArrange(rects);

    platform::Bitmap sheet(size.width(), size.height());
    QString xml;
    QXmlStreamWriter out(&xml);
    out.writeStartElement(QStringLiteral("atlas"));
    out.writeAttribute(QStringLiteral("imagePath"), QString());
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const PackRect& r = rects[k];
        sheet.copyPixels(*frames[k].pixels, frames[k].pixels->image().rect(), QPoint(r.x, r.y));
        // The letters count over the whole sheet, so every frame name is unique and the
        // frames of one sequence sort into their order.
        out.writeEmptyElement(QStringLiteral("frame"));
        // The number of letters is the frame's place on the sheet: two frames of "run" and one of
        // "jump" become "run_a", "run_aa" and "jump_aaa".
        out.writeAttribute(QStringLiteral("name"),
            frames[k].name + QLatin1Char('_') + QString(int(k) + 1, QLatin1Char('a')));
        out.writeAttribute(QStringLiteral("x"), QString::number(r.x));
        out.writeAttribute(QStringLiteral("y"), QString::number(r.y));
        out.writeAttribute(QStringLiteral("width"), QString::number(r.width));
        out.writeAttribute(QStringLiteral("height"), QString::number(r.height));
    }
    out.writeEndElement();

    if (!helper) {
        helper = platform::make<SpriteSheetHelper>();
        // A new helper takes the pool of the first sequence; an existing one keeps its own.
        helper->pool = all.empty() ? QString() : all.front()->pool;
    }
    helper->spritesheet = std::move(sheet);
    // The combined list also contains the helper's earlier sequences, so only those not yet held
    // are appended.
    for (const auto& sequence : all)
        if (std::find(helper->sprite_sequences.begin(), helper->sprite_sequences.end(), sequence)
            == helper->sprite_sequences.end())
            helper->sprite_sequences.push_back(sequence);
    helper->atlas_xml = xml;
    return helper;
}

int SpriteSheetHelper::maxTextureSide(const QString& profile)
{
    const auto app = IOrvelApplication::current();
    const bool android = app && app->os() == DeviceOperatingSystem::ANDROID;
    // Android gets the smaller side whatever the profile says.
    return android || isLowCapabilityProfile(profile) ? kSmallTextureSide : kLargeTextureSide;
}

bool SpriteSheetHelper::checkArrangeSize(std::vector<PackRect> rects, const QString& profile)
{
    // Arranges its own copy, so the caller's positions stay as they were.
    const QSize size = greedyArrange(rects);
    const int limit = maxTextureSide(profile);
    return size.width() <= limit && size.height() <= limit;
}

// Fills one group at a time in the given order and never returns to an earlier one. With a limit
// of 4096, two sequences of one 3000 by 3000 frame each end up in separate groups, as together
// they would be 6001 wide. A sequence is never split, so one that is too large by itself still
// gets a group of its own.
std::vector<SpriteSheetHelper::Sequences> SpriteSheetHelper::optimizeListForDevice(const Sequences& sequences)
{
    std::vector<Sequences> groups;
    if (sequences.empty())
        return groups;
    groups.emplace_back();
    std::vector<PackRect> measuring;
    for (const auto& sequence : sequences) {
        std::vector<PackRect> own;
        for (const auto& sprite : sequence->sprites)
            own.push_back({0, 0, sprite.width(), sprite.height()});
        measuring.insert(measuring.end(), own.begin(), own.end());
        if (checkArrangeSize(measuring)) {
            groups.back().push_back(sequence);
        } else {
            // The new group is measured from this sequence alone; the frames of the closed group
            // no longer count.
            measuring = std::move(own);
            groups.push_back({sequence});
        }
    }
    return groups;
}

QStringList SpriteSheetHelper::sequences() const
{
    QStringList names;
    for (const auto& s : sprite_sequences)
        names.append(s->sequence);
    return names;
}

std::optional<QPointF> SpriteSheetHelper::getOffset(const QString& sequence_name) const
{
    // When several sequences share a name, the first one answers.
    for (const auto& s : sprite_sequences)
        if (s->sequence == sequence_name)
            return s->cell_offset;
    return std::nullopt;
}

void SpriteSheetHelper::dispose(bool sprite_sequences_too, bool spritesheet_too)
{
    // The sequences stay listed after their bitmaps are released, so names and offsets can still
    // be read.
    if (sprite_sequences_too)
        for (const auto& s : sprite_sequences)
            s->dispose();
    if (spritesheet_too)
        spritesheet.dispose();
}

bool SpriteSheetHelper::addSpriteSequences(const Sequences& new_sequences)
{
    // The whole batch is checked before anything changes, so one sequence already held rejects all
    // of them. The comparison is by object; an equal name is no obstacle.
    for (const auto& s : new_sequences)
        if (std::find(sprite_sequences.begin(), sprite_sequences.end(), s) != sprite_sequences.end()) {
            textureLog(
                QStringLiteral("SpriteSheetHelper :: Failed to add SpriteSequence to helper as it already "
                               "exists in this helper object"));
            return false;
        }
    consolidateSprites(new_sequences, self<SpriteSheetHelper>());
    return true;
}

void SpriteSheetHelper::removeSpriteSequences(const QStringList& sequence_names, bool dispose)
{
    // Removes all sequences with a listed name but leaves the sheet and the atlas as they are; the
    // removed frames disappear from both at the next consolidation.
    std::erase_if(sprite_sequences, [&](const Ref<SpriteSequence>& s) {
        if (!sequence_names.contains(s->sequence))
            return false;
        if (dispose)
            s->dispose();
        return true;
    });
}
