// The mission view of a barcode to scan: a button under the component's texts opens the
// scanner over the camera, and, until a code is accepted, a numeric field takes the code's
// number for a barcode that will not scan. A code counts when it is the expected one, one of
// the possible ones or of an accepted length; it is kept in the record and saved at once.
#pragma once

#include <QImage>
#include <memory>

#include "app/view/missions/MissionComponent.h"
#include "app/view/missions/MissionNativeField.h"

class BarcodeScannerMissionComponentData;
class InputTextField;
class OrvelButton;

namespace platform {
class Image;
class Timer;
} // namespace platform

class BarcodeScannerMissionComponent : public MissionComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("BarcodeScannerMissionComponent")};
    static constexpr int kButtonId = 2;
    static constexpr int kFieldId = 6;
    static constexpr int kScanTimeoutMs = 30000;
    static constexpr int kTickDelayFrames = 10;
    static constexpr int kAlertDelayFrames = 30;
    static constexpr double kLockedAlpha = 0.25;
    static inline const QString BUTTON_SEQUENCE{QStringLiteral("but")};
    static inline const QString COPY_SEQUENCE{QStringLiteral("textfield_copy")};
    static inline const QString CODE_PACK{QStringLiteral("code")};
    static inline const QString INSTRUCTION{QStringLiteral(
        "If you are unable to scan your barcode, enter it's numeric value in the field below.")};
    static inline const QString TIMEOUT_MESSAGE{QStringLiteral("We could not find the expected bar code.")};
    static inline const QString PERMISSION_TITLE{QStringLiteral("Please allow permissions")};
    static inline const QString PERMISSION_MESSAGE{QStringLiteral(
        "Please provide this application access to your device camera to use the barcode scanner. You "
        "can do this in your device settings.")};
    static inline const QString BEEP{QStringLiteral("scanner_beep.mp3")};

    explicit BarcodeScannerMissionComponent(const MissionComponentValues& values);
    using MissionComponent::construct;

    platform::Ref<SpriteSequence> create() override;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;
    void enable() override;
    void disable() override;
    QJsonValue result() const override;

    // Whether a code is one the record accepts: the expected code, a possible code (as sent,
    // so a number never equals a text) or a code of an accepted length.
    static bool accepts(const BarcodeScannerMissionComponentData& record, const QString& code);
    // The record holds an accepted code.
    static bool isDone(const BarcodeScannerMissionComponentData& record);

    const platform::Ref<OrvelButton>& button() const { return button_; }
    const platform::Ref<InputTextField>& field() const { return field_; }
    const platform::Ref<platform::Image>& instruction() const { return instruction_; }
    const QImage& overlay() const { return overlay_; }
    // The accepted code as shown under the locked scan button; none until one counts.
    const platform::Ref<platform::Image>& code() const { return code_; }
    const QString& shownCode() const { return shownCode_; }
    bool scanning() const { return scanning_; }

protected:
    void handleSuccess(bool success, bool animate = false) override;
    // The scan button locks while the body scrolls under the finger and for good once a code
    // counts; a complete mission alone leaves it live.
    bool buttonsStayLocked() const override;
    void removeHandler() override;

private:
    enum class Source
    {
        Camera,
        Typed,
    };

    void buildOverlay();
    void addField();
    void onScanTap();
    void onAnswer(const QString& code, Source source);
    void onTimeout();
    void clearTimer();
    void shakeField();
    void showPreview();
    void alert(const QString& title, const QString& message);
    void showCode();

    platform::Ref<BarcodeScannerMissionComponentData> record_;
    platform::Ref<OrvelButton> button_;
    platform::Ref<InputTextField> field_;
    platform::Ref<platform::Image> instruction_;
    platform::Ref<platform::Image> preview_;
    platform::Ref<platform::Image> code_;
    QString shownCode_;
    QImage overlay_;
    std::shared_ptr<platform::Timer> timer_;
    bool scanning_ = false;
    MissionNativeField nativeField_;
};
