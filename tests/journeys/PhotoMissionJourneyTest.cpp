// A photo mission against the stand-in server with the app's own photo view: the member
// picks a real photo on the mission screen, the app is killed and started again, the photo
// is still there, and submitting sends it to the server byte for byte.
#include <gtest/gtest.h>

#include <QPainter>

#include "AppJourney.h"
#include "DemoServer.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/UploadComponentData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/missions/AchievementUI.h"
#include "app/view/missions/ImageUploadMissionComponent.h"
#include "app/view/missions/MissionReviewComponent.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/device/ScriptedExtensions.h"
#include "platform/storage/Storage.h"

using platform::Ref;
using testing_support::scene;

namespace {

// Its helpers look up the project, the mission and the photo folder afresh on each call, so they
// give current objects after a restart too. The missions have to be loaded before they are used.
class PhotoMissionJourney : public journeys::AppJourney
{
protected:
    // Fetches the missions of project 103, then clears away the achievements that pop up over the
    // screen and would stand between the test and the mission.
    void loadPicnicMissions()
    {
        bool loaded = false;
        ASSERT_TRUE(ServiceFlow::executeFlow(ServiceFlowMap::GET_MISSION_LIST,
            platform::detached([&] { loaded = true; }), {}, BuildArguments::of(103)));
        ASSERT_TRUE(until([&] { return loaded; }));
        ASSERT_TRUE(settle());
        // Ends at the first wait in which no achievement appears; the limit of 20 keeps a popup
        // that returns again and again from holding the test forever.
        for (int i = 0; i < 20 && until([] { return AchievementUI::showing(); }, 100); ++i) {
            ASSERT_TRUE(until([] { return AchievementUI::current()->interactive(); }));
            AchievementUI::current()->dismiss();
            // Waits until the dismissed one is gone, or the next round could take it for a new
            // one.
            until([] { return !AchievementUI::showing(); });
            scene().stepFrames(2);
        }
    }

    Ref<ProjectData> picnic() const { return projects->getProjectById(QStringLiteral("103")); }
    Ref<ProjectMissionData> mission() const { return picnic()->getMissionByID(QStringLiteral("1022")); }

    // Returns the first photo component in the mission's body, or null if the body or the
    // component isn't there. Callers assert on the result.
    Ref<ImageUploadMissionComponent> openMission()
    {
        auto vo = platform::make<ValueObject>();
        vo->set(QStringLiteral("mission_data"), mission());
        vo->set(QStringLiteral("project_data"), picnic());
        screens().addScreenByName(QStringLiteral("MissionScreen"), QStringList{QStringLiteral("none")}, vo);
        EXPECT_TRUE(settle());
        scene().stepFrames(40);
        if (const auto body = findBody(*currentView()))
            for (const auto& view : body->comps())
                if (auto photos = std::dynamic_pointer_cast<ImageUploadMissionComponent>(view))
                    return photos;
        return nullptr;
    }
    static Ref<MissionReviewComponent> findBody(const platform::Container& where)
    {
        // Searches depth first: each child is tested itself and then searched, and the first match
        // ends the search. Null means the whole tree holds none.
        for (const auto& child : where.children()) {
            if (auto found = std::dynamic_pointer_cast<MissionReviewComponent>(child))
                return found;
            if (auto box = std::dynamic_pointer_cast<platform::Container>(child))
                if (auto found = findBody(*box))
                    return found;
        }
        return nullptr;
    }

    // Painted in code, so each run gets the same picture without needing an image file.
    static QImage picnicPhoto()
    {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(QColor(0x49, 0xB9, 0x69));
        QPainter painter(&image);
        painter.fillRect(QRect(250, 300, 300, 200), QColor(0xF0, 0x51, 0x39));
        painter.fillRect(QRect(380, 120, 60, 200), QColor(0x00, 0xB8, 0xDE));
        return image;
    }

    QString photosFolder() const
    {
        // The upload component is the second in the mission's list, hence index 1. Its own path is
        // used, so the test looks where the app's data says the photos are.
        return std::dynamic_pointer_cast<MediaUploadComponentData>(mission()->components->at(1))->path();
    }
};

} // namespace

TEST_F(PhotoMissionJourney, APhotoPickedOnTheMissionScreenSurvivesARestartAndReachesTheServerByteForByte)
{
    signInOnLoginScreen();
    loadPicnicMissions();
    auto photos = openMission();
    ASSERT_TRUE(photos);
    ASSERT_TRUE(photos->addCell());
    photos->addCell()->triggerTouch();
    ASSERT_TRUE(until([&] { return bool(alert()); }));
    alert()->choose(1);
    auto* device = platform::DeviceExtensions::instance().scripted();
    ASSERT_TRUE(device);
    const platform::PickedAsset asset{platform::MediaKind::Image, QStringLiteral("gallery://picnic")};
    // Picking happens in two steps: first the choice is announced, then the loaded picture arrives
    // for that same asset.
    device->cameraRoll->selected.emit({asset});
    device->cameraRoll->assetLoaded.emit(asset, picnicPhoto(), platform::ImageOrientation::Normal);
    // While the folder can't be listed, the empty list stands in and the wait goes on. Exactly one
    // file is expected from one pick.
    ASSERT_TRUE(until([&] {
        return LocalFileUtils::listDirectory(photosFolder()).value_or(QList<FileEntry>()).size() == 1;
    }));
    const QList<FileEntry> stored = *LocalFileUtils::listDirectory(photosFolder());
    // The stored file, not the painted image, is the reference for the upload. It is read before
    // the restart, so the final comparison also covers what the restart might do to it.
    const QByteArray bytes = platform::Storage::app().readBytes(stored.front().path).value_or(QByteArray());
    // An empty reference would match an empty upload and make the last check worthless.
    ASSERT_FALSE(bytes.isEmpty());
    ASSERT_TRUE(until([&] { return photos->validated(); }));

    // Killed and started again: the photo waits in its folder and shows when the mission opens.
    restartApp();
    loadPicnicMissions();
    // The earlier pointer belongs to the screen from before the restart, so the component is
    // fetched again.
    photos = openMission();
    ASSERT_TRUE(photos);
    EXPECT_TRUE(photos->validated());
    // The cell may appear some frames after the screen, so it is waited for, while the mission
    // already counts as validated.
    ASSERT_TRUE(until([&] { return bool(photos->cell(0)); }));
    EXPECT_FALSE(photos->addCell()) << "its one place is taken";
    scene().saveScreenshot(QStringLiteral("mission_journey_photo_after_restart"));

    const auto body = findBody(*currentView());
    ASSERT_TRUE(body && body->submit_button());
    body->submit_button()->triggerTouch();
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectListScreen"); }, 6000));
    bool received = false;
    // Looks through all uploads and their files, and one match is enough. Dividing by 100 accepts
    // the whole success range: 201 gives 2 and counts, 500 gives 5 and doesn't.
    for (const auto& upload : server.requestsTo("missions/1022/upload", "POST"))
        if (upload.status / 100 == 2)
            for (const auto& file : upload.files)
                received = received || file.content == bytes.toStdString();
    EXPECT_TRUE(received) << "the server holds the photo byte for byte";
    EXPECT_TRUE(mission()->complete());
}
