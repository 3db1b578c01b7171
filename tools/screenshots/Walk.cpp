// The walk's frame: waiting, settling, moving between screens, saving pictures, and the
// order of its stops.
#include "Walk.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <QtQuick/QQuickWindow>
#include <cstdio>

#include "WalkSupport.h"
#include "app/view/help/OnboardingOverlay.h"
#include "app/view/missions/AchievementUI.h"
#include "framework/animation/BTween.h"
#include "framework/display/screen/OrvelScreen.h"
#include "platform/native/Window.h"

using namespace platform;

namespace shots {

namespace {

// After a screen has settled: pictures from the server and fade-ins come in this time.
constexpr int kRestMs = 900;
// A tour or celebration is saved the first time each comes up.
constexpr int kCelebrationsBound = 12;

} // namespace

// The window is kept by reference and has to outlive the walk.
Walk::Walk(Window& window, WalkOptions options)
    : window_(window)
    , options_(std::move(options))
{ }

// The nested event loop keeps the app running meanwhile: its timers, animations and network
// replies are handled here. Screens and overlays can therefore change during any pause, and
// callers look them up again afterwards.
void Walk::pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The condition is tested before the first pause, so one that already holds costs no time. After
// that it is polled about every 30 ms, and it must be cheap and free of side effects because it
// may run many times.
bool Walk::waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        pause(30);
    }
    return true;
}

// Judged by the current screen alone, so it holds only on the two screens a sign-in lands on and
// is false on every other, even for a signed-in member.
bool Walk::signedIn() const
{
    return screen() == QStringLiteral("ProjectListScreen") || screen() == QStringLiteral("DashboardScreen");
}

// Empty while there is no manager or no screen name yet, so the waits in run() can start before
// the app has built its first screen.
QString Walk::screen() const
{
    const auto m = manager();
    return m ? m->getCurrentScreenName() : QString();
}

// The result tells only whether the screen came to rest within 5 s. The rest pause and the closing
// of celebrations and tours happen either way.
bool Walk::settle()
{
    // Manager and view are fetched anew on each poll, since a navigation under way can replace the
    // view between two of them.
    const auto resting = [] {
        const auto m = manager();
        const auto view = m ? m->getCurrentScreen() : nullptr;
        return m && !m->navigating() && view && !view->transitioning()
            && !BTween::targetExistsInCue(view.get());
    };
    const bool rested = waitFor(resting, 5000);
    pause(kRestMs);
    // A celebration that came up on the way is saved once and tapped away.
    for (int shown = 0; shown < kCelebrationsBound && AchievementUI::showing(); ++shown) {
        // The pointer held here identifies this celebration: the wait after dismiss() ends when
        // another one or none is current, and another one is handled by the next round. The bound
        // on the loop keeps an endless row of them from stalling the walk.
        const auto celebration = AchievementUI::current();
        waitFor([&] { return celebration->interactive(); });
        pause(300);
        // The list gets an entry for each celebration closed, so it is empty only before the
        // first. Later ones are dismissed without a picture.
        if (celebrationsSaved_.isEmpty())
            shot(QStringLiteral("celebration-achievement"));
        celebrationsSaved_ << screen();
        celebration->dismiss();
        waitFor([&] { return AchievementUI::current() != celebration; });
        pause(300);
    }
    // So is the guided tour that a screen's first visit opens.
    if (const auto tour = std::dynamic_pointer_cast<OnboardingOverlay>(manager()->getCurrentUIOverlay())) {
        waitFor([&] { return tour->arrived(); });
        pause(600);
        shot(QStringLiteral("tour-") + screen());
        tour->buttonHandler();
        waitFor([&] { return manager()->getCurrentUIOverlay() != tour; });
        pause(300);
    }
    return rested;
}

bool Walk::open(const QString& name)
{
    closeOverlays();
    const auto m = manager();
    if (!m)
        return false;
    // On the wanted screen already, nothing is navigated: the existing view stays, with whatever
    // was typed into it, and is only settled.
    if (screen() != name)
        m->addScreenByName(name, QStringList{QStringLiteral("none")});
    // The result is taken before settling, so it says that the screen came up, not that it came to
    // rest.
    const bool there = waitFor([&] { return screen() == name; });
    settle();
    return there;
}

bool Walk::go(const QString& label, const QString& name)
{
    if (tapText(label) && waitFor([&] { return screen() == name; }, 4000)) {
        settle();
        return true;
    }
    // Reached both when the label is not shown and when the tap did not lead to the screen within
    // 4 s.
    return open(name);
}

void Walk::back()
{
    const auto m = manager();
    if (m && m->addLastScreen(QStringList{QStringLiteral("none")}))
        waitFor([&] { return !m->navigating(); });
    settle();
}

// No pause lies between taking the picture and reading the texts, so the list belongs to what the
// picture shows. A picture that cannot be saved is recorded as missed and adds no line of texts.
void Walk::shot(const QString& name)
{
    const QString file = options_.prefix + name;
    const QImage image = window_.quickWindow()->grabWindow();
    const QString path = QDir(options_.outDir).filePath(file + QStringLiteral(".png"));
    if (image.isNull() || !image.save(path)) {
        miss(name, QStringLiteral("the window could not be saved"));
        return;
    }
    ++shots_;
    QStringList shown;
    for (const auto& text : texts())
        shown << text.text.simplified();
    shotTexts_ << QStringLiteral("%1 (%2): %3").arg(file, screen(), shown.join(QStringLiteral(" | ")));
    std::printf("%s\n", qPrintable(path));
    // Flushed each time so that the paths appear as the pictures are taken, even when stdout is a
    // pipe.
    std::fflush(stdout);
}

void Walk::miss(const QString& name, const QString& why)
{
    missed_ << options_.prefix + name + QStringLiteral(": ") + why;
    std::fprintf(
        stderr, "not saved: %s%s: %s\n", qPrintable(options_.prefix), qPrintable(name), qPrintable(why));
}

int Walk::run()
{
    QDir().mkpath(options_.outDir);
    // The result is not needed: a picture is taken after the wait in any case. The welcome screen
    // below is the one the walk cannot do without.
    waitFor([&] { return screen() == QStringLiteral("SplashScreen"); }, 20000);
    pause(600);
    shot(QStringLiteral("01-splash"));
    if (!waitFor([&] { return screen() == QStringLiteral("WelcomeScreen"); }, 30000)) {
        miss(QStringLiteral("02-welcome"), QStringLiteral("the app did not reach the welcome screen"));
        return int(missed_.size());
    }
    settle();
    shot(QStringLiteral("02-welcome"));
    if (!options_.empty)
        signedOut();
    signIn();
    // The stops from here on need a member, so the walk ends early when the sign-in failed; no
    // texts file is written then.
    if (!signedIn()) {
        miss(QStringLiteral("sign-in"), QStringLiteral("the member could not sign in"));
        return int(missed_.size());
    }
    if (options_.empty) {
        emptyLists();
    } else {
        projects();
        dashboard(QStringLiteral("101"), QStringLiteral("40-dashboard-active"), true);
        moments();
        mission();
        projectMessage();
        dashboard(QStringLiteral("112"), QStringLiteral("45-dashboard-closed"), true);
        dashboard(QStringLiteral("104"), QStringLiteral("47-dashboard-new"), false);
        messagesAndNews();
        member();
        helpAndInfo();
        overlays();
        previews();
        menuAndLogout();
    }
    // The file carries the prefix too, so walks with the prefixes "phone-" and "tablet-" can share
    // one folder.
    QFile index(QDir(options_.outDir).filePath(options_.prefix + QStringLiteral("texts.txt")));
    if (index.open(QIODevice::WriteOnly | QIODevice::Truncate))
        index.write((shotTexts_.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    std::printf("%d screenshots, %d missed\n", shots_, int(missed_.size()));
    return int(missed_.size());
}

} // namespace shots
