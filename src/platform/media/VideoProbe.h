// Reads a local video's length, size and one picture from it without showing it.
//
// The probe opens the file as a local stream with no sound, waits for its metadata and, when
// a thumbnail is asked for, for the first frame at the asked time. It holds itself until it
// answers; done runs once, never inside read, with ok false when the file is no video.
// Probes run one after another, in the order asked, so answers arrive in that order too.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "platform/base/Callback.h"
#include "platform/base/Object.h"

namespace platform {

struct VideoInfo
{
    bool ok = false;
    qint64 durationMs = 0; // 0 when the file does not say
    QSize size;
    QImage thumbnail; // null unless asked for and found
    QString error;
};

struct VideoProbeOptions
{
    bool thumbnail = false;
    // Scaled to fit, keeping proportions; the frame's own size when empty.
    QSize thumbnailSize;
    qint64 atMs = 0;
};

class VideoProbe : public Object
{
public:
    using Done = Callback<void(const VideoInfo&)>;

    static Ref<VideoProbe> read(const QString& nativePath, Done done, VideoProbeOptions options = {});
    // Ends the probe without an answer.
    void cancel();

    VideoProbe();
    ~VideoProbe() override;

private:
    struct Impl;
    static void startNextSoon();
    void begin();
    void finish(bool ok, const QString& error = {});
    void onFrame(const QImage& frame);

    std::unique_ptr<Impl> d;
    Ref<VideoProbe> keepAlive_;
    Done done_;
};

} // namespace platform
