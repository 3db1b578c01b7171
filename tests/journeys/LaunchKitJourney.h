// The launch-day mission's journey: its project, its mission and its components by their
// server ids, and a page object that answers each component as a member does, keeps what
// was given and submits it.
#pragma once

#include <QByteArray>
#include <QString>

#include "AppJourney.h"
#include "DemoServer.h"
#include "app/controllers/ProjectController.h"
#include "app/data/MissionComponentData.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "app/view/missions/MediaUploadMissionComponent.h"
#include "app/view/missions/MissionReviewComponent.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/device/ScriptedExtensions.h"

class TextFieldMissionComponent;

namespace launch_kit {

using platform::Ref;

const QString kProject = QStringLiteral("102");
const QString kMission = QStringLiteral("1014");
const QString kBoxCode = QStringLiteral("5012345679006");

// The components of the launch-day mission, by their server ids.
enum Component
{
    GALLERY = 124,
    SCAN = 126,
    RATING = 127,
    DISTANCE = 128,
    STOOD_OUT = 129,
    WHERE = 130,
    TELL_A_FRIEND = 131,
    PHOTOS = 132,
    VIDEO = 133,
    HASHTAG = 134,
    RUNS_PAGE = 135,
    MOMENTS_BUTTON = 136,
    SHARE = 137,
    QUOTA = 138,
    INSTAGRAM = 139,
    FACEBOOK = 140,
};

class LaunchKitJourney : public journeys::AppJourney
{
protected:
    void SetUp() override
    {
        AppJourney::SetUp();
        if (HasFatalFailure())
            return;
        device = platform::DeviceExtensions::instance().scripted();
        ASSERT_TRUE(device);
        signInOnLoginScreen();
    }

    // The device as the member has it: Instagram installed, the bridges that use it ready.
    void readyDevice();

    Ref<ProjectData> project() const { return projects->getProjectById(kProject); }
    Ref<ProjectMissionData> mission() const { return project()->getMissionByID(kMission); }

    // The project's dashboard, opened the way a link does, then the mission's row tapped.
    void openMission();
    void openFromDashboard();

    Ref<MissionReviewComponent> body() const;
    template <class T = MissionComponent> Ref<T> view(int id) const
    {
        for (const auto& v : body()->comps())
            if (v->component_data() && v->component_data()->id == id)
                return std::dynamic_pointer_cast<T>(v);
        return nullptr;
    }

    // Drags the body until the object stands clear of the screen's edges.
    void reveal(const platform::DisplayObject& item);
    void press(const platform::DisplayObject& item);

    void typeInto(TextFieldMissionComponent& v, const QString& text);

    bool idle();
    bool ticked(int id) const { return view(id)->validated(); }

    // The answers, each as a member gives it.
    void answerTexts();
    void answerRating();
    void answerDistance();
    void answerStoodOut();
    void answerScan();
    void answerPhotos();
    void answerVideo();
    void answerHashtag();
    void visitRunsPage();
    void lookAtGallery();
    // Off to Instagram from the viewer's tray and back: the server counts the share.
    void shareToInstagram();
    void answerNetworks();
    // The moments button leads to the project's moments; the member comes back to the mission.
    void visitMoments();

    static QList<FileEntry> stored(const MediaUploadMissionComponent& v);
    // The files the views keep, by their bytes.
    std::vector<QByteArray> keptFiles(int id) const;

    // Pictures of the mission, view by view, to be looked at.
    void shootEveryView(const QString& state);

    // Everything given shows on the mission as it was left.
    void expectAnswersShown();

    // optionalGiven: the member also used the optional button and shared; otherwise those
    // parts go to the server as not done.
    void submitAndCheck(const std::vector<QByteArray>& photos, bool optionalGiven);

    // A text as JSON writes it.
    static std::string quoted(const QString& text);
    static std::string email() { return quillory::demo::DemoServer::demoEmail(); }

    static constexpr qint64 kFilmMs = 1500;
    const QString kWhere = QStringLiteral("Along the river from the old mill");
    const QString kTellAFriend = QStringLiteral(
        "They feel light and springy, and the grip held on wet cobbles. I'd run a \"long\" 10K in them.");
    platform::ScriptedExtensions* device = nullptr;
    QByteArray filmBytes;
};

} // namespace launch_kit
