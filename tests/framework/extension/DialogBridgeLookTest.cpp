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

struct DialogBridgeLook : DeviceWindowTest, Object
{
    void SetUp() override
    {
        DeviceWindowTest::SetUp();
        NativeApplicationUtils::setDescriptorProvider(guarded(this, [] {
            return QStringLiteral("<application><id>app.quillory</id><extensions><extensionID>"
                                  "app.quillory.extension.Dialogs</extensionID></extensions></application>");
        }));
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
        NativeApplicationUtils::setDescriptorProvider(nullptr);
        DeviceWindowTest::TearDown();
    }
    QQuickItem* topDialog() const
    {
        QQuickItem* top = nullptr;
        for (QQuickItem* child : window->nativeLayer()->childItems())
            if (child->isVisible() && child->property("title").isValid())
                top = child;
        return top;
    }

    std::shared_ptr<FakeApplication> app = FakeApplication::install();
    Ref<DialogBridge> bridge;
};

} // namespace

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

    click(findItem(topDialog(), QStringLiteral("accept")));
    settle();
    EXPECT_EQ(category, QList<int>{0});
    EXPECT_TRUE(retry.isEmpty());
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
    birthday.initial_date = QDateTime(QDate(1994, 7, 21), QTime(12, 0));
    bridge->addDatePicker(birthday, guarded(this, [&](const std::optional<DialogDatePickerPayload>& picked) {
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
    bridge->updateProgress(1);
    settle();
    EXPECT_EQ(topDialog(), nullptr);

    bridge->addLoadingOverlay(QStringLiteral("Loading"), QStringLiteral("Fetching your projects"));
    screenshot(QStringLiteral("bridge_spinner"));
    bridge->removeLoadingOverlay();
    settle();
    EXPECT_EQ(topDialog(), nullptr);

    Clock::instance().setManual(true);
    bridge->addToast(QStringLiteral("Your changes are saved"));
    screenshot(QStringLiteral("bridge_toast"));
    Clock::instance().advance(3600); // a toast of the long duration goes by itself
    settle();
    EXPECT_EQ(findItem(window->nativeLayer(), QStringLiteral("note")), nullptr);
    Clock::instance().setManual(false);
}
