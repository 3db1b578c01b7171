// The video preview behind "video_ui" and the Facebook post composer: where their parts
// stand, what DELETE and CLOSE do, what the post flow is handed, which callback runs, and
// the picture of the link, which never leaves a spinner turning.
#include "ChromeOverlaysSupport.h"
#include "app/net/FacebookPostComposer.h"
#include "app/view/chrome/FacebookPostUI.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/VideoUI.h"
#include "app/view/chrome/WebView.h"
#include "app/view/chrome/WebViewFullScreen.h"
#include "framework/display/components/InputTextField.h"
#include "framework/extension/MediaPlayerBridge.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/native/AppLifecycle.h"
#include "platform/scene/Image.h"

using namespace chrome_test;
using platform::Ref;

namespace {

class VideoPreview : public ChromeOverlaysTest
{
protected:
    void SetUp() override
    {
        ChromeOverlaysTest::SetUp();
        // The descriptor names the media player extension, and the scripted player stands ready
        // before init(), so the bridge starts up against the script and not a device.
        NativeApplicationUtils::setDescriptorProvider(platform::detached([] {
            return QStringLiteral("<application><id>app.quillory</id><versionNumber>1.0.0</versionNumber>"
                                  "<extensions><extensionID>%1</extensionID></extensions></application>")
                .arg(platform::ExtensionId::MediaPlayer);
        }));
        player = platform::DeviceExtensions::instance().useScripted().mediaPlayer.get();
        MediaPlayerBridge::init();
    }
    void TearDown() override
    {
        // The bridge is one shared instance. It is disposed of only if it was started, and before
        // the base fixture is torn down, so the next test can start it anew.
        if (MediaPlayerBridge::initialized())
            MediaPlayerBridge::instance()->dispose();
        ChromeOverlaysTest::TearDown();
    }

    // Starts the app and opens the overlay by its manifest key with the film's path and the action
    // to run on delete. The result is null if the key leads to a class other than VideoUI.
    Ref<VideoUI> open(const QString& path)
    {
        auto overlay = start().addCustomUI(QStringLiteral("video_ui"),
            BuildArguments::of(path, platform::Action(platform::detached([this] { ++deleted; }))));
        return std::dynamic_pointer_cast<VideoUI>(overlay);
    }

    // Not owned here: the scripted extensions hold the player.
    platform::ScriptedMediaPlayer* player = nullptr;
    int deleted = 0;
};

class Composer : public ChromeOverlaysTest
{
protected:
    // Called without arguments, it gives a post that may be skipped and has no picture. Passing
    // false for cancellable takes the close button away.
    Ref<FacebookSharePayload> payload(bool cancellable = true, const QString& thumbnail = {})
    {
        auto post = make<FacebookSharePayload>();
        post->title = QStringLiteral("Sunday brunch at Fernhill Bakery");
        post->url = QStringLiteral("https://quillory.example/missions/1003/brunch");
        post->content = QStringLiteral("Bake, share and tell your friends how the new rye loaf tastes.");
        post->thumbnail = thumbnail;
        post->cancellable = cancellable;
        post->intent = make<FacebookShareIntent>(FacebookShareIntent::MISSION);
        post->intent->parent_id = QStringLiteral("1003");
        post->intent->item_id = QStringLiteral("15");
        return post;
    }

    // Opened as the services open it, on the application container.
    Ref<FacebookPostUI> open(const Ref<FacebookSharePayload>& post, bool sameCallback = false)
    {
        // With sameCallback the close action is handed over for both outcomes, so whichever way
        // the post ends, closes goes up and submits stays at 0.
        start();
        const auto submit = platform::Action(platform::detached([this] { ++submits; }));
        const auto close = platform::Action(platform::detached([this] { ++closes; }));
        EXPECT_TRUE(FacebookPostComposer::open(post, sameCallback ? close : submit, close));
        // Kept so that a test can still look for the composer by name after it has gone.
        container = manager().getApplicationContainer();
        return std::dynamic_pointer_cast<FacebookPostUI>(container->childByName(FacebookPostUI::CLASS_NAME));
    }

    // A picture below the storage folder, and its address.
    QString picture(QSize size)
    {
        // The picture is written under the storage root, which the fixture places in its temporary
        // folder. If saving fails, the expectation records it and the address comes back empty.
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(0xEC, 0x00, 0x8C));
        const auto saved = LocalFileUtils::saveImage(QStringLiteral("thumbs/brunch.png"), image);
        EXPECT_TRUE(saved);
        return saved ? saved->url.toString() : QString();
    }

    // Frames until the loads have answered, at most a few seconds.
    void settleLoads(const Ref<FacebookPostUI>& composer)
    {
        // The file is loaded outside the test's frames, so Qt's events are processed between them.
        // The loop ends as soon as the state leaves Loading, whether the picture came or failed;
        // at up to 10 ms a round, 300 rounds wait about three seconds. The composer must have a
        // thumbnail.
        for (int i = 0; i < 300 && composer->thumbnail()->state() == RemotePicture::State::Loading; ++i) {
            frames(1);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }

    Ref<platform::Container> container;
    int submits = 0;
    int closes = 0;
};

} // namespace

TEST_F(VideoPreview, TheFilmPlaysAboveTheButtonsWhichStandOneGutterAboveTheBottom)
{
    auto preview = open(QStringLiteral("/tmp/clip.mp4"));
    ASSERT_TRUE(preview && preview->deleteButton() && preview->closeButton());
    // The overlay fades in first; positions are measured once it has settled.
    frames(12);
    scene().saveScreenshot(QStringLiteral("chrome_video_ui"));
    const QRectF buttons = preview->buttons()->bounds(nullptr);
    EXPECT_NEAR(buttons.bottom(), testing_support::TestScene::kHeight - scaled(50), 1);
    EXPECT_NEAR(buttons.center().x(), testing_support::TestScene::kWidth / 2.0, 1);
    EXPECT_LT(
        preview->deleteButton()->bounds(nullptr).right(), preview->closeButton()->bounds(nullptr).left());
    EXPECT_TRUE(scene().shows(VideoUI::DELETE_LABEL));
    EXPECT_TRUE(scene().shows(VideoUI::CLOSE_LABEL));

    EXPECT_TRUE(player->hasPlayer());
    EXPECT_EQ(player->path, QStringLiteral("/tmp/clip.mp4"));
    // The player is placed by its own view port, so it is compared with the rectangle the overlay
    // worked out. That rectangle ends one gutter of 50 design pixels above the buttons.
    EXPECT_EQ(player->viewPort, preview->playerRect());
    EXPECT_NEAR(preview->playerRect().bottom(), buttons.top() - scaled(50), 1);

    // Closing stops the player at once while the overlay is still fading. Delete is touched during
    // that fade and must be ignored, or a film the user meant to keep would be lost.
    preview->closeButton()->triggerTouch();
    EXPECT_FALSE(player->hasPlayer()) << "the player goes at once";
    preview->deleteButton()->triggerTouch();
    frames(12);
    EXPECT_EQ(deleted, 0) << "a tap during the fade does nothing";
    EXPECT_FALSE(preview->parent());
}

TEST_F(VideoPreview, TheBackKeyClosesItWithoutDeleting)
{
    // Set before the overlay opens, because the back key belongs to Android.
    app->system = DeviceOperatingSystem::ANDROID;
    auto preview = open(QStringLiteral("/tmp/clip.mp4"));
    frames(12);
    // True means that the overlay took the key press for itself.
    EXPECT_TRUE(platform::AppLifecycle::instance().pressBack());
    EXPECT_TRUE(preview->closing());
    EXPECT_FALSE(player->hasPlayer());
    frames(12);
    EXPECT_FALSE(preview->parent());
    EXPECT_EQ(deleted, 0);
}

TEST_F(VideoPreview, DeleteRemovesTheFileTellsTheOpenerAndCloses)
{
    // A real file is written so that its removal can be checked. The overlay gets the full native
    // path, while the check uses the path relative to the storage root.
    const auto saved = LocalFileUtils::saveBytes(QStringLiteral("videos/take1.mp4"), QByteArray("film"));
    ASSERT_TRUE(saved);
    auto preview = open(saved->nativePath);
    frames(12);
    preview->deleteButton()->triggerTouch();
    // No frame runs between the touch and these checks: the file goes, the opener is told and
    // closing begins within the touch itself.
    EXPECT_FALSE(LocalFileUtils::fileExists(QStringLiteral("videos/take1.mp4")));
    EXPECT_EQ(deleted, 1) << "before the overlay fades out";
    EXPECT_TRUE(preview->closing());
    EXPECT_EQ(sounds, QStringList{VideoUI::DELETE_SOUND});
    frames(12);
    EXPECT_FALSE(preview->parent());

    // A file already gone still tells the opener.
    preview = open(saved->nativePath);
    frames(12);
    preview->deleteButton()->triggerTouch();
    // The counter carries on from the first round, so 2 means one more call.
    EXPECT_EQ(deleted, 2);
}

TEST_F(VideoPreview, TwoWideButtonsOnANarrowStageShrinkToFitBetweenTheGutters)
{
    // Narrowed before opening, since the layout reads the stage's width when the overlay is built.
    app->viewport_size = QSizeF(200, testing_support::TestScene::kHeight);
    auto preview = open(QStringLiteral("/tmp/clip.mp4"));
    frames(12);
    const QRectF buttons = preview->buttons()->bounds(nullptr);
    EXPECT_LT(preview->buttons()->scaleX(), 1);
    // 50 design pixels on a 200 wide stage are about 8, which leaves the pair of buttons about 184
    // in width.
    const double gutter = 50 * 200 / 1242.0;
    EXPECT_NEAR(buttons.width(), 200 - 2 * gutter, 1);
    EXPECT_NEAR(buttons.left(), gutter, 1);
}

TEST_F(Composer, ItDropsInWithItsSoundAndTheNativeFieldComesOnceItRests)
{
    auto composer = open(payload());
    ASSERT_TRUE(composer);
    EXPECT_EQ(sounds, QStringList{FacebookPostUI::SOUND});
    // The composer starts above the stage and drops down to y = 0.
    EXPECT_LT(composer->y(), 0);
    // Partway through the drop the dimmer is still short of its full strength and there is no
    // native field. The 10 further frames complete the drop, and only then does the field appear.
    frames(8);
    EXPECT_LT(composer->dimmer()->alpha(), FacebookPostUI::kDimmerAlpha);
    EXPECT_FALSE(composer->input()->native_field());
    frames(10);
    EXPECT_EQ(composer->y(), 0);
    EXPECT_DOUBLE_EQ(composer->dimmer()->alpha(), FacebookPostUI::kDimmerAlpha);
    EXPECT_TRUE(composer->input()->native_field());
    EXPECT_TRUE(scene().shows(QStringLiteral("Share on Facebook")));
    EXPECT_TRUE(scene().shows(QStringLiteral("SEND")));
    EXPECT_TRUE(scene().shows(QStringLiteral("Sunday brunch at Fernhill Bakery")));
    EXPECT_FALSE(composer->thumbnail()) << "no picture, no spinner";
    // A payload without a picture must not start a load at all.
    EXPECT_TRUE(ImageLoader::queue().empty());
    scene().saveScreenshot(QStringLiteral("chrome_facebook_post_no_picture"));

    const QRectF send = composer->sendButton()->bounds(nullptr);
    EXPECT_NEAR(send.center().x(), testing_support::TestScene::kWidth / 2.0, 1);
    // The picture's box keeps its place even when there is no picture, so SEND stands below it
    // either way.
    EXPECT_GT(send.top(), composer->thumbnailBox().bottom());
}

TEST_F(Composer, ThePostFlowGetsTheWordsOrNullAndExactlyOneCallbackFollowsTheSlideOut)
{
    // In the last two rows both outcomes share one function. Closes must then be exactly 1, which
    // would catch a composer that runs the submit and the close callback one after the other.
    const struct
    {
        const char* name;
        QString typed;
        bool succeeds;
        bool sameCallback;
        int submits;
        int closes;
    } cases[] = {
        {"nothing typed, sent", {}, true, false, 1, 0},
        {"words, refused", QStringLiteral("Best rye in town!"), false, false, 0, 1},
        {"one function for both, sent", {}, true, true, 0, 1},
        {"one function for both, refused", {}, false, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters live in the fixture and the held posts in a static list, so both are
        // emptied for each row.
        submits = closes = 0;
        HeldPostService::held.clear();
        const auto post = payload(false);
        auto composer = open(post, c.sameCallback);
        frames(20);
        EXPECT_FALSE(composer->closeButton()) << "a post that may not be skipped has no close button";
        if (!c.typed.isEmpty()) {
            composer->input()->assignFocus();
            scene().type(c.typed);
        }
        composer->sendButton()->triggerTouch();
        ASSERT_EQ(HeldPostService::held.size(), 1u);
        const auto& args = HeldPostService::held[0]->args;
        // Qt treats a null and an empty string as equal, so the comparison below cannot tell them
        // apart. This line checks that an untouched field hands over null and a typed one does
        // not.
        EXPECT_EQ(args.value<QString>(0).isNull(), c.typed.isEmpty());
        EXPECT_EQ(args.value<QString>(0), c.typed);
        // The flow must receive the payload's own intent object, not another with the same
        // contents.
        EXPECT_EQ(args.value<Ref<FacebookShareIntent>>(1), post->intent);
        // The typed words are also written back to the payload.
        EXPECT_EQ(post->message, c.typed);

        // The composer waits until the held post is answered; only a success marks it as
        // submitted.
        c.succeeds ? HeldPostService::held[0]->succeed() : HeldPostService::held[0]->fail();
        EXPECT_EQ(composer->submitted(), c.succeeds);
        // After 14 frames the composer is still sliding out and no callback may have run. Four
        // more finish the slide, after which it is gone and exactly one callback has been counted.
        frames(14);
        EXPECT_EQ(submits + closes, 0) << "only after the slide-out";
        frames(4);
        EXPECT_FALSE(container->childByName(FacebookPostUI::CLASS_NAME));
        EXPECT_EQ(submits, c.submits);
        EXPECT_EQ(closes, c.closes);
    }
}

TEST_F(Composer, TheCloseButtonSlidesItAwayAndTellsTheOpenerItWasClosed)
{
    auto composer = open(payload());
    frames(20);
    ASSERT_TRUE(composer->closeButton());
    const QRectF close = composer->closeButton()->bounds(nullptr);
    // The gap is given in design pixels and so is scaled to the test stage before comparing.
    EXPECT_NEAR(
        close.right(), testing_support::TestScene::kWidth - scaled(FacebookPostUI::kCloseRightGap), 2);
    composer->closeButton()->triggerTouch();
    frames(20);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(submits, 0);
    EXPECT_FALSE(composer->parent());
    // Closing must not send anything through the post flow.
    EXPECT_TRUE(HeldPostService::held.empty());
}

TEST_F(Composer, TakenAwayAtTheEndOfTheSessionItCallsNeitherCallbackEvenWhileSlidingOut)
{
    auto composer = open(payload());
    frames(20);
    composer->closeButton()->triggerTouch();
    frames(5);
    // The composer is five frames into its slide-out and still counts as open, so closeAll()
    // reports 1.
    EXPECT_EQ(FacebookPostComposer::closeAll(), 1);
    // Longer than a whole slide-out takes, so a callback that had merely been delayed would show
    // up in the count.
    frames(20);
    EXPECT_EQ(closes + submits, 0);
    EXPECT_FALSE(composer->parent());
}

TEST_F(Composer, ThePictureCoversItsBoxAndAFailedOneLeavesNoSpinner)
{
    auto composer = open(payload(true, picture(QSize(400, 200))));
    ASSERT_TRUE(composer->thumbnail() && composer->thumbnail()->spinner())
        << "a spinner over the box while it loads";
    // The spinner's x is relative to the thumbnail, so the thumbnail's own x is added before
    // comparing with the box's centre.
    EXPECT_NEAR(composer->thumbnail()->spinner()->x() + composer->thumbnail()->x(),
        composer->thumbnailBox().center().x(), 1);
    settleLoads(composer);
    // These frames also let the drop-in finish, so the picture's bounds are measured with the
    // composer at rest.
    frames(20);
    EXPECT_FALSE(composer->thumbnail()->spinner());
    ASSERT_TRUE(composer->thumbnail()->picture());
    const QRectF shown = composer->thumbnail()->picture()->bounds(nullptr);
    // The source is twice as wide as it is high, yet what is shown must match the box in both
    // directions.
    EXPECT_NEAR(shown.width(), composer->thumbnailBox().width(), 1);
    EXPECT_NEAR(shown.height(), composer->thumbnailBox().height(), 1);
    EXPECT_NEAR(shown.left(), composer->thumbnailBox().left(), 1);
    EXPECT_FALSE(ImageLoader::existsInCache(composer->payload()->thumbnail))
        << "not kept in the shared cache";
    scene().saveScreenshot(QStringLiteral("chrome_facebook_post_picture"));
    // The first composer is taken away before the next opens, because open() finds the composer by
    // its name.
    FacebookPostComposer::closeAll();

    composer = open(payload(true, QStringLiteral("file:///nowhere/missing.png")));
    // The spinner must have been there first; otherwise its absence after the failure would prove
    // nothing.
    ASSERT_TRUE(composer->thumbnail()->spinner());
    settleLoads(composer);
    frames(5);
    EXPECT_FALSE(composer->thumbnail()->spinner()) << "a picture that never comes stops the spinner";
    EXPECT_FALSE(composer->thumbnail()->picture());
}

TEST_F(Composer, ALongLinkEndsInAnEllipsisAndALongDescriptionStopsAtThePicturesBottom)
{
    auto post = payload();
    // Twelve repeats of 15 characters after the 25 of the host make an address of 205, too long
    // for its line.
    post->url = QStringLiteral("https://quillory.example/")
        + QString(QStringLiteral("very-long-path/")).repeated(12);
    post->content
        = QString(QStringLiteral("The loaf rose beautifully and the crust sang as it cooled. ")).repeated(12);
    auto composer = open(post);
    frames(20);
    scene().saveScreenshot(QStringLiteral("chrome_facebook_post_long"));
    bool ellipsis = false;
    double lowest = 0;
    for (const auto& shown : scene().texts()) {
        // Both ends of the text are checked, so that some other text ending in dots is not taken
        // for the link.
        if (shown.text.endsWith(QStringLiteral("...")) && shown.text.startsWith(QStringLiteral("https://")))
            ellipsis = true;
        // The description may be drawn as several texts; the lowest bottom edge among those
        // starting with its opening words is kept.
        if (shown.text.startsWith(QStringLiteral("The loaf")))
            lowest = std::max(lowest, shown.rect.bottom());
    }
    EXPECT_TRUE(ellipsis);
    // Without this, a description that was not found would leave lowest at 0 and the next check
    // would pass for nothing.
    EXPECT_GT(lowest, 0);
    EXPECT_LE(lowest, composer->thumbnailBox().bottom() + 2);
}

TEST_F(VideoPreview, TheManifestNamesTheAppsBrowserAndVideoPreviewUnderTheirKeys)
{
    // Reads the manifest directly, without opening an overlay, so a wrong class name fails here
    // and not as an overlay that never appears.
    const OverlaysSection overlays
        = OverlaysSection::read(appManifest().value(QStringLiteral("overlays")).toObject());
    ASSERT_TRUE(overlays.web_view && overlays.web_view->templateClass);
    EXPECT_EQ(*overlays.web_view->templateClass, WebViewFullScreen::CLASS_PATH);
    const auto* video = overlays.overlay(QStringLiteral("video_ui"));
    ASSERT_TRUE(video && video->templateClass);
    // A class path in the manifest is of use only if a class is registered under it; the fixture's
    // SetUp registers the overlay classes. WebView is checked by its own path as well.
    for (const QString& path :
        {*overlays.web_view->templateClass, *video->templateClass, WebView::CLASS_PATH})
        EXPECT_TRUE(OverlayRegistry::has(path)) << path.toStdString();
}
