// The whole app as a member meets it: the program's own start (main class, start-up steps,
// first screen) on a stage of its own, against the stand-in server over real HTTP, with the
// scripted device extensions to answer dialogs and hand in notifications. Screens that the
// journeys pass through and that are not built yet are stood in for by plain screens under
// their manifest names.
#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>

#include "JourneyFixture.h"
#include "app/controllers/ApplicationController.h"
#include "main/Quillory.h"
#include "platform/device/ScriptedExtensions.h"

namespace journey {

class AppJourney : public JourneyFixture
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Starts the program as main() does, with the stand-in server as its gateway.
    void startApp();
    // Ends the run as closing the app does; what the app stored stays.
    void quitApp();
    void restartApp()
    {
        quitApp();
        startApp();
    }

    // Frames and events until the condition holds; false after a generous bound.
    bool runUntil(const std::function<bool()>& done, int frames = 3000);
    bool waitForScreen(const QString& name)
    {
        return runUntil([&] { return screen() == name; });
    }
    QString screen() const;
    QStringList history() const;
    // The newest alert still open, or null.
    platform::Ref<platform::ScriptedDialog> dialog() const;
    bool waitForDialog()
    {
        return runUntil([&] { return dialog() != nullptr; });
    }

    // What the sign-in screen does with the member's e-mail and password.
    void signIn(const QString& email, const QString& password);
    void signInAsDemoMember();

    ApplicationController& app() const { return *ApplicationController::instance(); }

    platform::ScriptedExtensions* scripted = nullptr;
    platform::Ref<Quillory> quillory;
};

} // namespace journey
