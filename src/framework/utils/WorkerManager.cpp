#include "framework/utils/WorkerManager.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

void WorkerManager::addCommand(const QString& name, const Command& command)
{
    commands_.insert(name, command);
}

bool WorkerManager::send(const QString& command, const QVariant& data, Answer answer)
{
    const auto it = commands_.constFind(command);
    if (!running_ || it == commands_.constEnd())
        return false;
    auto shared = std::make_shared<Answer>(std::move(answer));
    QThreadPool::globalInstance()->start([fn = it.value(), data, shared]() mutable {
        QVariant result = fn(data);
        // The answer goes back to the thread of frames and events, and so does the last
        // reference to the caller's callback.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [shared = std::move(shared), result = std::move(result)] { shared->fireOnce(result); },
            Qt::QueuedConnection);
    });
    return true;
}
