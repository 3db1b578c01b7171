// Video probes in a process of their own, so that the media back end (its libraries,
// threads and buffers) never loads into the app's process.
//
// The helper program, `quillory-video-probe`, probes one video in its own process and
// exits. Its command line: [--picture FILE [--fit WxH] [--at MS]] -- PATH. It answers with
// one line on standard output: "video LENGTH_MS WIDTH HEIGHT" (0 where the video does not
// tell) with exit code 0, or "failed WHY" with exit code 1; the picture, when asked for and
// found, goes into FILE as a PNG. The app's side starts it without a shell, waits for it
// without blocking, and takes a crash, a time-out or any other answer as the probe failing.
#pragma once

#include <QString>
#include <memory>

#include "platform/base/Callback.h"
#include "platform/media/VideoProbe.h"

namespace platform {

class VideoProbeRun
{
public:
    using Done = Callback<void(const VideoInfo&)>;

    // Starts the helper on the video; done runs once, on a later turn of the event loop,
    // unless the run is stopped or destroyed first.
    VideoProbeRun(const QString& program, int timeoutMs, const QString& nativePath,
        const VideoProbeOptions& options, Done done);
    // Kills a helper that still runs.
    ~VideoProbeRun();
    VideoProbeRun(const VideoProbeRun&) = delete;
    VideoProbeRun& operator=(const VideoProbeRun&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The helper program's whole run: parses the command line, probes in this process and
// answers. Returns the exit code.
int runVideoProbeHelper(int argc, char** argv);

} // namespace platform
