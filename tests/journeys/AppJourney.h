// The whole app against the stand-in server over real HTTP: started by its main class on the
// test scene, from the built-in configuration and manifest, with the scripted device
// extensions (a test answers the alerts and hands in notifications) and a storage folder of
// the test's own. SetUp starts it up to the welcome screen; a journey of the start itself
// prepares the run alone and starts the app when it is ready to. Page objects fill the
// screens' fields and tap their buttons as a member does.
#pragma once

#include "JourneyFixture.h"
#include "framework/core/Orvel.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/screen/OrvelScreen.h"
#include "platform/device/ScriptedExtensions.h"
#include "support/FindView.h"
#include "support/TestScene.h"

class ScreenManager;
class ProjectController;

namespace journeys {

class AppJourney : public journey::JourneyFixture
{
protected:
    // prepare(), then the app started and settled on the welcome screen.
    void SetUp() override;
    void TearDown() override;
    // The run without the app: the stand-in server, the framework's classes, the clock set to
    // today and the scripted device.
    void prepare();

    // Starts the program as main() does, with the stand-in server as its gateway and the
    // test's storage folder, and waits for the framework; the app goes on to its first screen.
    void startApp();
    // Ends the app and everything it set up for the run, as the process's end would; what it
    // stored stays.
    void quitApp();

    ScreenManager& screens() const;
    // The screen shown, or the null text before there is a screen manager.
    QString currentScreen() const;
    // Frames until that screen is shown and no navigation is under way.
    bool waitForScreen(const QString& name);
    // The names of the screens in the history, oldest first.
    QStringList history() const;
    platform::Ref<OrvelScreen> currentView() const;

    // Opens a screen as the app would, without a transition, and waits for its entry.
    void open(const QString& name, const QStringList& transitions = {QStringLiteral("none")});
    // Frames (with the network answered in between) until done() holds; false on time-out.
    bool until(const std::function<bool()>& done, int boundFrames = 3000);
    // Frames until no navigation is under way and the shown screen has finished its entry;
    // a celebration shown meanwhile is tapped away.
    bool settle();

    // From the welcome screen, signs the demo member in on the login screen as a member does,
    // and waits until the project list has settled.
    void signInOnLoginScreen();

    // The first view of that class on the screen shown.
    template <class T> platform::Ref<T> shown() const
    {
        const auto view = currentView();
        return view ? findIn<T>(*view) : nullptr;
    }
    // A field of a form the server received, "<none>" when the form lacks it.
    static std::string formOf(const quillory::demo::ReceivedRequest& request, const std::string& key);

    // Types into the field (which takes the focus first) as a member does.
    void fill(InputTextField& field, const QString& text);
    bool tap(const QString& text);

    // The alert on top, null when none is open.
    platform::Ref<platform::ScriptedDialog> alert() const;
    // Frames until an alert opens; its message, or the null text.
    QString awaitAlert();
    // Chooses the alert's first option and lets the screen react.
    void closeAlert(int choice = 0);

    // Ends the app and starts it again on the same storage folder and server, as a member
    // closing and reopening it does; the start ends wherever the app lands first.
    void restartApp();

    // Where the member was sent last: the screen shown, or a screen the manifest lacks that
    // was asked for (the debug log keeps the request).
    bool askedFor(const QString& screen) const;

    platform::ScriptedDialogs* dialogs = nullptr;
    platform::Ref<ProjectController> projects;

private:
    // The app's main class, once there is one.
    platform::Ref<platform::Object> quillory_;
};

} // namespace journeys
