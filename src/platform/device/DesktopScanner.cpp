// The desktop's scanner: codes read from the camera's frames inside a preview, or, with no
// camera attached, from a picture the member chooses.
#include <QBuffer>
#include <QQuickItem>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/base/Trace.h"
#include "platform/device/BarcodeReader.h"
#include "platform/device/DesktopExtensions.h"
#include "platform/device/FileChooser.h"
#include "platform/device/NativeLayerItems.h"
#include "platform/media/ImageCodec.h"

namespace platform {

namespace {

// Reading every frame would starve the app's one thread; a few a second find a code as
// fast as a hand holds it still.
constexpr int kFramesBetweenReads = 6;

// A scan has two sources, preview frames through onFrame() or a chosen picture through
// readPicture(), and both hand their codes to report(). scanning_ says whether results are still
// wanted, and run_ tells one scan's late answers from the next one's.
class DesktopScanner : public ScannerExtension
{
public:
    bool isSupported() const override { return true; }
    PermissionStatus permissionStatus() const override { return PermissionStatus::Authorised; }
    void requestPermission() override
    {
        QTimer::singleShot(0, [weak = weakSelf<DesktopScanner>()] {
            if (auto scanner = weak.lock())
                scanner->permissionChanged.emit(PermissionStatus::Authorised);
        });
    }

    bool startScan(const ScanOptions& options) override
    {
        // Ends a former scan first. readPicture() and report() pass options_ itself in here, so
        // stopScan() must leave options_ untouched.
        stopScan();
        options_ = options;
        scanning_ = true;
        // The chooser cannot be called back, so its callbacks carry the run they belong to. On a
        // new object the first scan is run 2, one step from stopScan() and one from here; a later
        // stopScan() makes it 3, and an answer still carrying 2 is dropped.
        ++run_;
        if (cameraAttached())
            return showPreview();
        chooseFiles(
            MediaKind::Image, false,
            [weak = weakSelf<DesktopScanner>(), run = run_](const QStringList& paths) {
                if (auto scanner = weak.lock(); scanner && scanner->run_ == run && scanner->scanning_)
                    scanner->readPicture(paths.front());
            },
            [weak = weakSelf<DesktopScanner>(), run = run_] {
                if (auto scanner = weak.lock(); scanner && scanner->run_ == run && scanner->scanning_) {
                    // Cleared before the signal, so a listener that starts a new scan from inside
                    // it does not have that scan switched off afterwards.
                    scanner->scanning_ = false;
                    scanner->scanCancelled.emit();
                }
            });
        return true;
    }

    void stopScan() override
    {
        scanning_ = false;
        ++run_;
        // Also reached with no preview open, from startScan() and on the chooser path, where
        // preview_ is null.
        removeNativeItem(preview_);
        preview_ = nullptr;
    }

    bool scanning() const override { return scanning_; }

private:
    void readPicture(const QString& path)
    {
        // The picture is decoded whole and read once, unlike the preview, where a later frame
        // gives another chance.
        const DecodedImage decoded = ImageCodec::decodeFile(path);
        const QStringList codes = readBarcodes(decoded.image, options_.symbologies);
        if (codes.isEmpty()) {
            trace(QStringLiteral("platform.device.Scanner :: no code in the chosen picture"));
            // The scan goes on: the member may choose another picture, or cancel.
            startScan(options_);
            return;
        }
        report(codes);
    }

    // Each code read goes out; a single-result scan ends with the first.
    void report(const QStringList& codes)
    {
        // The flag is checked for each code because a listener may call stopScan() in between. If
        // a picture holds three codes and a single result is wanted, the first is emitted after
        // stopScan(), and the next turn of the loop returns unless the listener has started a new
        // scan.
        for (const QString& code : codes) {
            if (!scanning_)
                return;
            // Stopped before the code goes out, so the listener already sees scanning() false and
            // the preview closed.
            if (options_.singleResult)
                stopScan();
            codeFound.emit(code);
        }
        // No preview means the code came from a chosen picture. Nothing more will arrive from
        // that, so a continuing scan has to open the chooser again; with a preview, the frames
        // simply keep coming.
        if (scanning_ && !preview_)
            startScan(options_);
    }

    bool showPreview()
    {
        // QML takes an image by URL, so the overlay travels inside the URL as base64 PNG; without
        // an overlay the URL stays empty.
        QUrl overlay;
        if (!options_.overlay.isNull())
            overlay = QUrl(QStringLiteral("data:image/png;base64,")
                + QString::fromLatin1(ImageCodec::encodePng(options_.overlay).toBase64()));
        preview_ = showNativeItem(QStringLiteral("dialogs/Camera.qml"),
            {{QStringLiteral("scan"), true}, {QStringLiteral("cancelLabel"), options_.cancelLabel},
                {QStringLiteral("overlay"), overlay}},
            [weak = weakSelf<DesktopScanner>()](const QString& name, const QVariant& a, const QVariant&) {
                if (auto scanner = weak.lock())
                    scanner->onPreviewEvent(name, a);
            });
        if (!preview_)
            return false;
        takeBackKey(preview_, [weak = weakSelf<DesktopScanner>()] {
            if (auto scanner = weak.lock())
                scanner->onPreviewEvent(QStringLiteral("cancel"), {});
        });
        return true;
    }

    void onPreviewEvent(const QString& name, const QVariant& a)
    {
        if (name == QLatin1String("sink")) {
            auto* sink = a.value<QVideoSink*>();
            if (!sink)
                return;
            // The preview is the connection's context, so frames stop reaching this object once
            // the preview is destroyed, even if the sink lives longer.
            QObject::connect(sink, &QVideoSink::videoFrameChanged, preview_.data(),
                [weak = weakSelf<DesktopScanner>()](const QVideoFrame& frame) {
                    if (auto scanner = weak.lock())
                        scanner->onFrame(frame);
                });
            return;
        }
        // A cancel that arrives after the scan has ended is not reported. Event names other than
        // "sink" and "cancel" have no effect here.
        if (name == QLatin1String("cancel") && scanning_) {
            stopScan();
            scanCancelled.emit();
        }
    }

    void onFrame(const QVideoFrame& frame)
    {
        // Frames 6, 12, 18 and so on are read, which is five reads a second at 30 frames a second.
        // Frames after the end of a scan are neither read nor counted.
        if (!scanning_ || ++frames_ % kFramesBetweenReads != 0)
            return;
        // The conversion to an image comes after the test above, so skipped frames do not pay for
        // it.
        const QStringList codes = readBarcodes(frame.toImage(), options_.symbologies);
        if (!codes.isEmpty())
            report(codes);
    }

    ScanOptions options_;
    bool scanning_ = false;
    int run_ = 0;
    qint64 frames_ = 0;
    QPointer<QQuickItem> preview_;
};

} // namespace

Ref<ScannerExtension> makeDesktopScanner()
{
    return make<DesktopScanner>();
}

} // namespace platform
