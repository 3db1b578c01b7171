/*
 * Runs one photo operation from permission to finished picture, as a chain of callbacks on a
 * single Operation object. begin() stores it in current() and starts it a few frames later;
 * start() settles permission, launch() opens the camera or library, onMedia() and onProgress()
 * collect the bytes, and decode() shapes the picture. Success, cancel and error all end in
 * finish(), which answers the caller once. Replacing or clearing current() gives the operation up
 * without an answer.
 */
#include "framework/extension/CameraController.h"

#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "framework/extension/BridgeSupport.h"
#include "framework/settings/Language.h"
#include "framework/utils/DebugUtils.h"
#include "platform/device/DeviceExtensions.h"
#include "platform/device/PhotoShaping.h"
#include "platform/media/ExifReader.h"
#include "platform/media/ImageCodec.h"

using namespace platform;

namespace {

const QString kPrefix = QStringLiteral("com.norvane.extension.CameraController :: ");
const QString kCategory = QStringLiteral("CameraController");
constexpr int kStartDelayFrames = 2;

// The operation under way. An object, so that the reports of the system's camera stop the
// moment the operation is dropped.
class Operation : public Object
{
public:
    Operation(SystemCamera::Source source, CameraController::Done done)
        : source(source)
        , onComplete(std::move(done))
    { }

    void start();
    void onPermission(PermissionStatus status);
    void launch();
    void onMedia(const Ref<MediaBytes>& media);
    void onProgress(const QByteArray& chunk, qint64 loaded, qint64 total);
    void parseExif();
    void decode();
    void showError(const QString& body);
    void cancel();
    void finish(const QImage& photo);

    SystemCamera::Source source;
    CameraController::Done onComplete;
    Ref<SystemCamera> camera;
    Ref<MediaBytes> media;
    QByteArray exif;
    QByteArray image;
    int orientation = -1;
    bool exifParsed = false;
};

// Owns the operation under way; the callbacks do not keep it alive. Assigning another value
// therefore drops the old operation, and its pending callbacks with it.
Ref<Operation>& current()
{
    static Ref<Operation> operation;
    return operation;
}

void disconnectAll(const Ref<SystemCamera>& camera, const Object* owner)
{
    camera->permissionChanged.disconnect(owner);
    camera->completed.disconnect(owner);
    camera->cancelled.disconnect(owner);
    camera->failed.disconnect(owner);
}

void Operation::start()
{
    // Looked up on every start, since onPermission() comes back through here after the member has
    // answered.
    camera = DeviceExtensions::instance().systemCamera(source);
    if (!camera) {
        DebugUtils::log(kPrefix + QStringLiteral("The system offers no camera"));
        cancel();
        return;
    }
    const PermissionStatus status = camera->permissionStatus();
    DebugUtils::log(kPrefix + QStringLiteral("Permission status"), int(status));
    if (status != PermissionStatus::Authorised) {
        camera->permissionChanged.connect(guarded(this, [this](PermissionStatus s) { onPermission(s); }));
        camera->requestPermission();
        return;
    }
    launch();
}

void Operation::onPermission(PermissionStatus status)
{
    // Removes the permission handler before start() may connect it again; otherwise one answer
    // would be handled twice.
    disconnectAll(camera, this);
    DebugUtils::log(kPrefix + QStringLiteral("Permission answered"), int(status));
    // An answer other than Denied goes back to start(), which reads the status afresh instead of
    // relying on the reported one.
    if (status != PermissionStatus::Denied) {
        start();
        return;
    }
    BridgeSupport::alert(QStringLiteral("Permission Required"),
        QStringLiteral(
            "To use this feature, please grant this app access to your Camera. You can enable this from "
            "within your device settings"),
        {{QStringLiteral("Ok"), ActionStyle::Positive}}, guarded(this, [this] { cancel(); }));
}

void Operation::launch()
{
    // Each of the three outcomes first removes all the handlers, so only the first report of a
    // launch counts.
    camera->completed.connect(guarded(this, [this](const Ref<MediaBytes>& m) {
        disconnectAll(camera, this);
        onMedia(m);
    }));
    camera->cancelled.connect(guarded(this, [this] {
        disconnectAll(camera, this);
        DebugUtils::log(kPrefix + QStringLiteral("Cancelled"));
        cancel();
    }));
    camera->failed.connect(guarded(this, [this](const QString& error) {
        disconnectAll(camera, this);
        DebugUtils::log(kPrefix + QStringLiteral("Error"), error);
        // showError() only informs the member and does not end the operation, so cancel() must
        // follow to give the caller the null photo.
        showError(error);
        cancel();
    }));
    DebugUtils::log(kPrefix
        + (source == SystemCamera::Source::Camera ? QStringLiteral("Launching the camera")
                                                  : QStringLiteral("Opening the library")));
    camera->launch();
}

void Operation::onMedia(const Ref<MediaBytes>& bytes)
{
    media = bytes;
    // Media that is available at once is read whole, and the EXIF block is searched in a copy of
    // its start. Anything else arrives in chunks through onProgress(), connected before open() so
    // that no chunk is missed.
    if (media->immediate()) {
        image = media->readAll();
        DebugUtils::log(kPrefix + QStringLiteral("Read at once, bytes:"), image.size());
        if (image.size() >= CameraController::kExifBytes) {
            exif = image.left(CameraController::kExifBytes);
            parseExif();
        }
        decode();
        return;
    }
    media->progress.connect(guarded(this,
        [this](const QByteArray& chunk, qint64 loaded, qint64 total) { onProgress(chunk, loaded, total); }));
    media->open();
}

void Operation::onProgress(const QByteArray& chunk, qint64 loaded, qint64 total)
{
    DebugUtils::log(kPrefix + QStringLiteral("Progress"), loaded, total);
    // The first chunks of a large photo gather in exif until it holds kExifBytes, then move to
    // image in one piece, so the byte order is kept. With a total of 100000 in chunks of 40000,
    // exif grows to 40000 and 80000, is moved and parsed, and the last 20000 go straight to image.
    // A photo below 65536 bytes skips this and keeps orientation -1.
    if (!exifParsed && total >= CameraController::kExifBytes)
        exif += chunk;
    else
        image += chunk;
    if (!exifParsed && exif.size() >= CameraController::kExifBytes) {
        image += exif;
        parseExif();
    }
    if (loaded == total) {
        media->progress.disconnect(this);
        decode();
    }
}

void Operation::parseExif()
{
    // Tells onProgress() to send the remaining chunks straight to image.
    exifParsed = true;
    orientation = -1;
    const QMap<QString, QVariant> tags = readExifTags(exif);
    for (auto tag = tags.cbegin(); tag != tags.cend(); ++tag)
        if (tag.key().toLower() == QLatin1String("orientation"))
            orientation = tag.value().toInt();
    DebugUtils::log(kPrefix + QStringLiteral("EXIF orientation"), orientation);
}

void Operation::decode()
{
    ImageLimits limits;
    // The decoder must leave the picture as stored, because the turn is made below from the
    // orientation read here; doing both would turn it twice.
    limits.turnByExif = false;
    DecodedImage decoded = ImageCodec::decode(image, limits);
    if (!decoded.ok()) {
        DebugUtils::log(kPrefix + QStringLiteral("Decoding failed"), decoded.error);
        QString body = decoded.error;
        // An unrecognised file type gets the translated text; other failures show the decoder's
        // own message.
        if (decoded.unknownType || body.contains(QLatin1String("unknown type")))
            body = Language::getField(kCategory, QStringLiteral("error_body"));
        showError(body);
        finish(QImage());
        return;
    }
    QImage picture = std::move(decoded.image);
    // Fitted before turning, so the bounds measure the picture as stored. A bound of 0 or less
    // switches scaling off.
    if (CameraController::MAX_IMAGE_WIDTH > 0 && CameraController::MAX_IMAGE_HEIGHT > 0)
        picture = fitToBounds(
            picture, int(CameraController::MAX_IMAGE_WIDTH), int(CameraController::MAX_IMAGE_HEIGHT));
    // 3 turns the picture round, 6 a quarter clockwise, 8 a quarter counter-clockwise.
    ImageOrientation turn = ImageOrientation::Normal;
    // Any other code, including -1 for none found, leaves the picture unturned.
    if (orientation == 3)
        turn = ImageOrientation::Rotate180;
    else if (orientation == 6)
        turn = ImageOrientation::Rotate270;
    else if (orientation == 8)
        turn = ImageOrientation::Rotate90;
    QImage upright = orientImage(picture, turn).convertToFormat(QImage::Format_RGB32);
    DebugUtils::log(kPrefix + QStringLiteral("Decoded"), upright.width(), upright.height());
    finish(upright);
}

void Operation::showError(const QString& body)
{
    const QString heading = Language::getField(kCategory, QStringLiteral("error_heading"));
    DebugUtils::log(kPrefix + QStringLiteral("Showing the error:"), heading, body);
    const auto manager = DisplayServices::screen_manager.lock();
    // Without a screen manager the error is only logged, and the caller still gets its null photo
    // from the step that follows.
    if (!manager)
        return;
    manager->addPrompt(heading, body, {Language::getField(QStringLiteral("global"), QStringLiteral("ok"))});
}

void Operation::cancel()
{
    finish(QImage());
}

// The answer, once: the operation lets go of the camera, the media and its buffers first.
void Operation::finish(const QImage& photo)
{
    if (camera)
        disconnectAll(camera, this);
    if (media) {
        media->progress.disconnect(this);
        media->close();
    }
    camera = nullptr;
    media = nullptr;
    exif.clear();
    image.clear();
    // The callback is moved out so that a second finish() has nothing left to call.
    auto done = std::move(onComplete);
    onComplete.reset();
    // current() is emptied before the answer, so the callback may begin a new operation without
    // this one clearing it afterwards. keep holds the reference taken from current(), so this
    // object is not destroyed while finish() is still running.
    const Ref<Operation> keep = current().get() == this ? std::exchange(current(), nullptr) : nullptr;
    done(photo);
}

bool begin(SystemCamera::Source source, CameraController::Done onComplete)
{
    // On false the callback is not called at all; the return value is the whole answer.
    if (!DeviceExtensions::instance().hasSystemCamera(source))
        return false;
    auto operation = make<Operation>(source, std::move(onComplete));
    current() = operation;
    // The delayed call holds only a weak reference: if reset() or a newer call drops the operation
    // within these frames, nothing starts.
    BTween::callOnFrame(kStartDelayFrames, guarded(operation, [weak = Weak<Operation>(operation)] {
        if (auto op = weak.lock())
            op->start();
    }));
    return true;
}

} // namespace

bool CameraController::takePhoto(Done onComplete)
{
    return begin(SystemCamera::Source::Camera, std::move(onComplete));
}

bool CameraController::browseForImage(Done onComplete)
{
    return begin(SystemCamera::Source::Library, std::move(onComplete));
}

int CameraController::image_orientation()
{
    // Reads the operation under way, so it is -1 before the EXIF block is parsed and again once
    // finish() has let the operation go.
    return current() ? current()->orientation : -1;
}

void CameraController::reset()
{
    current() = nullptr;
}
