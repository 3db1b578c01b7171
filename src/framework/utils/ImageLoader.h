// Pictures at addresses (web addresses and file URLs below the storage directory) turned
// into bitmaps for views. Every load of the process waits in one queue that limits how
// many run at once, and decoded pictures are kept in one cache keyed by address.
//
// The caller always owns the bitmap it is given: a delivery from the cache is a copy, and
// a decoded one is stored as a separate copy. Cache entries stay until clearFromCache.
// A loader serves one load; the queue holds it while it waits or runs.
//
//   auto loader = platform::make<ImageLoader>();
//   loader->load(project->image_url, guarded(this, [this](const platform::Ref<ImageLoader>& l) {
//       if (!l->bitmapdata.isNull())
//           showPicture(l->bitmapdata);
//   }));
#pragma once

#include <QImage>
#include <QString>
#include <any>
#include <memory>
#include <vector>

#include "framework/utils/ImageCache.h"
#include "framework/utils/ImageSource.h"
#include "platform/base/Callback.h"

namespace platform {
class Timer;
}

class ImageLoader : public platform::Object
{
public:
    using Done = platform::Callback<void(const platform::Ref<ImageLoader>& loader)>;

    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr int kShortestTimeoutMs = 5000;

    // The most loads that run at once; read at every start decision.
    static inline int MAX_ASYNC_LOADS = 10;
    // Milliseconds a running load may take; a value below 5000 stores 5000.
    static int timeout();
    static void setTimeout(int ms);

    // Addresses compare without regard to letter case here.
    static bool existsInCache(const QString& url);
    // A new copy of the cached picture; a null picture and a trace line on a miss.
    static QImage retrieveFromCache(const QString& url);
    // Every entry, or those of one address with the pictures made from it.
    static void clearFromCache(const QString& url = {});
    // Keeps a picture made from the one loaded from madeFrom under a key of the caller's
    // choosing, in place of any kept there; clearing madeFrom clears it too.
    static void storeInCache(const QString& key, const QImage& bitmap, const QString& madeFrom);
    // Cancels every queued load, or those whose address equals url exactly; each callback
    // runs with no bitmap.
    static void killCue(const QString& url = {});
    static const std::vector<platform::Ref<ImageLoader>>& queue();

    // Runs the callback once with this loader when the picture is delivered, fails or is
    // cancelled; inside load() when the cache holds the address.
    void load(const QString& url, Done onComplete, bool cacheResult = true, std::any valueObject = {});
    // Abandons the load without a word.
    void kill();

    QString url;
    // The caller's from delivery on; null before it, after a failure and after a cancel.
    QImage bitmapdata;
    // Handed back untouched, so that one callback can serve many loads.
    std::any valueObject;

    const Done& onComplete() const { return onComplete_; }
    bool cacheResult() const { return cacheResult_; }
    double progress() const { return progress_; }
    bool cached() const { return !url.isEmpty() && existsInCache(url); }
    // Queued and not yet running.
    bool cued() const;
    bool running() const { return bool(close_); }

private:
    void start();
    void deliver();
    void fail(const platform::FetchedImage& result, bool timedOut);
    void cancel();
    void leaveQueue();
    void onProgress(qint64 received, qint64 total);
    static void startWaiting();
    static void startWaitingSoon();
    static int runningCount();

    Done onComplete_;
    bool cacheResult_ = true;
    double progress_ = 0;
    QImage decoded_;
    ImageSource::Close close_;
    std::shared_ptr<platform::Timer> timer_;
};
