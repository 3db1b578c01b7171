/*
 * Fills the media grid with the stored photos and brings new ones in. The file list is read from
 * the record each time it is needed, so the folder and not the view holds the answer. A delivery
 * from camera or gallery passes through storePhotos to keepDelivered, which writes the files and
 * then has the view rebuild its grid. Pictures not yet in the cache load on their own and replace
 * their placeholders later.
 */
#include "app/view/missions/ImageUploadMissionComponent.h"

#include <QJsonArray>

#include "app/data/UploadComponentData.h"
#include "app/view/missions/MediaFiles.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/BuildArguments.h"
#include "framework/extension/CameraRollExtendedBridge.h"
#include "framework/extension/CameraUIBridge.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/base/Clock.h"

using namespace platform;

Ref<ImageUploadMissionComponentData> ImageUploadMissionComponent::record() const
{
    return std::dynamic_pointer_cast<ImageUploadMissionComponentData>(component_data());
}

Ref<MediaUploadComponentData> ImageUploadMissionComponent::media() const
{
    return record();
}

int ImageUploadMissionComponent::maxCells() const
{
    const auto data = record();
    return data ? data->max_images : 0;
}

QStringList ImageUploadMissionComponent::entries() const
{
    const auto data = record();
    return data ? data->getAllPaths().value_or(QStringList()) : QStringList();
}

QJsonValue ImageUploadMissionComponent::result() const
{
    const QStringList paths = entries();
    // No photos means a null value, not an empty array.
    if (paths.isEmpty())
        return QJsonValue();
    return QJsonArray::fromStringList(paths);
}

Ref<SpriteSequence> ImageUploadMissionComponent::startPicture(int n, const QString& entry)
{
    // A cached picture is drawn at once, and create packs it with the rest of the grid's art. The
    // sequence stays empty here because create names it.
    if (ImageLoader::existsInCache(entry))
        return drawCellArt(ImageLoader::retrieveFromCache(entry), cellSize(), {});
    // An uncached picture returns null, so its cell starts as a placeholder. The callback carries
    // the build number of this moment: if the grid is rebuilt before the load ends, pictureArrived
    // sees the difference and drops the picture, since cell n may by then show another photo.
    auto loader = make<ImageLoader>();
    loaders_.push_back(loader);
    loader->load(entry,
        guarded(this,
            [this, build = build_number(), n](const Ref<ImageLoader>& done) {
                QImage bitmap = std::move(done->bitmapdata);
                std::erase(loaders_, done);
                pictureArrived(build, n, bitmap);
            }),
        true, n);
    return nullptr;
}

void ImageUploadMissionComponent::onCellTapped(int n)
{
    const auto manager = screen_manager();
    const auto data = record();
    if (!manager || !data)
        return;
    // The pager gets the list as it is now and calls refresh after each deletion, so the grid
    // beneath follows.
    manager->addCustomUI(GALLERY_UI,
        BuildArguments::of(
            data->getAllPaths().value_or(QStringList()), n, Action(guarded(this, [this] { refresh(); }))));
}

void ImageUploadMissionComponent::chooseSource()
{
    media_files::chooseSource(media_files::IMAGES, guarded(this, [this](int answer) { act(answer); }));
}

void ImageUploadMissionComponent::act(int answer)
{
    const auto data = record();
    if (!data || gone())
        return;
    // The photo is the member's once it is taken: it is kept even when the view has gone.
    const QString folder = data->path();
    // The callbacks below hold the view only weakly and the folder by value. They still run once
    // the view has gone, and then store the photos without it.
    const auto view = weakSelf<ImageUploadMissionComponent>();
    if (answer == 0 && CameraUIBridge::initialized()) {
        dim();
        CameraUIBridge::instance()->takePhoto(detached([view, folder](const QImage& photo) {
            const auto self = view.lock();
            if (photo.isNull()) {
                if (self)
                    self->undim();
                return;
            }
            if (self)
                self->received({photo});
            else
                storePhotos({photo}, folder, view);
        }));
    } else if (answer == 1 && CameraRollExtendedBridge::initialized()) {
        dim();
        // Asks for no more pictures than still fit, but for at least one: with a maximum of 5 and
        // 3 stored it is 2, with 5 stored it is still 1.
        const int free = std::max(1, data->max_images - data->num_images());
        CameraRollExtendedBridge::instance()->browseForImages(
            free, detached([view, folder](const CameraRollExtendedBridge::Images& pictures) {
                const auto self = view.lock();
                if (!pictures || pictures->isEmpty()) {
                    if (self)
                        self->undim();
                    return;
                }
                if (self)
                    self->received(*pictures);
                else
                    storePhotos(*pictures, folder, view);
            }));
    }
}

void ImageUploadMissionComponent::received(const QList<QImage>& pictures)
{
    if (const auto data = record())
        storePhotos(pictures, data->path(), weakSelf<ImageUploadMissionComponent>());
}

void ImageUploadMissionComponent::storePhotos(
    const QList<QImage>& pictures, const QString& folder, Weak<ImageUploadMissionComponent> view)
{
    media_files::keepDelivered(media_files::IMAGES, detached([pictures, folder] {
        int failed = 0;
        // Each name is chosen after the previous picture was written, because newPhotoName only
        // sees names that exist as files. A picture that fails is counted and the others are still
        // saved: one failure among three keeps two files and returns false, which makes
        // keepDelivered tell the member.
        for (const QImage& picture : pictures) {
            const QString name
                = media_files::newPhotoName(folder, Clock::instance().wallClock().toMSecsSinceEpoch());
            if (picture.isNull() || !LocalFileUtils::saveImage(folder + name, picture))
                ++failed;
        }
        if (failed > 0)
            DebugUtils::log(QStringLiteral("ImageUploadMissionComponent :: photos not saved:"), failed);
        return failed == 0;
    }),
        std::move(view));
}

void ImageUploadMissionComponent::removeHandler()
{
    MediaUploadMissionComponent::removeHandler();
    // Loads still running are stopped before the references go, as their pictures no longer have a
    // grid to enter.
    for (const auto& loader : loaders_)
        loader->kill();
    loaders_.clear();
    for (const QString& url : entries())
        ImageLoader::clearFromCache(url);
}
