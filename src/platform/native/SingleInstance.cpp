/*
 * Lets one process listen on a named local socket while others pass it single lines of text.
 * handOver() sends and listen() receives, and both must be built with the same name to meet. The
 * start of a line decides whether it is raised as notified or received.
 */
#include "platform/native/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace platform {

namespace {
SingleInstance* listeningInstance = nullptr;
constexpr int kConnectTimeoutMs = 1000;
// A link is a line of UTF-8; the newline tells the running app it has all of it.
constexpr char kEnd = '\n';
} // namespace

SingleInstance::SingleInstance(QString serverName)
    : name_(std::move(serverName))
{ }

SingleInstance::~SingleInstance()
{
    if (listeningInstance == this)
        listeningInstance = nullptr;
}

SingleInstance* SingleInstance::current()
{
    return listeningInstance;
}

// The path is made absolute and cleaned before hashing, so "data" and "./data/" give the same name
// from the same working folder. The name carries 16 hex digits of the hash, however long the path
// is.
QString SingleInstance::serverNameFor(const QString& storageFolder)
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = QDir::home().dirName();
    const QByteArray folder = QDir::cleanPath(QDir(storageFolder).absolutePath()).toUtf8();
    const QByteArray digest = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("quillory-%1-%2").arg(user, QString::fromLatin1(digest));
}

bool SingleInstance::handOver(const QString& link)
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    QByteArray line = link.toUtf8();
    // A newline inside the link would split it into two messages: "a\nb" goes out as "a b" and one
    // final newline.
    line.replace(kEnd, ' ');
    line.append(kEnd);
    socket.write(line);
    // True says the bytes were written to the socket, not that the other process has acted on
    // them.
    const bool sent = socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectTimeoutMs);
    return sent;
}

bool SingleInstance::listen()
{
    // Listening would quietly take the name over from a live run: ask first.
    QLocalSocket probe;
    probe.connectToServer(name_);
    if (probe.waitForConnected(kConnectTimeoutMs))
        return false;
    // Whatever is left is a socket of a run that crashed.
    QLocalServer::removeServer(name_);
    server_ = std::make_unique<QLocalServer>();
    // Takes effect only when set before listen().
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        server_.reset();
        return false;
    }
    listeningInstance = this;
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // One readyRead may bring several lines or part of one; an unfinished line stays
                // buffered until its newline comes.
                while (socket->canReadLine()) {
                    const QString line = QString::fromUtf8(socket->readLine()).trimmed();
                    // "push {}" raises notified with "{}". Trimming comes first, so a bare "push "
                    // has lost its space and raises received.
                    if (line.startsWith(QLatin1String(kNotificationPrefix)))
                        notified.emit(line.mid(int(qstrlen(kNotificationPrefix))));
                    else
                        received.emit(line);
                }
            });
        }
    });
    return true;
}

bool SingleInstance::listening() const
{
    return server_ && server_->isListening();
}

} // namespace platform
