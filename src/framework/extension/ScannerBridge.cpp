/*
 * Runs a barcode scan in two stages, first the camera permission and then the scanner. scan()
 * keeps its arguments in fields, because the member's answer to the permission prompt may come
 * later; check() decides whether to ask, refuse or go on, and startScan() builds the options from
 * the fields. Refusal, cancelling and a scanner that does not start all reach onScan as a null
 * string.
 */
#include "framework/extension/ScannerBridge.h"

#include "framework/extension/BridgeSupport.h"
#include "platform/base/Trace.h"
#include "platform/device/DeviceExtensions.h"

using namespace platform;

namespace {

const QString kPrefix = QStringLiteral("com.norvane.extension.ScannerBridge :: ");

Ref<ScannerBridge>& singleton()
{
    static Ref<ScannerBridge> bridge;
    return bridge;
}

} // namespace

void ScannerBridge::init()
{
    if (singleton())
        return;
    const auto& scanner = DeviceExtensions::instance().scanner();
    if (BridgeSupport::admit(kPrefix, scanner))
        singleton() = make<ScannerBridge>(scanner);
}

bool ScannerBridge::initialized()
{
    return bool(singleton());
}

ScannerBridge* ScannerBridge::instance()
{
    return singleton().get();
}

void ScannerBridge::reset()
{
    singleton() = nullptr;
}

ScannerBridge::ScannerBridge(Ref<ScannerExtension> extension)
    : extension_(std::move(extension))
{ }

void ScannerBridge::scan(ScanDone done, const QImage& picture, bool single, Action started)
{
    onScan = std::move(done);
    overlay = picture;
    singleResult = single;
    onScanStarted = std::move(started);
    check(Check::First);
}

// Calls no callback itself; onScan stays set and hears what the extension reports afterwards.
void ScannerBridge::close()
{
    extension_->stopScan();
}

bool ScannerBridge::authorised() const
{
    return extension_->permissionStatus() == PermissionStatus::Authorised;
}

// With NotDetermined, the First pass asks and returns; the answer brings the AfterAnswer pass,
// which starts the scanner on Authorised and otherwise hands on null.
void ScannerBridge::check(Check which)
{
    switch (extension_->permissionStatus()) {
    case PermissionStatus::NotDetermined:
    case PermissionStatus::ShouldExplain:
        // Asked once: a member who still has not decided is taken as refusing.
        if (which == Check::AfterAnswer) {
            onScan(QString());
            return;
        }
        // Connected before asking, so an answer given during the request is heard. The handler
        // disconnects itself first, so a later permission change does not start another scan.
        extension_->permissionChanged.connect(guarded(this, [this] {
            extension_->permissionChanged.disconnect(this);
            check(Check::AfterAnswer);
        }));
        extension_->requestPermission();
        return;
    case PermissionStatus::Denied:
    case PermissionStatus::Unknown:
    case PermissionStatus::Restricted:
        onScan(QString());
        return;
    case PermissionStatus::Authorised:
        startScan();
        return;
    }
}

void ScannerBridge::startScan()
{
    // The handlers look up onScan when a report arrives, so a new scan's callback takes over
    // without connecting again.
    if (!reportsSubscribed_) {
        reportsSubscribed_ = true;
        extension_->codeFound.connect(guarded(this, [this](const QString& code) { onScan(code); }));
        extension_->scanCancelled.connect(guarded(this, [this] { onScan(QString()); }));
    }
    ScanOptions options;
    options.singleResult = singleResult;
    options.cancelLabel = QStringLiteral("Cancel");
    options.rearCamera = true;
    options.torchAuto = true;
    options.overlay = overlay;
    options.symbologies = {Symbology::UpcE, Symbology::Code39, Symbology::Ean13, Symbology::Ean8,
        Symbology::Code128, Symbology::Pdf417, Symbology::QrCode, Symbology::Code93};
    if (!extension_->startScan(options)) {
        // Answered as a cancelled scan: the caller arms its time-out only once the scanner
        // runs, so without an answer it would wait for ever.
        trace(kPrefix + QStringLiteral("The scanner did not start"));
        onScan(QString());
        return;
    }
    onScanStarted();
}
