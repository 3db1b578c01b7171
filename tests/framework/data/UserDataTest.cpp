/*
 * Checks how a user record is saved to, loaded from and deleted from local storage, and what its
 * text form, import and clone keep or leave out. A derived record with extra fields goes through
 * the same inherited calls, so the field table that joins base and derived members is exercised as
 * well. The storage tests run on a temporary app root and collect event types in a list that is
 * replaced whenever a record is registered, so assertions concern the record registered last. The
 * final test covers the controller that holds the current user and disposes the one it replaces.
 */
#include <gtest/gtest.h>

#include "support/FileSizeLimit.h"
#include "support/QtPrinters.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include "framework/FrameworkTestSupport.h"
#include "framework/controllers/UserController.h"
#include "framework/data/UserData.h"
#include "framework/events/UserDataEvent.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/storage/Storage.h"

using namespace platform;
using testing_support::FileSizeLimit;
using namespace framework_test;

namespace {

// A record as the app derives one: its own fields join the file with no code of their own.
struct AmbassadorData : UserData
{
    static const FieldTable<AmbassadorData> fields;
    // Saving, importing and printing are inherited from UserData; this override is how they reach
    // the members added here. Without it they would work from the base table alone.
    ReflectedObject reflect() const override { return reflectAs(this); }

    double points = 0;
    QJsonObject settings;
    // The Secret flag in the table keeps this out of the text form only. The file still holds it,
    // which is why the save test counts all four fields added here.
    QString web_token;
    QString webPageToken;
};

const FieldTable<AmbassadorData> AmbassadorData::fields{UserData::fields,
    {
        {"points", &AmbassadorData::points},
        {"settings", &AmbassadorData::settings},
        {"web_token", &AmbassadorData::web_token, FieldFlag::Secret},
        // A token its author forgot to mark is still never printed.
        {"webPageToken", &AmbassadorData::webPageToken},
    }};

struct Records : ::testing::Test
{
    static void SetUpTestSuite() { ensureApplication(); }
    // gtest makes a new fixture for each test, so each one has its own directory and cannot read a
    // file left by another.
    void SetUp() override { Storage::setAppRoot(dir.filePath("storage")); }

    // Callers read the result through seen, because events arrive after this returns. The
    // listeners hold the list they were given, so registering a second record points seen at a
    // fresh list and later events of the first no longer show up there.
    QStringList eventsOf(const Ref<UserData>& user)
    {
        auto events = std::make_shared<QStringList>();
        for (const auto& type : {UserDataEvent::SAVED_TO_LOCAL_DATA, UserDataEvent::LOADED_FROM_LOCAL_DATA,
                 UserDataEvent::DELETED_FROM_LOCAL_DATA})
            user->addEventListener(
                type, guarded(owner, [events](const Event& e) { *events << e.type; }), &type);
        seen = events;
        return {};
    }

    ManualClock clock;
    QTemporaryDir dir;
    Ref<Owner> owner = make<Owner>();
    std::shared_ptr<QStringList> seen;
};

} // namespace

TEST(UserDataNames, FullNameIsReadAndWrittenFromTheNameFields)
{
    // Each step adds a stronger source and expects it to win: the part of the email before the @,
    // then the alias, then the last name alone, then first and last name together.
    auto user = make<UserData>();
    EXPECT_TRUE(user->full_name().isNull());
    user->email = "sam.lee@example.com";
    EXPECT_EQ(user->full_name(), "sam.lee");
    user->alias = "Sammy";
    EXPECT_EQ(user->full_name(), "Sammy");
    user->last_name = "Lee";
    EXPECT_EQ(user->full_name(), "Lee");
    user->first_name = "Sam";
    EXPECT_EQ(user->full_name(), "Sam Lee");

    // The final word becomes the last name and everything before it the first name.
    user->set_full_name("Ana Maria Costa");
    EXPECT_EQ(user->first_name, "Ana Maria");
    EXPECT_EQ(user->last_name, "Costa");
    user->set_full_name("Bea");
    EXPECT_EQ(user->first_name, "Bea");
    EXPECT_EQ(user->last_name, "Costa") << "one word leaves the last name";
    user->set_full_name("");
    // isNull is stricter than isEmpty: both names must be unset again, as in a new record.
    EXPECT_TRUE(user->first_name.isNull());
    EXPECT_TRUE(user->last_name.isNull());
}

TEST_F(Records, SavingAndLoadingKeepEveryFieldButTheSecrets)
{
    auto user = make<AmbassadorData>();
    eventsOf(user);
    user->id = "42";
    user->email = "sam@example.com";
    user->activated = true;
    user->points = 1250;
    user->settings = {{"sound", false}};
    user->session_token = "session-secret";
    user->set_password("hunter2");
    user->set_avatar(QImage(4, 4, QImage::Format_RGB32));
    ASSERT_TRUE(user->saveToLocalData());
    EXPECT_EQ(*seen, QStringList{UserDataEvent::SAVED_TO_LOCAL_DATA});

    const QJsonObject file
        = QJsonDocument::fromJson(LocalFileUtils::loadString(UserData::FILE_PATH).toUtf8()).object();
    EXPECT_FALSE(file.contains("session_token"));
    EXPECT_FALSE(file.contains("password"));
    EXPECT_FALSE(file.contains("avatar"));
    // QJsonObject::value gives Undefined for a missing key, and isNull is false for that. So the
    // key has to be in the file, with a JSON null.
    EXPECT_TRUE(file.value("city").isNull()) << "a text never given is unset";
    // 15 fields come from the base table and 4 from AmbassadorData. A field added to either table
    // changes this number.
    EXPECT_EQ(file.size(), 15 + 4);

    auto loaded = make<AmbassadorData>();
    eventsOf(loaded);
    ASSERT_TRUE(loaded->loadFromLocalData());
    EXPECT_EQ(*seen, QStringList{UserDataEvent::LOADED_FROM_LOCAL_DATA});
    EXPECT_EQ(loaded->id, "42");
    EXPECT_EQ(loaded->email, "sam@example.com");
    EXPECT_TRUE(loaded->activated);
    EXPECT_EQ(loaded->points, 1250);
    EXPECT_EQ(loaded->settings, user->settings);
    EXPECT_TRUE(loaded->city.isNull());
    EXPECT_TRUE(loaded->session_token.isEmpty());
    EXPECT_TRUE(loaded->password().isEmpty());
    EXPECT_TRUE(loaded->avatar().isNull());
}

TEST_F(Records, TheTextFormPrintsNoSecret)
{
    auto user = make<AmbassadorData>();
    user->id = "7";
    user->session_token = "session-secret";
    user->web_token = "web-secret";
    user->webPageToken = "page-secret";
    user->set_password("hunter2");
    const QString printed = user->toString();
    // The base fields are printed before the derived ones, with id leading.
    EXPECT_TRUE(printed.startsWith("{id:7, first_name:"));
    EXPECT_TRUE(printed.contains("points:0"));
    // "token" and "session" also occur in field names, so a hidden field must drop its key as well
    // as its value.
    for (const char* secret : {"session", "secret", "hunter2", "token"})
        EXPECT_FALSE(printed.contains(secret)) << printed.toStdString();
}

TEST_F(Records, AFailedWriteRaisesNothingAndBrokenFilesCountAsNone)
{
    auto user = make<UserData>();
    eventsOf(user);
    // A folder at the file's own path makes both writing and reading fail there. It has to be
    // removed again before the broken files below can be written.
    ASSERT_TRUE(Storage::app().makeFolder(UserData::FILE_PATH));
    EXPECT_FALSE(user->saveToLocalData());
    EXPECT_FALSE(user->loadFromLocalData());
    user->deleteFromLocalData();
    EXPECT_TRUE(seen->isEmpty());
    ASSERT_TRUE(Storage::app().removeFolder(UserData::FILE_PATH));

    // The last text is valid JSON but an array, so parsing is not enough: the loader also needs an
    // object at the top level.
    for (const QString broken : {"", "{\"id\": ", "[1, 2]"}) {
        LocalFileUtils::saveString(UserData::FILE_PATH, broken);
        EXPECT_FALSE(user->loadFromLocalData()) << broken.toStdString();
    }
    EXPECT_TRUE(seen->isEmpty());

    LocalFileUtils::saveString(UserData::FILE_PATH, "{\"id\": 9}");
    // The first call removes the file and raises the event; the second finds nothing to remove and
    // stays silent.
    user->deleteFromLocalData();
    user->deleteFromLocalData();
    EXPECT_EQ(*seen, QStringList{UserDataEvent::DELETED_FROM_LOCAL_DATA}) << "only when a file went";
}

TEST_F(Records, ASaveCutShortKeepsTheRecordSavedBeforeAndRaisesNothing)
{
    auto user = make<AmbassadorData>();
    user->id = "7";
    user->first_name = "Sam";
    ASSERT_TRUE(user->saveToLocalData());
    // Registered after the good save, so that its event is not in the list checked below.
    eventsOf(user);

    // A disk that fills up half-way through the new file.
    user->first_name = "Alexandra";
    // 64 * 1024 is 65536 characters, far over the 4096 byte limit, so the write must break off
    // part-way.
    user->settings = {{"notes", QString(qsizetype{64} * 1024, u'x')}};
    {
        // The block ends the limit's lifetime before the record is read back.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(user->saveToLocalData());
    }
    EXPECT_TRUE(seen->isEmpty());

    auto loaded = make<AmbassadorData>();
    ASSERT_TRUE(loaded->loadFromLocalData()) << "the old file is whole";
    EXPECT_EQ(loaded->id, "7");
    EXPECT_EQ(loaded->first_name, "Sam");
    EXPECT_TRUE(loaded->settings.isEmpty());
    // The listing would also show a temporary file left behind by the failed write.
    EXPECT_EQ(Storage::app().list("profiles"), QStringList{"user.json"}) << "no half-written leftovers";
}

TEST_F(Records, ImportTakesWhatFitsAndSkipsTheRest)
{
    TraceCapture traced;
    auto user = make<AmbassadorData>();
    // Values are converted where they can be: the number 12 becomes the text "12" and "yes"
    // becomes true. "many" is no number and an array is no text, so points and city keep their
    // defaults.
    user->importFromObject({{"id", 12}, {"activated", "yes"}, {"points", "many"}, {"city", QJsonArray{1}},
        {"settings", QJsonObject{{"push", true}}}, {"session_token", "kept in memory"},
        {"password", "not a field"}, {"full_name", "Not Used"}});
    EXPECT_EQ(user->id, "12");
    EXPECT_TRUE(user->activated);
    EXPECT_EQ(user->points, 0);
    EXPECT_TRUE(user->city.isNull());
    EXPECT_TRUE(user->settings.value("push").toBool());
    EXPECT_EQ(user->session_token, "kept in memory");
    EXPECT_TRUE(user->password().isEmpty());
    EXPECT_TRUE(user->first_name.isNull());
    // Eight keys go in but only two errors come out. An unknown key such as 'password' is passed
    // over without a line.
    EXPECT_EQ(traced.lines().filter("UserData :: Import error").size(), 2);
    EXPECT_TRUE(traced.contains(
        "UserData :: Import error - Field 'points' does not exist or is not a primative data type"));
    EXPECT_FALSE(traced.contains("'password'"));
}

TEST_F(Records, CloneIsABaseRecordWithItsOwnAvatar)
{
    auto user = make<AmbassadorData>();
    user->email = "sam@example.com";
    user->points = 3;
    user->session_token = "token";
    QImage avatar(2, 2, QImage::Format_RGB32);
    avatar.fill(Qt::red);
    user->set_avatar(avatar);

    const Ref<UserData> copy = user->clone();
    EXPECT_EQ(dynamic_cast<AmbassadorData*>(copy.get()), nullptr);
    EXPECT_EQ(copy->email, "sam@example.com");
    EXPECT_EQ(copy->session_token, "token");
    // The copy reflects through the base table, so fields of the derived type do not reach its
    // export.
    EXPECT_FALSE(copy->exportToObject().contains("points"));
    // Disposing the source clears its avatar; the copy must still have its red pixel, so it may
    // not depend on the source's lifetime.
    user->dispose();
    EXPECT_TRUE(user->avatar().isNull());
    EXPECT_EQ(copy->avatar().pixelColor(0, 0), QColor(Qt::red));
}

TEST(UserControllerCurrent, AReplacedRecordIsDisposed)
{
    auto controller = make<UserController>();
    auto first = make<UserData>();
    first->set_avatar(QImage(2, 2, QImage::Format_RGB32));
    controller->set_current_user(first);
    // Setting the current record again must be recognised before anything is disposed, or the
    // controller would clear the very record it goes on holding.
    controller->set_current_user(first);
    EXPECT_FALSE(first->avatar().isNull()) << "the same record stays as it is";
    controller->set_current_user(make<UserData>());
    EXPECT_TRUE(first->avatar().isNull());
    controller->set_current_user(nullptr);
    EXPECT_FALSE(controller->current_user());
}
