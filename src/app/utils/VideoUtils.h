// Reads how long a local video file plays, from its metadata and without showing it. The
// video upload view asks before it keeps a video, to hold it to the server's limit.
#pragma once

#include <QString>

#include "platform/base/Callback.h"

class VideoUtils
{
public:
    // url: a file URL or a native path. onLength gets the length in seconds, once, when it
    // could be read; otherwise onUnreadable runs, once (a damaged file, no video at all).
    // Neither runs inside the call.
    static void getVideoLength(const QString& url, platform::Callback<void(double seconds)> onLength,
        platform::Action onUnreadable = {});
};
