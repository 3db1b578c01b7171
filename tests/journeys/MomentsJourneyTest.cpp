// A moment of the demo member's own against the stand-in server: the member adds a real
// photo from the gallery through the moments bar, lands in the viewer on it, pages, pinches
// and deletes it; and leaves the dashboard while its thumbnails are still on their way.
#include <QBuffer>
#include <QPainter>
#include <gtest/gtest.h>

#include "AppJourney.h"
#include "DemoServer.h"
#include "app/controllers/MomentController.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMomentData.h"
#include "app/view/chrome/ThumbnailGrid.h"
#include "app/view/moments/MomentOverlay.h"
#include "app/view/moments/MomentOverlayShareTray.h"
#include "app/view/moments/ProjectMomentsBar.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/OrvelButton.h"
#include "platform/device/ScriptedExtensions.h"
#include "platform/scene/Engine.h"

using platform::Ref;
using testing_support::scene;

namespace {

const QString kProject = QStringLiteral("101");

class MomentsJourney : public journeys::AppJourney
{
protected:
    Ref<ProjectMomentsBar> bar() const
    {
        const auto view = currentView();
        return view ? findIn<ProjectMomentsBar>(*view) : nullptr;
    }
    Ref<MomentOverlay> viewer() const
    {
        return std::dynamic_pointer_cast<MomentOverlay>(screens().getCurrentUIOverlay());
    }

    void openDashboard()
    {
        auto vo = platform::make<ProjectDashboardScreenVO>();
        vo->project_id = kProject;
        screens().addScreenByName(QStringLiteral("ProjectDashboardScreen"), std::nullopt, vo);
        ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectDashboardScreen"); }));
        ASSERT_TRUE(settle());
        // Every thumbnail in, and the bar drawn once more with all of them.
        ASSERT_TRUE(until([&] { return bar() && bar()->rebuilds() > 0 && !bar()->batch()->running(); }));
        scene().stepFrames(12);
    }

    // A photo as a phone's gallery holds it: a JPEG file's bytes, decoded.
    static QImage jpegPhoto()
    {
        QImage canvas(640, 480, QImage::Format_RGB32);
        canvas.fill(QColor(0xFF8732));
        QPainter painter(&canvas);
        painter.setBrush(QColor(0x6950A1));
        painter.drawEllipse(QPoint(320, 240), 150, 150);
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(canvas.save(&buffer, "JPG", 85));
        QImage photo;
        EXPECT_TRUE(photo.loadFromData(bytes, "JPG"));
        return photo;
    }
    void pickFromGallery(const QImage& photo)
    {
        ASSERT_FALSE(awaitAlert().isNull());
        closeAlert(MomentController::kGalleryChoice);
        auto* roll = platform::DeviceExtensions::instance().scripted()->cameraRoll.get();
        ASSERT_TRUE(until([&] { return !roll->browses.isEmpty(); }));
        const platform::PickedAsset asset{platform::MediaKind::Image, QStringLiteral("gallery://moment")};
        roll->selected.emit({asset});
        roll->assetLoaded.emit(asset, photo, platform::ImageOrientation::Normal);
    }
};

} // namespace

TEST_F(MomentsJourney, AnAddedPhotoOpensInTheViewerAndIsPagedPinchedAndDeleted)
{
    signInOnLoginScreen();
    openDashboard();
    const auto before = projects->getProjectById(kProject);
    ASSERT_TRUE(before && before->moments_bar);
    const int count = int(before->moments_bar->size());
    scene().saveScreenshot(QStringLiteral("moments_bar_dashboard"));

    scene().tap(*bar()->addButton());
    pickFromGallery(jpegPhoto());
    ASSERT_TRUE(until([&] { return !server.requestsTo("projects/101/moments/upload", "POST").empty(); }));

    // Up it goes; the dashboard reloads and the viewer opens on the new moment.
    ASSERT_TRUE(until([&] { return bool(viewer()); }, 4000));
    const auto shown = viewer();
    EXPECT_EQ(shown->context(), QStringLiteral("momentsBar"));
    EXPECT_EQ(shown->current_index(), 0);
    const auto project = projects->getProjectById(kProject);
    ASSERT_EQ(int(project->moments_bar->size()), std::min(count + 1, 8));
    const QString added = shown->pmd()->id;
    EXPECT_FALSE(added.isEmpty());
    ASSERT_TRUE(until([&] { return bool(shown->moment()); }));
    ASSERT_TRUE(settle());
    scene().stepFrames(12);
    scene().saveScreenshot(QStringLiteral("moment_viewer_added"));

    // Page to the next moment and back.
    scene().tap(*shown->rightArrow());
    ASSERT_TRUE(until([&] { return shown->current_index() == 1 && shown->moment(); }));
    scene().stepFrames(12);
    scene().tap(*shown->leftArrow());
    ASSERT_TRUE(until([&] { return shown->current_index() == 0 && shown->moment(); }));
    scene().stepFrames(12);

    // Two fingers zoom it in; the arrows make way until it is back at its fitted size.
    scene().engine().multitouch = true;
    const QPointF middle(scene().stage().stageWidth() / 2, scene().stage().stageHeight() / 2);
    scene().pinch(middle, 80, 220);
    scene().stepFrames(12);
    EXPECT_GT(shown->moment()->scaleX(), shown->baseScale());
    EXPECT_FALSE(shown->rightArrow()->visible());
    scene().saveScreenshot(QStringLiteral("moment_viewer_zoomed"));
    scene().pinch(middle, 220, 40);
    scene().stepFrames(12);
    EXPECT_NEAR(shown->moment()->scaleX(), shown->baseScale(), 1e-6);
    EXPECT_TRUE(shown->rightArrow()->visible());
    scene().engine().multitouch = false;

    // Delete it with the tray's delete button.
    ASSERT_TRUE(shown->share_tray() && shown->share_tray()->delete_button());
    scene().tap(*shown->share_tray()->delete_button());
    ASSERT_EQ(awaitAlert(), QStringLiteral("Are you sure that you want to delete this item?"));
    closeAlert(1);
    ASSERT_TRUE(until(
        [&] { return !server.requestsTo("projects/101/moments/" + added.toStdString(), "DELETE").empty(); }));
    ASSERT_TRUE(until([&] { return !viewer(); }));
    EXPECT_TRUE(dialogs->toasts.contains(QStringLiteral("Image Deleted")));
    // The dashboard reloads with the moments as the server now has them.
    ASSERT_TRUE(until(
        [&] {
            const auto p = projects->getProjectById(kProject);
            if (!p || !p->moments_bar || p->moments_bar->isEmpty())
                return false;
            return p->moments_bar->front()->id != added && bar() && !bar()->thumbButtons().empty();
        },
        4000));
}

TEST_F(MomentsJourney, LeavingTheDashboardWhileThumbnailsAreOnTheirWayIsClean)
{
    signInOnLoginScreen();
    quillory::demo::Fault stall;
    stall.kind = quillory::demo::Fault::Kind::Stall;
    stall.method = "GET";
    stall.pathRegex = "/media/.*_thumb\\.jpg";
    stall.stall = std::chrono::milliseconds(1500);
    server.addFault(stall);
    auto vo = platform::make<ProjectDashboardScreenVO>();
    vo->project_id = kProject;
    screens().addScreenByName(QStringLiteral("ProjectDashboardScreen"), std::nullopt, vo);
    ASSERT_TRUE(until([&] { return bar() && bar()->batch() && bar()->batch()->running(); }));
    screens().addLastScreen();
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectListScreen"); }));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(vo->refreshBar);
    scene().stepFrames(200);
    EXPECT_EQ(currentScreen(), QStringLiteral("ProjectListScreen"));
}
