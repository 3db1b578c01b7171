// Test servers on 127.0.0.1, on a free port, each in its own thread, and a helper that
// runs the Qt event loop until something has happened.
#pragma once

#include <httplib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QString>
#include <functional>
#include <memory>
#include <thread>

#include "support/EventLoop.h"

namespace testing_support {

class LoopbackServer
{
public:
    LoopbackServer()
        : server_(std::make_unique<httplib::Server>())
    { }
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server)
        : server_(std::move(server))
    { }
    ~LoopbackServer() { stop(); }

    httplib::Server& routes() { return *server_; }

    void start()
    {
        // One request per connection, so that stopping never waits for an idle keep-alive.
        server_->set_keep_alive_max_count(1);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running())
            std::this_thread::yield();
    }
    void stop()
    {
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }

    int port() const { return port_; }
    QString url(const QString& path, const QString& scheme = "http") const
    {
        return scheme + "://127.0.0.1:" + QString::number(port_) + path;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

} // namespace testing_support
