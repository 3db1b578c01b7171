#include "RandomDriver.h"

#include <QDate>
#include <QThread>
#include <cstdio>
#include <cxxabi.h>
#include <typeinfo>

// The sanitizer's death callback exists only in a sanitized build.
#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define QUILLORY_DEATH_CALLBACK 1
#endif

#include "DemoServer.h"
#include "app/controllers/InvokeController.h"
#include "app/screens/LoginScreen.h"
#include "app/view/missions/AchievementUI.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/components/LoadingIcon.h"
#include "framework/display/overlay/OrvelUIOverlay.h"
#include "framework/services/remote/BaseService.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/ImageLoader.h"
#include "main/FrameworkStart.h"
#include "platform/base/Clock.h"
#include "platform/native/AppLifecycle.h"
#include "platform/native/Device.h"
#include "platform/native/NativeTextField.h"
#include "support/TestScene.h"

#include <QCoreApplication>

using namespace platform;
using testing_support::scene;
using testing_support::TestScene;

namespace driver {

namespace {

constexpr size_t kTrailLength = 40;
constexpr qsizetype kLogLines = 40;
// Frames the app gets to settle once the server is well: a minute and a half of its time.
constexpr int kSettleFrames = 5400;
// Frames in a row with nothing under way that count as settled.
constexpr int kQuietFrames = 60;
constexpr int kBackPresses = 8;
constexpr int kDrawnFrame = 4;
// Past the picture loader's time-out.
constexpr int kPictureFrames = ImageLoader::kDefaultTimeoutMs * 60 / 1000 + 600;
// Frames past the link debounce, so that the check's own link is not dropped.
constexpr int kPastDebounceFrames = int(InvokeController::kDebounceMs * 60 / 1000) + 30;

const QStringList kEntryScreens{QStringLiteral("SplashScreen"), QStringLiteral("WelcomeScreen"),
    QStringLiteral("LoginScreen"), QStringLiteral("RegisterScreen"), QStringLiteral("ActivationScreen"),
    QStringLiteral("ForgotPasswordScreen"), QStringLiteral("SetMobileScreen"),
    QStringLiteral("WhyJoinScreen"), QStringLiteral("ChangePasswordScreen")};

// What members type: addresses, the demo sign-in, numbers, nothing much and far too much.
QStringList typedTexts()
{
    return {QString::fromStdString(quillory::demo::DemoServer::demoEmail()),
        QString::fromStdString(quillory::demo::DemoServer::demoPassword()), QStringLiteral("jo@example.org"),
        QStringLiteral("0412 345 678"), QStringLiteral("2000"), QStringLiteral("-1"), QStringLiteral(" "),
        QStringLiteral("a"), QStringLiteral("Ünïcödé ✓ 名前"), QStringLiteral("'; DROP TABLE users; --"),
        QStringLiteral("%s%n{}\\\""), QString(300, u'x')};
}

QString linkFrom(std::mt19937& rng)
{
    const auto any = [&](int below) { return int(rng() % unsigned(below)); };
    const QStringList projects{"101", "102", "103", "104", "112", "113", "999", "", "abc", "-5"};
    const QStringList missions{"1001", "1002", "1011", "1101", "0", "x"};
    const QStringList messages{"401", "402", "405", "408", "77", ""};
    const QStringList origins{"", "&origin=push", "&origin=mission", "&origin=elsewhere"};
    const QString origin = origins[any(origins.size())];
    switch (any(8)) {
    case 0:
        return QStringLiteral("quillory:?action=navTo&screen=projects&tab_id=%1%2")
            .arg(any(9) - 2)
            .arg(origin);
    case 1:
        return QStringLiteral(
            "quillory://open?action=navTo&screen=project&project_id=%1&tab_id=%2&tab_ref=%3%4")
            .arg(projects[any(projects.size())])
            .arg(any(6))
            .arg(any(8) - 1)
            .arg(origin);
    case 2:
        return QStringLiteral("quillory:?action=navTo&screen=messages") + origin;
    case 3:
        return QStringLiteral("quillory:?action=navTo&screen=message&message_id=")
            + messages[any(messages.size())] + origin;
    case 4:
        return QStringLiteral("quillory:?action=navTo&screen=mission&project_id=%1&mission_id=%2%3")
            .arg(projects[any(projects.size())], missions[any(missions.size())], origin);
    case 5:
        return QStringLiteral("quillory:?action=navTo&screen=nowhere") + origin;
    case 6:
        return QStringLiteral("quillory:");
    default:
        return QStringLiteral("quillory:??&&==&action=&screen=project&project_id");
    }
}

// Everything on the stage that is shown, top to bottom of the tree.
void shown(const DisplayObject& object, std::vector<const DisplayObject*>& out)
{
    if (!object.visible() || object.alpha() <= 0)
        return;
    out.push_back(&object);
    if (const auto* box = dynamic_cast<const Container*>(&object))
        for (const auto& child : box->children())
            shown(*child, out);
}

std::vector<const DisplayObject*> shownObjects()
{
    std::vector<const DisplayObject*> out;
    shown(scene().stage(), out);
    return out;
}

// The middle of an object on the stage, when it lies on it.
std::optional<QPointF> middleOf(const DisplayObject& object)
{
    const QRectF r = object.bounds(nullptr);
    const QRectF stage(0, 0, TestScene::kWidth, TestScene::kHeight);
    if (r.isEmpty() || !stage.contains(r.center()))
        return std::nullopt;
    return r.center();
}

QString at(QPointF p)
{
    return QStringLiteral("(%1,%2)").arg(int(p.x())).arg(int(p.y()));
}

// The object's class and those of the few containers above it, innermost first.
QString lineage(const DisplayObject* object)
{
    QStringList names;
    for (int i = 0; object && i < 5; ++i, object = object->parent()) {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
        names << (status == 0 ? QString::fromLatin1(name) : QString::fromLatin1(typeid(*object).name()));
        std::free(name);
    }
    return names.join(QStringLiteral(" < "));
}

// The topmost of the buttons in the object, the rightmost of those at that height.
std::optional<QPointF> closeButtonOf(const DisplayObject& overlay)
{
    std::vector<const DisplayObject*> objects;
    shown(overlay, objects);
    std::optional<QPointF> best;
    for (const DisplayObject* object : objects) {
        if (!object->touchable() || !object->hasEventListener(DisplayObject::kTouch) || object == &overlay)
            continue;
        const auto p = middleOf(*object);
        if (p
            && (!best || p->y() < best->y() - 8 || (std::abs(p->y() - best->y()) <= 8 && p->x() > best->x())))
            best = p;
    }
    return best;
}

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
    runningTrail = &trail_;
#ifdef QUILLORY_DEATH_CALLBACK
    __sanitizer_set_death_callback(printTrail);
#endif
    Device::instance().setSystem(options().os == QStringLiteral("desktop") ? QString() : options().os);
    AppJourney::SetUp();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(signIn()) << "the demo member signs in before the run";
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
        QThread::usleep(200);
    }
}

void RandomDriver::act()
{
    ++done;
    const auto top = dialogs->top();
    // A system dialog takes every touch while it is open; only the system's own keys,
    // links and switches reach the app past it.
    if (top && top->kind != ScriptedDialog::Kind::Progress && roll(10) < 8) {
        answerDialog();
    } else if (top) {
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

void RandomDriver::tapPoint()
{
    const QPointF p(roll(TestScene::kWidth), roll(TestScene::kHeight));
    note(QStringLiteral("tap ") + at(p));
    scene().tap(p);
}

void RandomDriver::tapText()
{
    const auto texts = scene().texts();
    if (texts.isEmpty())
        return tapPoint();
    const auto& text = texts[roll(texts.size())];
    note(QStringLiteral("tap text \"%1\" ").arg(text.text.left(40)) + at(text.rect.center()));
    scene().tap(text.rect.center());
}

void RandomDriver::tapTouchable()
{
    std::vector<QPointF> targets;
    for (const DisplayObject* object : shownObjects())
        if (object->touchable() && object->hasEventListener(DisplayObject::kTouch))
            if (const auto p = middleOf(*object))
                targets.push_back(*p);
    if (targets.empty())
        return tapPoint();
    const QPointF p = targets[roll(int(targets.size()))];
    note(QStringLiteral("tap touchable ") + at(p));
    scene().tap(p);
}

void RandomDriver::dragSomewhere()
{
    const QPointF from(roll(TestScene::kWidth), roll(TestScene::kHeight));
    QPointF to;
    switch (roll(3)) {
    case 0: // a swipe across
        to = QPointF(
            from.x() + (roll(2) ? 1 : -1) * (100 + roll(TestScene::kWidth)), from.y() + roll(40) - 20);
        break;
    case 1: // a scroll or a pull
        to = QPointF(
            from.x() + roll(40) - 20, from.y() + (roll(2) ? 1 : -1) * (100 + roll(TestScene::kHeight)));
        break;
    default:
        to = QPointF(roll(TestScene::kWidth), roll(TestScene::kHeight));
        break;
    }
    to = QPointF(
        std::clamp(to.x(), 0.0, TestScene::kWidth - 1.0), std::clamp(to.y(), 0.0, TestScene::kHeight - 1.0));
    const int steps = 1 + roll(10);
    note(QStringLiteral("drag %1 to %2 in %3").arg(at(from), at(to)).arg(steps));
    scene().drag(from, to, steps);
}

void RandomDriver::typeSomewhere()
{
    std::vector<InputTextField*> fields;
    for (const DisplayObject* object : shownObjects())
        if (auto* field = dynamic_cast<InputTextField*>(const_cast<DisplayObject*>(object)))
            fields.push_back(field);
    if (fields.empty())
        return tapPoint();
    InputTextField& field = *fields[roll(int(fields.size()))];
    const QStringList texts = typedTexts();
    const QString text = texts[roll(texts.size())];
    note(QStringLiteral("type \"%1\" into field %2").arg(text.left(40)).arg(field.name));
    if (roll(2) == 0)
        if (const auto& native = field.native_field())
            native->setText(QString());
    field.assignFocus();
    scene().type(text);
    if (roll(3) == 0) {
        note(QStringLiteral("Return"));
        scene().type(QStringLiteral("\n"));
    }
}

void RandomDriver::answerDialog()
{
    const auto top = dialogs->top();
    switch (top->kind) {
    case ScriptedDialog::Kind::Alert: {
        const int choice = top->alert.options.isEmpty() ? -1 : roll(int(top->alert.options.size()));
        note(QStringLiteral("alert \"%1\": option %2").arg(top->alert.message.left(60)).arg(choice));
        top->choose(choice);
        break;
    }
    case ScriptedDialog::Kind::Picker: {
        const int rows = int(top->picker.options.size());
        const int row = rows == 0 || roll(4) == 0 ? -1 : roll(rows);
        note(QStringLiteral("picker \"%1\": row %2").arg(top->picker.title).arg(row));
        if (row < 0)
            top->cancel();
        else
            top->choose(row);
        break;
    }
    case ScriptedDialog::Kind::DatePicker:
        if (roll(3) == 0) {
            note(QStringLiteral("date picker: cancel"));
            top->cancel();
        } else {
            const QDate date = QDate::currentDate().addDays(-roll(40000));
            note(QStringLiteral("date picker: ") + date.toString(Qt::ISODate));
            top->accept({date, {}, date.startOfDay().toMSecsSinceEpoch()});
        }
        break;
    case ScriptedDialog::Kind::Progress:
        break;
    }
}

void RandomDriver::sendLink()
{
    const QString link = linkFrom(rng_);
    note(QStringLiteral("link ") + link);
    linkSent_ = true;
    handOverLink(link);
}

void RandomDriver::suspend()
{
    const int away = 1 + roll(200);
    note(QStringLiteral("to the background for %1 frames").arg(away));
    AppLifecycle::instance().windowMinimized(true);
    pause(away);
    AppLifecycle::instance().windowMinimized(false);
}

void RandomDriver::pressBack()
{
    note(QStringLiteral("Back"));
    AppLifecycle::instance().pressBack();
}

bool RandomDriver::signedIn() const
{
    return !RemoteService::session_token().isEmpty();
}

QString RandomDriver::quiet()
{
    int still = 0;
    QString why;
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        if (const auto top = dialogs->top(); top && top->kind != ScriptedDialog::Kind::Progress) {
            // Well again, the member answers with the first choice (OK, or the re-send).
            note(QStringLiteral("settling: answer the %1 \"%2\"")
                     .arg(top->kind == ScriptedDialog::Kind::Alert ? "alert" : "dialog",
                         top->alert.message.left(60)));
            if (top->kind == ScriptedDialog::Kind::Alert)
                top->choose(0);
            else
                top->cancel();
            still = 0;
        }
        const auto manager = DisplayServices::screen_manager.lock();
        const auto view = manager ? manager->getCurrentScreen() : nullptr;
        const auto& app = manager ? manager->getApplicationContainer() : nullptr;
        if (dialogs->top())
            why = QStringLiteral("a spinner stays");
        else if (!manager || !view)
            why = QStringLiteral("no screen is shown");
        else if (manager->navigating() || view->transitioning())
            why = QStringLiteral("the screen change never ends");
        else if (!scene().stage().touchable())
            why = QStringLiteral("the stage stays locked");
        else if (app && app->childByName(BaseService::LOADING_OVERLAY_NAME))
            why = QStringLiteral("the loading cover stays");
        else
            why.clear();
        still = why.isEmpty() ? still + 1 : 0;
        if (still >= kQuietFrames)
            return {};
        pause(1);
    }
    return why;
}

bool RandomDriver::signIn()
{
    note(QStringLiteral("check: sign in"));
    screens().addScreenByName(QStringLiteral("LoginScreen"), QStringList{QStringLiteral("none")});
    if (!settle() || currentScreen() != QStringLiteral("LoginScreen"))
        return false;
    const auto login = std::dynamic_pointer_cast<LoginScreen>(currentView());
    if (!login)
        return false;
    fill(*login->itf1(), QString::fromStdString(quillory::demo::DemoServer::demoEmail()));
    fill(*login->itf2(), QString::fromStdString(quillory::demo::DemoServer::demoPassword()));
    if (!tap(QStringLiteral("LOGIN")))
        return false;
    return until([&] { return currentScreen() == QStringLiteral("ProjectListScreen"); }, kSettleFrames)
        && settle();
}

bool RandomDriver::check()
{
    server.setWell();
    QString why = quiet();
    if (why.isEmpty()) {
        // Covers the member opened go with the Back key, or on iOS, which has none, with
        // their own buttons (a close button sits at the top, at the right).
        settle();
        for (int i = 0; i < kBackPresses && why.isEmpty() && screens().hasUIOverlay(); ++i) {
            if (options().os != QStringLiteral("ios") && i < kBackPresses / 2) {
                note(QStringLiteral("check: Back"));
                AppLifecycle::instance().pressBack();
            } else if (const auto target = closeButtonOf(*screens().getCurrentUIOverlay())) {
                note(QStringLiteral("check: tap the overlay's button at ") + at(*target));
                scene().tap(*target);
            }
            why = quiet();
        }
        if (why.isEmpty() && screens().hasUIOverlay())
            why = QStringLiteral("an overlay stays over the screen through Back and its buttons: ")
                + lineage(screens().getCurrentUIOverlay().get());
    }
    if (why.isEmpty() && settle()) {
        if (kEntryScreens.contains(currentScreen()) || !signedIn()) {
            if (!signIn())
                why = QStringLiteral("the demo member cannot sign in (on %1)").arg(currentScreen());
        } else {
            if (std::exchange(linkSent_, false))
                pause(kPastDebounceFrames);
            note(QStringLiteral("check: link to the project list"));
            handOverLink(QStringLiteral("quillory:?action=navTo&screen=projects"));
            if (!until([&] { return currentScreen() == QStringLiteral("ProjectListScreen"); }, kSettleFrames)
                || !settle())
                why = QStringLiteral("the project list cannot be reached by a link (on %1)")
                          .arg(currentScreen());
        }
    } else if (why.isEmpty()) {
        why = QStringLiteral("the screen never settles");
    }
    if (why.isEmpty()) {
        // Pictures come in their own time; one that never does gives up after the loader's
        // time-out, and its spinner goes with it.
        const auto spinning = [] {
            QStringList icons;
            for (const DisplayObject* object : shownObjects())
                if (dynamic_cast<const LoadingIcon*>(object))
                    icons << lineage(object);
            return icons;
        };
        if (!until([&] { return spinning().isEmpty(); }, kPictureFrames))
            why = QStringLiteral("loading icons keep spinning on the project list: ")
                + spinning().join(QStringLiteral("; "));
    }
    if (!why.isEmpty()) {
        report(why);
        restartApp();
        if (!signedIn() || currentScreen() != QStringLiteral("ProjectListScreen"))
            signIn();
    }
    trail_.clear();
    std::printf("%d actions, %d finding(s)\n", done, findings);
    std::fflush(stdout);
    server.setFaultMode({unsigned(rng_())});
    return why.isEmpty();
}

} // namespace driver
