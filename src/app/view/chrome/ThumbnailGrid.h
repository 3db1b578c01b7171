// Square thumbnails in rows (the moments gallery, mission galleries): how many columns fit
// a stage, how big the tiles and gaps are, and where each slot lies; and the batch that
// loads the thumbnails, shows each as it arrives and says once when the whole batch has
// ended, so that the view can repack them into shared atlases.
#pragma once

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Object.h"

class ImageLoader;

struct ThumbnailGrid
{
    int columns = 1;
    double tile = 1;
    double gap = 0;

    // The most columns of initial_tile plus initial_gap that fit inside width less one gap
    // (at least one), then tiles widened to share the width and gaps cut to whole pixels.
    static ThumbnailGrid fit(double width, double initial_tile, double initial_gap);

    // Slot 0 is the top-left tile; slots run left to right, then down.
    QPointF cell(int slot) const;
    int rows(int slots) const;
    // The width of a full row and the height of the rows the slots take.
    QSizeF size(int slots) const;
    // Where a row is centred on a line of that width, rounded down.
    double left(double width) const;
};

// One batch of thumbnail loads at a time. A new batch starts a new generation before it
// abandons the old loads, so nothing of an earlier batch (a late delivery, a cancellation
// calling back) counts towards the new one. The owner holds the batch; callbacks are the
// owner's, guarded.
class ThumbnailBatch : public platform::Object
{
public:
    // A thumbnail arrived: its index in the batch and the picture (the owner's to keep).
    platform::Callback<void(int index, const QImage& picture)> onThumb;
    // Every load of the batch has ended, with or without a picture. Not called for an empty
    // batch.
    platform::Action onFinished;

    void start(const QStringList& urls);
    // Abandons every load of the batch; no callback runs for them.
    void cancel();

    int generation() const { return generation_; }
    int size() const { return int(urls_.size()); }
    int ended() const { return ended_; }
    int arrived() const { return arrived_; }
    bool running() const { return ended_ < int(urls_.size()); }

private:
    void delivered(int generation, int index, const platform::Ref<ImageLoader>& loader);

    int generation_ = 0;
    QStringList urls_;
    int ended_ = 0;
    int arrived_ = 0;
    std::vector<platform::Ref<ImageLoader>> loaders_;
};
