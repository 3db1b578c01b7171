/*
 * Fetches a sound's bytes through TextLoader, wraps them in a LoadedSound and hands that to the
 * callback.
 */
#include "framework/utils/MP3Loader.h"

#include "framework/utils/AssetFetch.h"

using namespace platform;

MP3Loader::MP3Loader()
    : TextLoader(QStringLiteral("MP3Loader"), QStringLiteral("MP3"))
{ }

void MP3Loader::load(const QString& url, Done onComplete, int timeout)
{
    onComplete_ = std::move(onComplete);
    result_.reset();
    begin(url, timeout);
}

bool MP3Loader::accept(const QByteArray& body)
{
    // A transfer can succeed and still bring nothing, which counts as a failure here.
    if (body.isEmpty()) {
        traceLine(QStringLiteral("Operation failed - the file is empty"));
        return false;
    }
    result_ = make<LoadedSound>(AssetFetch::packageUrl(url()), body);
    return true;
}

void MP3Loader::onFetchFailed(AssetFetchFailure failure, const QString& why)
{
    // Returning without settle() leaves the load open for its time-out to end.
    if (failure == AssetFetchFailure::Security)
        return;
    traceLine(QStringLiteral("Operation failed - ") + why);
    settle(false);
}

QString MP3Loader::timeoutLine() const
{
    return QStringLiteral("Operation timed out whilst loading url ") + url();
}

void MP3Loader::callBack(bool success)
{
    // Drops the sound, so that sound() agrees with the null given to the callback.
    if (!success)
        result_.reset();
    onComplete_.fireOnce(result_);
}
