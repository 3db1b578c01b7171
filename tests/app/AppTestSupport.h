// Support for the app's record and store tests: a storage directory of the test's own, a
// signed-in member, a stand-in for the screen system and flows that record their runs.
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/controllers/AppReach.h"
#include "app/data/QuilloryUserData.h"
#include "framework/FrameworkTestSupport.h"
#include "framework/events/UIEvent.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/DateUtils.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/base/Clock.h"
#include "platform/storage/SecretStore.h"
#include "platform/storage/Storage.h"

namespace app_test {

// The screen system as the stores see it, set by hand.
struct FakeScreens : ScreenAccess
{
    QString current;
    bool overlay = false;
    bool transitioning = false;
    QStringList opened;
    int reloads = 0;
    platform::Ref<ValueObject> lastValueObject;
    platform::Ref<platform::EventDispatcher> dispatcher = platform::make<platform::EventDispatcher>();

    QString currentScreenName() const override { return current; }
    bool hasOverlay() const override { return overlay; }
    bool currentScreenTransitioning() const override { return transitioning; }
    void openScreen(const QString& name, const platform::Ref<ValueObject>& vo) override
    {
        opened << name;
        current = name;
        lastValueObject = vo;
    }
    void reloadCurrentScreen(const platform::Ref<ValueObject>& vo) override
    {
        ++reloads;
        lastValueObject = vo;
    }
    // Screens put behind the next one, in order.
    QStringList behind;
    void setLastScreen(const QString& name) override { behind << name; }
    platform::EventDispatcher* events() override { return dispatcher.get(); }

    // The member arrives on a screen.
    void arriveOn(const QString& name)
    {
        current = name;
        dispatcher->dispatchEvent(UIEvent(UIEvent::SCREEN_TRANSITION_COMPLETE));
    }
};

// A flow registered by name that records each run; answer() ends the oldest waiting run.
struct RecordedFlow
{
    struct Run
    {
        BuildArguments values;
        platform::Ref<ServiceFlow> flow;
    };
    explicit RecordedFlow(const QString& name)
    {
        auto flow = platform::make<ServiceFlow>(name);
        // The runs hold their flows, whose calls hold this starter: it holds the runs weakly.
        flow->addCall(name,
            [weakRuns = std::weak_ptr(runs)](
                const platform::Ref<ServiceFlow>& run, const BuildArguments& values) {
                if (const auto runs = weakRuns.lock())
                    runs->push_back({values, run});
                return true;
            });
        flow->addToLibrary();
    }
    int count() const { return int(runs->size()); }
    // Ends the oldest run that waits, successfully or not; its work (an import) first.
    void answer(bool success = true, const std::function<void()>& work = {})
    {
        ASSERT_GT(pending(), 0);
        auto run = (*runs)[answered++].flow;
        if (work)
            work();
        if (success)
            run->onSuccess.fireOnce(QJsonValue());
        else
            run->onFailure.fireOnce(QJsonValue());
    }
    int pending() const { return count() - answered; }
    const BuildArguments& values(int i) const { return (*runs)[i].values; }

    std::shared_ptr<std::vector<Run>> runs = std::make_shared<std::vector<Run>>();
    int answered = 0;
};

struct AppTest : ::testing::Test
{
    static void SetUpTestSuite() { framework_test::ensureApplication(); }
    void SetUp() override
    {
        platform::Storage::setAppRoot(dir.filePath(QStringLiteral("storage")));
        // A day of the member's life, the same whichever tests ran before.
        platform::Clock::instance().setWallClock(QDateTime(QDate(2024, 6, 13), QTime(9, 0)));
        platform::SecretStore::resetApp();
        AppReach::setUserController(users);
        AppReach::setScreens(screens);
        DebugUtils::clearLog();
    }
    void TearDown() override
    {
        AppReach::reset();
        ServiceFlow::clearLibrary();
        platform::SecretStore::resetApp();
    }

    platform::Ref<QuilloryUserData> signIn(const QString& userId)
    {
        auto member = platform::make<QuilloryUserData>();
        member->userId = userId;
        member->email = userId + QStringLiteral("@example.org");
        users->set_current_user(member);
        return member;
    }

    static QJsonObject object(const char* json) { return QJsonDocument::fromJson(json).object(); }
    static QJsonArray array(const char* json) { return QJsonDocument::fromJson(json).array(); }
    static QJsonObject fileObject(const QString& path)
    {
        return QJsonDocument::fromJson(LocalFileUtils::loadString(path).toUtf8()).object();
    }

    framework_test::ManualClock clock;
    QTemporaryDir dir;
    platform::Ref<UserController> users = platform::make<UserController>();
    platform::Ref<FakeScreens> screens = platform::make<FakeScreens>();
    platform::Ref<framework_test::Owner> owner = platform::make<framework_test::Owner>();
};

// The stand-in server's projects (projects.json in its data folder) as its list reply groups
// them, its dates made real and its addresses on this machine.
inline QJsonObject demoProjectList(const QString& dataFolder)
{
    QFile file(dataFolder + QStringLiteral("/projects.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression date(QStringLiteral(R"(@date\((-?\d+)\))"));
    for (auto m = date.match(text); m.hasMatch(); m = date.match(text))
        text.replace(m.capturedStart(), m.capturedLength(),
            DateUtils::now().date().addDays(m.captured(1).toInt()).toString(Qt::ISODate));
    text.replace(QStringLiteral("{media}"), QStringLiteral("http://127.0.0.1/media"));
    text.replace(QStringLiteral("{base}"), QStringLiteral("http://127.0.0.1"));
    QJsonObject groups;
    for (const QJsonValue p : QJsonDocument::fromJson(text.toUtf8()).array()) {
        const QString group = p.toObject().value(QStringLiteral("group")).toString();
        QJsonArray list = groups.value(group).toArray();
        list.append(p);
        groups.insert(group, list);
    }
    return groups;
}

} // namespace app_test
