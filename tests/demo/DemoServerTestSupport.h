// The stand-in server's tests over real HTTP: a server of the test's own on a fresh state
// folder, a client to it, the demo member's sign-in and the console lines the server writes.
#pragma once

#include "DemoServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>
#include <mutex>

namespace demo_test {

using namespace quillory::demo;

// Needs a result that holds a response, since the body is read straight from it. A body that is
// not a JSON object parses to an empty one, so a wrong reply shows up as missing values and not as
// a parse error.
inline QJsonObject object(const httplib::Result& r)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object();
}
// A body that is not a JSON array gives an empty array, so check the size before looping over the
// entries.
inline QJsonArray array(const httplib::Result& r)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).array();
}
// A photo of one colour, as the bytes of a JPEG file.
inline std::string jpegOf(QSize size, const QColor& colour)
{
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(colour);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG");
    return jpeg.toStdString();
}

class DemoServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(state.isValid());
        startServer();
    }

    // A test may call this again to restart on the same state folder. The assignment destroys the
    // earlier server before the new one starts, while the console keeps the lines of both.
    void startServer(int scale = 1)
    {
        server = std::make_unique<DemoServer>();
        DemoServerOptions options;
        options.stateDir = state.path().toStdString();
        options.scale = scale;
        // The lock lets the server write lines from a thread other than the test's.
        options.console = [this](const std::string& line) {
            std::lock_guard lock(consoleMutex);
            console.push_back(line);
        };
        ASSERT_TRUE(server->start(options));
        client = std::make_unique<httplib::Client>(server->baseUrl());
        client->set_read_timeout(5, 0);
    }

    std::string api(const std::string& path) const { return "/api/" + path; }

    httplib::Headers auth(const std::string& token) const { return {{"Authorization", "Bearer " + token}}; }

    // The token returned goes into auth() for later calls; it is empty when the reply carries no
    // access_token.
    std::string signIn(const std::string& email = DemoServer::demoEmail(),
        const std::string& password = DemoServer::demoPassword())
    {
        auto r = client->Post(api("auth/login"),
            httplib::Params{{"username", email}, {"Password", password}, {"grant_type", "password"}});
        EXPECT_TRUE(r);
        EXPECT_EQ(r->status, 200);
        return object(r).value("access_token").toString().toStdString();
    }

    std::string lastConsoleLine()
    {
        std::lock_guard lock(consoleMutex);
        return console.empty() ? std::string() : console.back();
    }

    // Declared before the server, so the folder is removed only after the server is destroyed.
    QTemporaryDir state;
    std::unique_ptr<DemoServer> server;
    std::unique_ptr<httplib::Client> client;
    std::mutex consoleMutex;
    std::vector<std::string> console;
};

} // namespace demo_test
