// Runs named commands off the main thread: the background worker that the local files'
// two image hooks hand their work to. Each command is a plain function of its data; the
// answer comes back on the main thread to the callback of the call that sent it.
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/base/Callback.h"
#include "platform/base/Object.h"

class WorkerManager : public platform::Object
{
public:
    using Command = std::function<QVariant(const QVariant& data)>;
    using Answer = platform::Callback<void(const QVariant& result)>;

    // Commands run on a pool thread, so they touch nothing but their data.
    void addCommand(const QString& name, const Command& command);

    void start() { running_ = true; }
    void stop() { running_ = false; }
    bool running() const { return running_; }

    // False when the worker is stopped or knows no such command. The answer runs once,
    // after send() returns, while its owner lives.
    bool send(const QString& command, const QVariant& data, Answer answer);

private:
    QHash<QString, Command> commands_;
    bool running_ = false;
};
