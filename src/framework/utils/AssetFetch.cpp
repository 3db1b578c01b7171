/*
 * Turns an address into bytes by one of three routes chosen from its scheme: a web request, a file
 * below the storage directory, or a file in the app package. start() picks the route. The web
 * route answers from its reply callback, while the others go through answerSoon(), which waits for
 * the event loop. Both end in answer(), where keepAlive_ doubles as the mark of a fetch still
 * pending: fetch() sets it before start(), and answer() or cancel() clears it.
 */
#include "framework/utils/AssetFetch.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include "platform/net/HttpCall.h"
#include "platform/storage/Storage.h"

using namespace platform;

Ref<AssetFetch> AssetFetch::fetch(const QString& address, Done done, Progress progress)
{
    auto fetch = make<AssetFetch>();
    fetch->done_ = std::move(done);
    fetch->progress_ = std::move(progress);
    // The object owns itself from here, so a caller may drop the returned reference. answer()
    // ignores a fetch without this reference, hence it is set before start().
    fetch->keepAlive_ = fetch;
    fetch->start(address);
    return fetch;
}

QUrl AssetFetch::packageUrl(const QString& address)
{
    QUrl url(address);
    if (!url.scheme().isEmpty())
        return url;
    // Both spellings end alike: ":/lib/a.mp3" loses its colon and "lib/a.mp3" gains a slash, each
    // giving "qrc:/lib/a.mp3".
    QString inPackage = address.startsWith(u":/") ? address.mid(1) : address;
    if (!inPackage.startsWith(u'/'))
        inPackage.prepend(u'/');
    return QUrl(QStringLiteral("qrc:") + inPackage);
}

QString AssetFetch::kindText(AssetFetchFailure failure)
{
    switch (failure) {
    case AssetFetchFailure::None:
        return {};
    case AssetFetchFailure::IO:
        return QStringLiteral("IOError");
    case AssetFetchFailure::Security:
        return QStringLiteral("SecurityError");
    }
    return {};
}

void AssetFetch::start(const QString& address)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https") {
        HttpRequest request;
        request.url = url;
        request.redirects = HttpRedirects::Any;
        auto call = HttpCall::send(request, guarded(this, [this](const HttpReply& reply) {
            // Security is tested ahead of the general failed(), which would report it as IO. A
            // reply that arrived with an unsuccessful status, say 404, becomes IO with "status
            // 404".
            if (reply.failure == HttpFailure::Security)
                answer({}, AssetFetchFailure::Security, reply.failureText);
            else if (reply.failed())
                answer({}, AssetFetchFailure::IO, reply.failureText);
            else if (!reply.ok())
                answer({}, AssetFetchFailure::IO, QStringLiteral("status %1").arg(reply.status));
            else
                answer(reply.body, AssetFetchFailure::None, {});
        }));
        call->onDownloadProgress
            = guarded(this, [this](qint64 received, qint64 total) { progress_(received, total); });
        call_ = call;
        return;
    }
    if (scheme == u"file") {
        // Only what the app wrote itself: text from a server never picks another file.
        const Storage& storage = Storage::app();
        // The path to read is rebuilt from the storage-relative one; an address that has none is
        // refused.
        if (const auto relative = storage.relativePath(url.toLocalFile()))
            readFile(*storage.nativePath(*relative));
        else
            answerSoon({}, AssetFetchFailure::Security, QStringLiteral("refused address ") + address);
        return;
    }
    QString inPackage = scheme == u"qrc" ? url.path() : address;
    if (inPackage.startsWith(u":/"))
        inPackage = inPackage.mid(1);
    if (!inPackage.startsWith(u'/'))
        inPackage.prepend(u'/');
    if (!scheme.isEmpty() && scheme != u"qrc") {
        answerSoon({}, AssetFetchFailure::Security, QStringLiteral("refused address ") + address);
        return;
    }
    // Qt names package files with a leading colon: "lib/orvel.xml" became "/lib/orvel.xml" and is
    // opened as ":/lib/orvel.xml".
    readFile(u':' + QUrl(inPackage).path(QUrl::FullyDecoded));
}

void AssetFetch::readFile(const QString& nativePath)
{
    QFile file(nativePath);
    if (!QFileInfo(nativePath).isFile() || !file.open(QIODevice::ReadOnly)) {
        answerSoon({}, AssetFetchFailure::IO, QStringLiteral("cannot read ") + nativePath);
        return;
    }
    answerSoon(file.readAll(), AssetFetchFailure::None, {});
}

void AssetFetch::answerSoon(QByteArray body, AssetFetchFailure failure, QString why)
{
    // A file is there at once, but callers expect the answer after fetch() returns.
    Weak<AssetFetch> weak = self<AssetFetch>();
    QTimer::singleShot(
        0, QCoreApplication::instance(), [weak, body = std::move(body), failure, why = std::move(why)] {
            if (auto fetch = weak.lock()) {
                // Progress comes first because answer() drops the progress callback. If that
                // callback cancels the fetch, answer() finds keepAlive_ empty and does nothing.
                if (failure == AssetFetchFailure::None)
                    fetch->progress_(body.size(), body.size());
                fetch->answer(body, failure, why);
            }
        });
}

void AssetFetch::answer(const QByteArray& body, AssetFetchFailure failure, const QString& why)
{
    // Emptying keepAlive_ turns a second answer away, while keep holds the object until the
    // callback has returned.
    Ref<AssetFetch> keep = std::move(keepAlive_);
    if (!keep)
        return;
    progress_.reset();
    done_.fireOnce(body, failure, why);
}

void AssetFetch::cancel()
{
    done_.reset();
    progress_.reset();
    if (auto call = call_.lock())
        call->cancel();
    // Last, since this may destroy the object.
    keepAlive_.reset();
}
