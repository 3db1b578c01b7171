/*
 * Fetches a picture by address and answers through done_. The scheme picks the route in start:
 * http and https go through HttpCall, qrc and files under the storage root through startLocal, and
 * anything else is refused. Bytes or a path then go to decodeAway, which decodes on a pool thread
 * and queues the result back to deliver; early local failures reach deliver through deliverSoon.
 * keepAlive_ holds the object until deliver or cancel empties it, and an empty keepAlive_ also
 * marks the fetch as over.
 */
#include "platform/media/ImageFetch.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include "platform/net/HttpCall.h"
#include "platform/storage/Storage.h"

namespace platform {

Ref<ImageFetch> ImageFetch::load(const QUrl& url, Done done, ImageFetchOptions options)
{
    auto fetch = make<ImageFetch>();
    fetch->options_ = options;
    fetch->done_ = std::move(done);
    // Must be set before start: deliverSoon copies it, and the check in decodeAway drops the
    // answer when it is empty.
    fetch->keepAlive_ = fetch;
    fetch->start(url);
    return fetch;
}

void ImageFetch::start(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https") {
        HttpRequest request;
        request.url = url;
        request.timeoutMs = options_.timeoutMs;
        // Pictures often live behind a redirect to another host; no token goes with them.
        request.redirects = HttpRedirects::Any;
        auto call = HttpCall::send(request, guarded(this, [this](const HttpReply& reply) {
            FetchedImage result;
            if (reply.failed()) {
                result.failure = reply.failure;
                result.error = reply.failureText;
            } else if (!reply.ok()) {
                // A reply with a bad status did arrive, but is passed on as a Transport failure: a
                // 404 gives the text "status 404".
                result.failure = HttpFailure::Transport;
                result.error = QStringLiteral("status %1").arg(reply.status);
            } else {
                decodeAway([bytes = reply.body, limits = options_.limits] {
                    return ImageCodec::decode(bytes, limits);
                });
                return;
            }
            deliver(result);
        }));
        call->onDownloadProgress
            = guarded(this, [this](qint64 received, qint64 total) { onProgress(received, total); });
        call_ = call;
        return;
    }
    if (scheme == u"qrc") {
        // Qt's file classes open resources by a colon path: qrc:/icons/a.png becomes
        // :/icons/a.png.
        startLocal(u':' + url.path());
        return;
    }
    if (url.isLocalFile()) {
        const Storage& storage = options_.storage ? *options_.storage : Storage::app();
        // relativePath gives nothing for a file outside the root, which then falls through to the
        // refusal below.
        if (const auto relative = storage.relativePath(url.toLocalFile())) {
            startLocal(*storage.nativePath(*relative));
            return;
        }
    }
    deliverSoon({QImage(), HttpFailure::Security, QStringLiteral("refused address ") + url.scheme() + u':'});
}

void ImageFetch::startLocal(const QString& nativePath)
{
    if (!QFile::exists(nativePath)) {
        deliverSoon({QImage(), HttpFailure::Transport, QStringLiteral("no such file")});
        return;
    }
    decodeAway([nativePath, limits = options_.limits] { return ImageCodec::decodeFile(nativePath, limits); });
}

void ImageFetch::decodeAway(std::function<DecodedImage()> decode)
{
    // The pixels are decoded on a pool thread, which touches only the bytes or the path it
    // was given; the answer comes back on the GUI thread, where a fetch cancelled meanwhile
    // (or gone with its owner) no longer answers.
    QPointer<QCoreApplication> app = QCoreApplication::instance();
    Weak<ImageFetch> weak = weakSelf<ImageFetch>();
    QThreadPool::globalInstance()->start([decode = std::move(decode), weak, app]() mutable {
        DecodedImage decoded = decode();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app.data(),
            [weak = std::move(weak), decoded = std::move(decoded)]() mutable {
                const Ref<ImageFetch> fetch = weak.lock();
                if (fetch && fetch->keepAlive_)
                    fetch->deliver({std::move(decoded.image), HttpFailure::None, decoded.error});
            },
            Qt::QueuedConnection);
    });
}

void ImageFetch::deliverSoon(FetchedImage result)
{
    // A local picture is ready at once, but the caller expects the answer after load().
    QTimer::singleShot(0, QCoreApplication::instance(),
        [self = keepAlive_, result = std::move(result)] { self->deliver(result); });
}

void ImageFetch::deliver(const FetchedImage& result)
{
    // Moved to a local so that the fetch lives until this function returns, even if done drops the
    // last outside handle.
    Ref<ImageFetch> self = std::move(keepAlive_);
    onProgress.reset();
    done_.fireOnce(result);
}

void ImageFetch::cancel()
{
    // Cleared first, so that nothing raised while the call is cancelled can reach the caller.
    // keepAlive_ goes last, as releasing it may destroy this object.
    done_.reset();
    if (auto call = call_.lock())
        call->cancel();
    keepAlive_.reset();
}

} // namespace platform
