/*
 * Works out the thumbnail grid from plain numbers and runs the loads that fill it. start() gives
 * each loader the generation and index it was made for; delivered() drops reports of another
 * generation, counts the rest and calls the owner back.
 */
#include "app/view/chrome/ThumbnailGrid.h"

#include <cmath>

#include "framework/utils/ImageLoader.h"

using namespace platform;

ThumbnailGrid ThumbnailGrid::fit(double width, double initial_tile, double initial_gap)
{
    ThumbnailGrid grid;
    const double step = initial_tile + initial_gap;
    int columns = 1;
    // With width 320, tile 100 and gap 5, two columns fit, since 3 * 105 is not below 315; the
    // tiles then grow to 153 and the gaps shrink to 4.
    if (step > 0)
        while ((columns + 1) * step < width - initial_gap)
            ++columns;
    grid.columns = columns;
    grid.tile = std::max(1.0, std::ceil((width - (columns + 1) * initial_gap) / columns));
    grid.gap = std::max(0.0, std::floor((width - columns * grid.tile) / (columns + 1)));
    return grid;
}

QPointF ThumbnailGrid::cell(int slot) const
{
    const int column = slot % columns;
    const int row = slot / columns;
    return {column * (tile + gap), row * (tile + gap)};
}

int ThumbnailGrid::rows(int slots) const
{
    return slots <= 0 ? 0 : (slots + columns - 1) / columns;
}

QSizeF ThumbnailGrid::size(int slots) const
{
    const int r = rows(slots);
    return {columns * tile + (columns - 1) * gap, r > 0 ? r * tile + (r - 1) * gap : 0};
}

double ThumbnailGrid::left(double width) const
{
    return std::floor((width - size(1).width()) / 2);
}

void ThumbnailBatch::start(const QStringList& urls)
{
    // The new generation first: whatever the old loads still report is then stale.
    ++generation_;
    cancel();
    urls_ = urls;
    ended_ = 0;
    arrived_ = 0;
    const int generation = generation_;
    for (int i = 0; i < urls.size(); ++i) {
        auto loader = make<ImageLoader>();
        loaders_.push_back(loader);
        loader->load(urls.at(i),
            guarded(this, [this, generation, i](const Ref<ImageLoader>& l) { delivered(generation, i, l); }),
            true);
        // A load that reports at once can lead the owner's callback to start another batch; the
        // rest of this list is then no longer wanted.
        if (generation != generation_)
            return;
    }
}

void ThumbnailBatch::cancel()
{
    // The list is emptied before the kills, so a loader that calls back meets no half-walked list.
    auto loaders = std::move(loaders_);
    loaders_.clear();
    for (const auto& loader : loaders)
        loader->kill();
}

void ThumbnailBatch::delivered(int generation, int index, const Ref<ImageLoader>& loader)
{
    if (generation != generation_)
        return;
    // A load without a picture counts as ended but not as arrived, so failures cannot hold back
    // onFinished.
    ++ended_;
    if (loader && !loader->bitmapdata.isNull()) {
        ++arrived_;
        if (onThumb)
            onThumb(index, loader->bitmapdata);
    }
    if (ended_ == int(urls_.size()) && onFinished)
        onFinished();
}
