/*
 * Follows push notifications from the raw payload to the link they lead to, and the setting that
 * turns them on or off. The payload tests need no application; the others start one with a
 * signed-in member and play the device by emitting the scripted extension's signals. Arriving on a
 * screen or flipping the setting asks the device to register, a received token is passed on to the
 * server, and notifications that came earlier are then worked off. Refusal timers and the hourly
 * check are driven by the manual clock.
 */
#include "app/controllers/StartupTestSupport.h"

#include <QJsonDocument>

#include "framework/data/DeviceOperatingSystem.h"
#include "framework/extension/push/PushNotificationPayload.h"
#include "framework/utils/DateUtils.h"

using namespace startup_test;

namespace {

// Produces the text form in which setRaw takes a payload. Nested under "u", a link is therefore
// JSON text inside JSON text.
QString json(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

const QString kMessageLink = QStringLiteral(R"({"action":"navTo","screen":"message","message_id":42})");

struct Push : StartupTest
{
    void SetUp() override
    {
        // The base comes first, as it installs the scripted extensions that the start and the
        // lines below rely on.
        StartupTest::SetUp();
        AppHooks::install();
        app = startAndComplete();
        member = signIn(QStringLiteral("m1"));
        // Writes the field directly, which registers nothing. Going through applySetting would
        // already ask the device and upset the counts in the tests.
        member->settings.notifications = true;
        push = scripted->push;
        // Having a token in the extension is not the same as having received one: the tests still
        // emit tokenReceived themselves to report it.
        push->token = QStringLiteral("tok-1");
        push->device = QStringLiteral("dev-1");
    }
    void arriveOnDashboard() { screens->arriveOn(QStringLiteral("DashboardScreen")); }
    void notify(const QJsonObject& parameters)
    {
        push->notificationReceived.emit(parameters);
        // Lets queued events run, so that the effect of the notification is there when the caller
        // looks.
        framework_test::settleEvents();
    }

    Ref<ApplicationController> app;
    Ref<QuilloryUserData> member;
    Ref<platform::ScriptedPush> push;
};

} // namespace

TEST(PushPayload, ANotificationIsReadTheWayItsSystemSendsIt)
{
    auto apple = make<PushNotificationPayload>();
    // The Apple form nests text, sound and badge under "aps". Of the two other fields, "u" holds
    // an object as text and becomes the data, while the plain "x" under "p" does not.
    apple->setRaw(json({{"aps", QJsonObject{{"alert", "New mission"}, {"sound", "chime.caf"}, {"badge", 3}}},
                      {"p", "x"}, {"u", kMessageLink}}),
        DeviceOperatingSystem::IOS);
    EXPECT_EQ(apple->body, "New mission");
    EXPECT_EQ(apple->sound, "chime.caf");
    EXPECT_EQ(apple->badge, 3);
    EXPECT_FALSE(apple->action);
    EXPECT_EQ(*apple->data, QJsonDocument::fromJson(kMessageLink.toUtf8()).object());

    auto other = make<PushNotificationPayload>();
    // The flat form takes the body from "title" and the sound from "s". "collapse_key" and "vib"
    // are left out of the data, so "extra" alone remains.
    other->setRaw(
        json({{"title", "Hello"}, {"s", "pop"}, {"collapse_key", "c"}, {"vib", 1}, {"extra", "plain"}}),
        DeviceOperatingSystem::ANDROID);
    EXPECT_EQ(other->body, "Hello");
    EXPECT_EQ(other->sound, "pop");
    EXPECT_EQ(*other->data, (QJsonObject{{"extra", "plain"}})) << "a plain text is not the link";
    EXPECT_TRUE(DebugUtils::logText().contains("Failed to parse u field data from JSON string"));
}

TEST(PushPayload, OnlyAnObjectReplacesTheCustomData)
{
    auto payload = make<PushNotificationPayload>();
    // "a" comes before "u": a value that reads as a number must not take the link's place.
    payload->setRaw(json({{"title", "t"}, {"a", "42"}, {"b", "true"}, {"u", kMessageLink}}),
        DeviceOperatingSystem::UNKNOWN);
    EXPECT_EQ(payload->data->value("screen"), "message");
    EXPECT_EQ(payload->data->value("message_id"), 42);
}

TEST(PushPayload, TheLocalFormCarriesTheDataAsText)
{
    auto payload = make<PushNotificationPayload>();
    payload->body = "Hi";
    payload->data = QJsonObject{{"k", "v"}};
    const QJsonObject raw = payload->raw();
    EXPECT_EQ(raw.value("alertBody"), "Hi");
    EXPECT_EQ(raw.value("alertAction"), "Open");
    EXPECT_EQ(raw.value("soundName"), "default.caf");
    // The data travels as compact JSON text under "a", not as a nested object.
    EXPECT_EQ(raw.value("custom").toObject().value("a"), R"({"k":"v"})");
    payload->data.reset();
    // With no data set, the fixed word "json" stands in the same place, so the key is still
    // present.
    EXPECT_EQ(payload->raw().value("custom").toObject().value("a"), "json");
}

TEST_F(Push, TheFirstArrivalAsksWithoutTimerAndAnAcceptedPromptRegistersTheToken)
{
    arriveOnDashboard();
    EXPECT_EQ(push->registrations, 1);
    EXPECT_TRUE(member->settings.notification_prompted);
    EXPECT_TRUE(app->notificationController()->prompted());
    // One millisecond past the refusal timeout: had a timer been started, the setting would be off
    // by now.
    clock.advance(NotificationController::kRefusalTimeoutMs + 1);
    EXPECT_TRUE(member->settings.notifications) << "the first prompt waits for the member";

    // The device's answer is what starts the flow that registers the token, with token and device
    // id as its first two values.
    push->tokenReceived.emit("tok-1", "dev-1");
    ASSERT_EQ(pushToken.count(), 1);
    EXPECT_EQ(pushToken.values(0).value<QString>(0), "tok-1");
    EXPECT_EQ(pushToken.values(0).value<QString>(1), "dev-1");
    EXPECT_TRUE(member->settings.notifications);
}

TEST_F(Push, ARefusalTurnsNotificationsOffAndUnregisters)
{
    arriveOnDashboard();
    push->refused.emit();
    EXPECT_FALSE(member->settings.notifications);
    EXPECT_EQ(push->unregistrations, 1);

    // A further arrival must not ask again, since the setting is off and the member has been
    // prompted.
    screens->arriveOn("ProjectListScreen");
    EXPECT_EQ(push->registrations, 1) << "off and asked already: nothing more";
}

TEST_F(Push, ARepeatedRegistrationWithoutTokenGivesUpAfterTenSecondsAndALateTokenTurnsThemOn)
{
    // Marks the first prompt as done, so the next arrival counts as a repeat, and a repeat does
    // run against the timer.
    member->settings.notification_prompted = true;
    screens->arriveOn("ProjectListScreen");
    EXPECT_EQ(push->registrations, 1);
    clock.advance(NotificationController::kRefusalTimeoutMs - 1);
    EXPECT_TRUE(member->settings.notifications);
    // The two steps add up to the timeout plus 1 ms, so the setting must flip between the check
    // before and the one after.
    clock.advance(2);
    EXPECT_FALSE(member->settings.notifications);

    push->tokenReceived.emit("tok-1", "dev-1");
    EXPECT_TRUE(member->settings.notifications);
    // The late token turns the setting on again, and that change registers by itself: one
    // registration from the arrival, one from the switch.
    EXPECT_EQ(push->registrations, 2) << "switching them on registers once more";
}

TEST_F(Push, OnlyTheNewestOfSeveralNotificationsBecomesALink)
{
    // Three different targets, so the screen or list that is reached tells which notification was
    // used.
    notify({{"title", "one"}, {"u", R"({"action":"navTo","screen":"messages"})"}});
    notify({{"title", "two"}, {"u", R"({"action":"navTo","screen":"projects"})"}});
    notify({{"title", "three"}, {"u", kMessageLink}});
    EXPECT_EQ(PushNotificationBridge::instance()->payload_cue()->size(), 3u) << "no token yet: they wait";
    push->setBadge(3);

    arriveOnDashboard();
    push->tokenReceived.emit("tok-1", "dev-1");
    // Receiving the token empties the whole queue, including the two notifications that are never
    // turned into links.
    EXPECT_FALSE(PushNotificationBridge::instance()->payload_cue());
    EXPECT_EQ(push->badge(), 0);
    // The link's parameters follow the sorted keys of the data, with the origin added at the end.
    EXPECT_TRUE(DebugUtils::logText().contains(
        "Invoking push event: quillory?action=navTo&message_id=42&screen=message&origin=push"));
    ASSERT_EQ(messageList.count(), 1) << "performed at once in the foreground";
}

TEST_F(Push, ANotificationWithoutCustomDataLeadsNowhere)
{
    arriveOnDashboard();
    push->tokenReceived.emit("tok-1", "dev-1");
    notify({{"title", "Plain"}});
    EXPECT_TRUE(DebugUtils::logText().contains("Invoking push event: quillory?"));
    // The origin is added along with custom data; without any, the link stays bare and opens no
    // screen.
    EXPECT_FALSE(DebugUtils::logText().contains("origin=push"));
    EXPECT_TRUE(screens->opened.size() == 1) << "only the first screen of the start";
}

TEST_F(Push, TheActivationCheckRegistersAtMostHourlyAndWithoutTokenTurnsNotificationsOff)
{
    const auto notifications = app->notificationController();
    notifications->checkPushServiceStatus();
    ASSERT_EQ(pushToken.count(), 1);
    // The hour counts from a registration that succeeded, so the run has to be answered before the
    // clock moves.
    pushToken.answer();
    clock.advance(30 * DateUtils::ONE_MINUTE);
    notifications->checkPushServiceStatus();
    EXPECT_EQ(pushToken.count(), 1);
    // 30 + 31 = 61 minutes, just past the hour, while the check at 30 minutes sent nothing.
    clock.advance(31 * DateUtils::ONE_MINUTE);
    notifications->checkPushServiceStatus();
    EXPECT_EQ(pushToken.count(), 2);
    // A failure does not start the hour, so the check right after it sends again with no time
    // passed.
    pushToken.answer(false);
    notifications->checkPushServiceStatus();
    EXPECT_EQ(pushToken.count(), 3) << "a failed registration is tried again";

    // Without a token in the extension there is nothing to register, and the check turns the
    // setting off.
    push->token.clear();
    notifications->checkPushServiceStatus();
    EXPECT_FALSE(member->settings.notifications);
}

TEST_F(Push, TheActivationRunsTheCheck120FramesLater)
{
    // With the token gone, the check shows itself by turning the setting off, which makes the
    // moment it runs visible.
    push->token.clear();
    platform::AppLifecycle::instance().windowMinimized(true);
    platform::AppLifecycle::instance().windowMinimized(false);
    // 100 frames lie before the 120 of the delay, and 100 + 30 = 130 lie after it.
    framework_test::stepFrames(100);
    EXPECT_TRUE(member->settings.notifications);
    framework_test::stepFrames(30);
    EXPECT_FALSE(member->settings.notifications);
}

TEST_F(Push, TheSettingsSwitchRegistersWithoutTimerOrUnregisters)
{
    // Already prompted, so a registration caused by a screen arrival would run against the timer.
    // The same registration caused by the switch must not.
    member->settings.notification_prompted = true;
    member->settings.applySetting("notifications", false);
    EXPECT_EQ(push->unregistrations, 1);
    member->settings.applySetting("notifications", true);
    EXPECT_EQ(push->registrations, 1);
    clock.advance(NotificationController::kRefusalTimeoutMs + 1);
    EXPECT_TRUE(member->settings.notifications) << "a switch by the member has no timer";
}
