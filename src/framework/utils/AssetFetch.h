// The bytes behind one address, for the text loaders: a file built into the app package
// ("lib/orvel.xml", "qrc:/..."), a file below the storage directory ("file:..."), or a web
// address. The fetch answers once, never inside fetch(), and holds itself until then.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include "platform/base/Callback.h"
#include "platform/base/Object.h"

namespace platform {
class HttpCall;
}

enum class AssetFetchFailure
{
    None,
    IO, // missing file, broken connection, a status that is no success
    Security, // an address that leaves the storage directory or the package, a refused peer
};

class AssetFetch : public platform::Object
{
public:
    using Done
        = platform::Callback<void(const QByteArray& body, AssetFetchFailure failure, const QString& why)>;
    using Progress = platform::Callback<void(qint64 received, qint64 total)>;

    static platform::Ref<AssetFetch> fetch(const QString& address, Done done, Progress progress = {});

    // The address as a URL that players take: one with a scheme as it stands, a package path
    // ("lib/mp3/tap.mp3" or ":/lib/mp3/tap.mp3") under "qrc:/".
    static QUrl packageUrl(const QString& address);

    // The error kind as the loaders' trace lines name it.
    static QString kindText(AssetFetchFailure failure);

    // Ends the fetch without an answer.
    void cancel();

    AssetFetch() = default;

private:
    void start(const QString& address);
    void readFile(const QString& nativePath);
    void answerSoon(QByteArray body, AssetFetchFailure failure, QString why);
    void answer(const QByteArray& body, AssetFetchFailure failure, const QString& why);

    Done done_;
    Progress progress_;
    platform::Ref<AssetFetch> keepAlive_;
    platform::Weak<platform::HttpCall> call_;
};
