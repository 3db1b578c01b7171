/*
 * Plays a member through one mission: opens it, answers its components, submits, and compares what
 * the server holds with what was given. readyDevice sets the device pointer that later steps use,
 * and openMission brings up the screen whose views they look up. What would come from outside the
 * app, such as a scanned code, a camera capture or a closed share sheet, is emitted on the
 * scripted device. Server and app work asynchronously, so a step waits with until() for its effect
 * before the next one builds on it.
 */
#include "LaunchKitJourney.h"

#include <gtest/gtest.h>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>

#include "app/controllers/ProjectController.h"
#include "app/data/AchievementData.h"
#include "app/data/AnswerComponentData.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/UploadComponentData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/WebViewFullScreen.h"
#include "app/view/missions/AchievementUI.h"
#include "app/view/missions/BarcodeScannerMissionComponent.h"
#include "app/view/missions/ButtonMissionComponent.h"
#include "app/view/missions/GalleryMissionComponent.h"
#include "app/view/missions/HashtagMissionComponent.h"
#include "app/view/missions/ImageUploadMissionComponent.h"
#include "app/view/missions/ListPickerMissionComponent.h"
#include "app/view/missions/MissionReviewComponent.h"
#include "app/view/missions/MultiSelectMissionComponent.h"
#include "app/view/missions/NetworkPostMissionComponents.h"
#include "app/view/missions/RatingMissionComponent.h"
#include "app/view/missions/ShareQuotaMissionComponent.h"
#include "app/view/missions/SocialShareMissionComponent.h"
#include "app/view/missions/TextFieldMissionComponent.h"
#include "app/view/missions/VideoUploadMissionComponent.h"
#include "app/view/missions/WebViewMissionComponent.h"
#include "app/view/moments/MomentOverlay.h"
#include "app/view/projects/ProjectDashboardComponent.h"
#include "app/view/projects/ProjectMissionList.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/components/TickBox.h"
#include "framework/extension/CameraRollExtendedBridge.h"
#include "framework/extension/ShareBridge.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/device/BarcodeReader.h"
#include "platform/device/ScriptedExtensions.h"
#include "platform/native/AppLifecycle.h"
#include "platform/scene/FrameClip.h"
#include "platform/storage/Storage.h"
#include "support/AviWriter.h"

using platform::Ref;
using testing_support::scene;
using testing_support::TestScene;

namespace launch_kit {

namespace {

// A printed EAN-13 as the camera sees the end of the box.
QImage barcodePicture(const QString& code)
{
    // The margin leaves the blank zone a reader needs beside the bars. The code has to be a valid
    // EAN-13, check digit included: in 5012345678917 the first twelve digits, weighted 1 and 3 in
    // turn, add up to 93, so the last digit is 7.
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::EAN13)
                                      .setMargin(10)
                                      .encode(code.toStdString(), 400, 200);
    QImage image(bits.width(), bits.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x)
            image.setPixel(x, y, bits.get(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return image;
}

// A photo of a run: a sky, a road and a shoe.
QImage runPhoto(QColor sky)
{
    // The sky is the only thing that varies, and it is enough to give two photos different bytes,
    // so that the comparison after submitting can tell them apart.
    QImage image(1200, 900, QImage::Format_RGB32);
    image.fill(sky);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 560, 1200, 340), QColor(0x45, 0x34, 0x6A));
    painter.setBrush(QColor(0xF0, 0x51, 0x39));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRect(380, 430, 460, 170), 60, 60);
    return image;
}

QByteArray readFile(const QString& path)
{
    // A file that cannot be opened reads as empty, so a caller that depends on the content has to
    // check for that, as answerVideo() does.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void LaunchKitJourney::readyDevice()
{
    device = platform::DeviceExtensions::instance().scripted();
    // Instagram counts as installed under both its Android and its iOS identity, and is listed
    // before ShareBridge::init() runs.
    device->share->installed << ShareBridge::instagram().androidPackage
                             << ShareBridge::instagram().iosAddress;
    // Both bridges are among those resetAll() puts back, so this method has to run again after a
    // reset.
    ShareBridge::init();
    CameraRollExtendedBridge::init();
    device->mediaPlayer->lengthMs = kFilmMs;
}

void LaunchKitJourney::openMission()
{
    bool fetched = false;
    // No failure handler is given, so a fetch that fails shows up as the wait below running out.
    ServiceFlow::executeFlow(ServiceFlowMap::GET_MISSION_LIST, platform::detached([&] { fetched = true; }),
        {}, BuildArguments::of(kProject));
    ASSERT_TRUE(until([&] { return fetched; }));
    // The screen is told which project to show through this object, so the id is set before the
    // screen is added.
    auto vo = platform::make<ProjectDashboardScreenVO>();
    vo->project_id = kProject;
    screens().addScreenByName(QStringLiteral("ProjectDashboardScreen"), std::nullopt, vo);
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectDashboardScreen"); }));
    ASSERT_TRUE(settle());
    openFromDashboard();
}

void LaunchKitJourney::openFromDashboard()
{
    const auto dashboard = findIn<ProjectDashboardComponent>(*currentView());
    ASSERT_TRUE(dashboard);
    // The dashboard opens on what the project is about; the missions are a tab away.
    if (!dashboard->missionList()) {
        // Only while no list is up; visitMoments() comes through here a second time and may find
        // the list already showing.
        ASSERT_TRUE(tap(QStringLiteral("MISSIONS")));
    }
    ASSERT_TRUE(until([&] { return bool(dashboard->missionList()); }));
    const auto& missions = *project()->missions;
    const auto at = std::find(missions.begin(), missions.end(), mission());
    ASSERT_NE(at, missions.end());
    const auto& rows = dashboard->missionList()->rows();
    // The row is found by position, which holds only if the list shows the missions one for one in
    // data order: for the third mission the distance from begin() is 2, and rows.at(2) opens it.
    ASSERT_EQ(rows.size(), missions.size());
    rows.at(std::size_t(at - missions.begin()))->triggerTouch();
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("MissionScreen"); }));
    ASSERT_TRUE(settle());
    scene().stepFrames(60);
    ASSERT_TRUE(body());
    // The answering steps look their views up by component id, so a component without a view is
    // better caught here than in the middle of an answer.
    ASSERT_EQ(body()->comps().size(), mission()->components->size());
}

Ref<MissionReviewComponent> LaunchKitJourney::body() const
{
    // Looked up afresh on each call and null when there is no such view, so nobody holds on to the
    // body of a mission screen that visitMoments() has left.
    const auto view = currentView();
    return view ? findIn<MissionReviewComponent>(*view) : nullptr;
}

void LaunchKitJourney::reveal(const platform::DisplayObject& item)
{
    // In the right gutter, where no control lies under the finger to take the drag as a tap.
    const double x = TestScene::kWidth - 6.0;
    // The aim is to have the whole item between 20 and 80 percent of the screen height.
    const double top = TestScene::kHeight * 0.2;
    const double bottom = TestScene::kHeight * 0.8;
    // The bound keeps an item that the body cannot scroll any closer from looping for ever.
    for (int i = 0; i < 40; ++i) {
        const QRectF at = item.bounds(nullptr);
        if (at.top() >= top && at.bottom() <= bottom)
            return;
        // One drag moves at most 30 percent of the height. On a screen 1000 high an item centred
        // at 900 gives 400, clamped to 300; the finger goes from 650 up to 350, and the item ends
        // near 600. A negative value drags the other way.
        const double by = std::clamp(
            at.center().y() - TestScene::kHeight / 2.0, -TestScene::kHeight * 0.3, TestScene::kHeight * 0.3);
        // A view taller than the band is as near as it gets once centred; a drag that
        // short would land as a tap on whatever lies under the finger.
        if (std::abs(by) < TestScene::kHeight * 0.05)
            break;
        // Slowly, so that the body does not fly on once the finger lifts.
        scene().drag(
            QPointF(x, TestScene::kHeight / 2.0 + by / 2), QPointF(x, TestScene::kHeight / 2.0 - by / 2), 40);
        scene().stepFrames(60);
    }
    // Looser than the band above: an item at the very start or end of the body may never reach the
    // middle, and lying wholly on the screen is enough to be touched.
    const QRectF at = item.bounds(nullptr);
    EXPECT_TRUE(at.top() >= 0 && at.bottom() <= TestScene::kHeight) << "out of reach at " << at.top();
}

void LaunchKitJourney::press(const platform::DisplayObject& item)
{
    reveal(item);
    // The tap lands where the item is on the stage, so it has to come after the scrolling.
    scene().tap(item);
    scene().stepFrames(2);
}

void LaunchKitJourney::typeInto(TextFieldMissionComponent& v, const QString& text)
{
    reveal(*v.field());
    fill(*v.field(), text);
    // Focus is dropped so that the next step does not meet a field still being edited.
    v.field()->removeFocus();
    scene().stepFrames(4);
}

bool LaunchKitJourney::idle()
{
    // Done once no remote call is outstanding; steps end on this so that their uploads and reports
    // do not run on into the next one.
    return until([] { return RemoteService::calls().empty(); }, 20000);
}

void LaunchKitJourney::answerTexts()
{
    typeInto(*view<TextFieldMissionComponent>(WHERE), kWhere);
    typeInto(*view<TextFieldMissionComponent>(TELL_A_FRIEND), kTellAFriend);
}

void LaunchKitJourney::answerRating()
{
    const auto v = view<RatingMissionComponent>(RATING);
    reveal(*v->stars());
    // The tap has to give a rating of 4, which the later checks look for. For a row 500 wide that
    // starts at x 100 it lands at 100 + 390 = 490.
    const QRectF r = v->stars()->bounds(nullptr);
    // The fourth star.
    scene().tap(QPointF(r.left() + r.width() * 0.78, r.center().y()));
    scene().stepFrames(4);
}

void LaunchKitJourney::answerDistance()
{
    const auto v = view<ListPickerMissionComponent>(DISTANCE);
    press(*v->dropdown());
    ASSERT_TRUE(until(
        [&] { return dialogs->top() && dialogs->top()->kind == platform::ScriptedDialog::Kind::Picker; }));
    // This entry has to leave "3 to 5 km" as the shown label, the value that is later expected on
    // the server too.
    dialogs->top()->choose(1);
    scene().stepFrames(4);
}

void LaunchKitJourney::answerStoodOut()
{
    const auto v = view<MultiSelectMissionComponent>(STOOD_OUT);
    // "Nothing yet" first, then the two that did stand out clear it.
    press(*v->boxes().at(4));
    // Boxes 0 and 2 have to end up as "The bounce" and "The light weight". Were box 4 still
    // ticked, its label would be one too many in the comparison of chosen labels.
    press(*v->boxes().at(0));
    press(*v->boxes().at(2));
    scene().stepFrames(4);
}

void LaunchKitJourney::answerScan()
{
    const auto v = view<BarcodeScannerMissionComponent>(SCAN);
    press(*v->button());
    ASSERT_TRUE(until([&] { return device->scanner->scanning(); }));
    // The camera passes over another pack first; only the launch box counts.
    for (const QString& code : {QStringLiteral("5012345678917"), kBoxCode}) {
        // The code is drawn and read back from the pixels, and the text that was read is what the
        // scanner reports, so the picture and the reader are part of the journey.
        const QStringList read = platform::readBarcodes(barcodePicture(code));
        ASSERT_EQ(read, QStringList{code});
        device->scanner->codeFound.emit(read.front());
        scene().stepFrames(2);
    }
    // The tick alone does not tell which pack was accepted; expectAnswersShown() compares the
    // result with the box code.
    ASSERT_TRUE(until([&] { return !device->scanner->scanning() && ticked(SCAN); }));
}

void LaunchKitJourney::answerPhotos()
{
    const auto v = view<ImageUploadMissionComponent>(PHOTOS);
    // One from the camera, as the file it leaves.
    const QString taken = dir.filePath(QStringLiteral("camera/launch-run.jpg"));
    // Saving an image does not create missing folders, so the folder is made first.
    QDir().mkpath(QFileInfo(taken).absolutePath());
    ASSERT_TRUE(runPhoto(QColor(0x00, 0xB8, 0xDE)).save(taken, "JPG", 90));
    press(*v->addCell());
    ASSERT_TRUE(until([&] { return bool(alert()); }));
    // Choice 0 takes the camera path; the gallery is choice 1 further down.
    alert()->choose(0);
    device->camera->completed.emit(platform::CaptureResult{platform::MediaKind::Image, taken});
    ASSERT_TRUE(until([&] { return stored(*v).size() == 1; }));
    // The first photo's calls are finished before the second is added, so the two do not overlap.
    ASSERT_TRUE(idle());
    // One from the gallery: a real photo file the member picks.
    const QString picked = dir.filePath(QStringLiteral("gallery/finish-line.jpg"));
    QDir().mkpath(QFileInfo(picked).absolutePath());
    ASSERT_TRUE(runPhoto(QColor(0xFF, 0xD2, 0x00)).save(picked, "JPG", 90));
    // The add cell may be gone for a moment after a photo is stored, so it is waited for and
    // fetched again.
    ASSERT_TRUE(until([&] { return bool(v->addCell()); }));
    press(*v->addCell());
    ASSERT_TRUE(until([&] { return bool(alert()); }));
    alert()->choose(1);
    const platform::PickedAsset asset{platform::MediaKind::Image, QUrl::fromLocalFile(picked).toString()};
    // The gallery reports in two steps, first the choice and then the loaded picture for the same
    // asset; both are needed for a photo to be stored.
    device->cameraRoll->selected.emit({asset});
    device->cameraRoll->assetLoaded.emit(asset, QImage(picked), platform::ImageOrientation::Normal);
    ASSERT_TRUE(until([&] { return stored(*v).size() == 2; }));
    EXPECT_TRUE(QFile::exists(picked)) << "the member's own photo stays where it was";
    ASSERT_TRUE(until([&] { return ticked(PHOTOS); }));
}

void LaunchKitJourney::answerVideo()
{
    const auto v = view<VideoUploadMissionComponent>(VIDEO);
    const QString take = dir.filePath(QStringLiteral("camera/stride.avi"));
    ASSERT_TRUE(testing_support::AviWriter::write(take, 15, 10, QSize(160, 120)));
    // Kept beyond this method because submitAndCheck() compares the server's copy of the film with
    // these bytes.
    filmBytes = readFile(take);
    ASSERT_FALSE(filmBytes.isEmpty());
    press(*v->addCell());
    ASSERT_TRUE(until([&] { return bool(alert()); }));
    alert()->choose(0);
    // A storage warning may follow the choice. It is answered only when it is there, and told from
    // other alerts by its title.
    if (const auto warning = alert();
        warning && warning->alert.title == VideoUploadMissionComponent::STORAGE_TITLE)
        warning->choose(0);
    // Checked before a result is handed in; otherwise the film would be accepted even if the
    // button had never launched the camera.
    ASSERT_FALSE(device->camera->launches.isEmpty());
    device->camera->completed.emit(platform::CaptureResult{platform::MediaKind::Video, take});
    ASSERT_TRUE(until([&] { return stored(*v).size() == 1; }));
    ASSERT_TRUE(until([&] { return ticked(VIDEO); }));
}

void LaunchKitJourney::answerHashtag()
{
    press(*view<HashtagMissionComponent>(HASHTAG)->button());
    ASSERT_TRUE(until([&] { return bool(alert()); }));
    // The tick is awaited only after the alert that follows the press has been closed.
    closeAlert();
    ASSERT_TRUE(until([&] { return ticked(HASHTAG); }));
}

void LaunchKitJourney::visitRunsPage()
{
    press(*view<WebViewMissionComponent>(RUNS_PAGE)->button());
    ASSERT_TRUE(until(
        [&] { return bool(std::dynamic_pointer_cast<WebViewFullScreen>(screens().getCurrentUIOverlay())); }));
    std::dynamic_pointer_cast<WebViewFullScreen>(screens().getCurrentUIOverlay())->close();
    ASSERT_TRUE(until([&] { return !screens().getCurrentUIOverlay() && ticked(RUNS_PAGE); }));
}

void LaunchKitJourney::lookAtGallery()
{
    const auto v = view<GalleryMissionComponent>(GALLERY);
    // The thumbnail may come later than the view itself, so it is waited for before it is pressed.
    ASSERT_TRUE(until([&] { return bool(v->thumbButton(1)); }));
    press(*v->thumbButton(1));
    ASSERT_TRUE(until([&] { return bool(findIn<MomentOverlay>(scene().root())); }));
    scene().stepFrames(30);
    findIn<MomentOverlay>(scene().root())->closeButton()->triggerTouch();
    ASSERT_TRUE(until([&] { return !findIn<MomentOverlay>(scene().root()); }));
    ASSERT_TRUE(settle());
}

void LaunchKitJourney::shareToInstagram()
{
    const auto share = view<SocialShareMissionComponent>(SHARE);
    const auto strip = share->strip(SocialNetworkType::INSTAGRAM);
    ASSERT_TRUE(strip);
    // The picture's button is taken to be the last child of the strip; with another layout the
    // cast gives null and the assert stops the step.
    const auto picture = std::dynamic_pointer_cast<OrvelButton>(strip->childAt(strip->numChildren() - 1));
    ASSERT_TRUE(picture);
    reveal(*strip);
    picture->triggerTouch();
    ASSERT_TRUE(until([&] { return bool(findIn<MomentOverlay>(scene().root())); }));
    const auto viewer = findIn<MomentOverlay>(scene().root());
    // The scripted device keeps a list of shares, so only a longer list shows that this request
    // went through.
    const int before = int(device->share->shared.size());
    viewer->requestInstagramShare();
    // The condition also acts: an alert that comes up on the way is answered from inside the wait,
    // because the share may not go on while it stands open.
    ASSERT_TRUE(until([&] {
        if (alert())
            closeAlert(0);
        return int(device->share->shared.size()) > before;
    }));
    // The member coming back from the share sheet; the report to the server is looked for after
    // this.
    device->share->shareClosed.emit();
    ASSERT_TRUE(until(
        [&] {
            // rfind with position 0 matches only at the start of the path, so this is a prefix
            // test. Reading the same address with GET does not count, nor does a report that was
            // answered with anything but 200.
            for (const auto& r : server.requests())
                if (r.apiPath.rfind("missions/1014/instagram-share/137/", 0) == 0 && r.method != "GET"
                    && r.status == 200)
                    return true;
            return false;
        },
        900));
    ASSERT_TRUE(idle());
    scene().stepFrames(200);
    viewer->closeButton()->triggerTouch();
    ASSERT_TRUE(until([&] { return !findIn<MomentOverlay>(scene().root()); }));
    ASSERT_TRUE(until([&] { return share->validated(); }));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(settle());
}

void LaunchKitJourney::answerNetworks()
{
    view<ShareQuotaMissionComponent>(QUOTA)
        ->button(ShareQuotaMissionComponent::ACTION_REFRESH)
        ->triggerTouch();
    ASSERT_TRUE(idle());
    const auto facebook = view<FacebookMissionComponent>(FACEBOOK);
    press(*facebook->visit_button());
    ASSERT_TRUE(idle());
    ASSERT_TRUE(until([&] { return facebook->validated(); }));
    const auto instagram = view<InstagramMissionComponent>(INSTAGRAM);
    press(*instagram->visit_button());
    ASSERT_TRUE(until([&] { return instagram->waitingForReturn(); }));
    // The visit leads out of the app, and this signal plays the return. It is sent only once the
    // component waits for it, since one sent earlier would find nobody waiting.
    platform::AppLifecycle::instance().activated.emit();
    ASSERT_TRUE(until([&] { return instagram->validated(); }));
    ASSERT_TRUE(idle());
}

void LaunchKitJourney::visitMoments()
{
    press(*view<ButtonMissionComponent>(MOMENTS_BUTTON)->button());
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectDashboardScreen"); }));
    ASSERT_TRUE(settle());
    // The answer has to be on the server before the mission is opened again. Answers are held as
    // JSON text, so the string true is six characters long, quotes included.
    ASSERT_TRUE(until([&] { return server.answer(email(), "1014", MOMENTS_BUTTON) == "\"true\""; }));
    openFromDashboard();
}

QList<FileEntry> LaunchKitJourney::stored(const MediaUploadMissionComponent& v)
{
    const auto record = std::dynamic_pointer_cast<MediaUploadComponentData>(v.component_data());
    // A listing that gives no value counts as an empty folder, so the waits on the number of files
    // can start before anything has been stored.
    return LocalFileUtils::listDirectory(record->path()).value_or(QList<FileEntry>());
}

std::vector<QByteArray> LaunchKitJourney::keptFiles(int id) const
{
    // Needs the mission open, so the bytes have to be taken before submitAndCheck() leaves the
    // screen. A file that cannot be read still adds an empty entry, which keeps the count equal to
    // the folder's.
    std::vector<QByteArray> out;
    for (const FileEntry& entry : stored(*view<MediaUploadMissionComponent>(id)))
        out.push_back(platform::Storage::app().readBytes(entry.path).value_or(QByteArray()));
    return out;
}

void LaunchKitJourney::shootEveryView(const QString& state)
{
    // The state goes into the file name and keeps several rounds apart: state "filled" and
    // component 7 give launch_kit_filled_7.
    for (const auto& v : body()->comps()) {
        reveal(*v);
        scene().saveScreenshot(
            QStringLiteral("launch_kit_%1_%2").arg(state, QString::number(v->component_data()->id)));
    }
}

void LaunchKitJourney::expectAnswersShown()
{
    EXPECT_EQ(view<TextFieldMissionComponent>(WHERE)->field()->value(), kWhere);
    EXPECT_EQ(view<TextFieldMissionComponent>(TELL_A_FRIEND)->field()->value(), kTellAFriend);
    EXPECT_EQ(view<RatingMissionComponent>(RATING)->result(), QJsonValue(4));
    EXPECT_EQ(view<ListPickerMissionComponent>(DISTANCE)->shownLabel(), QStringLiteral("3 to 5 km"));
    EXPECT_EQ(view<MultiSelectMissionComponent>(STOOD_OUT)->chosenLabels(),
        (QStringList{"The bounce", "The light weight"}));
    EXPECT_EQ(view<BarcodeScannerMissionComponent>(SCAN)->result(), QJsonValue(kBoxCode));
    for (const int id : {SCAN, RATING, DISTANCE, STOOD_OUT, TELL_A_FRIEND, PHOTOS, VIDEO, RUNS_PAGE, HASHTAG})
        EXPECT_TRUE(ticked(id)) << id;
    EXPECT_EQ(stored(*view<ImageUploadMissionComponent>(PHOTOS)).size(), 2);
    EXPECT_EQ(stored(*view<VideoUploadMissionComponent>(VIDEO)).size(), 1);
}

void LaunchKitJourney::submitAndCheck(const std::vector<QByteArray>& photos, bool optionalGiven)
{
    // Read before submitting, because completing the mission is what raises the points; the later
    // check asks only that they grew.
    const double pointsBefore = project()->project_points();
    body()->submit_button()->triggerTouch();
    // Back on the dashboard, where the mission's celebration comes up.
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectDashboardScreen"); }, 9000));
    EXPECT_TRUE(mission()->complete());

    // The server holds each answer as it was given, and each file byte for byte.
    const auto held = [&](int id) { return server.answer(email(), "1014", id); };
    EXPECT_EQ(held(WHERE), quoted(kWhere));
    EXPECT_EQ(held(TELL_A_FRIEND), quoted(kTellAFriend));
    // The view gives the rating as the number 4, while the server holds it as a string.
    EXPECT_EQ(held(RATING), "\"4\"");
    EXPECT_EQ(held(DISTANCE), "\"3 to 5 km\"");
    // Several choices are held as one string, joined by a comma without a space.
    EXPECT_EQ(held(STOOD_OUT), "\"The bounce,The light weight\"");
    EXPECT_EQ(held(SCAN), "\"" + kBoxCode.toStdString() + "\"");
    for (const int id : {HASHTAG, RUNS_PAGE})
        EXPECT_EQ(held(id), "\"true\"") << id;
    // An optional component that was left alone is still expected to have an answer, the string
    // false, and not to be absent.
    for (const int id : {MOMENTS_BUTTON, SHARE, INSTAGRAM, FACEBOOK})
        EXPECT_EQ(held(id), optionalGiven ? "\"true\"" : "\"false\"") << id;
    // Only the presence of an answer is checked here, not its value.
    EXPECT_FALSE(held(QUOTA).empty());
    // A file answer is a JSON array of addresses, and each address leads to the uploaded bytes.
    // Text that is not an array gives an empty list, which the comparisons below then reject when
    // files were expected.
    const auto files = [&](int id) {
        std::vector<std::string> out;
        for (const QJsonValue address : QJsonDocument::fromJson(QByteArray::fromStdString(held(id))).array())
            out.push_back(server.upload(address.toString().toStdString()));
        return out;
    };
    const auto photosHeld = files(PHOTOS);
    ASSERT_EQ(photosHeld.size(), photos.size());
    // Photos may be held in any order; the size check before this makes sure that there are none
    // beyond those given.
    for (const QByteArray& bytes : photos)
        EXPECT_NE(std::find(photosHeld.begin(), photosHeld.end(), bytes.toStdString()), photosHeld.end());
    EXPECT_EQ(files(VIDEO), std::vector<std::string>{filmBytes.toStdString()});

    EXPECT_GT(project()->project_points(), pointsBefore);
    ASSERT_TRUE(until([] { return AchievementUI::showing(); }));
    EXPECT_TRUE(std::dynamic_pointer_cast<MissionCompleteAlert>(AchievementUI::current()->record()));
    // The message is looked for only after the celebration has had the frames it needs to become
    // interactive.
    scene().stepFrames(AchievementUI::kInteractiveAfterFrames);
    EXPECT_TRUE(scene().shows("You've completed a mission!"));
}

std::string LaunchKitJourney::quoted(const QString& text)
{
    // Qt does the escaping: the text is written as an array of one, and the brackets are cut off.
    // For Ok the compact form is ["Ok"], six characters, and mid(1, 4) leaves "Ok" with its
    // quotes.
    const QByteArray list = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2).toStdString();
}

} // namespace launch_kit
