/*
 * Runs the camera controller from the call that starts it to the photo handed back, with scripted
 * system cameras and media bytes in place of a device. A start makes its camera some frames later,
 * so tests go through start(), which steps those frames and returns the camera to answer. The
 * photo bytes are built here, with an EXIF orientation and padding, to reach the different ways of
 * reading them. Prompts are checked in the debug log, which SetUp clears so that counts begin at
 * zero.
 */
#include "BridgeTestSupport.h"

#include "framework/extension/CameraController.h"
#include "framework/extension/DialogBridge.h"
#include "framework/utils/DebugUtils.h"

using namespace platform;
using framework_test::stepFrames;

namespace {

// A JPEG segment: marker, big-endian length, body.
QByteArray segment(char marker, const QByteArray& body)
{
    QByteArray out("\xFF", 1);
    out += marker;
    // The length counts its own two bytes as well as the body: a body of 60000 is written as
    // 60002, or EA 62. It has to fit in 16 bits.
    out += char((body.size() + 2) >> 8);
    out += char((body.size() + 2) & 0xFF);
    return out + body;
}

// The photo's JPEG with an EXIF orientation, padded by comment segments to at least
// `atLeast` bytes.
QByteArray exifJpeg(const QImage& photo, quint16 orientation, qsizetype atLeast)
{
    const QByteArray jpeg = ImageCodec::encodeJpeg(photo, 95);
    QByteArray tiff("II\x2a\x00\x08\x00\x00\x00\x01\x00\x12\x01\x03\x00\x01\x00\x00\x00", 18);
    tiff += char(orientation & 0xFF);
    tiff += char(orientation >> 8);
    tiff += QByteArray(6, '\0');
    // The new segments go between the JPEG's two-byte start marker and the rest of it, which the
    // last line appends.
    QByteArray out = jpeg.left(2) + segment('\xE1', QByteArray("Exif\0\0", 6) + tiff);
    // Bodies stop at 60000 to keep the length within its two bytes. The size left to fill is
    // positive whenever the loop runs, and an atLeast of 0 adds no padding.
    while (out.size() + jpeg.size() - 2 < atLeast)
        out += segment('\xFE', QByteArray(std::min<qsizetype>(60000, atLeast - out.size()), 'p'));
    return out + jpeg.mid(2);
}

struct Controller : BridgeTest
{
    void SetUp() override
    {
        BridgeTest::SetUp();
        // Zero bounds turn scaling off, so tests see a photo's own size unless they set a bound.
        CameraController::MAX_IMAGE_WIDTH = 0;
        CameraController::MAX_IMAGE_HEIGHT = 0;
        DebugUtils::clearLog();
    }
    void TearDown() override
    {
        CameraController::reset();
        // The bounds are static and outlive the test, so they are put back for whichever test
        // comes next.
        CameraController::MAX_IMAGE_WIDTH = 800;
        CameraController::MAX_IMAGE_HEIGHT = 800;
        BTween::killCue();
        BridgeTest::TearDown();
    }
    // Starts a photo and steps to the launch; the camera made for it.
    Ref<ScriptedSystemCamera> start(
        std::optional<QImage>& out, SystemCamera::Source source = SystemCamera::Source::Camera)
    {
        auto done = guarded(&owner, [&out](const QImage& photo) { out = photo; });
        const bool started = source == SystemCamera::Source::Camera ? CameraController::takePhoto(done)
                                                                    : CameraController::browseForImage(done);
        EXPECT_TRUE(started);
        const qsizetype before = scripted->systemCameras.made.size();
        stepFrames(3);
        EXPECT_EQ(scripted->systemCameras.made.size(), before) << "the start waits two frames";
        stepFrames(1);
        // Returns the newest camera, or null if none was made. Tests that loop clear the list, so
        // that it can hold no camera from an earlier pass.
        return scripted->systemCameras.made.isEmpty() ? nullptr : scripted->systemCameras.made.back();
    }
};

} // namespace

TEST_F(Controller, AnExifPhotoComesOutUprightWhetherReadAtOnceOrInParts)
{
    struct Case
    {
        const char* name;
        qsizetype size;
        bool immediate;
        double bound;
        QSize expected;
        bool turned;
    };
    // With a bound of 800 the photo doubles to 800 by 600 and stands as 600 by 800 once turned.
    // The last row stays below the length needed for reading EXIF, so its orientation is ignored
    // and it keeps its 400 by 300.
    const Case cases[] = {
        {"read at once", 100000, true, 0, {300, 400}, true},
        {"in parts", 100000, false, 0, {300, 400}, true},
        {"scaled first", 100000, true, 800, {600, 800}, true},
        {"too short for EXIF", 0, true, 0, {400, 300}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraController::MAX_IMAGE_WIDTH = CameraController::MAX_IMAGE_HEIGHT = c.bound;
        const QByteArray bytes = exifJpeg(markedPhoto(), 6, c.size);
        if (c.size)
            ASSERT_GE(bytes.size(), c.size);
        else
            ASSERT_LT(bytes.size(), CameraController::kExifBytes);
        std::optional<QImage> photo;
        auto camera = start(photo, SystemCamera::Source::Library);
        ASSERT_TRUE(camera);
        EXPECT_EQ(camera->launches, 1);
        auto media = make<ScriptedMediaBytes>(bytes, c.immediate);
        camera->completed.emit(media);
        // Media that is not readable at once must have been opened by the controller before any
        // chunk can reach it.
        if (!c.immediate) {
            EXPECT_TRUE(media->opened);
            media->sendInChunks(7000);
        }
        ASSERT_TRUE(photo);
        EXPECT_EQ(photo->size(), c.expected);
        EXPECT_FALSE(photo->hasAlphaChannel());
        // Code 6 turns a quarter clockwise: the top-left corner goes to the top right.
        EXPECT_EQ(redAt(*photo, photo->width() - 3, 3), c.turned);
        EXPECT_EQ(redAt(*photo, 3, 3), !c.turned);
        EXPECT_TRUE(media->closed);
        // The log is not cleared between cases, so a 6 from earlier ones is still there. The short
        // file is therefore checked by the absence of a -1 entry.
        EXPECT_TRUE(DebugUtils::logText().contains(QStringLiteral("EXIF orientation ")
                        + (c.turned ? QStringLiteral("6") : QStringLiteral("-1")))
            == c.turned);
        scripted->systemCameras.made.clear();
    }
}

TEST_F(Controller, ADamagedFileOrAFailedCameraEndsInAPromptAndNothing)
{
    const QByteArray truncatedJpeg = ImageCodec::encodeJpeg(markedPhoto()).left(300);
    for (const QByteArray& bytes : {QByteArray("plain words, not a picture"), truncatedJpeg}) {
        std::optional<QImage> photo;
        auto camera = start(photo);
        camera->completed.emit(make<ScriptedMediaBytes>(bytes, true));
        ASSERT_TRUE(photo);
        EXPECT_TRUE(photo->isNull());
        scripted->systemCameras.made.clear();
    }
    const QString heading
        = Language::getField(QStringLiteral("CameraController"), QStringLiteral("error_heading"));
    const QString body = Language::getField(QStringLiteral("CameraController"), QStringLiteral("error_body"));
    ASSERT_FALSE(heading.isEmpty());
    // Both files raise the prompt, hence two headings.
    EXPECT_EQ(DebugUtils::logText().count(heading), 2);
    EXPECT_EQ(DebugUtils::logText().count(body), 1) << "only the unknown type reads as our own text";

    std::optional<QImage> photo;
    start(photo)->failed.emit(QStringLiteral("The camera is busy"));
    ASSERT_TRUE(photo);
    EXPECT_TRUE(photo->isNull());
    EXPECT_TRUE(DebugUtils::logText().contains(QStringLiteral("The camera is busy")));

    photo.reset();
    start(photo)->cancelled.emit();
    ASSERT_TRUE(photo);
    EXPECT_TRUE(photo->isNull());
}

TEST_F(Controller, ARefusedPermissionIsExplainedAndAGrantLaunches)
{
    scripted->systemCameras.status = PermissionStatus::NotDetermined;
    std::optional<QImage> photo;
    auto camera = start(photo);
    EXPECT_EQ(camera->requests, 1);
    EXPECT_EQ(camera->launches, 0);
    // Set before the answer, because the grant starts the operation afresh with a second camera,
    // which looks at the status again. The first camera asked but never launches.
    scripted->systemCameras.status = PermissionStatus::Authorised;
    camera->answerPermission(PermissionStatus::Authorised);
    ASSERT_EQ(scripted->systemCameras.made.size(), 2) << "the start runs again";
    EXPECT_EQ(scripted->systemCameras.made.back()->launches, 1);

    scripted->systemCameras.status = PermissionStatus::NotDetermined;
    camera = start(photo);
    camera->answerPermission(PermissionStatus::Denied);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alert.title, QStringLiteral("Permission Required"));
    ASSERT_EQ(alert()->alert.options.size(), 1);
    EXPECT_EQ(alert()->alert.options[0].label, QStringLiteral("Ok"));
    EXPECT_FALSE(photo);
    alert()->choose(0);
    ASSERT_TRUE(photo);
    EXPECT_TRUE(photo->isNull());

    // Without dialogs the refusal still ends the operation.
    descriptor = descriptorWith({});
    DialogBridge::reset();
    photo.reset();
    // The status is still undecided, so this start asks again. With no alert to close, the refusal
    // answers at once.
    start(photo)->answerPermission(PermissionStatus::Denied);
    ASSERT_TRUE(photo);
    EXPECT_TRUE(photo->isNull());
}

TEST_F(Controller, WithoutASystemCameraNothingStarts)
{
    scripted->systemCameras.cameraSupported = false;
    EXPECT_FALSE(CameraController::takePhoto(guarded(&owner, [] {})));
    // The library has its own support flag, so a missing camera does not block it. The result
    // tells whether a start was accepted, before any camera is made.
    EXPECT_TRUE(CameraController::browseForImage(guarded(&owner, [] {})));
    scripted->systemCameras.librarySupported = false;
    EXPECT_FALSE(CameraController::browseForImage(guarded(&owner, [] {})));
}
