// The barcode view of a mission with the scanner scripted: a real barcode picture is read
// and its code reported as the camera would; which codes count, the scanner's time-out and
// a refused camera, the typed code for a barcode that will not scan, the overlay laid over
// the camera, and pictures of the view before and after.
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include "AnswerViewsSupport.h"

#include "app/data/AnswerComponentData.h"
#include "app/view/missions/BarcodeScannerMissionComponent.h"
#include "app/view/missions/BarcodeScannerOverlay.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/sound/OrvelSound.h"
#include "platform/device/BarcodeReader.h"
#include "platform/native/NativeTextField.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Image.h"

using namespace answer_views_test;
using platform::PermissionStatus;

namespace {

// Thirteen digits, so barcodePicture() draws it as an EAN-13. The last one is the check digit:
// weighting the first twelve by 1 and 3 in turn gives 89, and 1 more makes a multiple of ten. A
// replacement has to keep to that rule to be a valid barcode. It is also the expected value that
// scan() writes.
const QString kCode = QStringLiteral("4006381333931");

// A printed EAN-13 (or EAN-8 for eight digits), as the camera sees the pack.
QImage barcodePicture(const std::string& text)
{
    // Only the length decides: eight characters give an EAN-8, everything else is taken for an
    // EAN-13. The margin below is the blank border a reader needs to find the bars.
    const auto format = text.size() == 8 ? ZXing::BarcodeFormat::EAN8 : ZXing::BarcodeFormat::EAN13;
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(format).setMargin(10).encode(text, 400, 200);
    QImage image(bits.width(), bits.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x)
            image.setPixel(x, y, bits.get(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return image;
}

QJsonObject scan(const QJsonObject& extra = {}, const QJsonValue& answer = QJsonValue::Undefined)
{
    QJsonObject attributes{{"label", "Scan the pack"}, {"body", "Find the barcode on the back."},
        {"expected_value", "4006381333931"}};
    // Inserting replaces a key that is already there, so extra can override the label, body or
    // expected value as well as add new attributes.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        attributes.insert(it.key(), it.value());
    return component("scan", attributes, answer);
}

bool ticked(const MissionComponent& v)
{
    return v.textpair && v.textpair->currentFrame() == 1;
}

// Runs the barcode view against a scripted scanner and scripted dialogs, and writes down the sound
// files played instead of playing them.
class BarcodeView : public AnswerViewTest
{
protected:
    void SetUp() override
    {
        AnswerViewTest::SetUp();
        device = &scriptedDevice();
        // The player captures this fixture and hands back no playback. TearDown must remove it, or
        // a later sound would call into a fixture that has been destroyed.
        OrvelSound::setPlayer([this](const QUrl& url, double, int) {
            sounds << url.fileName();
            return Ref<platform::SoundPlayback>();
        });
    }
    void TearDown() override
    {
        OrvelSound::setPlayer({});
        // The time-out test switches to iOS; resetting here keeps that from reaching the next
        // test, even if an ASSERT ended it early.
        app->system = DeviceOperatingSystem::UNKNOWN;
        AnswerViewTest::TearDown();
    }
    // The camera reads the barcode in the picture and reports each code it finds.
    void showCamera(const QImage& picture)
    {
        // The picture is really decoded, so a code reaches the view only if the reader finds it; a
        // blank picture would report nothing.
        for (const QString& code : platform::readBarcodes(picture))
            device->scanner->codeFound.emit(code);
        frames(1);
    }
    // The code is judged when the focus leaves the field, so the helper ends by taking it away.
    // Old text is emptied first, or a second attempt would be added to the first.
    void typeCode(BarcodeScannerMissionComponent& v, const QString& code)
    {
        ASSERT_TRUE(v.field() && v.field()->native_field());
        v.field()->native_field()->setText(QString());
        v.field()->assignFocus();
        frames(2);
        scene().type(code);
        frames(2);
        v.field()->removeFocus();
        frames(2);
    }

    // Points at the scripted extensions, which the fixture does not own; set anew for each test.
    platform::ScriptedExtensions* device = nullptr;
    QStringList sounds;
};

} // namespace

TEST_F(BarcodeView, ACodeCountsWhenItIsExpectedPossibleOrOfAnAcceptedLength)
{
    BarcodeScannerMissionComponentData record;
    record.expected_value = kCode;
    record.possible_values = QJsonArray{kCode, "QUILLORY-42", 96385074};
    // Thirteen is left out on purpose, so the expected code can pass only by its value.
    // "QUILLORY-42" has eleven characters and likewise passes only as a possible value.
    record.accepted_lengths = QList<int>{8, 12};
    struct Case
    {
        const char* code;
        bool accepted;
    };
    // Codes are compared as text, not as numbers: a leading zero or a trailing ".0" makes another
    // code, and neither has an accepted length.
    for (const Case& c : std::vector<Case>{{"4006381333931", true}, {"QUILLORY-42", true},
             // A number among the possible codes never equals a text; its length may count.
             {"96385074", true}, {"9638507", false}, {"123456789012", true}, {"04006381333931", false},
             {"4006381333931.0", false}, {"", false}})
        EXPECT_EQ(BarcodeScannerMissionComponent::accepts(record, QString::fromLatin1(c.code)), c.accepted)
            << c.code;
    // Without lengths the eight digits are refused, which shows that the number in the possible
    // values was not what let them through before.
    record.accepted_lengths.reset();
    EXPECT_FALSE(BarcodeScannerMissionComponent::accepts(record, QStringLiteral("96385074")));
    // A stored code counts as done only if it would be accepted, so an empty one does not.
    record.scan_data = QString();
    EXPECT_FALSE(BarcodeScannerMissionComponent::isDone(record)) << "no code yet";
    record.scan_data = QStringLiteral("QUILLORY-42");
    EXPECT_TRUE(BarcodeScannerMissionComponent::isDone(record));
}

TEST_F(BarcodeView, TheCameraReadsTheExpectedBarcodeAndTheCodeIsKeptAndSaved)
{
    missionWith({scan()});
    auto v = view<BarcodeScannerMissionComponent>();
    ASSERT_TRUE(v && v->button() && v->field() && v->instruction());
    EXPECT_EQ(v->result(), QJsonValue(QJsonValue::Null));
    EXPECT_TRUE(scene().shows(QStringLiteral("SCAN BARCODE")));

    scene().tap(*v->button());
    frames(1);
    ASSERT_EQ(device->scanner->scans.size(), 1);
    const auto& options = device->scanner->scans[0];
    EXPECT_FALSE(options.singleResult) << "the scanner reports every code until it is closed";
    EXPECT_EQ(options.overlay.width(), testing_support::TestScene::kWidth);
    EXPECT_TRUE(v->scanning());

    // The eight digits are read correctly but match nothing in the record. The scanner must go on
    // looking, with no sound, no toast and no save.
    showCamera(barcodePicture("96385074"));
    EXPECT_TRUE(device->scanner->scanning()) << "another code leaves the scanner looking";
    EXPECT_EQ(actions.count(), 0);

    showCamera(barcodePicture(kCode.toStdString()));
    EXPECT_FALSE(device->scanner->scanning());
    EXPECT_EQ(sounds, QStringList{"scanner_beep.mp3"});
    EXPECT_EQ(device->dialogs->toasts, QStringList{"Barcode scanned!"});
    EXPECT_EQ(lastSaved(), QJsonValue(kCode));
    EXPECT_EQ(v->result(), QJsonValue(kCode));
    EXPECT_EQ(std::dynamic_pointer_cast<BarcodeScannerMissionComponentData>(mission->components->value(0))
                  ->scan_data,
        kCode);
    EXPECT_FALSE(ticked(*v)) << "the tick follows ten frames later";
    frames(12);
    EXPECT_TRUE(ticked(*v));
    EXPECT_TRUE(v->button()->isDisabled());
    EXPECT_NEAR(v->button()->alpha(), 0.25, 0.01);
    EXPECT_TRUE(v->field()->disabled()) << "nor can another code be typed";
    ASSERT_TRUE(v->code()) << "the code that counted shows under the button";
    EXPECT_EQ(v->shownCode(), QStringLiteral("Code ") + kCode);
    EXPECT_GE(v->code()->y(), v->button()->y() + v->button()->height());
    EXPECT_FALSE(v->instruction()) << "in place of the words on typing the code in";

    // The time-out of that scan never fires.
    scene().advance(BarcodeScannerMissionComponent::kScanTimeoutMs + 10);
    // The alert can come up to thirty frames after the time-out, so the wait has to be longer than
    // that to prove there is none.
    frames(40);
    EXPECT_FALSE(device->dialogs->top());
}

TEST_F(BarcodeView, CodesTheCameraStillReportsAfterTheAcceptedOneChangeNothing)
{
    missionWith({scan({{"possible_values", QJsonArray{"4006381333931", "40170725"}}})});
    auto v = view<BarcodeScannerMissionComponent>();
    ASSERT_TRUE(v && v->button());
    scene().tap(*v->button());
    frames(1);
    // Frames already read when the scanner was told to close still reach the view.
    device->scanner->codeFound.emit(kCode);
    // This second code is a possible value and would be accepted by itself, so it must be the
    // finished scan that turns it away, not the comparison.
    device->scanner->codeFound.emit(QStringLiteral("40170725"));
    device->scanner->codeFound.emit(kCode);
    frames(12);
    EXPECT_EQ(sounds.count(QStringLiteral("scanner_beep.mp3")), 1);
    EXPECT_EQ(device->dialogs->toasts, QStringList{"Barcode scanned!"});
    EXPECT_EQ(actions.count(), 1) << "the code is saved once";
    EXPECT_EQ(v->result(), QJsonValue(kCode));
    EXPECT_TRUE(ticked(*v));
}

TEST_F(BarcodeView, AnyCodeOfAnAcceptedLengthPasses)
{
    // Built without scan(), so there is no expected value and only the length can let a code pass.
    // The 13 is given as text and must still be read as a number.
    missionWith({component("scan", {{"label", "Scan any pack"}, {"accepted_length", QJsonArray{8, "13"}}})});
    auto v = view<BarcodeScannerMissionComponent>();
    scene().tap(*v->button());
    frames(1);
    showCamera(barcodePicture("5901234123457"));
    EXPECT_EQ(lastSaved(), QJsonValue("5901234123457"));
    frames(12);
    EXPECT_TRUE(ticked(*v));
}

TEST_F(BarcodeView, AScanThatFindsNothingClosesAfterThirtySecondsWithAnAlert)
{
    // The system decides how long the alert waits, so it is set before the scan starts.
    app->system = DeviceOperatingSystem::IOS;
    missionWith({scan()});
    auto v = view<BarcodeScannerMissionComponent>();
    scene().tap(*v->button());
    frames(1);
    showCamera(barcodePicture("96385074"));
    // Stops 100 ms short of the limit; the next step goes 100 ms past it.
    scene().advance(BarcodeScannerMissionComponent::kScanTimeoutMs - 100);
    EXPECT_TRUE(device->scanner->scanning());
    scene().advance(200);
    EXPECT_FALSE(device->scanner->scanning());
    // Ten frames are too few for the alert and the 25 after them bring the total to 35, past the
    // thirty it waits.
    frames(10);
    EXPECT_FALSE(device->dialogs->top()) << "on iOS the alert waits thirty frames";
    frames(25);
    auto alert = device->dialogs->top();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alert.title, QStringLiteral("No barcode found"));
    EXPECT_EQ(alert->alert.message, QStringLiteral("We could not find the expected bar code."));
    alert->choose(0);
    EXPECT_EQ(actions.count(), 0);
    EXPECT_FALSE(v->button()->isDisabled()) << "the member may try again";
}

TEST_F(BarcodeView, ACancelledScanShowsNothingAndARefusedCameraSaysWhereToAllowIt)
{
    missionWith({scan()});
    auto v = view<BarcodeScannerMissionComponent>();
    scene().tap(*v->button());
    frames(1);
    // A cancelled scan must also stop its timer. Moving the clock beyond the limit would otherwise
    // bring up the alert that nothing was found.
    device->scanner->scanCancelled.emit();
    frames(2);
    scene().advance(BarcodeScannerMissionComponent::kScanTimeoutMs + 10);
    frames(40);
    EXPECT_FALSE(device->dialogs->top()) << "no alert, and the time-out is gone";

    // The scripted scanner now reports a refused permission, so the same tap leads to an alert
    // instead of a scan.
    device->scanner->status = PermissionStatus::Denied;
    scene().tap(*v->button());
    frames(2);
    auto alert = device->dialogs->top();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alert.title, QStringLiteral("Please allow permissions"));
    EXPECT_TRUE(alert->alert.message.contains(QStringLiteral("device settings")));
    EXPECT_EQ(actions.count(), 0);
}

TEST_F(BarcodeView, AWrongTypedCodeShakesTheFieldAndTheRightOneLocksIt)
{
    missionWith({scan()});
    auto v = view<BarcodeScannerMissionComponent>();
    ASSERT_TRUE(v && v->field());
    // Taken before the wrong code is typed, as the shake must end where it began.
    const double restX = v->field()->x();
    typeCode(*v, QStringLiteral("123"));
    // Four frames after leaving the field, counting the two inside typeCode(), the shake is on its
    // first swing to the right.
    frames(2);
    EXPECT_GT(v->field()->x(), restX) << "it shakes";
    frames(25);
    EXPECT_NEAR(v->field()->x(), restX, 0.5) << "and comes back";
    EXPECT_EQ(actions.count(), 0);

    typeCode(*v, kCode);
    EXPECT_EQ(lastSaved(), QJsonValue(kCode));
    EXPECT_TRUE(v->field()->disabled());
    EXPECT_TRUE(device->dialogs->toasts.isEmpty()) << "no toast for a typed code";
    EXPECT_TRUE(sounds.isEmpty());
    frames(12);
    EXPECT_TRUE(ticked(*v));
    v->enable();
    EXPECT_TRUE(v->field()->disabled()) << "a done view keeps its field locked";
}

TEST_F(BarcodeView, AStoredCodeOpensDoneAndACompletedMissionLocksOnlyTheField)
{
    // Both records hold a stored code but only the first is the expected one. That decides which
    // view opens as done and is built without a field and instruction; the other keeps them.
    missionWith({scan({}, kCode), scan({}, "12345")}, "concluded");
    mission->set_complete(true);
    auto done = view<BarcodeScannerMissionComponent>(0);
    auto open = view<BarcodeScannerMissionComponent>(1, 300);
    ASSERT_TRUE(done && open);
    EXPECT_FALSE(done->field());
    EXPECT_FALSE(done->instruction());
    EXPECT_TRUE(ticked(*done));
    EXPECT_TRUE(done->button()->isDisabled());
    EXPECT_EQ(done->result(), QJsonValue(kCode));
    EXPECT_EQ(done->shownCode(), QStringLiteral("Code ") + kCode);
    ASSERT_TRUE(done->code());
    EXPECT_GE(done->code()->y(), done->button()->y() + done->button()->height());
    EXPECT_FALSE(open->code()) << "a code that does not count is not shown as counted";

    ASSERT_TRUE(open->field());
    // Enabling must not unlock the field of a completed mission, while the scan button is left
    // alone.
    open->enable();
    EXPECT_TRUE(open->field()->disabled());
    EXPECT_FALSE(open->button()->isDisabled()) << "the scan button still works";
    EXPECT_EQ(open->result(), QJsonValue("12345")) << "a stored code is sent again, accepted or not";
}

TEST_F(BarcodeView, TheOverlayDarkensAllButTheWindowUnderItsBanner)
{
    const QSize size(540, 960);
    const QImage overlay = barcode_overlay::build(size, 540 / 1242.0, 1);
    ASSERT_EQ(overlay.size(), size);
    const QColor banner = overlay.pixelColor(4, 4);
    // The mask drops the alpha byte, so just the red, green and blue of the banner are compared.
    EXPECT_EQ(banner.rgb() & 0xFFFFFF, barcode_overlay::kBannerColor & 0xFFFFFF);
    bool whiteText = false;
    // The exact place of the letters depends on the font, so the top 60 rows are searched for any
    // nearly white pixel.
    for (int x = 0; x < size.width() && !whiteText; ++x)
        for (int y = 0; y < 60 && !whiteText; ++y)
            whiteText = overlay.pixelColor(x, y).lightness() > 240;
    EXPECT_TRUE(whiteText) << "the banner's words are white";
    const QColor side = overlay.pixelColor(10, 480);
    EXPECT_NEAR(side.alpha(), barcode_overlay::kDarkAlpha, 2) << "darkened beside the window";
    const QColor below = overlay.pixelColor(270, 950);
    EXPECT_NEAR(below.alpha(), barcode_overlay::kDarkAlpha, 2);
    // Sampled in the middle column but 80 above the centre, clear of the red line that runs across
    // at 480.
    EXPECT_EQ(overlay.pixelColor(270, 400).alpha(), 0) << "the window stays clear";
    EXPECT_GT(overlay.pixelColor(270, 480).red(), 150) << "the red line across its middle";
    overlay.save(QDir(
        qEnvironmentVariable("QUILLORY_TEST_ARTIFACTS", QDir::temp().filePath("quillory-test-artifacts")))
                     .filePath(QStringLiteral("mission_scanner_overlay.png")));
}

TEST_F(BarcodeView, PicturesOfTheBarcodeView)
{
    missionWith({scan()});
    stack();
    frames(5);
    scene().saveScreenshot(QStringLiteral("mission_barcode_open"));
    // Takes the open view away, so the second picture shows the finished one alone.
    scene().reset();
    missionWith({scan({}, kCode)});
    stack();
    frames(30);
    scene().saveScreenshot(QStringLiteral("mission_barcode_done"));
}

TEST_F(BarcodeView, WithoutAScannerATapPreviewsTheOverlayUntilTheNextTap)
{
    // Undoes the bridge that SetUp brought up, leaving the view without a scanner to call.
    ScannerBridge::reset();
    // The preview is added to the application container, which must be on the stage to be drawn
    // and to receive the tap.
    if (!manager().getApplicationContainer()->stage())
        scene().root().addChild(manager().getApplicationContainer());
    missionWith({scan()});
    auto v = view<BarcodeScannerMissionComponent>();
    scene().tap(*v->button());
    frames(2);
    const auto& container = *manager().getApplicationContainer();
    ASSERT_GT(container.numChildren(), 0);
    // The last child is drawn on top of the others. The cast gives null if that child is not an
    // image.
    const auto preview
        = std::dynamic_pointer_cast<platform::Image>(container.childAt(container.numChildren() - 1));
    ASSERT_TRUE(preview) << "the overlay lies on top of the app";
    EXPECT_NEAR(preview->width(), testing_support::TestScene::kWidth, 1);
    // Close to the bottom left corner, away from the scan button, to show that a tap elsewhere
    // closes the preview. The reference held here lets the missing parent be checked afterwards.
    scene().tap(QPointF(10, testing_support::TestScene::kHeight - 10));
    frames(2);
    EXPECT_FALSE(preview->parent()) << "a tap puts it away";
    EXPECT_EQ(actions.count(), 0);
}

TEST_F(BarcodeView, WithoutAlertsAnAcceptedCodeIsStillSavedAtOnce)
{
    // With the dialog bridge gone no toast or alert can be shown, so neither the save nor the tick
    // may wait for one.
    DialogBridge::reset();
    missionWith({scan()});
    auto v = view<BarcodeScannerMissionComponent>();
    typeCode(*v, kCode);
    EXPECT_EQ(lastSaved(), QJsonValue(kCode)) << "the answer is never left for the submission alone";
    EXPECT_TRUE(v->field()->disabled());
    frames(12);
    EXPECT_TRUE(ticked(*v));
}
