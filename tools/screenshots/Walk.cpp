#include "Walk.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtQuick/QQuickWindow>
#include <cstdio>

#include "app/data/ProjectDashboardScreenVO.h"
#include "app/net/ServiceFlowMap.h"
#include "app/screens/LoginScreen.h"
#include "app/view/chrome/VideoUI.h"
#include "app/view/chrome/WebViewFullScreen.h"
#include "app/view/help/OnboardingOverlay.h"
#include "app/view/missions/AchievementUI.h"
#include "app/view/missions/GalleryUI.h"
#include "app/view/moments/MomentOverlay.h"
#include "app/view/moments/ProjectMomentsBar.h"
#include "app/view/moments/ProjectMomentsGallery.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/menu/OrvelMenu.h"
#include "framework/display/overlay/OrvelUIOverlay.h"
#include "framework/extension/DialogAlertConfig.h"
#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "platform/native/NativeTextField.h"
#include "platform/native/Window.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ShownTexts.h"
#include "platform/scene/Stage.h"

using namespace platform;

namespace shots {

namespace {

// After a screen has settled: pictures from the server and fade-ins come in this time.
constexpr int kRestMs = 900;
// A tour or celebration is saved the first time each comes up.
constexpr int kCelebrationsBound = 12;

Ref<ScreenManager> manager()
{
    return DisplayServices::screen_manager.lock();
}

template <class T> T* findIn(const DisplayObject& o)
{
    if (auto* hit = dynamic_cast<const T*>(&o); hit && o.stage())
        return const_cast<T*>(hit);
    if (auto* container = dynamic_cast<const Container*>(&o))
        for (const auto& child : container->children())
            if (child->visible())
                if (T* found = findIn<T>(*child))
                    return found;
    return nullptr;
}

template <class T> T* findShown()
{
    return findIn<T>(Engine::instance().stage());
}

QList<ShownText> texts()
{
    const auto& s = Engine::instance().stage();
    return shownTexts(s, QRectF(0, 0, s.stageWidth(), s.stageHeight()));
}

// The topmost text equal to (or, with start, beginning with) the one given: as written,
// else in any case.
std::optional<QRectF> findText(const QString& text, bool start = false)
{
    const auto all = texts();
    for (const auto sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            const QString shown = it->text.simplified();
            if (start ? shown.startsWith(text, sensitivity) : shown.compare(text, sensitivity) == 0)
                return it->rect;
        }
    return std::nullopt;
}

// A photo for the gallery preview: simple shapes in the palette.
QString makePhoto(const QString& dir, int n)
{
    QImage image(1200, 900, QImage::Format_RGB32);
    const QColor fills[] = {QColor(0xFF, 0x87, 0x32), QColor(0x00, 0xB8, 0xDE), QColor(0x49, 0xB9, 0x69)};
    image.fill(fills[n % 3]);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.drawEllipse(QPointF(820, 420), 300, 300);
    painter.setBrush(QColor(0x69, 0x50, 0xA1));
    painter.drawRoundedRect(QRectF(300, 380, 360, 260), 40, 40);
    painter.end();
    const QString path = QDir(dir).filePath(QStringLiteral("photo-%1.jpg").arg(n));
    image.save(path, "JPG", 90);
    return path;
}

} // namespace

Walk::Walk(Window& window, WalkOptions options)
    : window_(window)
    , options_(std::move(options))
{ }

void Walk::pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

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

bool Walk::signedIn() const
{
    return screen() == QStringLiteral("ProjectListScreen") || screen() == QStringLiteral("DashboardScreen");
}

QString Walk::screen() const
{
    const auto m = manager();
    return m ? m->getCurrentScreenName() : QString();
}

bool Walk::settle()
{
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
        const auto celebration = AchievementUI::current();
        waitFor([&] { return celebration->interactive(); });
        pause(300);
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
    if (screen() != name)
        m->addScreenByName(name, QStringList{QStringLiteral("none")});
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
    return open(name);
}

bool Walk::tapText(const QString& text)
{
    const auto rect = findText(text);
    if (!rect)
        return false;
    tap(rect->center());
    return true;
}

bool Walk::tapTextStarting(const QString& start)
{
    const auto rect = findText(start, true);
    if (!rect)
        return false;
    tap(rect->center());
    return true;
}

void Walk::tap(QPointF stagePoint)
{
    QQuickWindow* w = window_.quickWindow();
    const QPointF at = Engine::instance().stageToWindow(stagePoint);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QGuiApplication::sendEvent(w, &press);
    pause(60);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QGuiApplication::sendEvent(w, &release);
    pause(200);
}

void Walk::drag(QPointF from, QPointF to)
{
    QQuickWindow* w = window_.quickWindow();
    auto send = [w](QEvent::Type type, QPointF stage, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF at = Engine::instance().stageToWindow(stage);
        QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, {});
        QGuiApplication::sendEvent(w, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
        pause(16);
        send(QEvent::MouseMove, from + (to - from) * (double(i) / kSteps), Qt::NoButton, Qt::LeftButton);
    }
    pause(16);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    pause(400);
}

void Walk::key(int qtKey)
{
    QQuickWindow* w = window_.quickWindow();
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
    QGuiApplication::sendEvent(w, &press);
    QGuiApplication::sendEvent(w, &release);
    pause(300);
}

void Walk::type(const QString& text)
{
    QQuickWindow* w = window_.quickWindow();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QGuiApplication::sendEvent(w, &press);
        QGuiApplication::sendEvent(w, &release);
    }
    pause(100);
}

void Walk::back()
{
    const auto m = manager();
    if (m && m->addLastScreen(QStringList{QStringLiteral("none")}))
        waitFor([&] { return !m->navigating(); });
    settle();
}

bool Walk::overlayShown() const
{
    return OrvelUIOverlay::anyShown();
}

void Walk::closeOverlays()
{
    // Back belongs to the topmost overlay; one that takes no Back here (the moment viewer on a
    // desktop) is closed as its own close button does.
    for (int i = 0; i < 4 && overlayShown(); ++i) {
        const auto top = manager()->getCurrentUIOverlay();
        if (const auto tour = std::dynamic_pointer_cast<OnboardingOverlay>(top))
            tour->buttonHandler();
        else if (i == 0 || !top)
            key(Qt::Key_Escape);
        else if (const auto viewer = std::dynamic_pointer_cast<MomentOverlay>(top))
            viewer->closeAndKill();
        else if (const auto photos = std::dynamic_pointer_cast<GalleryUI>(top))
            photos->close();
        else if (const auto film = std::dynamic_pointer_cast<VideoUI>(top))
            film->close();
        else if (const auto page = std::dynamic_pointer_cast<WebViewFullScreen>(top))
            page->close();
        waitFor([] { return !OrvelUIOverlay::anyShown(); }, 1000);
    }
}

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
        dashboard(QStringLiteral("112"), QStringLiteral("45-dashboard-closed"), true);
        dashboard(QStringLiteral("104"), QStringLiteral("47-dashboard-new"), false);
        messagesAndNews();
        member();
        helpAndInfo();
        overlays();
        menuAndLogout();
    }
    QFile index(QDir(options_.outDir).filePath(options_.prefix + QStringLiteral("texts.txt")));
    if (index.open(QIODevice::WriteOnly | QIODevice::Truncate))
        index.write((shotTexts_.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    std::printf("%d screenshots, %d missed\n", shots_, int(missed_.size()));
    return int(missed_.size());
}

void Walk::signedOut()
{
    if (go(QStringLiteral("Why join?"), QStringLiteral("WhyJoinScreen")))
        shot(QStringLiteral("03-why-join"));
    if (open(QStringLiteral("RegisterScreen")))
        shot(QStringLiteral("04-register"));
    if (open(QStringLiteral("ForgotPasswordScreen")))
        shot(QStringLiteral("05-forgot-password"));
    if (open(QStringLiteral("ContactScreen")))
        shot(QStringLiteral("06-contact-signed-out"));
    open(QStringLiteral("WelcomeScreen"));
    if (!go(QStringLiteral("Login"), QStringLiteral("LoginScreen")))
        return;
    shot(QStringLiteral("07-login"));
    // A wrong password: the server's refusal in an alert.
    if (const auto login = std::dynamic_pointer_cast<LoginScreen>(manager()->getCurrentScreen())) {
        login->itf1()->assignFocus();
        type(options_.email);
        login->itf2()->assignFocus();
        type(QStringLiteral("not-my-password"));
        pause(200);
        shot(QStringLiteral("08-login-filled"));
        tapText(QStringLiteral("LOGIN"));
        pause(2500);
        shot(QStringLiteral("09-alert-wrong-password"));
        key(Qt::Key_Return);
        pause(500);
    }
}

void Walk::signIn()
{
    open(QStringLiteral("LoginScreen"));
    const auto login = std::dynamic_pointer_cast<LoginScreen>(manager()->getCurrentScreen());
    if (!login)
        return;
    for (const auto& [field, text] :
        {std::pair{login->itf1(), options_.email}, {login->itf2(), options_.password}}) {
        if (const auto& native = field->native_field())
            native->setText(QString());
        field->assignFocus();
        type(text);
    }
    tapText(QStringLiteral("LOGIN"));
    // A member with projects lands on their list, one without on the dashboard.
    waitFor([&] { return signedIn(); }, 20000);
    settle();
    // The first landing asks whether the app may send notifications.
    pause(1500);
    shot(QStringLiteral("19-alert-notifications"));
    key(Qt::Key_Return);
    pause(500);
    settle();
}

void Walk::projects()
{
    shot(QStringLiteral("20-projects"));
    const QStringList tabs{
        QStringLiteral("New"), QStringLiteral("Applied"), QStringLiteral("Active"), QStringLiteral("Closed")};
    for (int i = 0; i < tabs.size(); ++i)
        if (tapText(tabs[i])) {
            settle();
            shot(QStringLiteral("2%1-projects-%2").arg(i + 1).arg(tabs[i].toLower()));
        } else {
            miss(QStringLiteral("projects-") + tabs[i].toLower(), QStringLiteral("no such tab shown"));
        }
    // A long list, scrolled.
    const auto& s = Engine::instance().stage();
    drag(QPointF(s.stageWidth() / 2, s.stageHeight() * 0.75),
        QPointF(s.stageWidth() / 2, s.stageHeight() * 0.25));
    settle();
    shot(QStringLiteral("25-projects-scrolled"));
    if (open(QStringLiteral("DashboardScreen")))
        shot(QStringLiteral("30-member-dashboard"));
}

void Walk::dashboard(const QString& projectId, const QString& name, bool tabs)
{
    closeOverlays();
    bool fetched = false;
    ServiceFlow::executeFlow(ServiceFlowMap::GET_MISSION_LIST,
        platform::detached([&fetched] { fetched = true; }), {}, BuildArguments::of(projectId));
    waitFor([&] { return fetched; });
    auto vo = platform::make<ProjectDashboardScreenVO>();
    vo->project_id = projectId;
    manager()->addScreenByName(
        QStringLiteral("ProjectDashboardScreen"), QStringList{QStringLiteral("none")}, vo);
    if (!waitFor([&] { return screen() == QStringLiteral("ProjectDashboardScreen"); })) {
        miss(name, QStringLiteral("the dashboard did not open"));
        return;
    }
    settle();
    shot(name);
    if (!tabs)
        return;
    const QStringList labels{QStringLiteral("Missions"), QStringLiteral("Feed"), QStringLiteral("Messages"),
        QStringLiteral("Moments"), QStringLiteral("Leaderboard"), QStringLiteral("About")};
    for (const QString& label : labels)
        if (tapText(label)) {
            settle();
            shot(name + QLatin1Char('-') + label.toLower());
            closeOverlays();
        }
}

void Walk::moments()
{
    // The dashboard of the active project: its moments bar on the first tab, the gallery on
    // the moments tab, the viewer with its share tray on a tapped picture.
    dashboard(QStringLiteral("101"), QStringLiteral("41-moments"), false);
    if (auto* bar = findShown<ProjectMomentsBar>(); bar && !bar->thumbButtons().empty()) {
        tap(bar->thumbButtons().front()->bounds(nullptr).center());
        waitFor([&] { return overlayShown(); });
        pause(1500);
        shot(QStringLiteral("42-moment-viewer"));
        closeOverlays();
    } else {
        miss(QStringLiteral("42-moment-viewer"), QStringLiteral("no moments bar with pictures"));
    }
    if (tapText(QStringLiteral("Moments"))) {
        settle();
        if (auto* gallery = findShown<ProjectMomentsGallery>();
            gallery && gallery->tiles()->numChildren() > 0) {
            tap(gallery->tiles()->childAt(0)->bounds(nullptr).center());
            waitFor([&] { return overlayShown(); });
            pause(1500);
            shot(QStringLiteral("43-moment-viewer-from-gallery"));
            closeOverlays();
        }
    }
}

void Walk::mission()
{
    dashboard(QStringLiteral("101"), QStringLiteral("44-missions"), false);
    tapText(QStringLiteral("Missions"));
    settle();
    if (!tapText(QStringLiteral("Your first cup")) && !tapText(QStringLiteral("Brew at home"))) {
        miss(QStringLiteral("44-mission"), QStringLiteral("no mission row shown"));
        return;
    }
    if (!waitFor([&] { return screen() == QStringLiteral("MissionScreen"); })) {
        miss(QStringLiteral("44-mission"), QStringLiteral("the mission did not open"));
        return;
    }
    settle();
    shot(QStringLiteral("44-mission"));
    const auto& s = Engine::instance().stage();
    for (int page = 1; page <= 3; ++page) {
        drag(QPointF(s.stageWidth() / 2, s.stageHeight() * 0.8),
            QPointF(s.stageWidth() / 2, s.stageHeight() * 0.2));
        settle();
        shot(QStringLiteral("44-mission-scrolled-%1").arg(page));
    }
}

void Walk::messagesAndNews()
{
    if (open(QStringLiteral("MessageListScreen"))) {
        shot(QStringLiteral("50-inbox"));
        if (tapTextStarting(QStringLiteral("Welcome back"))
            && waitFor([&] { return screen() == QStringLiteral("MessageScreen"); })) {
            settle();
            shot(QStringLiteral("51-message"));
        } else {
            miss(QStringLiteral("51-message"), QStringLiteral("no message row shown"));
        }
    }
    if (open(QStringLiteral("NewsListScreen"))) {
        shot(QStringLiteral("52-news"));
        if (tapTextStarting(QStringLiteral("Seven new projects"))) {
            settle();
            shot(QStringLiteral("53-news-item"));
        }
    }
}

void Walk::member()
{
    if (!open(QStringLiteral("ProfileScreen")))
        return;
    shot(QStringLiteral("60-profile"));
    if (go(QStringLiteral("Your details"), QStringLiteral("EditProfileScreen")))
        shot(QStringLiteral("61-edit-profile"));
    open(QStringLiteral("ProfileScreen"));
    if (tapText(QStringLiteral("Settings"))) {
        settle();
        shot(QStringLiteral("62-settings"));
    }
    if (open(QStringLiteral("SocialConnectorsScreen")))
        shot(QStringLiteral("63-social-connections"));
    if (open(QStringLiteral("ChangePasswordScreen")))
        shot(QStringLiteral("64-change-password"));
    if (open(QStringLiteral("ChangeMobileScreen")))
        shot(QStringLiteral("65-change-mobile"));
    if (open(QStringLiteral("SetMobileScreen")))
        shot(QStringLiteral("66-set-mobile"));
    if (open(QStringLiteral("AchievementsScreen")))
        shot(QStringLiteral("67-achievements"));
}

void Walk::helpAndInfo()
{
    if (open(QStringLiteral("HelpListScreen"))) {
        shot(QStringLiteral("70-help"));
        if (tapText(QStringLiteral("Getting started"))
            && waitFor([&] { return screen() == QStringLiteral("HelpItemScreen"); })) {
            settle();
            shot(QStringLiteral("71-help-article"));
        } else {
            miss(QStringLiteral("71-help-article"), QStringLiteral("no article row shown"));
        }
    }
    if (!open(QStringLiteral("InfoScreen")))
        return;
    shot(QStringLiteral("72-info"));
    if (tapText(QStringLiteral("Tips"))) {
        settle();
        shot(QStringLiteral("73-tips"));
        // The first row under the tabs opens its tour.
        const auto& s = Engine::instance().stage();
        tap(QPointF(s.stageWidth() / 2, s.stageHeight() * 0.32));
        if (waitFor([&] { return overlayShown(); }, 4000)) {
            pause(1500);
            shot(QStringLiteral("74-tour"));
            closeOverlays();
        } else {
            miss(QStringLiteral("74-tour"), QStringLiteral("no tour opened"));
        }
    }
    open(QStringLiteral("InfoScreen"));
    if (tapText(QStringLiteral("Contact"))) {
        settle();
        shot(QStringLiteral("75-contact"));
    }
}

void Walk::overlays()
{
    const auto m = manager();
    open(QStringLiteral("ProfileScreen"));
    // The app's own prompt and long picker, with texts of the app.
    m->addPrompt(QStringLiteral("Log out?"),
        QStringLiteral("You can sign in again at any time with your e-mail."),
        {QStringLiteral("YES"), QStringLiteral("CANCEL")});
    pause(1200);
    shot(QStringLiteral("80-prompt"));
    closeOverlays();
    m->addLongPicker({QStringLiteral("Australia"), QStringLiteral("Austria"), QStringLiteral("Belgium"),
                         QStringLiteral("Canada"), QStringLiteral("Denmark"), QStringLiteral("Finland"),
                         QStringLiteral("France"), QStringLiteral("Germany"), QStringLiteral("Ireland")},
        platform::detached([](int) {}), QStringLiteral("Country"));
    pause(1200);
    shot(QStringLiteral("81-long-picker"));
    closeOverlays();
    // The system's alert, drawn by the dialog extension.
    if (DialogBridge::initialized()) {
        DialogAlertConfig config;
        config.title = QStringLiteral("Photo saved");
        config.message = QStringLiteral("Your photo is in the mission. Add another or send it now.");
        config.options = {QStringLiteral("OK")};
        DialogBridge::instance()->addAlert(config);
        pause(1000);
        shot(QStringLiteral("82-alert"));
        key(Qt::Key_Return);
        pause(400);
    }
    // The full-screen browser on one of the server's pages.
    m->addWebView(options_.siteUrl + QStringLiteral("/pages/terms"));
    pause(4000);
    shot(QStringLiteral("83-web-view"));
    closeOverlays();
    // The photo preview of a mission, on pictures of its own.
    const QString dir = options_.outDir + QStringLiteral("/.media");
    QDir().mkpath(dir);
    m->addCustomUI(QStringLiteral("gallery_ui"),
        BuildArguments::of(
            QStringList{makePhoto(dir, 0), makePhoto(dir, 1), makePhoto(dir, 2)}, 1, Action{}));
    pause(1500);
    shot(QStringLiteral("84-photo-preview"));
    closeOverlays();
    if (!options_.videoFile.isEmpty()) {
        m->addCustomUI(QStringLiteral("video_ui"), BuildArguments::of(options_.videoFile, Action{}));
        pause(2500);
        shot(QStringLiteral("85-video-preview"));
        closeOverlays();
    }
}

void Walk::menuAndLogout()
{
    open(QStringLiteral("ProjectListScreen"));
    const auto menu = manager()->getMenu();
    if (!menu) {
        miss(QStringLiteral("90-menu"), QStringLiteral("the screen has no menu"));
        return;
    }
    bool opened = false;
    menu->openMenu(platform::detached([&opened] { opened = true; }));
    waitFor([&] { return opened; });
    pause(600);
    shot(QStringLiteral("90-menu"));
    if (tapText(QStringLiteral("Logout")) || tapText(QStringLiteral("Log out"))) {
        pause(1200);
        shot(QStringLiteral("91-logout"));
    }
    closeOverlays();
}

void Walk::emptyLists()
{
    open(QStringLiteral("ProjectListScreen"));
    shot(QStringLiteral("20-projects-empty"));
    const QStringList tabs{
        QStringLiteral("New"), QStringLiteral("Applied"), QStringLiteral("Active"), QStringLiteral("Closed")};
    for (int i = 0; i < tabs.size(); ++i)
        if (tapText(tabs[i])) {
            settle();
            shot(QStringLiteral("2%1-projects-%2-empty").arg(i + 1).arg(tabs[i].toLower()));
        }
    if (open(QStringLiteral("DashboardScreen")))
        shot(QStringLiteral("30-member-dashboard-empty"));
    if (open(QStringLiteral("MessageListScreen")))
        shot(QStringLiteral("50-inbox-empty"));
    if (open(QStringLiteral("NewsListScreen")))
        shot(QStringLiteral("52-news-empty"));
    if (open(QStringLiteral("AchievementsScreen")))
        shot(QStringLiteral("67-achievements-empty"));
    if (open(QStringLiteral("ProfileScreen")))
        shot(QStringLiteral("60-profile-empty"));
}

} // namespace shots
