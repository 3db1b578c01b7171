/*
 * Opens dialogs through DialogBridge, plays the user on the scripted dialogs that result, and
 * checks what the callbacks receive. The fixture starts the bridge after the base has prepared the
 * device, and a test then picks up an open dialog with dialog(i) or top() and answers it with
 * choose(), accept() or cancel(). Callbacks write into locals of the test body, so the answers are
 * given before the test returns. Other tests follow what the bridge holds between calls: the
 * progress slot, the theme, and whether it exists at all.
 */
#include "ScriptedBridgeTest.h"

using namespace platform;

namespace {

// BridgeTest::SetUp() has to run first, since init() depends on the descriptor and on the scripted
// device. The tests share the bridge reference taken here.
struct DialogBridgeTest : BridgeTest
{
    void SetUp() override
    {
        BridgeTest::SetUp();
        DialogBridge::init();
        ASSERT_TRUE(DialogBridge::initialized());
        bridge = DialogBridge::instance();
    }
    ScriptedDialogs& dialogs() { return *device.dialogs; }
    // Counts from the oldest open dialog. An index past the end gives a null Ref, because
    // QList::value() falls back to a default value. Closed dialogs leave the list, so the same
    // index can mean another dialog later.
    Ref<ScriptedDialog> dialog(int i) { return dialogs().open().value(i); }

    // Builds an alert with fixed texts whose options get no explicit style, which the extension
    // then sees as ActionStyle::Default.
    static DialogAlertConfig alert(const QStringList& options)
    {
        DialogAlertConfig config;
        config.title = QStringLiteral("Leave the mission?");
        config.message = QStringLiteral("Your answers are kept until you send them.");
        for (const QString& option : options)
            config.addOption(option);
        return config;
    }

    Ref<DialogBridge> bridge;
};

} // namespace

// Four dialogs are open at once and are answered in the order fourth, first, second, third, so
// neither the oldest nor the newest callback can be picked by luck.
TEST_F(DialogBridgeTest, DialogsOpenTogetherEachCallTheirOwnCallbackOnce)
{
    QList<int> first, second;
    int bare = 0;
    bridge->addAlert(alert({QStringLiteral("Yes"), QStringLiteral("Cancel")}),
        guarded(this, [&](int choice) { first << choice; }));
    DialogPickerConfig categories;
    categories.addOption(QStringLiteral("Missions"));
    categories.addOption(QStringLiteral("Points"));
    bridge->addPicker(categories, guarded(this, [&](int row) { second << row; }));
    // A callback may also take no argument. It then learns that an answer came, but not which one,
    // so the test counts the calls.
    bridge->addAlert(alert({QStringLiteral("OK")}), guarded(this, [&] { ++bare; }));
    // An alert without a callback takes nobody else's.
    bridge->addAlert(alert({QStringLiteral("OK")}));
    ASSERT_EQ(dialogs().open().size(), 4);

    // All four are fetched before the first answer, because answering shortens the open list: once
    // the fourth and the first are gone, the picker would be at index 0.
    const auto older = dialog(0), picker = dialog(1), withoutArgument = dialog(2), silent = dialog(3);
    silent->choose(0);
    older->choose(1);
    picker->choose(1);
    withoutArgument->choose(0);
    // These two dialogs have already been answered. The second answer must change nothing, so
    // first stays {1} instead of becoming {1, 0}, and second gains no -1.
    older->choose(0);
    picker->cancel();

    EXPECT_EQ(first, QList<int>{1});
    EXPECT_EQ(second, QList<int>{1});
    EXPECT_EQ(bare, 1);
    EXPECT_TRUE(dialogs().open().isEmpty());
}

TEST_F(DialogBridgeTest, AnAlertShowsItsOptionsInOrderAndItsChoicesCountFromZero)
{
    DialogAlertConfig config = alert({QStringLiteral("Take a photo"), QStringLiteral("Open the gallery")});
    config.addOption(QStringLiteral("Cancel"), DialogAlertConfig::STYLE_CANCEL);
    config.options << QStringLiteral("Later"); // added without addOption: no style of its own
    // The same request is shown five times, once for each choice. The value -1, which matches no
    // option, has to reach the callback unchanged like the others.
    for (int chosen : {0, 1, 2, 3, -1}) {
        // A value that none of the choices uses, so a callback that was not called cannot look
        // like one that was given -1.
        int got = -2;
        bridge->addAlert(config, guarded(this, [&](int choice) { got = choice; }));
        const auto shown = dialogs().top();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->alert.title, config.title);
        EXPECT_EQ(shown->alert.message, config.message);
        ASSERT_EQ(shown->alert.options.size(), 4);
        EXPECT_EQ(shown->alert.options[1].label, QStringLiteral("Open the gallery"));
        EXPECT_EQ(shown->alert.options[1].style, ActionStyle::Default);
        EXPECT_EQ(shown->alert.options[2].style, ActionStyle::Cancel);
        EXPECT_EQ(shown->alert.options[3].style, ActionStyle::Default);
        shown->choose(chosen);
        EXPECT_EQ(got, chosen) << "the extension counts from 0 already";
    }
}

TEST_F(DialogBridgeTest, APickerGivesTheRowFromZeroOrMinusOneWhenCancelled)
{
    // Title and button labels are left unset on purpose: the checks below read the defaults that
    // the request brings along.
    DialogPickerConfig config;
    for (const char* label : {"Feedback", "Technical problem", "Something else"})
        config.addOption(QString::fromLatin1(label));
    QList<int> rows;
    for (int answer : {0, 2, -1}) {
        bridge->addPicker(config, guarded(this, [&](int row) { rows << row; }));
        const auto shown = dialogs().top();
        EXPECT_EQ(shown->picker.title, QStringLiteral("Please choose one of the following"));
        EXPECT_EQ(shown->picker.cancelLabel, QStringLiteral("Cancel"));
        EXPECT_EQ(shown->picker.acceptLabel, QStringLiteral("Done"));
        EXPECT_EQ(shown->picker.options, config.options);
        // The negative entry stands for a cancel, which the callback receives as row -1. The rows
        // list therefore ends as 0, 2, -1.
        answer < 0 ? shown->cancel() : shown->choose(answer);
    }
    EXPECT_EQ(rows, (QList<int>{0, 2, -1}));
}

// The extension hands back a date, a time and a timestamp together, and the bridge passes on the
// parts that belong to the mode.
TEST_F(DialogBridgeTest, ADatePickerGivesWhatItsModeAsksForAndNullWithoutASelection)
{
    const QDateTime chosen(QDate(1994, 7, 21), QTime(18, 30));
    const DateSelection selection{chosen.date(), chosen.time(), chosen.toMSecsSinceEpoch()};
    struct Case
    {
        DateMode mode;
        bool accept;
        std::optional<DialogDatePickerPayload> expected;
    };
    // Date drops the time and sets the timestamp to 0. Time drops the date but keeps the timestamp
    // of the whole moment, here 21 July 1994 at 18:30. A cancel gives no payload whatever the
    // selection would have been.
    const Case cases[] = {
        {DateMode::Date, true, DialogDatePickerPayload{chosen.date(), QTime(), 0}},
        {DateMode::DateAndTime, true,
            DialogDatePickerPayload{chosen.date(), chosen.time(), selection.timestamp}},
        {DateMode::Time, true, DialogDatePickerPayload{QDate(), chosen.time(), selection.timestamp}},
        {DateMode::Date, false, std::nullopt},
    };
    for (const Case& c : cases) {
        DialogDatePickerConfig config;
        config.setMode(c.mode);
        // Needed for the cancelled case, where got is empty both before and after the call. The
        // count shows that the callback did run.
        int calls = 0;
        std::optional<DialogDatePickerPayload> got;
        bridge->addDatePicker(config, guarded(this, [&](const std::optional<DialogDatePickerPayload>& r) {
            ++calls;
            got = r;
        }));
        const auto shown = dialogs().top();
        EXPECT_EQ(shown->date.mode, c.mode);
        EXPECT_EQ(shown->date.title, QStringLiteral("Select a Date"));
        EXPECT_EQ(shown->date.acceptLabel, QStringLiteral("Accept"));
        EXPECT_FALSE(shown->date.cancelable);
        c.accept ? shown->accept(selection) : shown->cancel();
        EXPECT_EQ(calls, 1);
        // Stops here if just one side has a value, so the comparisons below can read both without
        // a further check.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(got->date, c.expected->date);
            EXPECT_EQ(got->time, c.expected->time);
            EXPECT_EQ(got->timestamp, c.expected->timestamp);
        }
    }
}

// The bridge fills the missing date into the caller's own request, so config can be inspected
// after the call as well as the dialog.
TEST_F(DialogBridgeTest, ADatePickerWithoutAnInitialDateShowsAndKeepsTheTimeOfTheRequest)
{
    DialogDatePickerConfig config;
    // Copied before the field is cleared, to serve as the starting point for the 90000 ms by which
    // the clock moves on.
    const QDateTime made = config.initial_date;
    EXPECT_TRUE(made.isValid()) << "a new request starts at the time it was made";
    config.initial_date = QDateTime();
    clock.advance(90000);
    bridge->addDatePicker(config, guarded(this, [](const std::optional<DialogDatePickerPayload>&) {}));
    EXPECT_EQ(config.initial_date, Clock::instance().wallClock());
    EXPECT_EQ(made.msecsTo(config.initial_date), 90000);
    EXPECT_EQ(dialogs().top()->date.initial, config.initial_date);
}

TEST_F(DialogBridgeTest, OnAndroidADateAndTimePickerFallsBackToTheDate)
{
    for (const auto& [os, expected] : {std::pair{DeviceOperatingSystem::ANDROID, DateMode::Date},
             std::pair{DeviceOperatingSystem::IOS, DateMode::DateAndTime},
             std::pair{DeviceOperatingSystem::UNKNOWN, DateMode::DateAndTime}}) {
        // The system is switched before the request is made and given its mode, so the mode read
        // back belongs to this system. Time alone is left as it is on all three.
        onSystem(os);
        DialogDatePickerConfig config;
        config.setMode(DateMode::DateAndTime);
        EXPECT_EQ(config.mode(), expected) << qPrintable(os);
        config.setMode(DateMode::Time);
        EXPECT_EQ(config.mode(), DateMode::Time);
    }
}

TEST_F(DialogBridgeTest, TheProgressBarMovesBelowOneAndClosesAtOne)
{
    // Both calls come before a bar exists and must pass without opening anything.
    bridge->updateProgress(0.5);
    bridge->removeProgress();
    EXPECT_TRUE(dialogs().open().isEmpty()) << "nothing to move or close yet";

    bridge->addProgress(QStringLiteral("Uploading"), QStringLiteral("Your video is on its way"));
    // Held in a local because the bridge lets go of the bar when it closes, and the test still
    // reads its progress afterwards.
    const auto bar = dialogs().top();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->progressRequest.style, ProgressStyle::Bar);
    EXPECT_EQ(bar->progressRequest.theme, DialogTheme::DeviceDark);
    EXPECT_FALSE(bar->progressRequest.cancelable);
    bridge->updateProgress(0.99);
    EXPECT_DOUBLE_EQ(bar->progress(), 0.99);
    EXPECT_TRUE(bar->isOpen());
    bridge->updateProgress(1);
    EXPECT_FALSE(bar->isOpen());
    EXPECT_EQ(bridge->progressDialog(), nullptr);
    // The slot is empty by now, so 0.2 goes nowhere and the old bar keeps the 0.99 it last
    // received.
    bridge->updateProgress(0.2);
    EXPECT_DOUBLE_EQ(bar->progress(), 0.99);
}

// On iOS one slot serves both kinds, so opening a spinner closes whatever is there. On Android
// removing the spinner must leave the bar and the slot untouched.
TEST_F(DialogBridgeTest, OnIosTheSpinnerSharesTheProgressSlotOnAndroidItStandsApart)
{
    onSystem(DeviceOperatingSystem::IOS);
    bridge->addProgress(QStringLiteral("Uploading"), QString());
    const auto bar = dialogs().top();
    bridge->addLoadingOverlay(QStringLiteral("Loading"));
    EXPECT_FALSE(bar->isOpen()) << "a spinner closes the bar";
    const auto spinner = dialogs().top();
    EXPECT_EQ(spinner->progressRequest.style, ProgressStyle::Spinner);
    EXPECT_EQ(spinner->progressRequest.title, QStringLiteral("Loading"));
    EXPECT_EQ(spinner->progressRequest.theme, DialogTheme::Light);
    bridge->addLoadingOverlay(QStringLiteral("Still loading"), QStringLiteral("One moment"));
    EXPECT_FALSE(spinner->isOpen()) << "a second spinner replaces the first";
    // Two spinners and a bar were opened, but each replaced the one before it, so one dialog is
    // left for removeLoadingOverlay() to close.
    ASSERT_EQ(dialogs().open().size(), 1);
    bridge->removeLoadingOverlay();
    EXPECT_TRUE(dialogs().open().isEmpty());

    onSystem(DeviceOperatingSystem::ANDROID);
    bridge->addProgress(QStringLiteral("Uploading"), QString());
    const auto androidBar = dialogs().top();
    bridge->addLoadingOverlay(QStringLiteral("Loading"), QStringLiteral("One moment"));
    EXPECT_TRUE(androidBar->isOpen());
    // The Android spinner is looked up by its number with progressShown(), while progressDialog()
    // goes on naming the bar.
    EXPECT_TRUE(dialogs().progressShown(1));
    bridge->removeLoadingOverlay();
    EXPECT_FALSE(dialogs().progressShown(1));
    EXPECT_TRUE(androidBar->isOpen()) << "the bar stays";
    EXPECT_EQ(bridge->progressDialog(), androidBar);
}

TEST_F(DialogBridgeTest, TheThemeGoesToTheExtensionAtStartAndWhenChanged)
{
    // The fixture has already started the bridge with the default theme, so it is reset before
    // init() can be tried with another one.
    DialogBridge::reset();
    DialogBridge::init(DialogTheme::DeviceDark);
    EXPECT_EQ(DialogBridge::DIALOG_THEME(), DialogTheme::DeviceDark);
    EXPECT_EQ(dialogs().defaultTheme(), DialogTheme::DeviceDark);
    DialogBridge::setDialogTheme(DialogTheme::Light);
    EXPECT_EQ(dialogs().defaultTheme(), DialogTheme::Light);
    onSystem(DeviceOperatingSystem::ANDROID);
    DialogBridge::instance()->addLoadingOverlay();
    EXPECT_EQ(dialogs().top()->progressRequest.theme, DialogTheme::Light);
}

// Uses the base fixture, because DialogBridgeTest would have started the bridge already. The two
// conditions are then failed one at a time, and a failed init() does not prevent a later one from
// succeeding.
TEST_F(BridgeTest, TheDialogBridgeIsAbsentUnlessPackagedAndSupported)
{
    // Has to exist before init() is called in order to catch the line about support that is
    // written there.
    TraceCapture traced;
    descriptor = descriptorDeclaring({ExtensionId::Share});
    DialogBridge::init();
    EXPECT_FALSE(DialogBridge::initialized());
    EXPECT_EQ(DialogBridge::instance(), nullptr);

    descriptor = descriptorDeclaring(kAllExtensions);
    device.dialogs->supported = false;
    DialogBridge::init();
    EXPECT_FALSE(DialogBridge::initialized());
    EXPECT_TRUE(
        traced.contains(QStringLiteral("app.quillory.extension.Dialogs version 1.0.0 supported: false")));

    device.dialogs->supported = true;
    DialogBridge::init();
    EXPECT_TRUE(DialogBridge::initialized());
}
