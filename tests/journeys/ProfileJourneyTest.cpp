// The member's own screens with the stand-in server: the demo member edits the profile
// through its pickers and saves it, changes settings and finds them after a restart,
// connects a network on the server's page, and deletes the account.
#include <gtest/gtest.h>

#include <httplib.h>

#include "AppJourney.h"
#include "DemoServer.h"
#include "app/controllers/AppReach.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/profile/EditProfileComponent.h"
#include "app/view/profile/ProfileContentComponent.h"
#include "app/view/profile/SettingsComponent.h"
#include "app/view/profile/SocialConnectComponent.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/components/TickBox.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/OutsideLinks.h"
#include "platform/native/AppLifecycle.h"
#include "platform/scene/FrameClip.h"
#include "platform/storage/SecretStore.h"

using platform::Ref;
using testing_support::scene;

namespace {

// Replaces the opener for outside links with one that records the address, so a test can check
// where the app would send the member without starting a browser.
class ProfileJourney : public journeys::AppJourney
{
protected:
    void SetUp() override
    {
        AppJourney::SetUp();
        // Set after the base class is ready and removed before it is torn down. The opener is
        // shared by the whole process and this callback points into the fixture, so it must not
        // outlive the test.
        OutsideLinks::setSystemOpener(platform::guarded(owner, [this](const QUrl& url) { browsed << url; }));
    }
    void TearDown() override
    {
        OutsideLinks::setSystemOpener({});
        AppJourney::TearDown();
    }

    // Settings is content inside the profile screen, not a screen of its own, so the wait is for
    // the component and not for a screen name.
    void openSettings()
    {
        open(QStringLiteral("ProfileScreen"));
        ASSERT_TRUE(tap(QStringLiteral("Settings")));
        ASSERT_TRUE(until([&] { return bool(settings()); }));
        scene().stepFrames(10);
    }

    // Null while the profile shows other content or isn't on screen, which lets openSettings()
    // poll it.
    Ref<SettingsComponent> settings() const
    {
        const auto body = shown<ProfileContentComponent>();
        return body ? std::dynamic_pointer_cast<SettingsComponent>(body->content()) : nullptr;
    }

    Ref<platform::Object> owner = platform::make<platform::Object>();
    QList<QUrl> browsed;
};

TEST_F(ProfileJourney, TheMemberEditsTheProfileWithItsPickersAndSavesIt)
{
    signInOnLoginScreen();
    open(QStringLiteral("ProfileScreen"));
    scene().saveScreenshot(QStringLiteral("journey_profile"));
    ASSERT_TRUE(tap(QStringLiteral("Your details")));
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("EditProfileScreen"); }));
    // The native fields are made after the screen has come to rest, so reading the form earlier
    // would find them missing.
    ASSERT_TRUE(settle());
    const auto form = shown<EditProfileComponent>();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->fields()[edit_profile::EMAIL]->native_field()) << "fields come once the screen stands";
    EXPECT_EQ(form->fields()[edit_profile::EMAIL]->value(),
        QString::fromStdString(quillory::demo::DemoServer::demoEmail()));

    fill(*form->fields()[edit_profile::FIRST_NAME], QStringLiteral("Maja"));
    // The pickers lie further down the form.
    const double x = testing_support::TestScene::kWidth / 2.0;
    const double bottom = testing_support::TestScene::kHeight * 0.85;
    // True when the item lies wholly between 15% and 85% of the scene's height. With a height of
    // 1000, its top must be below 150 and its bottom above 850.
    const auto inView = [&](const platform::DisplayObject& item) {
        const QRectF at = item.bounds(nullptr);
        return at.top() > testing_support::TestScene::kHeight * 0.15 && at.bottom() < bottom;
    };
    // Each drag goes from 85% up to 55% of the height and gets 40 frames to come to rest before
    // the position is measured again. After six tries the assertion below reports the failure.
    for (int i = 0; i < 6 && !inView(*form->pickers()[2].button); ++i) {
        scene().drag(QPointF(x, bottom), QPointF(x, bottom - testing_support::TestScene::kHeight * 0.3));
        scene().stepFrames(40);
    }
    ASSERT_TRUE(inView(*form->pickers()[2].button));
    scene().tap(*form->pickers()[1].button);
    ASSERT_TRUE(until(
        [&] { return dialogs->top() && dialogs->top()->kind == platform::ScriptedDialog::Kind::Picker; }));
    dialogs->top()->choose(3);
    scene().tap(*form->pickers()[2].button);
    // Checks the kind as well, so the list picker from the step before can't be mistaken for the
    // date picker.
    ASSERT_TRUE(until([&] {
        return dialogs->top() && dialogs->top()->kind == platform::ScriptedDialog::Kind::DatePicker;
    }));
    dialogs->top()->accept({QDate(1993, 11, 2), {}, 0});
    scene().stepFrames(2);
    // The form shows the day first; the request and the member's record checked below have the
    // year first: 02-11-1993 becomes 1993-11-02.
    EXPECT_EQ(form->pickers()[2].shown, QStringLiteral("02-11-1993"));
    scene().saveScreenshot(QStringLiteral("journey_edit_profile"));

    // Drops what was sent while signing in and opening the form, so the first PUT found below is
    // this save.
    server.clearRequests();
    // What the member did not touch goes back as the server gave it, and passes the form.
    form->saveButtons().back()->triggerTouch();
    ASSERT_TRUE(until([&] { return !server.requestsTo("users", "PUT").empty(); }));
    EXPECT_EQ(alert(), nullptr);
    const auto sent = server.requestsTo("users", "PUT").front();
    EXPECT_EQ(formOf(sent, "first_name"), "Maja");
    EXPECT_EQ(formOf(sent, "post_code"), "3056");
    EXPECT_EQ(formOf(sent, "country"), "Australia");
    EXPECT_EQ(formOf(sent, "gender"), "Rather not say");
    EXPECT_EQ(formOf(sent, "dob"), "1993-11-02");
    EXPECT_EQ(formOf(sent, "password"), "<none>");
    // The server notes the request before the app has dealt with the answer, so the toast is
    // waited for before the member's data is read.
    ASSERT_TRUE(until([&] { return !dialogs->toasts.isEmpty(); }));
    EXPECT_EQ(dialogs->toasts.back(), QStringLiteral("Success!"));
    const auto member = AppReach::currentMember();
    ASSERT_TRUE(member);
    EXPECT_EQ(member->first_name, QStringLiteral("Maja"));
    EXPECT_EQ(member->date_of_birth, QStringLiteral("1993-11-02"));
    EXPECT_EQ(currentScreen(), QStringLiteral("EditProfileScreen")) << "the form stays open";
}

TEST_F(ProfileJourney, SettingsChangedOnceAreThereAfterARestart)
{
    signInOnLoginScreen();
    openSettings();
    const auto view = settings();
    ASSERT_TRUE(view);
    // The starting values are read rather than assumed, so the test holds whatever the defaults
    // are; after the restart it expects the opposite of each.
    const bool sound = view->boxes()[0]->current_value();
    const bool tips = view->boxes()[2]->current_value();
    scene().saveScreenshot(QStringLiteral("journey_settings"));
    server.clearRequests();
    scene().tap(*view->boxes()[0]);
    scene().tap(*view->boxes()[2]);
    // Waits for the request before restarting, so the change has left the app by then.
    ASSERT_TRUE(until([&] { return !server.requestsTo("help/overlays", "PUT").empty(); }));
    const auto overlays = server.requestsTo("help/overlays", "PUT").front();
    // The tap turns the tips round: if they were on, they go off and the overlays are reported as
    // viewed; if they were off, as unviewed.
    EXPECT_EQ(formOf(overlays, tips ? "viewed" : "unviewed"), "true");

    restartApp();
    ASSERT_NE(currentScreen(), QStringLiteral("WelcomeScreen")) << "the member is still signed in";
    openSettings();
    const auto again = settings();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->boxes()[0]->current_value(), !sound);
    EXPECT_EQ(again->boxes()[2]->current_value(), !tips);
}

TEST_F(ProfileJourney, TheMemberConnectsANetworkOnTheServersPage)
{
    signInOnLoginScreen();
    const QString token = AppReach::currentMember()->brennly_token;
    ASSERT_FALSE(token.isEmpty());
    // Instagram was disconnected on the server's page some time ago.
    httplib::Client client(server.baseUrl());
    const std::string page = "/pages/connect/instagram/" + token.toStdString();
    // Posts straight to the page, as the member's browser would. A true result says that an answer
    // came, not which one; the wait on the profile below shows that the change took effect.
    ASSERT_TRUE(client.Post(page, "connect=off", "application/x-www-form-urlencoded"));
    // The change was made on the server alone, so the app has to fetch the profile to learn of it.
    ServiceFlow::executeFlow(ServiceFlowMap::GET_PROFILE);
    ASSERT_TRUE(until([&] { return !AppReach::currentMember()->instagram_connected; }));
    open(QStringLiteral("ProfileScreen"));
    open(QStringLiteral("SocialConnectorsScreen"));
    const auto view = shown<SocialConnectComponent>();
    ASSERT_TRUE(view);
    // Fatal, because the next two lines take references to both entries.
    ASSERT_EQ(view->networks().size(), 2u);
    const auto& facebook = view->networks()[0];
    const auto& instagram = view->networks()[1];
    // Frame 1 shows a connected network and frame 0 one that isn't.
    EXPECT_EQ(facebook.box->currentFrame(), 1);
    ASSERT_EQ(instagram.box->currentFrame(), 0);
    scene().saveScreenshot(QStringLiteral("journey_social"));

    scene().tap(*instagram.button);
    ASSERT_EQ(browsed.size(), 1);
    EXPECT_EQ(browsed.front().path(), QString::fromStdString(page));
    // The token is part of the page's path, so logging the opened address in full would put it in
    // the log.
    EXPECT_FALSE(DebugUtils::logText().contains(token));

    // On the page the member connects the account, then comes back to the app.
    ASSERT_TRUE(client.Post(page, "connect=on", "application/x-www-form-urlencoded"));
    // Stands for the return to the app. The test starts no profile request this time: the screen
    // has to refresh by itself.
    platform::AppLifecycle::instance().activated.emit();
    ASSERT_TRUE(until([&] { return instagram.box->currentFrame() == 1; }));
    EXPECT_TRUE(SocialConnectComponent::connected(QStringLiteral("instagram")));
    EXPECT_EQ(facebook.box->currentFrame(), 1);
}

TEST_F(ProfileJourney, DeletingTheAccountLeavesTheMemberOnTheWelcomeScreenForGood)
{
    signInOnLoginScreen();
    openSettings();
    const auto view = settings();
    ASSERT_TRUE(view);
    scene().tap(*view->deleteButton());
    ASSERT_FALSE(awaitAlert().isEmpty());
    // Goes ahead with the deletion: the DELETE request awaited next follows from this choice.
    closeAlert(0);
    ASSERT_TRUE(until([&] { return !server.requestsTo("users", "DELETE").empty(); }));
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("WelcomeScreen"); }));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(RemoteService::session_token().isEmpty());
    // The stored token has to go along with the one in memory, or a later start could find it and
    // sign the deleted member in.
    EXPECT_FALSE(platform::SecretStore::app().get(QuilloryUserData::BRENNLY_TOKEN_KEY));
    // False means there is no earlier screen to return to.
    EXPECT_FALSE(screens().addLastScreen()) << "Back leads nowhere near the old profile";

    // A fresh start reads what was kept on the device, so it shows that nothing left there brings
    // the account back.
    restartApp();
    EXPECT_EQ(currentScreen(), QStringLiteral("WelcomeScreen"));
}

} // namespace
