// A member's way through the account screens, against the stand-in server over real
// HTTP: the app's own manifest, art, texts and flows, a screen manager on the test scene,
// the device's dialogs scripted so that a test answers them, and the member record held
// as the app holds it. Screens that the manifest does not hold yet stand in as plain,
// empty screens, so that the way between them can be followed.
#pragma once

#include <QJsonObject>

#include "JourneyFixture.h"
#include "app/data/QuilloryUserData.h"
#include "framework/FrameworkTestSupport.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/controllers/UserController.h"
#include "framework/display/components/InputTextField.h"
#include "platform/device/ScriptedExtensions.h"
#include "support/FakeApplication.h"
#include "support/TestScene.h"

class AccountFormScreen;

namespace journey {

// A form field of a request the server received; empty when it was not sent.
inline std::string formField(const quillory::demo::ReceivedRequest& request, const std::string& name)
{
    const auto it = request.form.find(name);
    return it == request.form.end() ? std::string() : it->second;
}
inline bool sent(const quillory::demo::ReceivedRequest& request, const std::string& name)
{
    return request.form.count(name) > 0;
}

class AccountJourney : public JourneyFixture
{
protected:
    static void SetUpTestSuite() { framework_test::ensureApplication(); }
    void SetUp() override;
    void TearDown() override;

    // --- the member ---
    // The demo member as a login in this run leaves the record: signed in, password in memory.
    void signInAsDemoMember();
    // Signed in from a stored token after a restart: the record without a password.
    void signInAutomatically();
    platform::Ref<QuilloryUserData> member() const { return member_; }
    // The record as stored on the device.
    QJsonObject storedRecord() const;

    // --- screens ---
    // Opens the screen without a transition, with these names behind it in the history
    // (they are not shown on the way).
    void openWith(const QString& screen, const QStringList& behind = {});
    QString currentScreen() const;
    ScreenManager& manager() const { return *manager_; }
    QStringList history() const;
    platform::Ref<AccountFormScreen> form() const;
    // One display frame: the scene and the tweens and delayed calls of the frame.
    void frame();
    // Steps frames until the screens rest and every reply that is due has arrived.
    void settle(int frames = 30);
    // Opens the screen with a fade and stops as soon as it stands on the stage, before its
    // entry has ended and its native fields are there.
    void openStillFading(const QString& screen);
    // Runs until the named screen is shown and resting; false after a while.
    bool waitForScreen(const QString& name);
    // Runs until no call is in flight.
    void waitUntilIdle();
    // Taps the text, then lets the 5-frame navigation delay and any flow run out.
    void tap(const QString& text);
    // Types into a field, as a member does: a tap on it, then the keys.
    void typeInto(const platform::Ref<InputTextField>& field, const QString& text);
    // The field's error frame shows.
    static bool marked(const platform::Ref<InputTextField>& field);
    bool locked() const;

    // --- dialogs ---
    platform::Ref<platform::ScriptedDialog> alert() const;
    // Closes the alert with its first option and lets what follows run.
    void closeAlert();
    QStringList toasts() const { return dialogs_->toasts; }
    void withoutDialogs();

    QStringList soundsPlayed;

private:
    void startFramework();
    void startApp();

    framework_test::ManualClock clock_;
    std::shared_ptr<FakeApplication> app_ = FakeApplication::install();
    platform::Ref<ScreenManager> manager_;
    platform::Ref<QuilloryUserData> member_;
    platform::ScriptedDialogs* dialogs_ = nullptr;
};

} // namespace journey
