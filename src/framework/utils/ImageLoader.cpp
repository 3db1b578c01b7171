/*
 * Loads pictures through one queue of loaders and one cache of decoded pictures, both shared by
 * the whole process. A load is answered at once from the cache or joins the queue, where a limited
 * number run together and the rest wait in order. It ends by delivery, failure, cancelling or
 * killing; the first three call back after the loader has left the queue. Callbacks may change the
 * queue, so the code searches it afresh after each one.
 */
#include "framework/utils/ImageLoader.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/base/Clock.h"
#include "platform/base/Trace.h"

using namespace platform;

namespace {

const QString kPrefix = QStringLiteral("com.norvane.utils.ImageLoader :: ");

std::vector<Ref<ImageLoader>>& loaders()
{
    // The queue holds references, so a loader its caller has let go of lives on until its load
    // ends.
    static std::vector<Ref<ImageLoader>> queue;
    return queue;
}

std::vector<ImageCache>& cache()
{
    static std::vector<ImageCache> entries;
    return entries;
}

int& timeoutMs()
{
    static int ms = ImageLoader::kDefaultTimeoutMs;
    return ms;
}

bool sameKey(const QString& a, const QString& b)
{
    // Cache keys ignore letter case, while the queue compares addresses exactly. Two loads that
    // differ only in case are separate in the queue but can share one cached picture.
    return a.toLower() == b.toLower();
}

const ImageCache* findCached(const QString& url)
{
    for (const auto& entry : cache())
        if (entry.present() && sameKey(entry.url, url))
            return &entry;
    return nullptr;
}

} // namespace

int ImageLoader::timeout()
{
    return timeoutMs();
}

void ImageLoader::setTimeout(int ms)
{
    // A new limit applies to loads started from now on; timers already set keep theirs.
    timeoutMs() = std::max(ms, kShortestTimeoutMs);
}

bool ImageLoader::existsInCache(const QString& url)
{
    return findCached(url) != nullptr;
}

QImage ImageLoader::retrieveFromCache(const QString& url)
{
    // The deep copy lets the caller paint on the result without changing the cached picture.
    if (const ImageCache* entry = findCached(url))
        return entry->bitmapdata.copy();
    trace(kPrefix + QStringLiteral("Error loading url '") + url + u'\'');
    return {};
}

void ImageLoader::clearFromCache(const QString& url)
{
    auto& entries = cache();
    std::vector<ImageCache> removed;
    for (auto it = entries.begin(); it != entries.end();) {
        // An empty address clears the whole cache. Pictures made from the address go with it, so
        // none outlives the picture it came from.
        if (url.isEmpty() || sameKey(it->url, url)
            || (!it->madeFrom.isEmpty() && sameKey(it->madeFrom, url))) {
            removed.push_back(std::move(*it));
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& entry : removed)
        entry.dispose();
}

void ImageLoader::storeInCache(const QString& key, const QImage& bitmap, const QString& madeFrom)
{
    if (bitmap.isNull())
        return;
    clearFromCache(key);
    cache().emplace_back(key, bitmap).madeFrom = madeFrom;
}

void ImageLoader::killCue(const QString& url)
{
    auto& queue = loaders();
    if (url.isEmpty()) {
        // Callbacks may queue new loads; those are cancelled too.
        while (!queue.empty())
            queue.front()->cancel();
    } else {
        // Each cancel() calls back and may change the queue, so the search starts over every time.
        // A load of this address queued by such a callback is cancelled too.
        for (;;) {
            auto it = std::find_if(queue.begin(), queue.end(), [&](const auto& l) { return l->url == url; });
            if (it == queue.end())
                break;
            (*it)->cancel();
        }
    }
    startWaitingSoon();
}

const std::vector<Ref<ImageLoader>>& ImageLoader::queue()
{
    return loaders();
}

void ImageLoader::load(const QString& address, Done onComplete, bool cacheResult, std::any context)
{
    url = address;
    onComplete_ = std::move(onComplete);
    cacheResult_ = cacheResult;
    valueObject = std::move(context);
    progress_ = 0;
    // On a cache hit the callback runs before load() returns, and the loader does not enter the
    // queue.
    if (existsInCache(url)) {
        deliver();
        return;
    }
    loaders().push_back(self<ImageLoader>());
    if (runningCount() < MAX_ASYNC_LOADS)
        start();
}

void ImageLoader::start()
{
    // Another load may have stored this address while this one waited.
    if (existsInCache(url)) {
        deliver();
        return;
    }
    // The timer is set before the source is opened because the source may answer at once;
    // leaveQueue() then finds the timer and cancels it.
    timer_ = Clock::instance().after(timeout(), guarded(this, [this] { fail({}, true); }));
    close_ = ImageSource::current().open(QUrl(url),
        guarded(this,
            [this](const FetchedImage& result) {
                if (result.ok()) {
                    decoded_ = result.image;
                    deliver();
                } else {
                    fail(result, false);
                }
            }),
        guarded(this, [this](qint64 received, qint64 total) { onProgress(received, total); }));
    // A source that answered at once has already ended the load.
    if (std::find(loaders().begin(), loaders().end(), self<ImageLoader>()) == loaders().end())
        close_ = nullptr;
}

void ImageLoader::deliver()
{
    Ref<ImageLoader> keep = self<ImageLoader>();
    trace(QStringLiteral("triggerDelivery - ") + url);
    QImage bitmap;
    if (const ImageCache* entry = findCached(url))
        bitmap = entry->bitmapdata.copy();
    else
        bitmap = std::move(decoded_);
    decoded_ = QImage();
    leaveQueue();
    if (cacheResult_ && !existsInCache(url) && !bitmap.isNull())
        cache().emplace_back(url, bitmap.copy());
    // If A finishes while B and C are queued for the same address, the callbacks run C, B, A. One
    // that is already running is served too, and leaveQueue() closes its own request. Without a
    // cached copy each of them loads for itself.
    if (existsInCache(url)) {
        // The others of this address are served from the copy just stored, the one queued
        // last first, since each runs this step for those behind it before its own callback.
        for (;;) {
            auto& queue = loaders();
            auto it = std::find_if(queue.begin(), queue.end(), [&](const auto& l) { return l->url == url; });
            if (it == queue.end())
                break;
            Ref<ImageLoader> other = *it;
            other->deliver();
        }
    }
    bitmapdata = std::move(bitmap);
    onComplete_.fireOnce(keep);
    startWaiting();
}

void ImageLoader::fail(const FetchedImage& result, bool timedOut)
{
    Ref<ImageLoader> keep = self<ImageLoader>();
    if (!timedOut) {
        if (result.failure == HttpFailure::Security)
            trace(kPrefix + QStringLiteral("SecurityError loading url '") + url + u'\'');
        else
            trace(kPrefix + QStringLiteral("IOError loading url '") + url + u'\'');
    }
    trace(QStringLiteral("triggerFailure - ") + url);
    // Only this loader leaves: others queued for the same address still make their own attempt.
    // The null picture is what tells the callback that the load failed.
    leaveQueue();
    bitmapdata = QImage();
    onComplete_.fireOnce(keep);
    startWaiting();
}

void ImageLoader::cancel()
{
    Ref<ImageLoader> keep = self<ImageLoader>();
    trace(QStringLiteral("triggerCancel - ") + url);
    leaveQueue();
    bitmapdata = QImage();
    onComplete_.fireOnce(keep);
}

void ImageLoader::kill()
{
    Ref<ImageLoader> keep = self<ImageLoader>();
    // Unlike cancel(), this drops the callback first, so the caller hears nothing about the end of
    // the load.
    onComplete_.reset();
    leaveQueue();
    startWaitingSoon();
}

// Does nothing for a loader that is not queued or running. Erasing may release the last reference,
// which is why the callers hold their own while they finish.
void ImageLoader::leaveQueue()
{
    if (timer_)
        timer_->cancel();
    timer_.reset();
    if (auto close = std::exchange(close_, nullptr))
        close();
    auto& queue = loaders();
    const auto it = std::find(queue.begin(), queue.end(), self<ImageLoader>());
    if (it != queue.end())
        queue.erase(it);
}

void ImageLoader::onProgress(qint64 received, qint64 total)
{
    const double share = double(received) / double(total);
    // 50 of 200 gives 0.25. An unknown total of -1 gives a negative share, clamped to 0. 0 of 0 is
    // NaN, which clamp would let through, so it is caught first.
    progress_ = std::isnan(share) ? 0 : std::clamp(share, 0.0, 1.0);
}

bool ImageLoader::cued() const
{
    if (running())
        return false;
    const auto& queue = loaders();
    return std::any_of(queue.begin(), queue.end(), [this](const auto& l) { return l.get() == this; });
}

int ImageLoader::runningCount()
{
    const auto& queue = loaders();
    return int(std::count_if(queue.begin(), queue.end(), [](const auto& l) { return l->running(); }));
}

void ImageLoader::startWaiting()
{
    if (runningCount() >= MAX_ASYNC_LOADS)
        return;
    const auto& queue = loaders();
    const auto it = std::find_if(queue.begin(), queue.end(), [](const auto& l) { return !l->running(); });
    if (it != queue.end()) {
        // Held here: starting may take the loader out of the queue.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        Ref<ImageLoader> next = *it;
        next->start();
    }
}

void ImageLoader::startWaitingSoon()
{
    // Cancels and kills start nothing themselves; loads left waiting with room to run start
    // on the next turn of the event loop, so none waits while nothing runs.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        const auto waiting = [] {
            const auto& queue = loaders();
            return std::count_if(queue.begin(), queue.end(), [](const auto& l) { return !l->running(); });
        };
        // With three waiting and room for two, the passes leave two and then one waiting, and the
        // limit ends the loop. A started load may finish at once and its callback may queue
        // another; the check for fewer waiting keeps that from going round without end.
        for (auto left = waiting(); left > 0 && runningCount() < MAX_ASYNC_LOADS;) {
            startWaiting();
            const auto now = waiting();
            if (now >= left)
                return;
            left = now;
        }
    });
}
