// A storage folder of the test's own, the clock at a fixed time of day, the app's texts,
// and a signed-in member, for the tests of the app's records and stores.
#pragma once

#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/controllers/AppReach.h"
#include "app/data/QuilloryUserData.h"
#include "framework/FrameworkTestSupport.h"
#include "framework/settings/Language.h"
#include "platform/storage/Storage.h"
#include "support/AppAssets.h"

namespace records_test {

inline QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

struct RecordsTest : ::testing::Test
{
    static void SetUpTestSuite() { framework_test::ensureApplication(); }
    void SetUp() override
    {
        platform::Storage::setAppRoot(dir.filePath("storage"));
        platform::Clock::instance().setWallClock(now);
        ASSERT_TRUE(testing_support::useAppTexts());
        users->set_current_user(member);
        member->id = QStringLiteral("77");
        AppReach::setUserController(users);
    }
    void TearDown() override { AppReach::reset(); }

    framework_test::ManualClock clock;
    QTemporaryDir dir;
    const QDateTime now{QDate(2017, 3, 15), QTime(12, 0)};
    platform::Ref<UserController> users = platform::make<UserController>();
    platform::Ref<QuilloryUserData> member = platform::make<QuilloryUserData>();
};

} // namespace records_test
