// A picture from an address: http(s) through the network layer, a file below the storage
// root, or one built into the program (qrc:).
//
// ImageFetch::load returns at once and answers later, never inside load. The fetch holds
// itself until it answers or is cancelled; done runs once while its owner lives. The pixels
// are decoded on a pool thread and the answer comes back on the GUI thread, so a large
// picture never holds up a frame. A file address outside the storage root is refused, so
// text from a server cannot make the app read any other file.
#pragma once

#include <functional>

#include "platform/base/Callback.h"
#include "platform/base/Object.h"
#include "platform/media/ImageCodec.h"
#include "platform/net/HttpReply.h"

namespace platform {

class HttpCall;
class Storage;

struct FetchedImage
{
    QImage image;
    // Why nothing arrived: Transport for a missing file or a failed status, Security for a
    // refused address or certificate. None with a null image: the bytes were no picture.
    HttpFailure failure = HttpFailure::None;
    QString error;
    bool ok() const { return !image.isNull(); }
};

struct ImageFetchOptions
{
    ImageLimits limits;
    int timeoutMs = 0; // 0 waits for ever
    // Where file addresses must lie; Storage::app() when not given.
    const Storage* storage = nullptr;
};

class ImageFetch : public Object
{
public:
    using Done = Callback<void(const FetchedImage&)>;

    static Ref<ImageFetch> load(const QUrl& url, Done done, ImageFetchOptions options = {});

    // Share of the bytes received, as the server reports it (total -1 when unknown).
    Callback<void(qint64 received, qint64 total)> onProgress;

    // Ends the fetch without an answer.
    void cancel();

    ImageFetch() = default;

private:
    void start(const QUrl& url);
    void startLocal(const QString& nativePath);
    void decodeAway(std::function<DecodedImage()> decode);
    void deliverSoon(FetchedImage result);
    void deliver(const FetchedImage& result);

    ImageFetchOptions options_;
    Done done_;
    Ref<ImageFetch> keepAlive_;
    Weak<HttpCall> call_;
};

} // namespace platform
