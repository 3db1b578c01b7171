/*
 * Takes a barcode as a mission's answer, from the camera or from a typed number. Create draws the
 * button, the instruction and the camera overlay, and construct then stacks them under the texts.
 * Camera and field both end in onAnswer, which tests the code, keeps it in the record, reports it
 * and a few frames later calls handleSuccess to lock the controls and show the code. The flag
 * scanning_ tells whether camera results are still wanted, and timer_ limits the scan; an accepted
 * code, a closed scanner, the timeout and removal each clear both.
 */
#include "app/view/missions/BarcodeScannerMissionComponent.h"

#include <QColor>
#include <cmath>

#include "app/data/AnswerComponentData.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/missions/BarcodeScannerOverlay.h"
#include "app/view/missions/MissionViewParts.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/core/IOrvelApplication.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/display/AppContainer.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/extension/DialogBridge.h"
#include "framework/extension/ScannerBridge.h"
#include "framework/sound/OrvelSound.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/StringTools.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/base/Clock.h"
#include "platform/native/NativeTextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/Texture.h"
#include "platform/scene/TouchEvent.h"

using namespace platform;

namespace {

constexpr double kShakeDistance = 50;
constexpr int kShakeFrames = 5;
constexpr int kShakeLoops = 3;
// The accepted code stands under the locked button, in the secondary text colour.
constexpr double kColumnWidth = 1142;
constexpr QColor kCodeColour{0x66, 0x66, 0x66};

} // namespace

// The cast gives null when the component data is of another type, so the methods that read record_
// test it first.
BarcodeScannerMissionComponent::BarcodeScannerMissionComponent(const MissionComponentValues& values)
    : MissionComponent(values)
    , record_(std::dynamic_pointer_cast<BarcodeScannerMissionComponentData>(values.component_data))
{ }

bool BarcodeScannerMissionComponent::accepts(
    const BarcodeScannerMissionComponentData& record, const QString& code)
{
    // Comes first so that an empty code fails even if the record lists an empty value or a length
    // of 0.
    if (code.isEmpty())
        return false;
    if (!record.expected_value.isEmpty() && record.expected_value == code)
        return true;
    if (record.possible_values.contains(QJsonValue(code)))
        return true;
    // With lengths 12 and 13 accepted, any 13-character code passes whatever its characters and an
    // 11-character one fails. A record without lengths accepts none by this rule.
    return record.accepted_lengths && record.accepted_lengths->contains(int(code.size()));
}

// Worked out anew from the stored code at each call, not kept as a flag, so a stored code that the
// record's rules do not accept leaves the view open for an answer.
bool BarcodeScannerMissionComponent::isDone(const BarcodeScannerMissionComponentData& record)
{
    return !record.scan_data.isNull() && accepts(record, record.scan_data);
}

Ref<SpriteSequence> BarcodeScannerMissionComponent::create()
{
    if (!record_)
        return nullptr;
    SpriteSheetHelper::Sequences drawn;
    if (const auto factory = components())
        if (auto button
            = factory->createButton(kButtonId, mission_parts::text(QStringLiteral("scan_button_label")))) {
            // Construct finds the drawn button again by this sequence name, as it finds the
            // instruction by COPY_SEQUENCE.
            button->sequence = BUTTON_SEQUENCE;
            drawn.push_back(button);
        }
    if (auto clip = ArtLibrary::shared()->create(mission_parts::BODY_TEXT_ART)) {
        if (const auto label = clip->text(QStringLiteral("label"))) {
            label->setStyleSheet(mission_parts::presetSheet());
            label->setHtmlText(QStringLiteral("<body><span class=\"defaultstyle\">") + INSTRUCTION
                + QStringLiteral("</span></body>"));
            // The clip is enlarged by the font scale below, so the box is narrowed by it first to
            // keep the column's width: a box of 1000 at a font scale of 1.25 is set to 800, and
            // 800 x 1.25 is 1000 again.
            label->setWidth(label->boxWidth() / chrome::fontScale());
            label->setAutoSize(AutoSize::Left);
        }
        clip->setScale(getScaled(chrome::fontScale()));
        if (auto copy = chrome::draw(clip, COPY_SEQUENCE, 1, 1))
            drawn.push_back(copy);
    }
    if (!drawn.empty())
        optimizeSprites(drawn);
    buildOverlay();
    return createTextPair(record_->heading, record_->body);
}

void BarcodeScannerMissionComponent::buildOverlay()
{
    const auto app = IOrvelApplication::current();
    const QSizeF viewport = app ? app->viewport() : QSizeF();
    // Without an application, or with a viewport of no height, the stage height stands in.
    const QSize size(int(stage_width()), int(viewport.height() > 0 ? viewport.height() : stage_height()));
    overlay_ = barcode_overlay::build(size, getScaled(), chrome::fontScale());
}

// Each part is placed from height() as it is at that moment, so the order of adding is the order
// down the screen: texts, button, instruction, field.
void BarcodeScannerMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    if (!record_)
        return;
    addTextPair(tp, sequence);
    if (const auto pack = getTexturePackBySequence(BUTTON_SEQUENCE)) {
        button_ = make<OrvelButton>(pack, guarded(this, [this] { onScanTap(); }), BUTTON_SEQUENCE);
        button_->setY(height() + getScaled(mission_parts::halfGap()));
        addChild(button_);
        lockWithView(button_);
    }
    if (!isDone(*record_)) {
        if (const auto pack = getTexturePackBySequence(COPY_SEQUENCE))
            if ((instruction_ = pack->getImage(COPY_SEQUENCE))) {
                instruction_->setY(height() + getScaled(mission_parts::groupGap()));
                addChild(instruction_);
            }
        addField();
    }
    // Must follow the button, which showCode needs for its position. A record that is already done
    // is locked and shows its code at once, without the delay onAnswer uses.
    handleSuccess(isDone(*record_));
    if (mission_parts::isComplete(mission().get()))
        disable();
}

// Without a component factory there is no field, and the rest of the class tests field_ for that.
// The native field started here is stopped in removeHandler.
void BarcodeScannerMissionComponent::addField()
{
    const auto factory = components();
    field_ = factory
        ? factory->getInputTextField(kFieldId, InputTextFieldType::NUMERIC, mission_parts::PLACEHOLDER)
        : nullptr;
    if (!field_)
        return;
    field_->setY(height() + getScaled(mission_parts::halfGap()));
    addChild(field_);
    nativeField_.start(*this, field_, guarded(this, [this] {
        if (field_)
            onAnswer(field_->value(), Source::Typed);
    }));
}

// Only success changes anything beyond the base class; a call with false does not unlock what an
// earlier one locked.
void BarcodeScannerMissionComponent::handleSuccess(bool success, bool animate)
{
    MissionComponent::handleSuccess(success, animate);
    if (!success)
        return;
    // A done view takes no other code, from the camera or typed.
    if (button_) {
        button_->disable();
        button_->setAlpha(kLockedAlpha);
    }
    if (field_)
        field_->disable();
    showCode();
}

void BarcodeScannerMissionComponent::showCode()
{
    // A code already shown makes a second call do nothing, so construct and a later answer can
    // both come here.
    if (code_ || !record_ || !button_ || !isDone(*record_))
        return;
    auto clip = ArtLibrary::shared()->create(mission_parts::BODY_TEXT_ART);
    const auto label = clip ? clip->text(QStringLiteral("label")) : nullptr;
    if (!label)
        return;
    label->setWordWrap(false);
    label->setText(mission_parts::text(QStringLiteral("scan_code"))
                       .replace(QStringLiteral("[CODE]"), record_->scan_data));
    label->setTextColor(kCodeColour);
    label->setAutoSize(AutoSize::Left);
    // The limit is in the label's own units, before the clip is scaled: at a font scale of 1.25 it
    // is 1142 / 1.25 = 913.6.
    StringTools::shortenTextField(*label, kColumnWidth / chrome::fontScale());
    // Read after the shortening, so it holds the text as displayed, which may be less than the
    // full code.
    shownCode_ = label->text();
    clip->setScale(getScaled(chrome::fontScale()));
    const auto pack = TexturePack::createFromClip(clip, section(), CODE_PACK);
    if (!pack || !(code_ = pack->getImage()))
        return;
    // The code takes the place of the words on typing it in, which a counted code ends.
    double y = button_->y() + button_->height() + getScaled(mission_parts::halfGap());
    // The position is read before the instruction goes. When the record was done from the start
    // there is no instruction, and the code stands half a gap under the button.
    if (instruction_) {
        y = instruction_->y();
        instruction_->removeFromParent();
        instruction_.reset();
    }
    code_->setY(y);
    addChild(code_);
}

void BarcodeScannerMissionComponent::onScanTap()
{
    if (!ScannerBridge::initialized()) {
        showPreview();
        return;
    }
    // Set before the scan starts, because onAnswer drops camera codes while it is false.
    scanning_ = true;
    ScannerBridge::instance()->scan(
        guarded(this, [this](const QString& code) { onAnswer(code, Source::Camera); }), overlay_, false,
        guarded(this, [this] {
            // An earlier timer is cancelled first, so a repeated call restarts the 30 seconds and
            // leaves no second timer to end the scan early.
            clearTimer();
            timer_ = Clock::instance().after(kScanTimeoutMs, guarded(this, [this] { onTimeout(); }));
        }));
}

void BarcodeScannerMissionComponent::onAnswer(const QString& code, Source source)
{
    // Once a code was taken (or the scan ended) the scanner may still hand over codes it had
    // read before it closed; they are not the member's answer.
    if (!record_ || (source == Source::Camera && !scanning_))
        return;
    // A null string means the scan ended without a code. An empty but non-null one goes on to
    // accepts and is refused there.
    if (source == Source::Camera && code.isNull()) {
        // The member closed the scanner, or the camera may not be used.
        clearTimer();
        scanning_ = false;
        // Simply closing the scanner stays silent; the message appears only when the camera is not
        // authorised.
        if (ScannerBridge::initialized() && !ScannerBridge::instance()->authorised())
            alert(PERMISSION_TITLE, PERMISSION_MESSAGE);
        return;
    }
    const bool found = accepts(*record_, code);
    // The timer is left running here, so wrong camera codes do not lengthen the scan.
    if (!found) {
        // The scanner keeps looking; a wrong typed code is shown as wrong.
        if (source == Source::Typed && !isDone(*record_) && field_ && !field_->value().isEmpty()) {
            field_->setErrorState();
            shakeField();
        }
        return;
    }
    // Stored before isDone is asked, since that reads the code from the record.
    record_->scan_data = code;
    const bool success = isDone(*record_);
    DebugUtils::log(QStringLiteral("BarcodeScannerMissionComponent :: accepted"), code,
        QStringLiteral("dialogs"), DialogBridge::initialized(), QStringLiteral("success"), success);
    if (source == Source::Camera) {
        // Cleared before close, so that anything the scanner hands over while closing is dropped
        // at the top of this method.
        scanning_ = false;
        if (ScannerBridge::initialized())
            ScannerBridge::instance()->close();
        clearTimer();
        OrvelSound::play(BEEP);
        if (DialogBridge::initialized())
            DialogBridge::instance()->addToast(mission_parts::text(QStringLiteral("scan_successful")));
    } else if (field_) {
        field_->disable();
    }
    // An accepted code is the member's answer: it is saved at once, with or without alerts.
    reportResult(code);
    // Only the locking and the display wait these frames; the answer has already been reported.
    BTween::callOnFrame(kTickDelayFrames, guarded(this, [this, success] { handleSuccess(success, true); }));
}

void BarcodeScannerMissionComponent::onTimeout()
{
    clearTimer();
    scanning_ = false;
    if (ScannerBridge::initialized())
        ScannerBridge::instance()->close();
    if (!DialogBridge::initialized())
        return;
    const auto show
        = [this] { alert(mission_parts::text(QStringLiteral("scan_fail_heading")), TIMEOUT_MESSAGE); };
    // Android gets the alert at once, other systems 30 frames after the scanner is told to close.
    if (mission_parts::osIs(DeviceOperatingSystem::ANDROID))
        show();
    else
        BTween::callOnFrame(kAlertDelayFrames, guarded(this, show));
}

// Does nothing when no timer is set, so callers need not test.
void BarcodeScannerMissionComponent::clearTimer()
{
    if (timer_)
        timer_->cancel();
    timer_.reset();
}

void BarcodeScannerMissionComponent::shakeField()
{
    // Takes an earlier shake off the cue, so that two do not pull at the field's x when wrong
    // codes follow each other quickly.
    BTween::removeTargetFromCue(field_.get());
    if (auto tween = BTween::create(field_, kShakeFrames, BTween::EASE_IN_OUT_RETURN_TO_ORIGIN)) {
        tween->moveTo(field_->x() + getScaled(kShakeDistance), field_->y());
        tween->loops = kShakeLoops;
        tween->start();
    }
}

void BarcodeScannerMissionComponent::alert(const QString& title, const QString& message)
{
    if (!DialogBridge::initialized())
        return;
    DialogAlertConfig config;
    config.title = title;
    config.message = message;
    config.addOption(mission_parts::global(QStringLiteral("ok")), DialogAlertConfig::STYLE_CANCEL);
    DialogBridge::instance()->addAlert(config);
}

void BarcodeScannerMissionComponent::showPreview()
{
    // Without a scanner the overlay is shown over the app as it would lie over the camera;
    // a tap puts it away.
    const auto manager = screen_manager();
    const auto& container = manager ? manager->getApplicationContainer() : nullptr;
    // A preview already on screen makes further taps on the button do nothing.
    if (!container || preview_)
        return;
    buildOverlay();
    if (overlay_.isNull())
        return;
    preview_ = make<Image>(Texture::fromImage(overlay_));
    // Cancels the container's own offset so the overlay starts at the top of the screen: in a
    // container at y 40 it is put at -40.
    preview_->setY(-container->y());
    preview_->addEventListener(DisplayObject::kTouch, guarded(this, [this](const TouchEvent& event) {
        if (preview_ && event.touch(preview_.get(), Touch::Phase::Ended)) {
            preview_->removeFromParent();
            preview_.reset();
        }
    }));
    // The preview hangs on the application container, not on this view, so removeHandler has to
    // take it away itself.
    container->addChild(preview_);
}

QJsonValue BarcodeScannerMissionComponent::result() const
{
    if (!record_ || record_->scan_data.isNull())
        return QJsonValue(QJsonValue::Null);
    return record_->scan_data;
}

void BarcodeScannerMissionComponent::disable()
{
    MissionComponent::disable();
    if (field_)
        field_->disable();
}

void BarcodeScannerMissionComponent::enable()
{
    MissionComponent::enable();
    // Enabling the view again must not reopen the field once the mission is complete or a code has
    // counted.
    if (field_ && !mission_parts::isComplete(mission().get()) && !(record_ && isDone(*record_)))
        field_->enable();
}

bool BarcodeScannerMissionComponent::buttonsStayLocked() const
{
    return record_ && isDone(*record_);
}

void BarcodeScannerMissionComponent::removeHandler()
{
    MissionComponent::removeHandler();
    nativeField_.stop(*this);
    // The scanner is closed only if this view has a scan under way, as the bridge is a shared
    // instance.
    if (scanning_ && ScannerBridge::initialized())
        ScannerBridge::instance()->close();
    scanning_ = false;
    clearTimer();
    if (preview_) {
        preview_->removeFromParent();
        preview_.reset();
    }
    overlay_ = QImage();
}
