// The random driver: the whole app against the stand-in server in its fault mode, used by
// a generator seeded from the command line as a restless member would use it: taps at random
// points, on shown texts and on things that take touches, drags and swipes, typing into
// fields, answers to dialogs and to the system's camera and photo library, the Back key,
// links of the app's scheme, and the app sent to the background and back. Every hundred
// actions (by default) the server is made well, the app is let settle, and it must be usable
// again: no spinner, cover or lock stays, and the project list (or, signed out, the sign-in)
// can be reached.
//
// A finding prints the seed, the options and the last actions, so that the run can be
// started again from the same seed.
//
// RandomDriver.cpp holds the run's frame and its pacing, DriverActions.cpp the member's
// actions, DriverChecks.cpp the check with the server well, DriverLinks.cpp the links sent.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <random>
#include <set>

#include "AppJourney.h"

namespace driver {

struct Options
{
    unsigned seed = 1;
    int actions = 1000;
    QString os = QStringLiteral("desktop"); // "ios", "android" or "desktop"
    QString size = QStringLiteral("phone"); // "phone" (540 x 960) or "tablet" (768 x 1024)
    int checkEvery = 100; // actions between two checks with the server well

    // What the command line asks for; empty when it is good, else why not.
    static QString parse(const QStringList& arguments, Options& out);
    // "540x960" or "768x1024".
    QString sceneSize() const;
    QString describe() const;
};

// The options of this run, read by main() before the tests start.
Options& options();

class RandomDriver : public journeys::AppJourney
{
protected:
    void SetUp() override;
    void TearDown() override;

    // One random action; its description is kept for a finding.
    void act();
    // Server well, the app settled and checked; false (with the finding printed) when it is
    // not usable.
    bool check();

    int findings = 0;
    int done = 0;

private:
    int roll(int below) { return int(rng_() % unsigned(below)); }
    void note(const QString& action);
    void report(const QString& finding);
    // A few frames with the network answered in between, as a member's pause.
    void pause(int frames);
    // Between two frames: the server's moment to answer (see RandomDriver.cpp).
    void breathe();
    // Drawn frames, each with the server's moment, until done() holds; false on time-out.
    bool await(const std::function<bool()>& done, int boundFrames);

    // --- the actions ---
    void tapPoint();
    void tapText();
    void tapTouchable();
    void dragSomewhere();
    void typeSomewhere();
    void answerDialog();
    void sendLink();
    void suspend();
    void pressBack();

    // --- the system's camera and photo library ---
    // The app opened one and it has not answered: it takes the whole screen, as the system's
    // own does, until the member takes a photo, picks one or backs out.
    bool systemCameraOpen() const;
    // The member's answer: now and then a photo, else backing out; well again, always out.
    void answerSystemCamera(bool backOut);
    // The camera and library go with the app when it ends.
    void forgetSystemCamera();

    // --- the check ---
    // Frames until nothing moves, loads or waits for an answer (dialogs are answered);
    // the reason when that does not come.
    QString quiet();
    // Covers the member opened, closed as they would; the reason when one stays.
    QString closeOverlays();
    // The slide menu, when it is out, closed as the member would; the reason when it stays.
    QString closeMenu();
    // Signed out: the sign-in; signed in: the project list by a link.
    QString reachTheApp();
    // Pictures shown come or give up; the reason when a spinner stays.
    QString picturesSettle();
    // The sign-in with the demo member, from wherever the entry screens are; why it fails.
    QString signIn();
    bool signedIn() const;
    // The screen the app lands on after a sign-in: the project list, or the dashboard for a
    // member in no project.
    bool landed() const;
    // What the member changed of their sign-in (their address, their password) and the
    // server took.
    void followTheMember();

    std::mt19937 rng_;
    int photosTaken_ = 0;
    bool linkSent_ = false;
    std::deque<QString> trail_;

    // The demo member's sign-in as it stands, and the sessions that are theirs.
    QString email_;
    QString password_;
    std::set<QString> memberTokens_;
    size_t requestsRead_ = 0;
};

} // namespace driver
