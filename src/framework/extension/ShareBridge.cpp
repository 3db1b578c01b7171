/*
 * Writes a photo to a file, passes its path to the share extension and clears up when the member
 * returns. shareImageToInstagram() prepares for the return before it hands the file over. The
 * return comes by the keyed activation listener on Android and by shareClosed() elsewhere, and
 * both end in returnToApp(). The photo, the callback and the cover wait in fields meanwhile, so
 * the bridge holds one set of them at a time.
 */
#include "framework/extension/ShareBridge.h"

#include <QRandomGenerator>

#include "framework/animation/BTween.h"
#include "framework/extension/BaseBridge.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/device/DeviceExtensions.h"
#include "platform/native/AppLifecycle.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

using namespace platform;

namespace {

constexpr double kCoverAlpha = 0.65;
constexpr quint32 kCoverColour = 0x000000;
// On iOS the share view reports its closing before the app is in front again.
constexpr int kIosReturnFrames = 60;
// The hand-off file's number is below this.
constexpr quint32 kFileNumbers = 1000000;

const QString kInstagramPackage = QStringLiteral("com.instagram.android");
const QString kInstagramDocumentType = QStringLiteral("com.instagram.exclusivegram");

Ref<ShareBridge>& current()
{
    static Ref<ShareBridge> bridge;
    return bridge;
}

// Tells the app's activation listener of a hand-off apart from others of this bridge.
const int kActivationKey = 0;

} // namespace

ShareTarget ShareBridge::instagram()
{
    return ShareTarget{
        kInstagramPackage, QStringLiteral("instagram://app"), QStringLiteral("https://www.instagram.com/")};
}

void ShareBridge::init()
{
    if (initialized())
        return;
    const Ref<ShareExtension> extension = DeviceExtensions::instance().share();
    if (BaseBridge::init(NAMESPACE, extension))
        current() = make<ShareBridge>(extension);
}

bool ShareBridge::initialized()
{
    return current() != nullptr;
}

Ref<ShareBridge> ShareBridge::instance()
{
    return current();
}

void ShareBridge::reset()
{
    // The signals belong to objects outside the bridge, so its listeners are taken off before the
    // reference is dropped.
    if (current()) {
        AppLifecycle::instance().activated.disconnect(current().get(), &kActivationKey);
        current()->extension_->shareClosed.disconnect(current().get());
    }
    current() = nullptr;
}

ShareBridge::ShareBridge(Ref<ShareExtension> extension)
    : extension_(std::move(extension))
{
    extension_->shareClosed.connect(guarded(this, [this] { shareClosed(); }));
}

bool ShareBridge::shareImageToInstagram(const QImage& bmd, bool disposeOnReturnFromApp, Action callback)
{
    if (!extension_->isAppInstalled(instagram()))
        return false;
    if (disposeOnReturnFromApp)
        bitmapdata = bmd;
    if (callback)
        onReturnToApp = std::move(callback);
    const bool android = BaseBridge::onAndroid();
    // Connected before the file is handed over, since that step takes the member out of the app
    // and the next activation counts as the return.
    if (android)
        AppLifecycle::instance().activated.connect(guarded(this, [this] { returnToApp(); }), &kActivationKey);

    // Without an engine and a root there is nothing to cover, and the share goes on. A cover still
    // up from an earlier share is kept, so a second share does not darken the screen twice.
    if (Engine::exists() && Engine::instance().root() && !cover_) {
        const Stage& stage = Engine::instance().stage();
        cover_ = make<Quad>(stage.stageWidth(), stage.stageHeight(), kCoverColour);
        cover_->setAlpha(kCoverAlpha);
        Engine::instance().root()->addChild(cover_);
    }
    // Has to come before saveImage(), or it would delete the very file to be shared.
    emptyShareFolder();

    ShareOptions options;
    options.cacheBitmap = true;
    options.useChooser = true;
    options.package = kInstagramPackage;
    options.documentType = kInstagramDocumentType;
    // The number runs from 0 to 999999. Drawing 4821 gives bridgeshare/instagram4821.igo on
    // Android and bridgeshare/instagram4821.ig elsewhere.
    const QString number = QString::number(QRandomGenerator::global()->bounded(kFileNumbers));
    const QString file = SHARE_FOLDER + QStringLiteral("/instagram") + number
        + (android ? QStringLiteral(".igo") : QStringLiteral(".ig"));
    const auto written = LocalFileUtils::saveImage(file, bmd);
    const QString nativePath = written ? written->nativePath : QString();
    if (!written)
        DebugUtils::log(
            QStringLiteral("ShareBridge :: the photo for Instagram could not be written to"), file);
    if (android) {
        options.openIn = true;
        extension_->shareFile(nativePath, QString(), QStringLiteral("image/*"), options);
    } else {
        extension_->showOpenIn(nativePath, QString(), QStringLiteral("public/jpeg"), options);
    }
    return true;
}

bool ShareBridge::openInstagram()
{
    if (!extension_->isAppInstalled(instagram()))
        return false;
    if (BaseBridge::onAndroid())
        extension_->launchApp(instagram());
    else
        extension_->launchApp(instagram(), ShareExtension::ACTION_SEND, QStringLiteral("instagram://"),
            QStringLiteral("camera"));
    return true;
}

void ShareBridge::shareClosed()
{
    // On Android the activation listener handles the return; acting on this signal too could empty
    // the folder while the file is still being read.
    if (BaseBridge::onAndroid())
        return;
    BTween::callOnFrame(kIosReturnFrames, guarded(this, [this] { returnToApp(); }));
}

void ShareBridge::returnToApp()
{
    // Makes the listener good for one return: without this, later activations would run the
    // clean-up again.
    AppLifecycle::instance().activated.disconnect(this, &kActivationKey);
    if (cover_) {
        // The cover may already be off the stage, and then only the reference is dropped.
        if (Container* parent = cover_->parent())
            parent->removeChild(cover_);
        cover_ = nullptr;
    }
    bitmapdata = QImage();
    emptyShareFolder();
    // Comes last, so the caller's code runs with the cover gone and the photo let go.
    onReturnToApp.fireOnce();
}

void ShareBridge::emptyShareFolder()
{
    if (!LocalFileUtils::deleteDirectory(SHARE_FOLDER))
        DebugUtils::log(QStringLiteral("ShareBridge :: the folder"), SHARE_FOLDER,
            QStringLiteral("could not be deleted"));
}
