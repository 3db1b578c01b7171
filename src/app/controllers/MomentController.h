// Adds the member's photo, taken with the camera or picked from the gallery, as a new
// moment of a project or as a new image of a social-share mission component. It asks where
// the photo comes from, covers the app while the camera or gallery is open, queues the
// photo on disk (MomentUploadQueue) and sends the queue one photo at a time through the
// matching flow, then tells the caller.
//
// The application controller makes one at start-up, keeps it for the run, hands it the
// project store (to find the mission of a photo left over from an earlier run; without one
// it asks AppStores) and sets
// onActivationHandled to its activation_handled gate.
#pragma once

#include <QJsonValue>
#include <QSet>
#include <QString>
#include <optional>

#include "app/controllers/MomentUploadQueue.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/ProjectStatus.h"
#include "framework/extension/CameraRollExtendedBridge.h"
#include "platform/base/Callback.h"

class ServiceFlow;

class MomentController : public platform::Object
{
public:
    // The new item's id, or the null text when the last reply carried none.
    using Added = platform::Callback<void(const QString& id)>;

    static inline const QString ADD_MOMENT_FLOW{QStringLiteral("addMoment")};
    static inline const QString UPLOAD_MISSION_MEDIA_FLOW{QStringLiteral("uploadSocialShareMissionMedia")};
    static inline const QString CATEGORY{QStringLiteral("MissionScreen")};
    static inline const QString DIMMER_NAME{QStringLiteral("MissionQuad")};
    // The photo a Windows desktop build takes in place of a camera.
    static inline const QString DESKTOP_TEST_PHOTO{QStringLiteral("test.jpg")};
    static inline const QString UPLOAD_FAILED{QStringLiteral("Upload Failed")};
    static inline const QString THANK_YOU{QStringLiteral("Thank you!")};
    static inline const QString PROGRESS_KEY{QStringLiteral("PROGRESS")};
    static constexpr int kCameraChoice = 0;
    static constexpr int kGalleryChoice = 1;
    static constexpr int kGalleryPickLimit = 1;
    static constexpr double kDimmerAlpha = 0.8;
    static constexpr quint32 kDimmerColour = 0x000000;

    explicit MomentController(platform::Weak<IProjectController> projects = {});

    // Told false while the camera or gallery is open, so that coming back from it refreshes
    // nothing, and true again once it has answered.
    platform::Callback<void(bool handled)> onActivationHandled;

    // onSuccess runs once the request's photos are up, when at least one of them made it;
    // onFailure when none did. Neither runs when the member backs out or nothing is picked.
    void requestAddMoment(const platform::Ref<ProjectData>& project, Added onSuccess,
        platform::Action onFailure, const platform::Ref<ProjectMissionData>& mission = nullptr,
        int component_id = -1, const QString& network = SocialNetworkType::FACEBOOK);

    // Sends what earlier runs left in the queue for the signed-in member; nobody is told.
    void uploadPending();

    // True while a photo is on its way.
    bool uploading() const { return !inFlight_.expired(); }

private:
    struct Request
    {
        platform::Ref<ProjectData> project;
        Added onSuccess;
        platform::Action onFailure;
        platform::Ref<ProjectMissionData> mission;
        int component_id = -1;
        QString network;
        // The queue numbers of this request's photos, and how they fared.
        QSet<int> photos;
        int uploaded = 0;
        QString lastId;
    };

    void askForSource();
    void onSourceChosen(int choice);
    void openCamera();
    void openGallery();
    void onPhoto(const QImage& photo);
    void onPicked(const CameraRollExtendedBridge::Images& images);
    void queuePhotos(const QList<QImage>& photos);

    void forgetCutShortRun();
    void uploadNext();
    bool startUpload(const QueuedMoment& moment, const QString& progress);
    platform::Ref<ProjectMissionData> missionOf(const QueuedMoment& moment) const;
    void onUploaded(const QueuedMoment& moment, const QJsonValue& reply);
    void onUploadFailed(const QueuedMoment& moment, const QJsonValue& reply);
    void endRun();
    void finishRequest();

    void setActivationHandled(bool handled);
    void addDimmer();
    void removeDimmer();
    static void toast(const QString& message);
    static QString memberId();

    platform::Weak<IProjectController> projects_;
    std::optional<Request> request_;
    platform::Weak<ServiceFlow> inFlight_;
    // An upload started and not yet answered; with no run in flight, the session's end cut
    // the run short.
    bool awaiting_ = false;
    // Photos this run has tried and kept for a later one, and how many it has sent.
    QSet<int> keptThisRun_;
    int startedThisRun_ = 0;
};
