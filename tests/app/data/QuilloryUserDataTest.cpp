/*
 * Checks the signed-in member's record: its defaults, its local file, the token kept outside that
 * file, its settings, and two values worked out from its fields. Most persistence tests save one
 * record and load a second, fresh one, which stands for an app restart. Settings reach beyond the
 * record into the sound volume and push registration, which are shared by the whole process, so
 * tests that change them put them back where needed.
 */
#include "app/data/QuilloryUserData.h"
#include "app/AppTestSupport.h"
#include "framework/sound/OrvelSound.h"

using namespace platform;
using namespace app_test;

namespace {

struct Member : AppTest
{
    // Starts counting the member's save events from now on. The listener and the fixture share the
    // counter, so it outlives this call; read the count through saves, not from the return value.
    int savesOf(const Ref<QuilloryUserData>& member)
    {
        auto count = std::make_shared<int>(0);
        member->addEventListener(QStringLiteral("savedToLocalData"), guarded(owner, [count] { ++*count; }));
        saves = count;
        return 0;
    }
    std::shared_ptr<int> saves;
};

TEST_F(Member, ANewRecordHasSoundAndNotificationsOnAndHelpOverlaysShown)
{
    auto member = make<QuilloryUserData>();
    EXPECT_TRUE(member->settings.sound);
    EXPECT_TRUE(member->settings.notifications);
    EXPECT_FALSE(member->settings.emails);
    EXPECT_TRUE(member->settings.help_overlays);
    EXPECT_FALSE(member->settings.notification_prompted);
    EXPECT_EQ(member->level(), 0);
}

TEST_F(Member, TheServerLevelIsShownOneHigherAndStaysSoAcrossARestart)
{
    auto member = make<QuilloryUserData>();
    // Setting a level stores one more than the server's number, so 0 shows as 1, while a record
    // that was never told stays at 0.
    member->set_level(0);
    EXPECT_EQ(member->level(), 1);
    member->set_level(4);
    EXPECT_EQ(member->level(), 5);
    ASSERT_TRUE(member->saveToLocalData());
    // The file holds the level already raised. Loading must take it as it is, since passing it
    // through set_level again would show 6 after a restart.
    EXPECT_EQ(fileObject(UserData::FILE_PATH).value("_level").toInt(), 5);

    auto restarted = make<QuilloryUserData>();
    ASSERT_TRUE(restarted->loadFromLocalData());
    EXPECT_EQ(restarted->level(), 5);
}

TEST_F(Member, EveryFieldAndTheSettingsComeBackFromTheFile)
{
    auto member = make<QuilloryUserData>();
    member->first_name = QStringLiteral("Maya");
    member->kp = 5850;
    member->kr_trend = -1;
    member->profile_progress = {100, 40};
    member->news_articles_read = {"301", "302"};
    member->settings.emails = true;
    member->settings.help_overlays = false;
    member->userId = QStringLiteral("417");
    ASSERT_TRUE(member->saveToLocalData());

    auto restarted = make<QuilloryUserData>();
    ASSERT_TRUE(restarted->loadFromLocalData());
    EXPECT_EQ(restarted->first_name, QStringLiteral("Maya"));
    EXPECT_EQ(restarted->kp, 5850);
    // This number was never set. JSON has no NaN, so the check makes sure that an unset value does
    // not come back as 0.
    EXPECT_TRUE(std::isnan(restarted->kv));
    EXPECT_EQ(restarted->kr_trend, -1);
    EXPECT_EQ(restarted->profile_progress, QList<double>({100, 40}));
    EXPECT_EQ(restarted->news_articles_read, QStringList({"301", "302"}));
    EXPECT_TRUE(restarted->settings.emails);
    EXPECT_FALSE(restarted->settings.help_overlays);
    EXPECT_EQ(restarted->userId, QStringLiteral("417"));
}

TEST_F(Member, TheWebPageTokenIsInNoFileAndNoLogButSurvivesARestart)
{
    auto member = make<QuilloryUserData>();
    member->brennly_token = QStringLiteral("tok-5f2c9e");
    ASSERT_TRUE(member->saveToLocalData());
    // The token may appear neither in the saved file nor in the record's text form, which could
    // end up in a log.
    EXPECT_FALSE(LocalFileUtils::loadString(UserData::FILE_PATH).contains("tok-5f2c9e"));
    EXPECT_FALSE(member->toString().contains("tok-5f2c9e"));

    // The store is reset before the second record loads, so the token has to come from what was
    // kept, not from the first record.
    SecretStore::resetApp();
    auto restarted = make<QuilloryUserData>();
    ASSERT_TRUE(restarted->loadFromLocalData());
    EXPECT_EQ(restarted->brennly_token, QStringLiteral("tok-5f2c9e"));
    // Even a direct attempt to log the token must leave it out of the log text.
    DebugUtils::log(QStringLiteral("token is"), restarted->brennly_token);
    EXPECT_FALSE(DebugUtils::logText().contains("tok-5f2c9e"));

    // Deleting the local data has to remove the secret as well, because it does not lie in the
    // deleted file.
    restarted->deleteFromLocalData();
    EXPECT_FALSE(SecretStore::app().get(QuilloryUserData::BRENNLY_TOKEN_KEY));
}

TEST_F(Member, ATokenLeftInAnOldFileMovesToTheSecretStore)
{
    // An older file still carries the token in plain text. Loading it must fill the field, move
    // the token to the secret store and take it out of the file. The level 3 is read unchanged.
    LocalFileUtils::saveString(UserData::FILE_PATH,
        QStringLiteral(R"({"email": "maya@example.org", "brennly_token": "old-77", "_level": 3})"));
    auto member = make<QuilloryUserData>();
    ASSERT_TRUE(member->loadFromLocalData());
    EXPECT_EQ(member->brennly_token, QStringLiteral("old-77"));
    EXPECT_EQ(member->level(), 3);
    EXPECT_FALSE(LocalFileUtils::loadString(UserData::FILE_PATH).contains("old-77"));

    SecretStore::resetApp();
    auto restarted = make<QuilloryUserData>();
    ASSERT_TRUE(restarted->loadFromLocalData());
    EXPECT_EQ(restarted->brennly_token, QStringLiteral("old-77"));
}

TEST_F(Member, ASettingSavesTheSignedInMemberOnlyWhenItChanges)
{
    auto member = signIn(QStringLiteral("417"));
    savesOf(member);
    // Writing the field directly neither saves nor notifies, so it sets the starting value without
    // touching the count.
    member->settings.sound = false;

    // The value is the same as before, so nothing is saved, yet the volume is 0 afterwards.
    member->settings.applySetting(QStringLiteral("sound"), false);
    EXPECT_EQ(*saves, 0);
    EXPECT_EQ(OrvelSound::sound_volume(), 0);

    member->settings.applySetting(QStringLiteral("sound"), true);
    EXPECT_EQ(*saves, 1);
    EXPECT_EQ(OrvelSound::sound_volume(), 1);
    EXPECT_TRUE(DebugUtils::logText().contains("SettingsData.applySettings - sound:true"));

    // Push registration is the device's; the choice is always kept.
    std::vector<bool> registrations;
    // The hook is static and refers to a local list, so it must be cleared before the test ends; a
    // later call would write to a list that is gone.
    SettingsData::pushRegistration = [&registrations](bool on) { registrations.push_back(on); };
    member->settings.applySetting(QStringLiteral("notifications"), true);
    SettingsData::pushRegistration = nullptr;
    EXPECT_EQ(*saves, 2);
    EXPECT_EQ(registrations, std::vector<bool>({true}));
}

TEST_F(Member, LoadingAppliesTheSoundAndSkipsUnknownSettings)
{
    // Loading has to apply the sound setting to the player, not just store it. The unknown key is
    // logged and skipped without failing the load.
    LocalFileUtils::saveString(UserData::FILE_PATH,
        QStringLiteral(R"({"email": "maya@example.org", "settings": {"sound": false, "vibrate": true}})"));
    auto member = make<QuilloryUserData>();
    ASSERT_TRUE(member->loadFromLocalData());
    EXPECT_FALSE(member->settings.sound);
    EXPECT_EQ(OrvelSound::sound_volume(), 0);
    EXPECT_TRUE(DebugUtils::logText().contains(
        "SettingsData.importFromObject :: Attempt to import key 'vibrate' failed."));
    // The volume is shared by the process, so it is turned back on for the tests that follow.
    OrvelSound::set_sound_volume(1);
}

TEST_F(Member, TheExtendedProfileNeedsEveryOneOfItsFields)
{
    auto member = make<QuilloryUserData>();
    // All seven fields are filled through pointers, so clearing any one of them afterwards tests
    // the rule; the postcode stands for the rest.
    for (QString* text : {&member->first_name, &member->last_name, &member->alias, &member->postcode,
             &member->country, &member->gender, &member->date_of_birth})
        *text = QStringLiteral("x");
    EXPECT_TRUE(member->extendedProfileCompleted());
    member->postcode.clear();
    EXPECT_FALSE(member->extendedProfileCompleted());
}

TEST_F(Member, TheMembershipLabelCountsCalendarMonths)
{
    clock.advance(0);
    Clock::instance().setWallClock(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    struct Case
    {
        QDate joined;
        const char* label;
    };
    // A month that has begun counts as a whole one: five weeks give 2M, eleven and a half months
    // fill up to 1Y, and twelve months and ten hours make thirteen, 1Y 1M. One month or less, and
    // a date ahead of the clock, give the "less than" label, whose sign is escaped for markup.
    const Case cases[] = {
        {QDate(2024, 6, 15), "&lt; 1M"}, {QDate(2024, 6, 16), "&lt; 1M"},
        {QDate(2024, 5, 11), "2M"}, // five weeks
        {QDate(2023, 7, 1), "1Y"}, // eleven and a half months
        {QDate(2023, 6, 15), "1Y 1M"}, // twelve months and ten hours
        {QDate(2023, 4, 1), "1Y 3M"}, // fourteen and a half months
    };
    auto member = make<QuilloryUserData>();
    for (const auto& c : cases) {
        member->member_since = c.joined.toString(QStringLiteral("yyyy-MM-dd"));
        EXPECT_EQ(member->member_since_label(), QString::fromLatin1(c.label))
            << member->member_since.toStdString();
    }
    // Without a joining date the label is empty rather than a made-up length.
    member->member_since.clear();
    EXPECT_EQ(member->member_since_label(), QString());
}

} // namespace
