/*
 * Brings up the app's networking against a local server before each test and takes it down
 * afterwards. The set-up starts the framework and the server, points RemoteService at it, puts the
 * stores and a member in place, and logs in over HTTP for the session token. Tests then start
 * flows by name; the callbacks fill an Ended, and the waiting methods run events until it is
 * filled or no call is left. The stores, the flow library and the remote layer are shared static
 * state, so the tear-down has to reset them for the next test.
 */
#include "ServiceFixture.h"

#include "../../framework/services/remote/RemoteTestSupport.h"

#include <QFile>

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "framework/core/Orvel.h"
#include "framework/display/NativeStage.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/settings/Language.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Loose.h"
#include "platform/storage/SecretStore.h"
#include "platform/storage/Storage.h"
#include "support/AppAssets.h"
#include "support/StoredFiles.h"

using namespace platform;

namespace service_test {

// A run that succeeded, or has not ended, holds no error object; the chain of lookups then finds
// nothing and gives -999.
int Ended::code() const
{
    return loose::int32(object().value("error").toObject().value("code"), -999);
}

void ServiceFixture::SetUp()
{
    remote_test::startFrameworkForCalls(dir.filePath("storage"));
    ASSERT_TRUE(Orvel::core && Orvel::core->application());
    testing_support::useAppTexts();

    quillory::demo::DemoServerOptions options;
    options.stateDir = dir.filePath("state").toStdString();
    options.console = [](const std::string&) {};
    ASSERT_TRUE(server.start(options));
    // Needs the server running, as its address is known only then.
    RemoteService::init(QString::fromStdString(server.gatewayUrl()));
    RemoteService::set_request_timeout(60000);

    AppStores::setProjectController(projects);
    AppReach::setUserController(users);
    member = make<QuilloryUserData>();
    member->id = QStringLiteral("4711");
    // The survey addresses built in the project tests end in this token.
    member->brennly_token = QStringLiteral("webtoken42");
    users->set_current_user(member);

    // Signed in as the demo member, as the login flow leaves the app.
    bool signedIn = false;
    // Made as a plain call, so no flow has to be registered for it.
    auto call = RemoteService::createCall(QStringLiteral("auth/login"),
        QJsonObject{{"username", QString::fromStdString(quillory::demo::DemoServer::demoEmail())},
            {"Password", QString::fromStdString(quillory::demo::DemoServer::demoPassword())},
            {"grant_type", "password"}},
        guarded(owner, [&](const Ref<RemoteServiceCall>& done) {
            token = done->response_data().toObject().value("access_token").toString();
            signedIn = true;
        }));
    ASSERT_TRUE(
        RemoteService::execute(call, RemoteServiceCall::METHOD_POST, RemoteServiceBackgroundType::FOREGROUND,
            RemoteServiceCall::VARIABLES, QStringLiteral("application/x-www-form-urlencoded")));
    ASSERT_TRUE(framework_test::runUntil([&] { return signedIn; }));
    ASSERT_FALSE(token.isEmpty());
    RemoteService::set_session_token(token);
    // Drops the login itself, so a test counts only its own requests.
    server.clearRequests();
}

void ServiceFixture::TearDown()
{
    ServiceFlow::clearLibrary();
    RemoteService::reset();
    server.stop();
    AppStores::reset();
    AppReach::reset();
    // A set-up that stopped early may have left no core, and the tear-down runs even then.
    if (Orvel::core)
        Orvel::core->stopProcessEngine();
    Orvel::core.reset();
    Language::reset();
    SecretStore::resetApp();
    DebugUtils::reset();
    flushDeferredDeletes();
}

// Both callbacks write into the caller's object by reference, so it has to stay alive until the
// run is over. Counting the calls instead of setting a flag lets a test notice a callback that ran
// twice.
Ref<ServiceFlow> ServiceFixture::start(const QString& name, Ended& ended, const BuildArguments& values)
{
    return ServiceFlow::executeFlow(name,
        guarded(owner,
            [&ended](const QJsonValue& data) {
                ++ended.successes;
                ended.data = data;
            }),
        guarded(owner,
            [&ended](const QJsonValue& data) {
                ++ended.failures;
                ended.data = data;
            }),
        values);
}

Ended ServiceFixture::run(const QString& name, const BuildArguments& values)
{
    Ended ended;
    // A refused start returns with both counts at zero, which no check for one success can mistake
    // for a finished run.
    if (!start(name, ended, values))
        return ended;
    waitFor(ended);
    // The callback may come before the last call has left the list, so the next run waits for an
    // idle layer.
    waitUntilIdle();
    return ended;
}

bool ServiceFixture::waitFor(const Ended& ended)
{
    return framework_test::runUntil([&] { return ended.done(); });
}

void ServiceFixture::waitUntilIdle()
{
    ASSERT_TRUE(framework_test::runUntil([] { return RemoteService::calls().empty(); }));
    framework_test::settleEvents();
}

void ServiceFixture::loadProjects()
{
    // The list through the store's own import, as the project list step does it.
    bool done = false;
    auto call = RemoteService::createCall(
        QStringLiteral("projects"), {}, guarded(owner, [&](const Ref<RemoteServiceCall>& answer) {
            projects->importFromAPI(answer->response_data().toObject().value("data").toObject());
            done = true;
        }));
    ASSERT_TRUE(RemoteService::execute(call, RemoteServiceCall::METHOD_GET));
    ASSERT_TRUE(framework_test::runUntil([&] { return done; }));
    ASSERT_GT(projects->getTotalProjects(), 0);
    // The loading is not part of what a test measures.
    server.clearRequests();
}

std::vector<quillory::demo::ReceivedRequest> ServiceFixture::sent(
    const std::string& apiPath, const std::string& method)
{
    return server.requestsTo(apiPath, method);
}

QStringList ServiceFixture::filesHolding(const QString& text) const
{
    return testing_support::filesHolding(Storage::app().root(), text);
}

} // namespace service_test
