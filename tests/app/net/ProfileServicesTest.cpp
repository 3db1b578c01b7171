// The member's profile, its changes, the profile page and the contact form, against the
// stand-in server: the wire, and the member record before and after the reply.
#include "ServiceTestSupport.h"

#include "app/net/ProfileServices.h"
#include "app/net/UpdateProfilePayload.h"
#include "framework/utils/LocalFileUtils.h"

using namespace platform;
using namespace service_test;
using quillory::demo::Fault;

namespace {

// Registers four flows of one step each under the names the app's own flow map gives them, so a
// test starts them by name just as the app does.
class ProfileServices : public ServiceTest
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        flow<GetProfileService>(QStringLiteral("getProfile"));
        flow<UpdateProfileService>(QStringLiteral("updateProfile"));
        flow<GetProfileURLService>(QStringLiteral("getProfileUrl"));
        flow<ContactService>(QStringLiteral("contactUs"));
    }
    // Asks AppReach afresh on each use, so a test reads whichever record is current then and not
    // one it took hold of before signing in.
    Ref<QuilloryUserData> member() const { return AppReach::currentMember(); }
    // The member's file as text, which lets a test tell what was saved apart from what the record
    // in memory holds.
    static QString savedFile() { return LocalFileUtils::loadString(UserData::FILE_PATH); }
};

} // namespace

TEST_F(ProfileServices, TheProfileFillsEveryFieldOfTheMemberRecord)
{
    signInDemoMember();
    member()->projects = 9;
    // With the first name emptied, the "Maya" expected below can come only from the reply.
    member()->first_name.clear();
    ASSERT_EQ(run(QStringLiteral("getProfile")).successes, 1);

    EXPECT_EQ(member()->first_name, QStringLiteral("Maya"));
    EXPECT_EQ(member()->last_name, QStringLiteral("Lindqvist"));
    EXPECT_EQ(member()->mobile_phone, QStringLiteral("+44 7700 900417"));
    EXPECT_EQ(member()->postcode, QStringLiteral("3056"));
    EXPECT_EQ(member()->country, QStringLiteral("Australia"));
    EXPECT_EQ(member()->gender, QStringLiteral("Female"));
    EXPECT_EQ(member()->date_of_birth, QStringLiteral("1993-04-17"));
    EXPECT_TRUE(member()->facebook_connected);
    EXPECT_DOUBLE_EQ(member()->kr, 0.72);
    EXPECT_EQ(member()->profile_progress, (QList<double>{100, 40}));
    // The ids, the level and the project count are checked for presence or range only, so the test
    // does not depend on the exact figures the server holds.
    EXPECT_FALSE(member()->id.isEmpty());
    EXPECT_FALSE(member()->userId.isEmpty());
    EXPECT_GE(member()->level(), 1);
    EXPECT_GT(member()->projects, 0);
    EXPECT_TRUE(savedFile().contains(QStringLiteral("mayabrews")));
    // The token has to be there before the check that it does not leak can mean anything.
    EXPECT_FALSE(member()->brennly_token.isEmpty());
    EXPECT_FALSE(leaks(member()->brennly_token)) << "the web-page token stays in the secret store";
}

// Two kinds of bad reply are told apart. One that yields no profile object changes neither the
// record nor its file, though the run still counts as a success. One that is an object is applied
// as a whole, each field converted as far as it goes.
TEST_F(ProfileServices, AnUnreadableOrOddlyTypedProfileNeverWipesTheMember)
{
    signInDemoMember();
    // Taken after signing in and compared as whole text, so a save that altered a single field
    // would show.
    const QString before = savedFile();
    for (const char* body : {"garbled{", "null", "[]", R"({"data":[]})"}) {
        SCOPED_TRACE(body);
        // Drops the previous pass's fault, so each pass meets only its own body.
        demo.clearFaults();
        demo.addFault({Fault::Kind::Rubbish, "GET", "users", 200, body});
        const auto outcome = run(QStringLiteral("getProfile"));
        EXPECT_EQ(outcome.successes, 1);
        EXPECT_EQ(member()->first_name, QStringLiteral("Maya"));
        EXPECT_EQ(savedFile(), before) << "nothing was saved";
    }

    demo.clearFaults();
    // A readable object with wrong types is a profile all the same: the number 12 becomes the text
    // "12", the text "lots" becomes NaN, "x" becomes an empty list, "yes" counts as true and {}
    // becomes 0.
    demo.addFault({Fault::Kind::Rubbish, "GET", "users", 200,
        R"({"first_name":12,"kp":"lots","level":null,"profile_progress":"x","facebook":"yes","projects":{}})"});
    EXPECT_EQ(run(QStringLiteral("getProfile")).successes, 1);
    EXPECT_EQ(member()->first_name, QStringLiteral("12"));
    // NaN compares unequal even to itself, so an equality check could not be used here.
    EXPECT_TRUE(std::isnan(member()->kp));
    EXPECT_TRUE(member()->profile_progress.isEmpty());
    EXPECT_TRUE(member()->facebook_connected);
    EXPECT_EQ(member()->projects, 0);
    EXPECT_TRUE(member()->last_name.isEmpty()) << "a key the profile lacks leaves its field empty";
}

TEST_F(ProfileServices, ARefreshInTheBackgroundShowsNothingAndRunsBesideAForegroundCall)
{
    signInDemoMember();
    // The 800 ms stall keeps the page address call open while the lines below try to start others
    // beside it.
    demo.addFault({Fault::Kind::Stall, "GET", "users/profile-url", 0, {}, std::chrono::milliseconds(800), 1});
    ASSERT_TRUE(start(QStringLiteral("getProfileUrl")));
    ASSERT_TRUE(RemoteService::pengincall());
    ASSERT_FALSE(start(QStringLiteral("getProfile"))) << "a second foreground call is refused";

    // A counter of its own keeps the background run apart from the foreground run that is still
    // open.
    Ended background;
    // The value true sends the profile call to the background; the same flow without it was
    // refused just above.
    ASSERT_TRUE(ServiceFlow::executeFlow(QStringLiteral("getProfile"),
        guarded(owner, [&background] { ++background.successes; }), {}, BuildArguments::of(true)));
    ASSERT_TRUE(framework_test::runUntil([&] { return background.successes == 1; }));
    // Two starts of the profile flow but one request: the refused one never reached the wire.
    EXPECT_EQ(sent("users", "GET").size(), 1u);
    waitUntilIdle();
    // The stalled call has now ended and opened its page; the refresh opened none.
    EXPECT_EQ(webViewOpened.size(), 1);
}

TEST_F(ProfileServices, AnUpdateSendsOnlyTheFieldsSetAndTakesTheNewProfile)
{
    signInDemoMember();
    member()->projects = 7;
    UpdateProfilePayload changes;
    changes.email = QString::fromStdString(DemoServer::demoEmail());
    changes.mobile = QStringLiteral("+44 7700 900999");
    // Answers one update only with a partial profile: it has no projects, and its trend is the
    // opposite of the one set below, so reading it would show as -1.
    demo.addFault({Fault::Kind::Rubbish, "PUT", "users", 200,
        R"({"email":"maya.lindqvist@quillory.example","mobile":"+44 7700 900999","kr_trend":-1})", {}, 1});
    member()->kr_trend = 1;

    ASSERT_EQ(run(QStringLiteral("updateProfile"), BuildArguments::of(changes)).successes, 1);
    const auto seen = sent("users", "PUT");
    ASSERT_EQ(seen.size(), 1u);
    // The whole form is compared, so an unset field sent as empty, or a field sent twice, would
    // fail here.
    EXPECT_EQ(seen[0].form,
        (std::multimap<std::string, std::string>{
            {"email", DemoServer::demoEmail()}, {"mobile", "+44 7700 900999"}}));
    EXPECT_EQ(member()->mobile_phone, QStringLiteral("+44 7700 900999"));
    EXPECT_EQ(member()->projects, 7) << "a reply without projects leaves them";
    EXPECT_EQ(member()->kr_trend, 1) << "an update does not read the trend";

    // The fault above is used up, so this update gets the server's own reply, whose project count
    // replaces the 7 that the partial reply left alone.
    UpdateProfilePayload password;
    password.password_old = QString::fromStdString(DemoServer::demoPassword());
    password.password = QStringLiteral("Sunset-43");
    password.email = changes.email;
    ASSERT_EQ(run(QStringLiteral("updateProfile"), BuildArguments::of(password)).successes, 1);
    EXPECT_NE(member()->projects, 7) << "the server's full profile";
    EXPECT_FALSE(leaks(QStringLiteral("Sunset-43")));

    // The password set just before is now the old one, and the demo password becomes the new one
    // again, so the account ends as it began.
    UpdateProfilePayload back;
    back.password_old = QStringLiteral("Sunset-43");
    back.password = QString::fromStdString(DemoServer::demoPassword());
    ASSERT_EQ(run(QStringLiteral("updateProfile"), BuildArguments::of(back)).successes, 1);
}

TEST_F(ProfileServices, TheProfilePageOpensInTheWebView)
{
    signInDemoMember();
    // Started without waiting, because the spinner and its message can be seen only while the call
    // is open.
    ASSERT_TRUE(start(QStringLiteral("getProfileUrl")));
    EXPECT_TRUE(spinning());
    EXPECT_EQ(dialogs->top()->progressRequest.message, QStringLiteral("Loading"));
    waitUntilIdle();
    EXPECT_EQ(ended.successes, 1);
    ASSERT_EQ(webViewOpened.size(), 1);
    EXPECT_TRUE(webViewOpened[0].toString().contains(QStringLiteral("/pages/profile/")));

    // A file address in an otherwise good reply: the run succeeds, and the count stays at the one
    // page opened above.
    demo.addFault({Fault::Kind::Rubbish, "GET", "users/profile-url", 200, R"({"url":"file:///etc/passwd"})"});
    EXPECT_EQ(run(QStringLiteral("getProfileUrl")).successes, 1);
    EXPECT_EQ(webViewOpened.size(), 1) << "only web addresses open";
}

TEST_F(ProfileServices, TheContactFormWritesToTheSignedInAddressOnlyWithASession)
{
    // Sends one form and sees it through to the end. The run ends only when the alert is answered:
    // no callback has run while it is up, and choosing its first button brings the single success.
    const auto send = [&](const BuildArguments& values) {
        demo.clearRequests();
        EXPECT_TRUE(start(QStringLiteral("contactUs"), values));
        waitUntilIdle();
        EXPECT_TRUE(alert());
        // EXPECT_TRUE does not leave the lambda, so this check keeps a missing alert from being
        // dereferenced.
        if (alert()) {
            EXPECT_EQ(alert()->alert.title, QStringLiteral("Success!"));
            EXPECT_TRUE(alert()->alert.message.startsWith(QStringLiteral("Thanks for getting in touch")));
            EXPECT_EQ(ended.calls(), 0);
            alert()->choose(0);
        }
        EXPECT_EQ(ended.successes, 1);
    };

    // Without a session the values are category, message, project, email and name. The empty
    // project is left out of the form instead of being sent blank.
    send(BuildArguments::of(QStringLiteral("My account"), QStringLiteral("Hello"), QString(),
        QStringLiteral("guest@example.org"), QStringLiteral("Robin")));
    ASSERT_EQ(sent("contact-us", "POST").size(), 1u);
    EXPECT_EQ(sent("contact-us", "POST")[0].form,
        (std::multimap<std::string, std::string>{{"category", "My account"}, {"message", "Hello"},
            {"email", "guest@example.org"}, {"name", "Robin"}}))
        << "no project was chosen";

    // With a session the form goes to another address, and three values are enough: the project is
    // given, while email and name are not.
    signInDemoMember();
    send(BuildArguments::of(QStringLiteral("A project I'm in"), QStringLiteral("Hi"), QStringLiteral("5")));
    ASSERT_EQ(sent("contact-us-1", "POST").size(), 1u);
    EXPECT_EQ(sent("contact-us-1", "POST")[0].field("project"), "5");
}
