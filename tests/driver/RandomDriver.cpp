#include "RandomDriver.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

// The sanitizer's death callback exists only in a sanitized build.
#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define QUILLORY_DEATH_CALLBACK 1
#endif

#include "DemoServer.h"
#include "DriverStage.h"
#include "app/controllers/AppReach.h"
#include "app/data/QuilloryUserData.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Clock.h"
#include "platform/native/Device.h"
#include "support/TestScene.h"

using namespace platform;
using testing_support::scene;

namespace driver {

namespace {

constexpr size_t kTrailLength = 40;
constexpr qsizetype kLogLines = 40;
constexpr size_t kServerLines = 12;
constexpr int kDrawnFrame = 4;
// How long a frame waits at most for an answer the app is waiting on, in steps of kAnswerStepUs.
constexpr int kAnswerSteps = 4;
constexpr unsigned long kAnswerStepUs = 250;
constexpr unsigned long kFrameGapUs = 200;

// The run under way, for the sanitizers' last words.
std::deque<QString>* runningTrail = nullptr;

void printTrail()
{
    if (!runningTrail)
        return;
    std::fprintf(stderr, "The run was %s; its last actions:\n", qPrintable(options().describe()));
    for (const QString& line : *runningTrail)
        std::fprintf(stderr, "  %s\n", qPrintable(line));
}

} // namespace

void RandomDriver::SetUp()
{
    rng_.seed(options().seed);
    email_ = QString::fromStdString(quillory::demo::DemoServer::demoEmail());
    password_ = QString::fromStdString(quillory::demo::DemoServer::demoPassword());
    runningTrail = &trail_;
#ifdef QUILLORY_DEATH_CALLBACK
    __sanitizer_set_death_callback(printTrail);
#endif
    Device::instance().setSystem(options().os == QStringLiteral("desktop") ? QString() : options().os);
    AppJourney::SetUp();
    if (HasFatalFailure())
        return;
    const QString refused = signIn();
    ASSERT_TRUE(refused.isEmpty()) << "the demo member signs in before the run: " << qPrintable(refused);
    ASSERT_TRUE(server.setFaultMode({options().seed}));
}

void RandomDriver::TearDown()
{
    server.setWell();
    AppJourney::TearDown();
    Device::instance().setSystem({});
    runningTrail = nullptr;
}

void RandomDriver::note(const QString& action)
{
    trail_.push_back(QStringLiteral("#%1 on %2: %3").arg(done).arg(currentScreen(), action));
    if (trail_.size() > kTrailLength)
        trail_.pop_front();
}

void RandomDriver::report(const QString& finding)
{
    ++findings;
    const QString shot
        = scene().saveScreenshot(QStringLiteral("finding-%1-%2").arg(options().seed).arg(findings));
    std::fprintf(stderr, "FINDING after %d actions: %s (%s)\n", done, qPrintable(finding), qPrintable(shot));
    printTrail();
    if (systemCameraOpen())
        std::fprintf(stderr, "The system's camera or photo library is open over the app\n");
    std::fprintf(stderr, "What covers the stage, topmost last:\n");
    for (const QString& cover : covers())
        std::fprintf(stderr, "  %s\n", qPrintable(cover));
    if (const auto top = dialogs->top())
        std::fprintf(stderr, "A dialog is open: \"%s\"\n", qPrintable(top->alert.message.left(80)));
    // The server's last requests say what reached it and how it answered.
    const auto requests = server.requests();
    std::fprintf(stderr, "The server's last requests:\n");
    for (size_t i = requests.size() > kServerLines ? requests.size() - kServerLines : 0; i < requests.size();
         ++i)
        std::fprintf(stderr, "  %s %s: %d%s\n", requests[i].method.c_str(), requests[i].target.c_str(),
            requests[i].status, requests[i].fault.empty() ? "" : (" (" + requests[i].fault + ")").c_str());
    // The app's own last lines say what it made of them.
    const QStringList log = DebugUtils::logText().split(u'\n', Qt::SkipEmptyParts);
    std::fprintf(stderr, "The app's last log lines:\n");
    for (const QString& line : log.mid(std::max<qsizetype>(0, log.size() - kLogLines)))
        std::fprintf(stderr, "  | %s\n", qPrintable(line.left(200)));
    std::fflush(stderr);
}

void RandomDriver::pause(int frames)
{
    // Drawing each frame would cost most of the run; every fourth is drawn, and the last.
    for (int i = 1; i <= frames; ++i) {
        if (i % kDrawnFrame == 0 || i == frames) {
            scene().stepFrames(1);
        } else {
            Clock::instance().stepFrames(1);
            QCoreApplication::processEvents();
            flushDeferredDeletes();
        }
        breathe();
    }
}

void RandomDriver::breathe()
{
    // The server answers on its own thread in its own time, and the app's time-outs count
    // its frames. So that a loaded machine, which slows the server more than these frames,
    // does not turn answers into time-outs, a frame with a call under way waits a little
    // for an answer before the next one.
    QThread::usleep(kFrameGapUs);
    const size_t waiting = RemoteService::calls().size();
    for (int i = 0; waiting > 0 && i < kAnswerSteps && RemoteService::calls().size() >= waiting; ++i) {
        QThread::usleep(kAnswerStepUs);
        QCoreApplication::processEvents();
    }
}

bool RandomDriver::await(const std::function<bool()>& done, int boundFrames)
{
    for (int i = 0; i < boundFrames; ++i) {
        if (done())
            return true;
        scene().stepFrames(1);
        breathe();
    }
    return done();
}

void RandomDriver::act()
{
    ++done;
    // Sessions of the demo member, whoever began them (the member may sign in by hand).
    if (const auto member = AppReach::currentMember(); member && member->email == email_ && signedIn())
        memberTokens_.insert(RemoteService::session_token());
    const auto top = dialogs->top();
    // The system's camera or library, and a system dialog, take every touch while they are
    // open; only the system's own keys, links and switches reach the app past them.
    if (systemCameraOpen() && roll(10) < 8) {
        answerSystemCamera(false);
    } else if (top && top->kind != ScriptedDialog::Kind::Progress && roll(10) < 8) {
        answerDialog();
    } else if (top || systemCameraOpen()) {
        switch (roll(4)) {
        case 0:
            pressBack();
            break;
        case 1:
            sendLink();
            break;
        case 2:
            suspend();
            break;
        default:
            note(QStringLiteral("wait"));
            break;
        }
    } else {
        const int pick = roll(100);
        if (pick < 18)
            tapPoint();
        else if (pick < 36)
            tapText();
        else if (pick < 54)
            tapTouchable();
        else if (pick < 68)
            dragSomewhere();
        else if (pick < 78)
            typeSomewhere();
        else if (pick < 86)
            pressBack();
        else if (pick < 92)
            sendLink();
        else if (pick < 96)
            suspend();
        else
            note(QStringLiteral("wait"));
    }
    pause(1 + roll(roll(10) == 0 ? 60 : 4));
}

} // namespace driver
