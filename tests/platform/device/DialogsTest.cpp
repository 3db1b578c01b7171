/*
 * Runs the desktop dialogs in a real window and answers them with simulated clicks and keys. Each
 * test opens dialogs through the extension, finds their items on the window's native layer by
 * property or object name, and compares the values collected in a shared Answers object. Because
 * those lists only grow, they show a missing answer as well as a duplicate one. Calls to settle
 * let the dialogs react before the next check.
 */
#include "DeviceTestSupport.h"
#include "platform/device/DesktopExtensions.h"
#include "platform/native/AppLifecycle.h"

using namespace platform;

namespace {

// Collects what the callbacks report and also serves as their owner. The lambdas can capture a raw
// pointer to it because the guard stops them once it is given up.
struct Answers : Object
{
    QList<int> first, second;
    QList<DateSelection> dates;
    int closed = 0;
};

struct DesktopDialogsTest : DeviceWindowTest
{
    Ref<DialogsExtension> dialogs = makeDesktopDialogs();
    Ref<Answers> answers = make<Answers>();

    // The dialogs on the native layer, oldest first.
    QList<QQuickItem*> shown() const
    {
        // Toasts live on the same layer but have no title property, so they are left out.
        QList<QQuickItem*> list;
        for (QQuickItem* child : window->nativeLayer()->childItems())
            if (child->isVisible() && child->property("title").isValid())
                list << child;
        return list;
    }
    // A missing part is recorded as a failure yet returned as null, which click ignores, so the
    // test carries on.
    QQuickItem* part(QQuickItem* dialog, const QString& name) const
    {
        QQuickItem* found = findItem(dialog, name);
        EXPECT_NE(found, nullptr) << qPrintable(name);
        return found;
    }
    // Position gives the answer: OK reports 0 and Cancel reports 1.
    static AlertRequest okCancel(const QString& title)
    {
        return {title, QStringLiteral("Your answers are kept until you send them."),
            {{QStringLiteral("OK"), ActionStyle::Positive}, {QStringLiteral("Cancel"), ActionStyle::Cancel}}};
    }
};

} // namespace

TEST_F(DesktopDialogsTest, DialogsOpenTogetherEachAnswerTheirOwnCallbackOnce)
{
    const auto first = dialogs->alert(okCancel(QStringLiteral("Leave the mission?")),
        guarded(answers, [a = answers.get()](int choice) { a->first << choice; }));
    // The returned handle is dropped here; the dialog stays open and still answers without it.
    dialogs->alert({QStringLiteral("Three ways"), QStringLiteral("Pick one."),
                       {{QStringLiteral("One")}, {QStringLiteral("Two")}, {QStringLiteral("Three")}}},
        guarded(answers, [a = answers.get()](int choice) { a->second << choice; }));
    ASSERT_EQ(shown().size(), 2);
    screenshot(QStringLiteral("device_alert_two_open"));

    // The newer one covers the older; its choice is its own, counted from 0.
    click(part(shown().at(1), QStringLiteral("option2")));
    settle();
    EXPECT_EQ(answers->second, QList<int>{2});
    EXPECT_TRUE(answers->first.isEmpty());

    // The older one still answers its own caller, not the newer one's.
    click(part(shown().at(0), QStringLiteral("option1")));
    settle();
    EXPECT_EQ(answers->first, QList<int>{1});
    EXPECT_EQ(answers->second, QList<int>{2});
    EXPECT_TRUE(shown().isEmpty());
    // This dialog has already answered, so dismissing it must not add a second entry to the list.
    first->dismiss();
    EXPECT_EQ(answers->first, QList<int>{1});
}

TEST_F(DesktopDialogsTest, AnOlderDialogClosedUnderANewerOneAnswersOnlyItsOwnCaller)
{
    const auto older
        = dialogs->picker({QStringLiteral("Choose"), QStringLiteral("Cancel"), QStringLiteral("Done"),
                              {QStringLiteral("Red"), QStringLiteral("Blue")}},
            guarded(answers, [a = answers.get()](int row) { a->first << row; }));
    dialogs->alert(okCancel(QStringLiteral("Still there?")),
        guarded(answers, [a = answers.get()](int choice) { a->second << choice; }));
    // Closing a picker from code counts as no choice and reports -1, even while another dialog
    // covers it.
    older->dismiss();
    settle();
    EXPECT_EQ(answers->first, QList<int>{-1});
    EXPECT_TRUE(answers->second.isEmpty());
    ASSERT_EQ(shown().size(), 1);
    // The remaining alert has to hold the keyboard focus after the older one closed; Return then
    // presses its positive option, index 0.
    key(Qt::Key_Return);
    settle();
    EXPECT_EQ(answers->second, QList<int>{0});
}

TEST_F(DesktopDialogsTest, AnAlertIsUsedByKeyboardAndBackTakesItsCancelOption)
{
    dialogs->alert(okCancel(QStringLiteral("Send it again?")),
        guarded(answers, [a = answers.get()](int choice) { a->first << choice; }));
    settle();
    // The positive option has the focus; Right moves to the next, Enter presses it.
    EXPECT_TRUE(part(shown().at(0), QStringLiteral("option0"))->hasActiveFocus());
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    settle();
    EXPECT_EQ(answers->first, QList<int>{1});

    bool appHeardBack = false;
    // Used only for its lifetime: the lifecycle object is a singleton, so the handler must go
    // quiet when this test ends, before the captured local is gone.
    auto owner = make<Answers>();
    AppLifecycle::instance().backPressed.connect(guarded(owner, [&](BackKey& k) {
        appHeardBack = true;
        k.preventDefault();
    }));
    dialogs->alert(okCancel(QStringLiteral("Discard the photo?")),
        guarded(answers, [a = answers.get()](int choice) { a->second << choice; }));
    settle();
    // Escape acts as Back. The open alert consumes it and answers with its Cancel option, index 1,
    // so the app's handler isn't reached.
    key(Qt::Key_Escape);
    settle();
    EXPECT_EQ(answers->second, QList<int>{1});
    EXPECT_FALSE(appHeardBack);
    // With no dialog open the app hears Back again.
    key(Qt::Key_Escape);
    EXPECT_TRUE(appHeardBack);
}

TEST_F(DesktopDialogsTest, APickerGivesTheRowFromZeroOrMinusOneWhenCancelled)
{
    PickerRequest request{QStringLiteral("Choose a project"), QStringLiteral("Cancel"),
        QStringLiteral("Done"),
        {QStringLiteral("Morning Roast"), QStringLiteral("Trail Days"), QStringLiteral("City Bikes")}};
    dialogs->picker(request, guarded(answers, [a = answers.get()](int row) { a->first << row; }));
    screenshot(QStringLiteral("device_picker"));
    // The wheel starts on row 0, so two steps down select row 2.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    settle();
    dialogs->picker(request, guarded(answers, [a = answers.get()](int row) { a->first << row; }));
    settle();
    click(part(shown().at(0), QStringLiteral("cancel")));
    settle();
    dialogs->picker(request, guarded(answers, [a = answers.get()](int row) { a->first << row; }));
    settle();
    // Accepting without moving gives row 0, which also shows that the earlier choice of row 2
    // isn't remembered.
    click(part(shown().at(0), QStringLiteral("accept")));
    settle();
    EXPECT_EQ(answers->first, (QList<int>{2, -1, 0}));
}

TEST_F(DesktopDialogsTest, ADatePickerReportsWhatItShowsOnAcceptAndNothingOnCancel)
{
    DatePickerRequest request;
    request.mode = DateMode::DateAndTime;
    request.initial = QDateTime(QDate(1994, 3, 14), QTime(9, 30));
    request.title = QStringLiteral("Select a Date");
    request.acceptLabel = QStringLiteral("Accept");
    request.cancelLabel = QStringLiteral("Cancel");
    // Captures request by reference, so the change of mode further down applies to the next call.
    const auto select = [&] {
        return dialogs->datePicker(request,
            guarded(answers, [a = answers.get()](const DateSelection& s) { a->dates << s; }),
            guarded(answers, [a = answers.get()] { ++a->closed; }));
    };
    select();
    screenshot(QStringLiteral("device_date_picker"));
    // The day wheel has the focus: one down is the 15th.
    key(Qt::Key_Down);
    // A longer wait than elsewhere, so that the wheel has come to rest on the 15th before its
    // value is accepted.
    settle(300);
    click(part(shown().at(0), QStringLiteral("accept")));
    settle();
    ASSERT_EQ(answers->dates.size(), 1);
    EXPECT_EQ(answers->dates[0].date, QDate(1994, 3, 15));
    EXPECT_EQ(answers->dates[0].time, QTime(9, 30));
    // The timestamp is in milliseconds and reads the chosen date and time as local time.
    EXPECT_EQ(answers->dates[0].timestamp, QDateTime(QDate(1994, 3, 15), QTime(9, 30)).toMSecsSinceEpoch());
    // The close callback runs after an accept too, so it can't be used to tell a cancel from a
    // choice.
    EXPECT_EQ(answers->closed, 1);

    request.mode = DateMode::Date;
    select();
    settle();
    key(Qt::Key_Escape);
    settle();
    // Cancelling adds no date but still raises closed, from 1 to 2.
    EXPECT_EQ(answers->dates.size(), 1);
    EXPECT_EQ(answers->closed, 2);
}

TEST_F(DesktopDialogsTest, ProgressMovesAndClosesAndNumberedOnesReplaceEachOther)
{
    auto bar = dialogs->progress({QStringLiteral("Uploading"), QStringLiteral("Your video is on its way."),
                                     ProgressStyle::Bar, false, DialogTheme::DeviceDark},
        guarded(answers, [a = answers.get()] { ++a->closed; }));
    bar->setProgress(0.62);
    screenshot(QStringLiteral("device_progress_bar"));
    // Not cancelable: Back leaves it open.
    key(Qt::Key_Escape);
    settle();
    EXPECT_TRUE(bar->isOpen());
    bar->dismiss();
    // A second dismiss does nothing, so the close callback has run just once.
    bar->dismiss();
    EXPECT_EQ(answers->closed, 1);

    dialogs->showProgress(1, {QStringLiteral("Loading"), QStringLiteral("One moment, please.")});
    screenshot(QStringLiteral("device_spinner"));
    // Reusing number 1 replaces the dialog already shown under it, so one is left rather than two.
    dialogs->showProgress(1, {QStringLiteral("Still loading"), {}});
    settle();
    EXPECT_EQ(shown().size(), 1);
    dialogs->dismissProgress(1);
    settle();
    EXPECT_FALSE(dialogs->progressShown(1));
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(DesktopDialogsTest, ToastsFollowOneAnotherAndGoByThemselves)
{
    // Toasts are timed by the Clock, so manual time makes their end exact. The settle calls still
    // wait in real time, for the window to catch up.
    Clock::instance().setManual(true);
    dialogs->toast(QStringLiteral("Saved. Thank you!"));
    dialogs->toast(QStringLiteral("Your photo is uploading"));
    screenshot(QStringLiteral("device_toast"));
    // Recognises a toast as a visible child with a message but no title; returns an empty string
    // when none is shown.
    const auto toastText = [&]() -> QString {
        for (QQuickItem* child : window->nativeLayer()->childItems())
            if (child->isVisible() && child->property("message").isValid()
                && !child->property("title").isValid())
                return child->property("message").toString();
        return {};
    };
    EXPECT_EQ(toastText(), QStringLiteral("Saved. Thank you!"));
    // Long enough to end the first toast but not the second, whose time starts only when it
    // appears: had both started together, the second would be gone too.
    Clock::instance().advance(3600);
    settle();
    EXPECT_EQ(toastText(), QStringLiteral("Your photo is uploading"));
    Clock::instance().advance(3600);
    settle();
    EXPECT_EQ(toastText(), QString());
    // The Clock is shared by the whole process, so real time must be restored for the tests that
    // follow.
    Clock::instance().setManual(false);
}
