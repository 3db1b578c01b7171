/*
 * Carries one fetch from begin() to a single callBack(). The body, a fetch failure and the
 * time-out all end in settle(), where settled_ lets the first through and turns later ones away.
 * Subclasses supply accept() and callBack() and start a load through begin().
 */
#include "framework/utils/TextLoader.h"

#include "platform/base/Clock.h"
#include "platform/base/Trace.h"

using namespace platform;

TextLoader::TextLoader(QString name, QString kind)
    : name_(std::move(name))
    , kind_(std::move(kind))
{ }

TextLoader::~TextLoader()
{
    if (timer_)
        timer_->cancel();
}

void TextLoader::begin(const QString& url, int timeoutMs)
{
    url_ = url;
    progress_ = 0;
    settled_ = false;
    // The loader owns itself from here until settle() moves this reference out.
    keepAlive_ = self<TextLoader>();
    timer_ = Clock::instance().after(timeoutMs, guarded(this, [this] { onTimeout(); }));
    fetch_ = AssetFetch::fetch(url,
        guarded(this,
            [this](const QByteArray& body, AssetFetchFailure failure, const QString& why) {
                onBody(body, failure, why);
            }),
        guarded(this, [this](qint64 received, qint64 total) { onProgress(received, total); }));
}

void TextLoader::onProgress(qint64 received, qint64 total)
{
    // A total of 0 or less gives no usable share, so progress stays as it was; 512 of 2048 bytes
    // gives 0.25.
    if (!settled_ && total > 0)
        progress_ = qBound(0.0, double(received) / double(total), 1.0);
}

void TextLoader::onBody(const QByteArray& body, AssetFetchFailure failure, const QString& why)
{
    if (settled_)
        return;
    if (failure != AssetFetchFailure::None) {
        onFetchFailed(failure, why);
        return;
    }
    settle(accept(body));
}

void TextLoader::onFetchFailed(AssetFetchFailure failure, const QString&)
{
    traceLine(QStringLiteral("Error retrieving ") + kind_ + QStringLiteral(" object. Error type: ")
        + AssetFetch::kindText(failure));
    settle(false);
}

QString TextLoader::timeoutLine() const
{
    return QStringLiteral("Operation timed out when loading url ") + url_;
}

void TextLoader::onTimeout()
{
    if (settled_)
        return;
    traceLine(timeoutLine());
    // The transfer may go on; its outcome is no longer heard.
    settle(false);
}

void TextLoader::settle(bool success)
{
    if (settled_)
        return;
    // Set before the cancels and the callback, so that a settle() reached from inside them returns
    // at once.
    settled_ = true;
    if (timer_)
        timer_->cancel();
    timer_.reset();
    if (fetch_)
        fetch_->cancel();
    fetch_.reset();
    progress_ = success ? 1 : 0;
    // Held in a local until the function ends: it may be the last reference, and callBack() still
    // needs the object.
    Ref<TextLoader> keep = std::move(keepAlive_);
    callBack(success);
}

void TextLoader::traceLine(const QString& text) const
{
    trace(QStringLiteral("com.norvane.utils.") + name_ + QStringLiteral(" :: ") + text);
}
