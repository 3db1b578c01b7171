// The stand-in server's control of what tests see: the requests it read, paths made to
// misbehave, the fault mode, and the bodies of uploads and shares as the app sends them.

#include "DemoServerTestSupport.h"

#include <set>

#include <chrono>

using namespace demo_test;
using namespace std::chrono_literals;

namespace {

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
    const std::string jpeg = jpegOf(QSize(400, 400), QColor("#FFD200"));
    std::string body;
    for (const auto& [name, value] : {std::pair{"component_id", "21"}, std::pair{"network", "instagram"}})
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value
            + "\r\n";
    body += "--" + boundary
        + "\r\nContent-Disposition: form-data; name=\"value\"; filename=\"image.jpg\"\r\n"
          "Content-Type: image/jpeg\r\n\r\n"
        + jpeg + "\r\n--" + boundary + "--";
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
    EXPECT_EQ(received.files[0].content, jpeg);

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

} // namespace
