// The view of a video upload component: the member records videos with the camera or picks
// them from the gallery, up to the component's maximum; a video no longer than the server's
// max_video_duration is kept under its own name in the component's folder of the mission
// media folder, and a tap on one offers to play it in "video_ui" or to delete it. Nothing is
// sent while the member works: the answer is the list of stored files.
//
// The member's own file is never touched: what the camera and the gallery hand over is the
// app's copy, which is moved in (copied on Android, where the source stays).
#pragma once

#include "app/view/missions/MediaUploadMissionComponent.h"

class CameraRollExtendedVideoPayload;
class VideoUploadMissionComponentData;

class VideoUploadMissionComponent : public MediaUploadMissionComponent
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("VideoUploadMissionComponent")};
    static inline const QString VIDEO_UI{QStringLiteral("video_ui")};
    static constexpr qint64 kLowStorageBytes = qint64{500} * 1000 * 1000;

    static inline const QString STORAGE_TITLE{QStringLiteral("Device Storage Warning")};
    static inline const QString STORAGE_MESSAGE{QStringLiteral(
        "It appears that your device has less than 500MB space remaining. To avoid experiencing performance "
        "issues, we recommend clearing some storage.")};
    static inline const QString NOT_SUPPORTED_TITLE{QStringLiteral("Video Not Supported")};
    static inline const QString NOT_SUPPORTED_MESSAGE{QStringLiteral(
        "The video you have selected is hosted on a remote cloud service and is not supported")};
    static inline const QString TOO_LONG_TITLE{QStringLiteral("Video Too Long")};

    using MediaUploadMissionComponent::construct;
    using MediaUploadMissionComponent::MediaUploadMissionComponent;

    QJsonValue result() const override;

    // The choice of camera or gallery, as a tap on the add cell opens it.
    void chooseSource();
    // What the choice alert's answer does: 0 the camera, 1 the gallery.
    void act(int answer);
    // The play-or-delete choice for stored video n.
    void chooseAction(int n);

    // The longest video kept, in seconds.
    static double maxDuration();

protected:
    platform::Ref<MediaUploadComponentData> media() const override;
    QString addArt() const override { return QStringLiteral("mc_videoupload_block"); }
    QString pendingArt() const override { return QStringLiteral("mc_videoupload_pending"); }
    int maxCells() const override;
    QStringList entries() const override;
    platform::Ref<SpriteSequence> startPicture(int n, const QString& entry) override;
    void onAddTapped() override { chooseSource(); }
    void onCellTapped(int n) override { chooseAction(n); }

private:
    enum class Source
    {
        Camera,
        Gallery,
    };

    platform::Ref<VideoUploadMissionComponentData> record() const;
    void capture(Source source);
    void delivered(const platform::Ref<CameraRollExtendedVideoPayload>& video, Source source);
    void checkLength(const platform::Ref<CameraRollExtendedVideoPayload>& video, Source source);
    void refuse(const QString& title, const QString& message, Source retry);
    static void store(const platform::Ref<CameraRollExtendedVideoPayload>& video, const QString& folder,
        platform::Weak<VideoUploadMissionComponent> view);
};
