// After a long session the member's secrets are nowhere to be read: the demo member signs in
// by typing the password, walks the projects, submits a mission, opens the messages, the news
// and the profile, edits the profile, changes the password and has the app restarted (which signs in
// again with the stored session). Then the debug log, every traced line and every file under
// the app's storage folder are searched for the passwords, the session token and the
// web-page token, in the clear and percent- or base64-encoded.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QUrl>

#include "support/QtPrinters.h"

#include "AppJourney.h"
#include "DemoServer.h"
#include "app/controllers/AppReach.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/net/UpdateProfilePayload.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Trace.h"

using platform::Ref;

namespace {

const QString kNewPassword = QStringLiteral("Moonrise-7");

// A secret and the forms in which it could stand in a file or a line.
struct Secret
{
    QString name;
    QString value;

    std::vector<std::pair<QString, QByteArray>> forms() const
    {
        const QByteArray plain = value.toUtf8();
        return {{QStringLiteral("in the clear"), plain},
            {QStringLiteral("percent-encoded"), QUrl::toPercentEncoding(value)},
            {QStringLiteral("base64"), plain.toBase64(QByteArray::OmitTrailingEquals)},
            {QStringLiteral("base64url"),
                plain.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)}};
    }
};

class SecretsJourney : public journeys::AppJourney
{
protected:
    void visit(const QString& screen)
    {
        open(screen);
        EXPECT_TRUE(settle()) << screen.toStdString();
    }
    bool runFlow(const QString& name, const BuildArguments& arguments = {})
    {
        bool done = false;
        bool ok = false;
        ServiceFlow::executeFlow(name, platform::detached([&] { done = ok = true; }),
            platform::detached([&] { done = true; }), arguments);
        return until([&] { return done; }) && ok && settle();
    }

    // Where each form of each secret stands in the text, as "place: secret form".
    static QStringList findings(
        const QString& place, const QByteArray& text, const std::vector<Secret>& secrets)
    {
        QStringList found;
        for (const Secret& secret : secrets)
            for (const auto& [form, bytes] : secret.forms())
                if (text.contains(bytes))
                    found << place + QStringLiteral(": ") + secret.name + u' ' + form;
        return found;
    }
};

} // namespace

TEST_F(SecretsJourney, AfterAFullJourneyNoPasswordOrTokenIsInTheLogOrAnyReadableFile)
{
    platform::TraceCapture traced;
    signInOnLoginScreen();
    ASSERT_TRUE(runFlow(ServiceFlowMap::GET_MISSION_LIST, BuildArguments::of(101)));
    const auto project = projects->getProjectById(QStringLiteral("101"));
    ASSERT_TRUE(project);
    const auto mission = project->getMissionByID(QStringLiteral("1002"));
    ASSERT_TRUE(mission);
    ASSERT_TRUE(runFlow(ServiceFlowMap::CLOSE_MISSION, BuildArguments::of(mission)));
    ASSERT_FALSE(server.requestsTo("missions/1002/status", "PUT").empty()) << "the mission was submitted";
    for (const char* screen : {"ProjectListScreen", "MessageListScreen", "NewsListScreen", "ProfileScreen"})
        visit(QString::fromLatin1(screen));

    UpdateProfilePayload details;
    details.first_name = QStringLiteral("Maja");
    ASSERT_TRUE(runFlow(ServiceFlowMap::UPDATE_PROFILE, BuildArguments::of(details)));
    UpdateProfilePayload password;
    password.email = QString::fromStdString(quillory::demo::DemoServer::demoEmail());
    password.password_old = QString::fromStdString(quillory::demo::DemoServer::demoPassword());
    password.password = kNewPassword;
    ASSERT_TRUE(runFlow(ServiceFlowMap::UPDATE_PROFILE, BuildArguments::of(password)));

    restartApp();
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectListScreen"); }));
    ASSERT_TRUE(settle());

    const auto member = AppReach::currentMember();
    ASSERT_TRUE(member);
    const QString session = RemoteService::session_token().section(u' ', 1);
    ASSERT_GE(session.size(), 16) << "the app holds a session";
    ASSERT_GE(member->brennly_token.size(), 8) << "the server issued a web-page token";
    const std::vector<Secret> secrets{
        {QStringLiteral("the first password"),
            QString::fromStdString(quillory::demo::DemoServer::demoPassword())},
        {QStringLiteral("the new password"), kNewPassword},
        {QStringLiteral("the session token"), session},
        {QStringLiteral("the web-page token"), member->brennly_token},
    };

    QStringList found = findings(QStringLiteral("the debug log"), DebugUtils::logText().toUtf8(), secrets);
    found << findings(QStringLiteral("the trace"), traced.lines().join(u'\n').toUtf8(), secrets);
    int files = 0;
    QDirIterator it(dir.filePath(QStringLiteral("storage")), QDir::Files | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        found << findings(file.fileName(), file.readAll(), secrets);
        ++files;
    }
    EXPECT_GT(files, 3) << "the member record, presets, the language cache and the sealed store at least";
    EXPECT_GT(traced.lines().size(), 20);
    EXPECT_EQ(found, QStringList{});
}
