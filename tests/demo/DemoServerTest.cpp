// The stand-in server over real HTTP: sign-in, activation, projects, answers, uploads,
// state across a restart, and the faults that tests can make it show.

#include "DemoServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <set>

#include <chrono>
#include <mutex>

using namespace quillory::demo;
using namespace std::chrono_literals;

namespace {

QJsonObject object(const httplib::Result& r)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object();
}
QJsonArray array(const httplib::Result& r)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).array();
}

class DemoServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(state.isValid());
        startServer();
    }

    void startServer(int scale = 1)
    {
        server = std::make_unique<DemoServer>();
        DemoServerOptions options;
        options.stateDir = state.path().toStdString();
        options.scale = scale;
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

    QTemporaryDir state;
    std::unique_ptr<DemoServer> server;
    std::unique_ptr<httplib::Client> client;
    std::mutex consoleMutex;
    std::vector<std::string> console;
};

TEST_F(DemoServerTest, SignInChecksPasswordAndToken)
{
    struct Case
    {
        const char* email;
        const char* password;
        int status;
    };
    const std::string demo = DemoServer::demoEmail();
    for (const Case& c : {Case{demo.c_str(), "wrong", 422}, Case{"nobody@quillory.example", "x", 422},
             Case{demo.c_str(), "", 422}}) {
        auto r = client->Post(
            api("auth/login"), httplib::Params{{"username", c.email}, {"Password", c.password}});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status) << c.email;
        EXPECT_FALSE(object(r).value("error").toObject().value("message").toString().isEmpty());
    }
    // The password goes in the field "Password"; a lower-case "password" is not read.
    auto lower = client->Post(
        api("auth/login"), httplib::Params{{"username", demo}, {"password", DemoServer::demoPassword()}});
    EXPECT_EQ(lower->status, 422);

    const std::string token = signIn();
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(client->Get(api("users"), auth("not-a-token"))->status, 401);
    EXPECT_EQ(client->Get(api("users"))->status, 401);
    auto profile = client->Get(api("users"), auth(token));
    ASSERT_EQ(profile->status, 200);
    EXPECT_EQ(object(profile).value("email").toString().toStdString(), demo);
    EXPECT_TRUE(object(profile).value("activated").toBool());

    // After logout the token no longer opens anything.
    EXPECT_EQ(client->Post(api("auth/logout"), auth(token), "", "application/json")->status, 200);
    EXPECT_EQ(client->Get(api("users"), auth(token))->status, 401);
}

TEST_F(DemoServerTest, RegistrationIsActivatedByTheCodeOnTheConsole)
{
    auto taken = client->Post(api("users"),
        httplib::Params{{"email", DemoServer::demoEmail()}, {"password", "x"}, {"mobile", "1"}});
    EXPECT_EQ(taken->status, 422);
    EXPECT_EQ(object(taken).value("error").toObject().value("code").toInt(), 11);

    auto r = client->Post(api("users"),
        httplib::Params{
            {"email", "jo@example.org"}, {"password", "Pa55word"}, {"mobile", "+44 7700 900123"}});
    ASSERT_EQ(r->status, 201);
    const QJsonObject reply = object(r);
    EXPECT_FALSE(reply.value("activated").toBool());
    const std::string token = reply.value("access_token").toString().toStdString();
    const std::string code = server->activationCode("jo@example.org");
    ASSERT_EQ(code.size(), 6u);
    EXPECT_NE(lastConsoleLine().find(code), std::string::npos);

    EXPECT_EQ(
        client->Post(api("users/activate"), auth(token), httplib::Params{{"code", "000000"}})->status, 422);
    EXPECT_EQ(client->Post(api("users/resend-activation"), auth(token), "", "application/json")->status, 200);
    const std::string resent = server->activationCode("jo@example.org");
    EXPECT_NE(lastConsoleLine().find(resent), std::string::npos);
    EXPECT_EQ(
        client->Post(api("users/activate"), auth(token), httplib::Params{{"code", resent}})->status, 200);
    EXPECT_TRUE(object(client->Get(api("users"), auth(token))).value("activated").toBool());
    EXPECT_EQ(signIn("jo@example.org", "Pa55word").size(), 48u);
}

TEST_F(DemoServerTest, ProjectListHoldsEveryStatusAndMoreThanAPage)
{
    const std::string token = signIn();
    const int pageLimit = object(client->Get(api("status/ios?version=1.0.0")))
                              .value("config")
                              .toObject()
                              .value("page_limit")
                              .toInt();
    auto r = client->Get(api("projects"), auth(token));
    ASSERT_EQ(r->status, 200);
    const QJsonObject data = object(r).value("data").toObject();
    int largest = 0;
    for (const char* group : {"new_projects", "applied", "active", "complete", "screenout"}) {
        EXPECT_FALSE(data.value(group).toArray().isEmpty()) << group;
        largest = std::max<int>(largest, data.value(group).toArray().size());
    }
    EXPECT_GT(largest, pageLimit);

    // Together the missions use every one of the twenty component views, and one mission
    // holds them all.
    QSet<QString> views;
    QSet<QString> launchKit;
    for (const QJsonValue group : data)
        for (const QJsonValue project : group.toArray())
            for (const QJsonValue mission : project.toObject().value("missions").toArray())
                for (const QJsonValue c : mission.toObject().value("components").toArray()) {
                    QString type = c.toObject().value("type").toString();
                    if (type == "input_text_area")
                        type = "input_text_field";
                    if (type == "button"
                        && c.toObject().value("attributes").toObject().value("action") == "submit")
                        type = "submit";
                    views.insert(type);
                    if (mission.toObject().value("id").toInt() == 1014)
                        launchKit.insert(type);
                }
    EXPECT_EQ(views.size(), 20) << QStringList(views.values()).join(",").toStdString();
    EXPECT_EQ(launchKit, views);

    // Pictures named by the data are served.
    const QString image = data.value("active").toArray().at(0).toObject().value("image").toString();
    auto picture = client->Get(QUrl(image).path().toStdString());
    ASSERT_EQ(picture->status, 200);
    EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(picture->body)).isNull());
}

// The benchmark's large data: every project, moment and message ten times, no id twice, and
// a copy's project answers as itself.
TEST_F(DemoServerTest, ScaledDataServesEveryCopyUnderIdsOfItsOwn)
{
    auto countProjects = [this](const std::string& token, QSet<int>* ids) {
        const QJsonObject data = object(client->Get(api("projects"), auth(token))).value("data").toObject();
        int n = 0;
        for (const QJsonValue group : data)
            for (const QJsonValue project : group.toArray()) {
                ++n;
                if (ids)
                    ids->insert(project.toObject().value("id").toInt());
            }
        return n;
    };
    const std::string token = signIn();
    const int projects = countProjects(token, nullptr);
    const qsizetype messages
        = object(client->Get(api("messages"), auth(token))).value("data").toArray().size();

    server->stop();
    QDir(state.path()).removeRecursively();
    QDir().mkpath(state.path());
    startServer(10);
    const std::string scaledToken = signIn();
    QSet<int> ids;
    EXPECT_EQ(countProjects(scaledToken, &ids), 10 * projects);
    EXPECT_EQ(ids.size(), 10 * projects);
    const QJsonArray scaledMessages
        = object(client->Get(api("messages"), auth(scaledToken))).value("data").toArray();
    EXPECT_EQ(scaledMessages.size(), 10 * messages);

    const QJsonObject copy = object(client->Get(api("projects/900101"), auth(scaledToken)));
    EXPECT_TRUE(copy.value("name").toString().endsWith(" 10")) << copy.value("name").toString().toStdString();
    EXPECT_EQ(array(client->Get(api("projects/900101/moments?filter=all"), auth(scaledToken))).size(),
        array(client->Get(api("projects/101/moments?filter=all"), auth(scaledToken))).size());
}

TEST_F(DemoServerTest, AnswerAndSubmissionComeBackWithTheMission)
{
    const std::string token = signIn();
    auto before = object(client->Get(api("projects/101/points"), auth(token)));
    auto put = client->Put(
        api("missions/1001"), auth(token), httplib::Params{{"component_id", "4"}, {"value", "5"}});
    ASSERT_EQ(put->status, 200);
    EXPECT_EQ(
        client
            ->Put(api("missions/1001"), auth(token), httplib::Params{{"component_id", "999"}, {"value", "5"}})
            ->status,
        422);

    auto missions = object(client->Get(api("missions?project=101"), auth(token))).value("data").toArray();
    QJsonObject first;
    for (const QJsonValue m : missions)
        if (m.toObject().value("id").toInt() == 1001)
            first = m.toObject();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.value("status").toString(), "started");
    QString answer;
    for (const QJsonValue c : first.value("components").toArray())
        if (c.toObject().value("id").toInt() == 4)
            answer = c.toObject().value("answer").toString();
    EXPECT_EQ(answer, "5");
    EXPECT_TRUE(
        object(client->Get(api("projects/101/update"), auth(token))).value("update_required").toBool());

    auto closed
        = client->Put(api("missions/1001/status"), auth(token), httplib::Params{{"status", "COMPLETED"}});
    ASSERT_EQ(closed->status, 200);
    auto after = object(client->Get(api("projects/101/points"), auth(token)));
    EXPECT_EQ(after.value("mission_points").toDouble(), before.value("mission_points").toDouble() + 250);
    auto mission
        = object(client->Get(api("projects/101"), auth(token))).value("missions").toArray().at(0).toObject();
    EXPECT_EQ(mission.value("status").toString(), "completed");
    // Answers to a submitted mission are refused.
    EXPECT_EQ(
        client->Put(api("missions/1001"), auth(token), httplib::Params{{"component_id", "4"}, {"value", "1"}})
            ->status,
        422);
}

TEST_F(DemoServerTest, UploadIsServedBackWithAThumbnail)
{
    const std::string token = signIn();
    QImage photo(1600, 1200, QImage::Format_RGB32);
    photo.fill(QColor("#49B969"));
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "JPEG");
    }
    httplib::MultipartFormDataItems items{{"value", jpeg.toStdString(), "image.jpg", "image/jpeg"}};
    auto r = client->Post(api("projects/101/moments/upload"), auth(token), items);
    ASSERT_EQ(r->status, 201);
    const QJsonObject moment = object(r);
    ASSERT_GT(moment.value("id").toInt(), 0);

    auto full = client->Get(QUrl(moment.value("image").toString()).path().toStdString());
    ASSERT_EQ(full->status, 200);
    EXPECT_EQ(full->body, jpeg.toStdString());
    auto thumb = client->Get(QUrl(moment.value("thumb").toString()).path().toStdString());
    ASSERT_EQ(thumb->status, 200);
    const QImage small = QImage::fromData(QByteArray::fromStdString(thumb->body));
    EXPECT_EQ(small.size(), QSize(360, 270));

    auto list = array(client->Get(api("projects/101/moments?filter=all"), auth(token)));
    EXPECT_EQ(list.at(0).toObject().value("id"), moment.value("id"));
    // The member deletes their own moment, but not somebody else's.
    EXPECT_EQ(client->Delete(api("projects/101/moments/501"), auth(token))->status, 403);
    EXPECT_EQ(
        client->Delete(api("projects/101/moments/" + std::to_string(moment.value("id").toInt())), auth(token))
            ->status,
        200);
}

TEST_F(DemoServerTest, TestsReadBackTheAnswersAndFilesTheServerHolds)
{
    const std::string token = signIn();
    const std::string email = DemoServer::demoEmail();
    EXPECT_EQ(server->answer(email, "1014", 131), "");
    client->Put(api("missions/1014"), auth(token),
        httplib::Params{{"component_id", "131"}, {"value", "Light, \"springy\" and quick"}});
    EXPECT_EQ(server->answer(email, "1014", 131), R"("Light, \"springy\" and quick")");
    client->Put(api("missions/1014"), auth(token),
        httplib::Params{{"component_id", "129"}, {"value", "The bounce"}, {"value", "The light weight"}});
    EXPECT_EQ(server->answer(email, "1014", 129), R"(["The bounce","The light weight"])");

    const char clip[] = "\x1A\x45\xDF\xA3 a short clip\0with a zero";
    const std::string bytes(clip, sizeof clip - 1);
    httplib::MultipartFormDataItems items{
        {"component_id", "133", "", ""}, {"file", bytes, "video.webm", "video/webm"}};
    auto r = client->Post(api("missions/1014/upload"), auth(token), items);
    ASSERT_EQ(r->status, 201);
    const std::string address = object(r).value("url").toString().toStdString();
    EXPECT_EQ(server->answer(email, "1014", 133), "[\"" + address + "\"]");
    EXPECT_EQ(server->upload(address), bytes);
    EXPECT_EQ(server->upload("/media/uploads/none.jpg"), "");
}

TEST_F(DemoServerTest, StateSurvivesARestart)
{
    const std::string token = signIn();
    client->Put(api("missions/1002"), auth(token),
        httplib::Params{{"component_id", "13"}, {"value", "A cinnamon bun"}});
    client->Put(api("messages/401"), auth(token), httplib::Params{{"status", "DELETE"}});
    client->Put(api("projects/104"), auth(token), httplib::Params{{"state", "APPLY"}});
    server->stop();
    startServer();

    auto profile = client->Get(api("users"), auth(token));
    ASSERT_EQ(profile->status, 200);
    auto project = object(client->Get(api("projects"), auth(token))).value("data").toObject();
    bool applied = false;
    for (const QJsonValue p : project.value("applied").toArray())
        applied |= p.toObject().value("id").toInt() == 104;
    EXPECT_TRUE(applied);
    auto messages = object(client->Get(api("messages?project=0"), auth(token))).value("data").toArray();
    for (const QJsonValue m : messages)
        EXPECT_NE(m.toObject().value("id").toInt(), 401);
    EXPECT_NE(client->Get(api("missions?project=101"), auth(token))->body.find("A cinnamon bun"),
        std::string::npos);
}

TEST_F(DemoServerTest, TestsReadRequestsAndMakePathsMisbehave)
{
    const std::string token = signIn();
    auto logins = server->requestsTo("auth/login", "POST");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].field("Password"), DemoServer::demoPassword());
    EXPECT_EQ(logins[0].field("grant_type"), "password");

    server->addFault(
        {Fault::Kind::Fail, "GET", "news", 503, R"({"error":{"message":"Down for a moment"}})", {}, 1});
    auto failed = client->Get(api("news"), auth(token));
    EXPECT_EQ(failed->status, 503);
    EXPECT_EQ(failed->body, R"({"error":{"message":"Down for a moment"}})");
    EXPECT_EQ(client->Get(api("news"), auth(token))->status, 200); // only once

    server->addFault({Fault::Kind::Rubbish, {}, "help", 200, {}, {}, 1});
    auto rubbish = client->Get(api("help"), auth(token));
    EXPECT_EQ(rubbish->status, 200);
    EXPECT_EQ(rubbish->body.front(), '<');

    server->addFault({Fault::Kind::Drop, {}, "users", 0, {}, {}, 1});
    EXPECT_FALSE(client->Get(api("users"), auth(token)));
    EXPECT_EQ(server->requestsTo("users").back().status, 0);

    server->addFault({Fault::Kind::Stall, {}, "achievements", 0, {}, 300ms, -1});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client->Get(api("achievements?sort=all"), auth(token))->status, 200);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);

    // A stall longer than the reader waits ends as a time-out; stopping the server ends the stall.
    server->clearFaults();
    server->addFault({Fault::Kind::Stall, {}, "messages", 0, {}, 60s, -1});
    client->set_read_timeout(0, 200000);
    EXPECT_FALSE(client->Get(api("messages?project=0"), auth(token)));
    const auto stopping = std::chrono::steady_clock::now();
    server->stop();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 5s);
}

// The fault mode misbehaves in every way it has, drawn the same from the same seed, spoils
// the true reply rather than inventing one, and is well again at once when switched.
TEST_F(DemoServerTest, FaultModeMisbehavesFromItsSeedUntilWellAgain)
{
    const std::string token = signIn();
    const std::string truth = client->Get(api("projects"), auth(token))->body;
    client->set_read_timeout(2, 0);
    const auto run = [&](unsigned seed) {
        server->clearRequests();
        EXPECT_TRUE(server->setFaultMode({seed, 20, 30ms}));
        for (int i = 0; i < 60; ++i)
            client->Get(api("projects"), auth(token));
        server->setWell();
        std::vector<std::string> seen;
        for (const ReceivedRequest& r : server->requestsTo("projects"))
            seen.push_back(r.fault + ":" + std::to_string(r.status));
        return seen;
    };
    const auto first = run(7);
    EXPECT_EQ(first, run(7)) << "one client in turn draws the same";
    EXPECT_NE(first, run(8));
    std::set<std::string> kinds;
    for (const std::string& s : first)
        kinds.insert(s.substr(0, s.find(':')));
    EXPECT_EQ(kinds, (std::set<std::string>{"", "fail", "stall", "drop", "401", "mangle"}));
    EXPECT_TRUE(std::find(first.begin(), first.end(), "401:401") != first.end());
    EXPECT_TRUE(std::find(first.begin(), first.end(), "drop:0") != first.end());

    // Mangled replies are the true one with a few values removed, null or retyped.
    server->setFaultMode({3, 0, 1ms});
    int mangled = 0;
    for (int i = 0; i < 60 && mangled < 5; ++i) {
        auto r = client->Get(api("projects"), auth(token));
        if (server->requests().back().fault != "mangle")
            continue;
        ++mangled;
        ASSERT_TRUE(r);
        EXPECT_NE(r->body, truth);
        EXPECT_FALSE(
            QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).isNull() && r->body != "null");
    }
    EXPECT_EQ(mangled, 5);
    server->setWell();
    EXPECT_FALSE(server->inFaultMode());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(client->Get(api("projects"), auth(token))->body, truth);
}

// Bodies as the app builds them: a raw multipart body with a 32-letter boundary, a DELETE
// whose fields travel in the query and the form, "null" as form text.
TEST_F(DemoServerTest, UploadsAndSharesTakeTheAppsBodies)
{
    const std::string token = signIn();
    const std::string boundary(32, 'q');
    QImage photo(400, 400, QImage::Format_RGB32);
    photo.fill(QColor("#FFD200"));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG");
    std::string body;
    for (const auto& [name, value] : {std::pair{"component_id", "21"}, std::pair{"network", "instagram"}})
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value
            + "\r\n";
    body += "--" + boundary
        + "\r\nContent-Disposition: form-data; name=\"value\"; filename=\"image.jpg\"\r\n"
          "Content-Type: image/jpeg\r\n\r\n"
        + jpeg.toStdString() + "\r\n--" + boundary + "--";
    httplib::Headers headers = auth(token);
    headers.emplace("Cache-Control", "no-cache");
    auto uploaded = client->Put(
        api("missions/1003/media"), headers, body, ("multipart/form-data; boundary=" + boundary).c_str());
    ASSERT_EQ(uploaded->status, 201);
    const int mediaId = object(uploaded).value("id").toInt();
    const ReceivedRequest received = server->requestsTo("missions/1003/media", "PUT").at(0);
    EXPECT_EQ(received.header("Content-Type"), "multipart/form-data; boundary=" + boundary);
    EXPECT_EQ(received.field("network"), "instagram");
    ASSERT_EQ(received.files.size(), 1u);
    EXPECT_EQ(received.files[0].content, jpeg.toStdString());

    // The member's picture leads the Instagram list of the social-share component.
    auto mission = object(client->Get(api("missions?project=101"), auth(token)))
                       .value("data")
                       .toArray()
                       .at(2)
                       .toObject();
    const QJsonObject share = mission.value("components").toArray().at(0).toObject();
    const QJsonObject instagram
        = share.value("attributes").toObject().value("networks").toArray().at(1).toObject();
    EXPECT_EQ(instagram.value("images").toArray().at(0).toObject().value("id").toInt(), mediaId);
    EXPECT_TRUE(instagram.value("images").toArray().at(0).toObject().value("user_uploaded").toBool());

    // Instagram share of that picture: request, then resolution with the request id.
    const std::string path = "missions/1003/instagram-share/21/" + std::to_string(mediaId);
    auto request = object(client->Get(api(path), auth(token)));
    const QString requestId = request.value("instagram").toObject().value("request_id").toString();
    EXPECT_FALSE(requestId.isEmpty());
    auto resolved
        = client->Post(api(path), auth(token), httplib::Params{{"request_id", requestId.toStdString()}});
    EXPECT_TRUE(object(resolved).value("success").toBool());

    const std::string query = "missions/1003/media?image_id=" + std::to_string(mediaId) + "&component_id=21";
    auto deleted = client->Delete(api(query), auth(token),
        "image_id=" + std::to_string(mediaId) + "&component_id=21", "application/x-www-form-urlencoded");
    EXPECT_EQ(deleted->status, 200);
    EXPECT_EQ(client->Delete(api(query), auth(token))->status, 403);

    // A moment shared on Facebook without a comment earns the points it still offers, once.
    auto fb = client->Post(api("projects/101/moments/501/facebook-share"), auth(token),
        httplib::Params{{"share_points", "750"}, {"comment", "null"}});
    ASSERT_EQ(fb->status, 200);
    auto moments = array(client->Get(api("projects/101/moments?filter=all"), auth(token)));
    int earned = 0;
    for (const QJsonValue m : moments)
        if (m.toObject().value("id").toInt() == 501)
            earned = m.toObject().value("share_points").toObject().value("facebook").toInt();
    EXPECT_GE(earned, 50);
    EXPECT_LE(earned, 750);

    // The contact form's two paths: signed out and signed in.
    const httplib::Params contact{{"category", "My account"}, {"message", "Hello!"}};
    EXPECT_EQ(client->Post(api("contact-us"), contact)->status, 200);
    EXPECT_EQ(client->Post(api("contact-us-1"), contact)->status, 401);
    EXPECT_EQ(client->Post(api("contact-us-1"), auth(token), contact)->status, 200);
}

TEST_F(DemoServerTest, ShareDialogRedirectsWithThePostOrTheCancel)
{
    httplib::Params share{{"app_id", "1"}, {"href", "http://x/y"},
        {"redirect_uri", "https://www.quillory.example/share/complete"}, {"action", "share"}};
    auto posted = client->Post("/dialog/share", share);
    ASSERT_EQ(posted->status, 302);
    EXPECT_EQ(
        posted->get_header_value("Location").rfind("https://www.quillory.example/share/complete?post_id=", 0),
        0u);
    share.erase("action");
    share.emplace("action", "cancel");
    auto cancelled = client->Post("/dialog/share", share);
    EXPECT_NE(cancelled->get_header_value("Location").find("error_code=4201"), std::string::npos);
    EXPECT_EQ(
        client->Get("/dialog/share?app_id=1&display=popup&href=http%3A//x&redirect_uri=https%3A//r")->status,
        200);
}

TEST_F(DemoServerTest, AProjectFeedShowsItsPostsOrSaysThereAreNone)
{
    const auto withPosts = client->Get("/pages/feed?project=101");
    ASSERT_EQ(withPosts->status, 200);
    EXPECT_NE(withPosts->body.find("Pour-over wins"), std::string::npos);
    EXPECT_EQ(withPosts->body.find("No posts yet"), std::string::npos);
    const auto none = client->Get("/pages/feed?project=112");
    ASSERT_EQ(none->status, 200);
    EXPECT_NE(none->body.find("No posts yet"), std::string::npos) << "an empty feed is no blank page";
}

} // namespace
