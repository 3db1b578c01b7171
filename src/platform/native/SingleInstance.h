// One running app per user and storage folder. A second start hands its link to the
// running app over a local socket and ends; the running app raises it as an invocation.
//
// main() owns the one instance for the whole run. Push notifications reach the running app
// through the same socket.
#pragma once

#include <QString>
#include <memory>

#include "platform/base/Signal.h"

class QLocalServer;

namespace platform {

class SingleInstance
{
public:
    explicit SingleInstance(QString serverName);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // The server name for this user and storage folder.
    static QString serverNameFor(const QString& storageFolder);

    // Hands the link (possibly empty: "come to the front") to a running app. True when one
    // took it, and this process should end.
    bool handOver(const QString& link);

    // Becomes the running app. False when the name cannot be taken.
    bool listen();
    bool listening() const;

    // A second start handed over this link (empty when it gave none).
    Signal<const QString&> received;

    // Notifications come the same way, as a line "push " and the notification's JSON.
    static constexpr const char* kNotificationPrefix = "push ";
    bool handOverNotification(const QString& json) { return handOver(kNotificationPrefix + json); }
    Signal<const QString&> notified;

    // The instance that listens in this process, or null.
    static SingleInstance* current();

private:
    QString name_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace platform
