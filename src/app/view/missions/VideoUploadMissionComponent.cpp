/*
 * Lets a member add videos to a mission from the camera or the gallery, and play or delete those
 * already kept. A new video passes from chooseSource through act and capture to delivered and
 * checkLength, and ends either in store or in refuse, which leads back to capture for another try.
 * The view is dimmed from capture on, so paths that give up have to lift the dimming. The steps
 * are asynchronous: most are tied to the view, but the length check and the storing run detached,
 * so an accepted video is kept even after the view has gone.
 */
#include "app/view/missions/VideoUploadMissionComponent.h"

#include <QJsonArray>
#include <QUrl>

#include "app/controllers/AppStores.h"
#include "app/controllers/PresetController.h"
#include "app/data/UploadComponentData.h"
#include "app/utils/VideoUtils.h"
#include "app/view/missions/MediaFiles.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/core/IOrvelApplication.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/display/BuildArguments.h"
#include "framework/extension/CameraRollExtendedBridge.h"
#include "framework/extension/CameraRollExtendedVideoPayload.h"
#include "framework/extension/CameraUIBridge.h"
#include "framework/extension/DialogBridge.h"
#include "framework/extension/MediaPlayerBridge.h"
#include "framework/settings/Language.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/storage/Storage.h"

using namespace platform;

namespace {

const QString kCategory = QStringLiteral("MissionScreen");

QString text(const QString& id)
{
    return Language::getField(kCategory, id);
}

QString global(const QString& id)
{
    return Language::getField(QStringLiteral("global"), id);
}

// Without a current application the answer is false, and the rules for other systems apply.
bool onAndroid()
{
    const auto app = IOrvelApplication::current();
    return app && app->os() == DeviceOperatingSystem::ANDROID;
}

// The url wins when there is one, else the file's absolute path. The length check and the storing
// both go through here, so they work on the same file.
QString nativePathOf(const Ref<CameraRollExtendedVideoPayload>& video)
{
    return video->url.isEmpty() ? video->file.absoluteFilePath() : video->url;
}

} // namespace

// With no preset controller at hand, the limit is the one a freshly made PresetController holds.
// Being static, it can also be asked by the length check after the view has gone.
double VideoUploadMissionComponent::maxDuration()
{
    const auto presets = AppStores::presetController();
    return presets ? presets->max_video_duration : PresetController().max_video_duration;
}

Ref<VideoUploadMissionComponentData> VideoUploadMissionComponent::record() const
{
    return std::dynamic_pointer_cast<VideoUploadMissionComponentData>(component_data());
}

Ref<MediaUploadComponentData> VideoUploadMissionComponent::media() const
{
    return record();
}

// Without a record there is room for no videos at all.
int VideoUploadMissionComponent::maxCells() const
{
    const auto data = record();
    return data ? data->max_videos : 0;
}

QStringList VideoUploadMissionComponent::entries() const
{
    const auto data = record();
    return data ? data->getAllPaths().value_or(QStringList()) : QStringList();
}

// No videos give a JSON null rather than an empty array, so an unanswered component can be told
// from one with a list of paths.
QJsonValue VideoUploadMissionComponent::result() const
{
    const QStringList paths = entries();
    if (paths.isEmpty())
        return QJsonValue();
    return QJsonArray::fromStringList(paths);
}

// The frame at position 0 is asked for at cell size. The build number is read now and travels with
// the cell index, so pictureArrived can compare it with the build of the moment the answer comes.
Ref<SpriteSequence> VideoUploadMissionComponent::startPicture(int n, const QString& entry)
{
    // The bridge answers each request through its own callback, so an answer always finds
    // the cell it was asked for, and one of an earlier build finds none.
    if (MediaPlayerBridge::initialized())
        MediaPlayerBridge::instance()->getThumb(entry, cellSize().width(), cellSize().height(), 0,
            guarded(this,
                [this, build = build_number(), n](const QImage& thumb) { pictureArrived(build, n, thumb); }));
    // There is nothing to show yet; the thumbnail comes only through pictureArrived.
    return nullptr;
}

void VideoUploadMissionComponent::chooseSource()
{
    // Free space is looked at only after the member has answered. Low storage brings a warning and
    // not a refusal: once it is closed, the same answer goes on to act.
    media_files::chooseSource(media_files::VIDEOS, guarded(this, [this](int answer) {
        if (LocalFileUtils::getFreeSpace() < kLowStorageBytes)
            media_files::alert(
                STORAGE_TITLE, STORAGE_MESSAGE, guarded(this, [this, answer] { act(answer); }));
        else
            act(answer);
    }));
}

// Answer 0 is the camera and 1 the gallery; any other answer ends the request. The bridges are
// tested here because capture takes their instances without asking, and a retry from refuse
// returns to a source that has already passed this test.
void VideoUploadMissionComponent::act(int answer)
{
    if (answer == 0 && CameraUIBridge::initialized())
        capture(Source::Camera);
    else if (answer == 1 && CameraRollExtendedBridge::initialized())
        capture(Source::Gallery);
}

void VideoUploadMissionComponent::capture(Source source)
{
    // A retry can arrive from a dialog closed late, so the view is checked again before it is
    // dimmed.
    if (gone())
        return;
    dim();
    if (source == Source::Camera) {
        auto recorded = guarded(this, [this](const QString& path) {
            if (path.isEmpty()) {
                undim();
                return;
            }
            delivered(make<CameraRollExtendedVideoPayload>(QFileInfo(path), path), Source::Camera);
        });
        // The recorder takes whole seconds, and cutting the fraction keeps a recording within the
        // limit: 30.9 becomes 30.
        CameraUIBridge::instance()->recordVideo(std::move(recorded), int(maxDuration()));
        return;
    }
    CameraRollExtendedBridge::instance()->browseForVideo(
        guarded(this, [this](const CameraRollExtendedBridge::Videos& videos) {
            // The list may be null, empty or start with a null entry, and all three count as
            // nothing chosen. Of several videos only the first is taken.
            if (!videos || videos->isEmpty() || !videos->front()) {
                undim();
                return;
            }
            delivered(videos->front(), Source::Gallery);
        }));
}

void VideoUploadMissionComponent::delivered(const Ref<CameraRollExtendedVideoPayload>& video, Source source)
{
    // On Android a gallery video must have a url that contains "/storage/". An empty url fails
    // this too, even if the payload names a file. Camera recordings skip the test.
    if (source == Source::Gallery && onAndroid() && !video->url.contains(QStringLiteral("/storage/"))) {
        refuse(NOT_SUPPORTED_TITLE, NOT_SUPPORTED_MESSAGE, Source::Gallery);
        return;
    }
    checkLength(video, source);
}

void VideoUploadMissionComponent::checkLength(const Ref<CameraRollExtendedVideoPayload>& video, Source source)
{
    const auto data = record();
    if (!data)
        return;
    // Once a video is accepted it is kept, even when the member has left the screen.
    const auto view = weakSelf<VideoUploadMissionComponent>();
    // The folder is read while the record is at hand, because the answer may come when the view
    // and its record can no longer be reached.
    const QString folder = data->path();
    const QString url = QUrl::fromLocalFile(nativePathOf(video)).toString();
    VideoUtils::getVideoLength(url, detached([view, folder, video, source](double seconds) {
        const auto self = view.lock();
        const double longest = maxDuration();
        // The limit itself is allowed: with a longest duration of 60, a video of 60 seconds is
        // stored and one of 60.5 is refused. Storing does not depend on the view, but the refusal
        // is shown only if it still exists.
        if (seconds <= longest) {
            store(video, folder, view);
            return;
        }
        if (self)
            self->refuse(TOO_LONG_TITLE,
                QStringLiteral("Please select a video that is a maximum of ") + QString::number(longest)
                    + QStringLiteral(" seconds duration"),
                source);
    }),
        // A file whose length cannot be read is no video the app can keep.
        detached([view] {
            if (!view.lock())
                return;
            media_files::tell(QStringLiteral("video_unreadable_header"),
                QStringLiteral("video_unreadable_message"), detached([view] {
                    if (const auto self = view.lock())
                        self->undim();
                }));
        }));
}

void VideoUploadMissionComponent::refuse(const QString& title, const QString& message, Source retry)
{
    if (!DialogBridge::initialized()) {
        // With no dialog to show, the message goes to the log and the view is released at once,
        // since no answer would ever come to lift the dimming.
        DebugUtils::log(title, message);
        undim();
        return;
    }
    // The dimming layer stays while the member tries again; cancelling the camera or the
    // gallery ends the loop and lifts it.
    media_files::alert(title, message, guarded(this, [this, retry] { capture(retry); }));
}

// Needs no living view: the source path and the folder are copied into the task, and the view is
// passed on only as a weak reference.
void VideoUploadMissionComponent::store(const Ref<CameraRollExtendedVideoPayload>& video,
    const QString& folder, Weak<VideoUploadMissionComponent> view)
{
    media_files::keepDelivered(media_files::VIDEOS, detached([source = nativePathOf(video), folder] {
        // Under the file's own name; one of the same name is replaced.
        return Storage::app().bringIn(source, folder + QFileInfo(source).fileName(),
            onAndroid() ? Storage::Transfer::Copy : Storage::Transfer::Move);
    }),
        std::move(view));
}

void VideoUploadMissionComponent::chooseAction(int n)
{
    if (!DialogBridge::initialized())
        return;
    DialogAlertConfig config;
    config.title = text(QStringLiteral("video_upload_action_header"));
    config.message = text(QStringLiteral("video_upload_action_message"));
    // The answer is the option's position, so the order here fixes its meaning below: 0 plays, 1
    // deletes, and cancel matches neither.
    config.addOption(text(QStringLiteral("video_upload_action_1")), DialogAlertConfig::STYLE_DEFAULT);
    config.addOption(text(QStringLiteral("video_upload_action_2")), DialogAlertConfig::STYLE_DEFAULT);
    config.addOption(global(QStringLiteral("cancel")), DialogAlertConfig::STYLE_CANCEL);
    DialogBridge::instance()->addAlert(config, guarded(this, [this, n](int answer) {
        // The path is looked up when the answer comes, not when the dialog opens, so a record or
        // entry that has gone in the meantime ends the action quietly.
        const auto data = record();
        const auto path = data ? data->getVideoPath(n) : std::nullopt;
        if (!path)
            return;
        if (answer == 0) {
            // The player gets a refresh action to call back, guarded because the view may be gone
            // by then.
            if (const auto manager = screen_manager())
                manager->addCustomUI(
                    VIDEO_UI, BuildArguments::of(*path, Action(guarded(this, [this] { refresh(); }))));
        } else if (answer == 1) {
            media_files::deleteOrTell(media_files::VIDEOS, *path);
            // The cells are rebuilt whether or not the file could be deleted, so they show what
            // the record holds now.
            refresh();
        }
    }));
}
