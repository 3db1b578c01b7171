// The dialog bridge over the desktop's real dialogs, in a phone window: each kind is shown,
// photographed for the test artifacts, and answered by a click as a member would.
#include "DeviceTestSupport.h"
#include "support/FakeApplication.h"
#include "support/QtPrinters.h"

#include "framework/animation/BTween.h"
#include "framework/extension/DialogBridge.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/device/DeviceExtensions.h"

using namespace platform;

namespace {

// Runs the bridge against the desktop's dialogs instead of scripted ones. The fixture is an Object
// itself, so it can be the owner given to guarded() for the callbacks in these tests. A test works
// by opening a dialog through the bridge, finding its items by name under the native layer, and
// clicking them.
struct DialogBridgeLook : DeviceWindowTest, Object
{
    void SetUp() override
    {
        DeviceWindowTest::SetUp();
        // Must be in place before DialogBridge::init(), because the bridge stays absent when the
        // application descriptor does not declare the Dialogs extension.
        NativeApplicationUtils::setDescriptorProvider(guarded(this, [] {
            return QStringLiteral("<application><id>app.quillory</id><extensions><extensionID>"
                                  "app.quillory.extension.Dialogs</extensionID></extensions></application>");
        }));
        // Chosen before init() so that the bridge is set up on the desktop's dialogs. The reset()
        // that follows makes init() start from nothing, even if an earlier test left a bridge
        // behind.
        DeviceExtensions::instance().useDesktop();
        DialogBridge::reset();
        DialogBridge::init();
        ASSERT_TRUE(DialogBridge::initialized());
        bridge = DialogBridge::instance();
    }
    void TearDown() override
    {
        BTween::killCue();
        DialogBridge::reset();
        // The provider belongs to this fixture, so it is taken away before the fixture is gone and
        // later code can no longer ask it.
        NativeApplicationUtils::setDescriptorProvider(nullptr);
        DeviceWindowTest::TearDown();
    }
    // Gives the last visible child of the native layer that has a title, or null when no dialog is
    // showing. The tests use the null result to prove that a dialog has closed.
    QQuickItem* topDialog() const
    {
        QQuickItem* top = nullptr;
        // The loop runs to the end instead of stopping at the first match, so with an alert and a
        // picker both open the later child wins. An item without a title property returns an
        // invalid QVariant and is passed over.
        for (QQuickItem* child : window->nativeLayer()->childItems())
            if (child->isVisible() && child->property("title").isValid())
                top = child;
        return top;
    }

    std::shared_ptr<FakeApplication> app = FakeApplication::install();
    Ref<DialogBridge> bridge;
};

} // namespace

// The picker is opened second but answered first, so an answer delivered by order of request would
// land in the wrong list.
TEST_F(DialogBridgeLook, AlertsAndPickersAnswerTheirOwnCallersWhenClicked)
{
    QList<int> retry, category;
    DialogAlertConfig alert;
    alert.title = QStringLiteral("No connection");
    alert.message = QStringLiteral("We could not reach Quillory. Would you like to try again?");
    alert.addOption(QStringLiteral("Try again"), DialogAlertConfig::STYLE_POSITIVE);
    alert.addOption(QStringLiteral("Cancel"), DialogAlertConfig::STYLE_CANCEL);
    bridge->addAlert(alert, guarded(this, [&](int choice) { retry << choice; }));
    screenshot(QStringLiteral("bridge_alert"));

    DialogPickerConfig picker;
    picker.title = QStringLiteral("What is it about?");
    for (const char* label : {"A project", "A mission", "My points", "Something else"})
        picker.addOption(QString::fromLatin1(label));
    bridge->addPicker(picker, guarded(this, [&](int row) { category << row; }));
    screenshot(QStringLiteral("bridge_picker_over_alert"));

    // Nothing is selected before accepting, so the answer is the row the picker starts on, row 0.
    click(findItem(topDialog(), QStringLiteral("accept")));
    settle();
    EXPECT_EQ(category, QList<int>{0});
    EXPECT_TRUE(retry.isEmpty());
    // With the picker gone, topDialog() finds the alert again. Its buttons are named from option0
    // upwards, so this is "Try again" and the callback gets 0.
    click(findItem(topDialog(), QStringLiteral("option0")));
    settle();
    EXPECT_EQ(retry, QList<int>{0}) << "the older alert's own callback, counted from 0";
    EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(DialogBridgeLook, TheDatePickerProgressBarSpinnerAndToast)
{
    int answers = 0;
    DialogDatePickerConfig birthday;
    birthday.title = QStringLiteral("Your date of birth");
    // The request sets no mode and gets a plain date back: the noon given here does not return,
    // and the timestamp in the answer is 0.
    birthday.initial_date = QDateTime(QDate(1994, 7, 21), QTime(12, 0));
    bridge->addDatePicker(birthday, guarded(this, [&](const std::optional<DialogDatePickerPayload>& picked) {
        // Counted before the assertion, because a failed ASSERT_TRUE leaves just this lambda. The
        // count after the click still shows whether the callback ran exactly once.
        ++answers;
        ASSERT_TRUE(picked.has_value());
        EXPECT_EQ(picked->date, QDate(1994, 7, 21));
        EXPECT_EQ(picked->timestamp, 0);
    }));
    settle(1500); // the wheels glide to the initial date
    screenshot(QStringLiteral("bridge_date_picker"));
    click(findItem(topDialog(), QStringLiteral("accept")));
    settle();
    EXPECT_EQ(answers, 1);

    bridge->addProgress(QStringLiteral("Uploading your video"), QStringLiteral("This can take a minute."));
    bridge->updateProgress(0.4);
    screenshot(QStringLiteral("bridge_progress_bar"));
    // Reaching 1 closes the bar by itself, so no removeProgress() follows. The spinner below has
    // no such end and needs removeLoadingOverlay().
    bridge->updateProgress(1);
    settle();
    EXPECT_EQ(topDialog(), nullptr);

    bridge->addLoadingOverlay(QStringLiteral("Loading"), QStringLiteral("Fetching your projects"));
    screenshot(QStringLiteral("bridge_spinner"));
    bridge->removeLoadingOverlay();
    settle();
    EXPECT_EQ(topDialog(), nullptr);

    // With the clock under manual control the toast cannot run out while its picture is taken.
    // Time moves on by the advance() below.
    Clock::instance().setManual(true);
    bridge->addToast(QStringLiteral("Your changes are saved"));
    screenshot(QStringLiteral("bridge_toast"));
    Clock::instance().advance(3600); // a toast of the long duration goes by itself
    settle();
    EXPECT_EQ(findItem(window->nativeLayer(), QStringLiteral("note")), nullptr);
    // Real time comes back at the end, so that whatever uses the shared clock next is not left
    // standing still.
    Clock::instance().setManual(false);
}

// Every kind of dialog with the longest texts the app gives them, on a phone and on a
// tablet: each card stays inside the window, and every button inside its card, its label
// whole.
TEST_F(DialogBridgeLook, LongTextsStayInsideTheirCardsOnAPhoneAndATablet)
{
    const QString longTitle
        = QStringLiteral("We could not upload your mission photos to the Fernhill Coffee project");
    QString longMessage;
    // The sentence has 58 characters with its trailing space, so 14 copies make 812. The progress
    // dialogs and the toast below use the first 200 and 160 of them.
    for (int i = 0; i < 14; ++i)
        longMessage += QStringLiteral("Your connection dropped while the photos were being sent. ");
    // Allows half a unit of rounding on each side: in a window 540 wide, a card ending at 540.4
    // passes and one ending at 541 fails.
    const auto inside = [](const QRectF& outer, const QRectF& inner) {
        return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
    };
    // Scene coordinates make items with different parents comparable. A missing item becomes an
    // empty rectangle, which QRectF::contains() rejects, so a card that was not found fails the
    // check instead of passing unseen.
    const auto rectOf = [](QQuickItem* item) {
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    };

    for (const QSize size : {QSize(540, 960), QSize(768, 1024)}) {
        SCOPED_TRACE(size.width());
        // Replaces the member and not a local, because topDialog() searches the window held there.
        // The bridge itself is kept for both sizes.
        window = std::make_unique<Window>(Window::Options{size, 1});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->quickWindow()));
        const QRectF screen(QPointF(0, 0), QSizeF(size));
        const QString tag = QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());
        // Measures the dialog on top and photographs it under a name that carries the window size,
        // such as _540x960. The names in buttons are item names, so the bar and the spinner are
        // checked the same way. A failed ASSERT ends this lambda and not the test.
        const auto check = [&](const QString& name, const QStringList& buttons) {
            QQuickItem* dialog = topDialog();
            ASSERT_NE(dialog, nullptr) << qPrintable(name);
            screenshot(QStringLiteral("bridge_long_") + name + tag);
            const QRectF card = rectOf(findItem(dialog, QStringLiteral("card")));
            EXPECT_TRUE(inside(screen, card)) << qPrintable(name);
            for (const QString& button : buttons) {
                QQuickItem* item = findItem(dialog, button);
                ASSERT_NE(item, nullptr) << qPrintable(name + QLatin1Char(' ') + button);
                EXPECT_TRUE(inside(card, rectOf(item))) << qPrintable(name + QLatin1Char(' ') + button);
                // Looks at the direct children alone. A child without a truncated property yields
                // an invalid QVariant, which reads as false, so icons and backgrounds do not
                // disturb the check.
                for (QQuickItem* label : item->childItems())
                    EXPECT_FALSE(label->property("truncated").toBool())
                        << qPrintable(name + QLatin1Char(' ') + button) << " reads whole";
            }
        };

        for (const int options : {1, 2, 3}) {
            DialogAlertConfig alert;
            alert.title = longTitle;
            alert.message = longMessage;
            QStringList buttons;
            const char* labels[] = {"Try sending the photos again", "Keep them for later", "Cancel"};
            // The first option is the positive one and the rest are cancel options. With options
            // at 2 this gives option0 and option1, and the click further down goes to option1.
            for (int i = 0; i < options; ++i) {
                alert.addOption(QString::fromLatin1(labels[i]),
                    i == 0 ? DialogAlertConfig::STYLE_POSITIVE : DialogAlertConfig::STYLE_CANCEL);
                buttons << QStringLiteral("option%1").arg(i);
            }
            int answered = 0;
            bridge->addAlert(alert, guarded(this, [&](int) { ++answered; }));
            check(QStringLiteral("alert%1").arg(options), buttons);
            click(findItem(topDialog(), buttons.last()));
            settle();
            EXPECT_EQ(answered, 1) << "the last option can be reached and pressed";
        }

        DialogPickerConfig picker;
        picker.title = longTitle;
        for (int i = 0; i < 8; ++i)
            picker.addOption(
                QStringLiteral("A question about the rewards of a project I have joined %1").arg(i));
        // Starts at -2 because -1 is the picker's answer for a cancel. A callback that did not run
        // would leave -2 and fail.
        int row = -2;
        bridge->addPicker(picker, guarded(this, [&](int r) { row = r; }));
        check(QStringLiteral("picker"), {QStringLiteral("cancel"), QStringLiteral("accept")});
        click(findItem(topDialog(), QStringLiteral("cancel")));
        settle();
        EXPECT_EQ(row, -1);

        DialogDatePickerConfig date;
        date.title = longTitle;
        date.setMode(DateMode::DateAndTime);
        bridge->addDatePicker(date, guarded(this, [](const std::optional<DialogDatePickerPayload>&) {}));
        // Gives the wheels time to come to rest before the card is measured and photographed.
        settle(600);
        check(QStringLiteral("date_picker"), {QStringLiteral("cancel"), QStringLiteral("accept")});
        click(findItem(topDialog(), QStringLiteral("cancel")));
        settle();

        bridge->addProgress(longTitle, longMessage.left(200));
        bridge->updateProgress(0.7);
        check(QStringLiteral("progress_bar"), {QStringLiteral("bar")});
        // The bar goes before the spinner opens, so that topDialog() can mean just the spinner in
        // the next check.
        bridge->removeProgress();
        bridge->addLoadingOverlay(longTitle, longMessage.left(200));
        check(QStringLiteral("spinner"), {QStringLiteral("spinner")});
        bridge->removeLoadingOverlay();
        settle();

        // The toast has to outlast settle() and the screenshot, so time stands still until
        // advance(). The last settle() clears it away before the next window size begins.
        Clock::instance().setManual(true);
        bridge->addToast(longMessage.left(160));
        settle();
        screenshot(QStringLiteral("bridge_long_toast") + tag);
        EXPECT_TRUE(inside(screen, rectOf(findItem(window->nativeLayer(), QStringLiteral("note")))));
        Clock::instance().advance(3600);
        Clock::instance().setManual(false);
        settle();
    }
}
