// What the text loaders share: one address fetched once, a time-out, progress, and a
// callback called exactly once with the result or with nothing.
//
// A loader holds itself while it loads, so a caller may drop it after load(); whichever of
// success, failure and time-out comes first settles it, and whatever arrives later finds
// no listener. Each loader of the family (XMLLoader, TXTLoader, CSVLoader, JSONLoader,
// MP3Loader) only turns the body into its result.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "framework/utils/AssetFetch.h"
#include "platform/base/Object.h"

namespace platform {
class Timer;
}

class TextLoader : public platform::Object
{
public:
    static constexpr int kDefaultTimeoutMs = 30000;

    const QString& url() const { return url_; }
    // 0 before, the share of bytes loaded during, 1 after success, 0 after a failure.
    double progress() const { return progress_; }

    ~TextLoader() override;

protected:
    // name: the class name the trace lines begin with; kind: "XML", "TXT", ...
    TextLoader(QString name, QString kind);

    void begin(const QString& url, int timeoutMs);
    // The body turned into the result; false when it is no such thing (a failure).
    virtual bool accept(const QByteArray& body) = 0;
    // Calls the stored callback with the result, or with nothing after a failure.
    virtual void callBack(bool success) = 0;

    // For the MP3 loader, whose differences are small.
    virtual void onFetchFailed(AssetFetchFailure failure, const QString& why);
    virtual QString timeoutLine() const;
    void settle(bool success);
    void traceLine(const QString& text) const;
    bool settled() const { return settled_; }

    QString name_;
    QString kind_;

private:
    void onProgress(qint64 received, qint64 total);
    void onBody(const QByteArray& body, AssetFetchFailure failure, const QString& why);
    void onTimeout();

    QString url_;
    double progress_ = 0;
    bool settled_ = false;
    platform::Ref<TextLoader> keepAlive_;
    platform::Ref<AssetFetch> fetch_;
    std::shared_ptr<platform::Timer> timer_;
};
