/*
 * Turns one millisecond reading from the device's media player into at most one callback, put off
 * to the next frame on both the early exit and the normal path.
 */
#include "app/utils/VideoUtils.h"

#include <QUrl>

#include "framework/animation/BTween.h"
#include "platform/device/DeviceExtensions.h"

using namespace platform;

namespace {

QString localPath(const QString& url)
{
    const QUrl parsed(url);
    return parsed.isLocalFile() ? parsed.toLocalFile() : url;
}

} // namespace

void VideoUtils::getVideoLength(
    const QString& url, Callback<void(double seconds)> onLength, Action onUnreadable)
{
    auto answer = [onLength = std::move(onLength), onUnreadable = std::move(onUnreadable)](qint64 ms) {
        // 12500 ms is reported as 12.5 seconds. Zero and negative readings count as unreadable,
        // which is what the -1 of the early exit relies on.
        if (ms > 0) {
            if (onLength)
                onLength(double(ms) / 1000.0);
        } else if (onUnreadable) {
            onUnreadable();
        }
    };
    const auto& player = DeviceExtensions::instance().mediaPlayer();
    if (!player || url.isEmpty()) {
        BTween::callOnNextFrame(detached([answer] { answer(-1); }));
        return;
    }
    // The scripted player answers inside the call; the view must not hear back before it
    // has finished asking.
    player->measure(localPath(url),
        detached([answer](qint64 ms) { BTween::callOnNextFrame(detached([answer, ms] { answer(ms); })); }));
}
