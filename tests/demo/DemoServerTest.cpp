// The stand-in server over real HTTP: sign-in, activation, projects, answers, uploads, what
// it holds for tests to read back, and state across a restart.

#include "DemoServerTestSupport.h"

#include <QImage>
#include <QSet>

using namespace demo_test;

namespace {

// Each refusal is checked before the one good sign-in, and the token from that sign-in is then
// followed from first use to logout.
TEST_F(DemoServerTest, SignInChecksPasswordAndToken)
{
    struct Case
    {
        const char* email;
        const char* password;
        int status;
    };
    // The address is kept in a named string because the cases below hold bare pointers from
    // c_str(), which stay valid only while this string lives unchanged.
    const std::string demo = DemoServer::demoEmail();
    // A wrong password, an unknown address and an empty password all give the same 422, and each
    // reply must carry an error message.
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
    // A made-up token and a missing one are refused alike with 401, whereas bad sign-in details
    // give 422.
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

// One account goes through its whole life here. The steps depend on each other: the token from
// registration authorises the activation calls, and the profile read through it changes from not
// activated to activated.
TEST_F(DemoServerTest, RegistrationIsActivatedByTheCodeOnTheConsole)
{
    auto taken = client->Post(api("users"),
        httplib::Params{{"email", DemoServer::demoEmail()}, {"password", "x"}, {"mobile", "1"}});
    EXPECT_EQ(taken->status, 422);
    // An address already registered shares its 422 with other refusals, so the error code 11 in
    // the body is what tells it apart.
    EXPECT_EQ(object(taken).value("error").toObject().value("code").toInt(), 11);

    auto r = client->Post(api("users"),
        httplib::Params{
            {"email", "jo@example.org"}, {"password", "Pa55word"}, {"mobile", "+44 7700 900123"}});
    ASSERT_EQ(r->status, 201);
    const QJsonObject reply = object(r);
    EXPECT_FALSE(reply.value("activated").toBool());
    const std::string token = reply.value("access_token").toString().toStdString();
    // The code is read straight from the server by address, then looked for in the last console
    // line. That check has to come before anything else makes the server print.
    const std::string code = server->activationCode("jo@example.org");
    ASSERT_EQ(code.size(), 6u);
    EXPECT_NE(lastConsoleLine().find(code), std::string::npos);

    // A wrong code is refused without spoiling the registration, since the same token activates
    // the account a few lines on.
    EXPECT_EQ(
        client->Post(api("users/activate"), auth(token), httplib::Params{{"code", "000000"}})->status, 422);
    EXPECT_EQ(client->Post(api("users/resend-activation"), auth(token), "", "application/json")->status, 200);
    // The code is fetched again after the resend, so the test holds whether the server repeats the
    // old code or draws a new one.
    const std::string resent = server->activationCode("jo@example.org");
    EXPECT_NE(lastConsoleLine().find(resent), std::string::npos);
    EXPECT_EQ(
        client->Post(api("users/activate"), auth(token), httplib::Params{{"code", resent}})->status, 200);
    EXPECT_TRUE(object(client->Get(api("users"), auth(token))).value("activated").toBool());
    // The new account can also sign in with the password it registered, and gets a token of 48
    // characters.
    EXPECT_EQ(signIn("jo@example.org", "Pa55word").size(), 48u);
}

TEST_F(DemoServerTest, ProjectListHoldsEveryStatusAndMoreThanAPage)
{
    const std::string token = signIn();
    // The page limit is read from the server's own configuration, without a token, so the
    // comparison below follows that setting if it changes.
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
        // The explicit int lets std::max take both arguments, as the array's size may be of a
        // wider type than int.
        largest = std::max<int>(largest, data.value(group).toArray().size());
    }
    // The comparison is strict: at least one status group must run past a single page, so a list
    // that exactly fills one fails.
    EXPECT_GT(largest, pageLimit);

    // Together the missions use every one of the twenty component views, and one mission
    // holds them all.
    QSet<QString> views;
    // This set gathers the types found in mission 1014 alone, to be compared with those of all
    // missions.
    QSet<QString> launchKit;
    for (const QJsonValue group : data)
        for (const QJsonValue project : group.toArray())
            for (const QJsonValue mission : project.toObject().value("missions").toArray())
                for (const QJsonValue c : mission.toObject().value("components").toArray()) {
                    QString type = c.toObject().value("type").toString();
                    // Two type names count as one view here, so both must be folded before they
                    // are inserted or the total would exceed twenty.
                    if (type == "input_text_area")
                        type = "input_text_field";
                    // The reverse case: one type name stands for two views. A "button" whose
                    // action is "submit" is counted as "submit", and any other button stays
                    // "button".
                    if (type == "button"
                        && c.toObject().value("attributes").toObject().value("action") == "submit")
                        type = "submit";
                    views.insert(type);
                    if (mission.toObject().value("id").toInt() == 1014)
                        launchKit.insert(type);
                }
    EXPECT_EQ(views.size(), 20) << QStringList(views.values()).join(",").toStdString();
    // Whatever enters this set has also entered the full one, so equality means that mission 1014
    // lacks none of the twenty.
    EXPECT_EQ(launchKit, views);

    // Pictures named by the data are served.
    const QString image = data.value("active").toArray().at(0).toObject().value("image").toString();
    // The data gives a whole address, but the client is already bound to a host, so only the path
    // is requested. No token is sent for pictures.
    auto picture = client->Get(QUrl(image).path().toStdString());
    ASSERT_EQ(picture->status, 200);
    EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(picture->body)).isNull());
}

// The benchmark's large data: every project, moment and message ten times, no id twice, and
// a copy's project answers as itself.
TEST_F(DemoServerTest, ScaledDataServesEveryCopyUnderIdsOfItsOwn)
{
    // The lambda counts projects over all status groups and, when given a set, collects their ids
    // too. It reaches the client through the fixture at each call, so it serves both before and
    // after the restart.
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
    // The plain totals must be taken now, because the state behind them is deleted below.
    const int projects = countProjects(token, nullptr);
    const qsizetype messages
        = object(client->Get(api("messages"), auth(token))).value("data").toArray().size();

    // The order matters: the server stops before its state directory is removed, and the directory
    // is made again, as removeRecursively deletes it too. The scaled server then starts with
    // nothing saved, which is why the test signs in afresh.
    server->stop();
    QDir(state.path()).removeRecursively();
    QDir().mkpath(state.path());
    startServer(10);
    const std::string scaledToken = signIn();
    QSet<int> ids;
    EXPECT_EQ(countProjects(scaledToken, &ids), 10 * projects);
    // A set drops duplicates, so it reaches the full count only if no two projects share an id.
    EXPECT_EQ(ids.size(), 10 * projects);
    const QJsonArray scaledMessages
        = object(client->Get(api("messages"), auth(scaledToken))).value("data").toArray();
    EXPECT_EQ(scaledMessages.size(), 10 * messages);

    // The copy of project 101 whose name ends in 10 has the id 900101, which is 9 × 100000 + 101.
    // It must answer under that id and list as many moments as project 101.
    const QJsonObject copy = object(client->Get(api("projects/900101"), auth(scaledToken)));
    EXPECT_TRUE(copy.value("name").toString().endsWith(" 10")) << copy.value("name").toString().toStdString();
    EXPECT_EQ(array(client->Get(api("projects/900101/moments?filter=all"), auth(scaledToken))).size(),
        array(client->Get(api("projects/101/moments?filter=all"), auth(scaledToken))).size());
}

TEST_F(DemoServerTest, AnswerAndSubmissionComeBackWithTheMission)
{
    const std::string token = signIn();
    // The points are read before anything is answered, so the later check measures the gain and
    // does not depend on the starting total.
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
    // The mission is found by its id, not its place in the list. If it is missing the object stays
    // empty, and the assertion below stops the test.
    QJsonObject first;
    for (const QJsonValue m : missions)
        if (m.toObject().value("id").toInt() == 1001)
            first = m.toObject();
    ASSERT_FALSE(first.isEmpty());
    // One saved answer is enough to show the mission as started; it becomes completed only through
    // the separate status call.
    EXPECT_EQ(first.value("status").toString(), "started");
    QString answer;
    for (const QJsonValue c : first.value("components").toArray())
        if (c.toObject().value("id").toInt() == 4)
            answer = c.toObject().value("answer").toString();
    // The value was sent as form text and comes back as a JSON string. A number here would make
    // toString() return an empty string and fail the check.
    EXPECT_EQ(answer, "5");
    EXPECT_TRUE(
        object(client->Get(api("projects/101/update"), auth(token))).value("update_required").toBool());

    auto closed
        = client->Put(api("missions/1001/status"), auth(token), httplib::Params{{"status", "COMPLETED"}});
    ASSERT_EQ(closed->status, 200);
    auto after = object(client->Get(api("projects/101/points"), auth(token)));
    // Submitting mission 1001 adds exactly 250 points to the project's mission total.
    EXPECT_EQ(after.value("mission_points").toDouble(), before.value("mission_points").toDouble() + 250);
    auto mission
        = object(client->Get(api("projects/101"), auth(token))).value("missions").toArray().at(0).toObject();
    // The status is sent as "COMPLETED" but reported in lower case.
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
    const std::string jpeg = jpegOf(QSize(1600, 1200), QColor("#49B969"));
    httplib::MultipartFormDataItems items{{"value", jpeg, "image.jpg", "image/jpeg"}};
    auto r = client->Post(api("projects/101/moments/upload"), auth(token), items);
    ASSERT_EQ(r->status, 201);
    const QJsonObject moment = object(r);
    // toInt() gives 0 when the id is absent, so this also proves that the reply has one.
    ASSERT_GT(moment.value("id").toInt(), 0);

    auto full = client->Get(QUrl(moment.value("image").toString()).path().toStdString());
    ASSERT_EQ(full->status, 200);
    // The full picture must come back byte for byte, so a server that re-encoded the JPEG would
    // fail.
    EXPECT_EQ(full->body, jpeg);
    auto thumb = client->Get(QUrl(moment.value("thumb").toString()).path().toStdString());
    ASSERT_EQ(thumb->status, 200);
    const QImage small = QImage::fromData(QByteArray::fromStdString(thumb->body));
    // The thumbnail keeps the 4:3 shape: 1600 × 1200 scaled by 360 / 1600 = 0.225 gives 360 × 270.
    EXPECT_EQ(small.size(), QSize(360, 270));

    auto list = array(client->Get(api("projects/101/moments?filter=all"), auth(token)));
    // The new upload must come first in the list of moments.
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
    // A component not yet answered reads back as empty text, without even JSON quotes.
    EXPECT_EQ(server->answer(email, "1014", 131), "");
    client->Put(api("missions/1014"), auth(token),
        httplib::Params{{"component_id", "131"}, {"value", "Light, \"springy\" and quick"}});
    // Answers are held as JSON, so a single text reads back inside quotes with its inner quotes
    // escaped.
    EXPECT_EQ(server->answer(email, "1014", 131), R"("Light, \"springy\" and quick")");
    // Params may hold the same key more than once. Two "value" fields are sent, and the server
    // keeps them as a JSON array in the order given.
    client->Put(api("missions/1014"), auth(token),
        httplib::Params{{"component_id", "129"}, {"value", "The bounce"}, {"value", "The light weight"}});
    EXPECT_EQ(server->answer(email, "1014", 129), R"(["The bounce","The light weight"])");

    const char clip[] = "\x1A\x45\xDF\xA3 a short clip\0with a zero";
    // The length is passed because the clip has a zero byte inside, where a string built from the
    // pointer alone would end. Taking 1 from sizeof leaves out the terminating zero.
    const std::string bytes(clip, sizeof clip - 1);
    httplib::MultipartFormDataItems items{
        {"component_id", "133", "", ""}, {"file", bytes, "video.webm", "video/webm"}};
    auto r = client->Post(api("missions/1014/upload"), auth(token), items);
    ASSERT_EQ(r->status, 201);
    const std::string address = object(r).value("url").toString().toStdString();
    // An uploaded file becomes the component's answer as a JSON array holding its address, and
    // that same address finds the bytes again.
    EXPECT_EQ(server->answer(email, "1014", 133), "[\"" + address + "\"]");
    EXPECT_EQ(server->upload(address), bytes);
    EXPECT_EQ(server->upload("/media/uploads/none.jpg"), "");
}

// Three kinds of change are made before the restart: an answer, a deleted message and a project
// applied for. Unlike the scaled test, the state directory is left in place between stop and
// start.
TEST_F(DemoServerTest, StateSurvivesARestart)
{
    const std::string token = signIn();
    client->Put(api("missions/1002"), auth(token),
        httplib::Params{{"component_id", "13"}, {"value", "A cinnamon bun"}});
    client->Put(api("messages/401"), auth(token), httplib::Params{{"status", "DELETE"}});
    client->Put(api("projects/104"), auth(token), httplib::Params{{"state", "APPLY"}});
    server->stop();
    startServer();

    // The token from before the restart is used again without a new sign-in, so sessions must be
    // saved as well as data.
    auto profile = client->Get(api("users"), auth(token));
    ASSERT_EQ(profile->status, 200);
    auto project = object(client->Get(api("projects"), auth(token))).value("data").toObject();
    bool applied = false;
    // The flag gathers over the whole group, so project 104 may stand anywhere among the applied
    // ones.
    for (const QJsonValue p : project.value("applied").toArray())
        applied |= p.toObject().value("id").toInt() == 104;
    EXPECT_TRUE(applied);
    auto messages = object(client->Get(api("messages?project=0"), auth(token))).value("data").toArray();
    for (const QJsonValue m : messages)
        EXPECT_NE(m.toObject().value("id").toInt(), 401);
    // The answer is looked for in the raw reply, wherever it sits in the mission data.
    EXPECT_NE(client->Get(api("missions?project=101"), auth(token))->body.find("A cinnamon bun"),
        std::string::npos);
}

} // namespace
