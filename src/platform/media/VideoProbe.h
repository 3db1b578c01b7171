// Reads a local video's length, size and one picture from it without showing it.
//
// The probe opens the file as a local stream with no sound, waits for its metadata and, when
// a thumbnail is asked for, for the first frame at the asked time. It holds itself until it
// answers; done runs once, never inside read, with ok false when the file is no video.
// Probes run one after another, in the order asked, so answers arrive in that order too.
//
// By default a probe runs in a process of its own, the helper program beside the app's
// (VideoProbeHelper.h), so that the media back end never loads into the app. Where that
// program is missing, as on a phone, whose app has no processes of its own to start, the
// probe runs here, in this process.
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

    // The helper program's name, looked for beside the app's own program.
    static const QString kHelperName;
    // How long a helper may take before it is killed and its probe fails.
    static constexpr int kHelperTimeoutMs = 20000;
    // Later probes run in this helper program; probeHere() runs them in this process.
    static void useHelper(const QString& program, int timeoutMs = kHelperTimeoutMs);
    static void probeHere();

    VideoProbe();
    ~VideoProbe() override;

private:
    struct Impl;
    static void startNextSoon();
    void begin();
    void beginHere();
    void finish(bool ok, const QString& error = {});
    void onFrame(const QImage& frame);

    std::unique_ptr<Impl> d;
    Ref<VideoProbe> keepAlive_;
    Done done_;
};

} // namespace platform
