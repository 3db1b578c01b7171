// The viewer's share flows whatever the network: failed flows saying Whoops, a mission
// picture sharing through the mission's flows, pictures that are never shared, and a viewer
// that has gone before the replies arrive.
#include "ShareFlowsSupport.h"

using namespace share_flows_test;

// Fails one share at each of its two stages: Facebook while asking for the hand-over, Instagram
// while resolving after the photo was handed on. Each stage has to say its own Whoops.
TEST_F(ShareFlows, FailedFlowsSayWhoopsAndLeaveTheViewerAsItWas)
{
    cachePhoto();
    instagramApp();
    viewer->flows->requestFacebookShare();
    last(ServiceFlowMap::REQUEST_MOMENT_SHARE_FACEBOOK)->fail();
    viewer->flows->requestInstagramShare();
    last(ServiceFlowMap::REQUEST_MOMENT_SHARE_INSTAGRAM)->succeed(instagramHandOver(300));
    // Choosing the first button of the instructions hands the photo to the scripted Instagram;
    // closing that share is what sets the resolve flow going.
    dialogs->top()->choose(0);
    device->share->shareClosed.emit();
    // The resolve flow does not start at once, so frames run until it does, 200 at most. The
    // ASSERT afterwards keeps a flow that never came from being dereferenced.
    for (int i = 0; i < 200 && !last(ServiceFlowMap::RESOLVE_MOMENT_SHARE_INSTAGRAM); ++i)
        frames(1);
    ASSERT_TRUE(last(ServiceFlowMap::RESOLVE_MOMENT_SHARE_INSTAGRAM));
    last(ServiceFlowMap::RESOLVE_MOMENT_SHARE_INSTAGRAM)->fail();
    // The whole list is compared, so a missing toast and a third one both fail.
    EXPECT_EQ(dialogs->toasts, (QStringList{MomentShareFlows::TOAST_TEXT, MomentShareFlows::TOAST_TEXT}));
    EXPECT_FALSE(viewer->flows->instagram_quad());
    EXPECT_FALSE(viewer->refresh);
    EXPECT_EQ(viewer->closes, 0);
}

// Follows a mission picture through all four stages: request, web dialog, resolve and celebration.
TEST_F(ShareFlows, AMissionPictureSharesThroughTheMissionFlowsWithoutPointsAndCloses)
{
    viewer->context = MomentOverlayContext::MISSION_SOCIAL_SHARE;
    viewer->image = make<SocialShareMissionImageData>();
    viewer->image->id = 5;
    viewer->flows->requestFacebookShare();
    auto request = last(ServiceFlowMap::REQUEST_SOCIAL_SHARE_MISSION_FACEBOOK);
    ASSERT_TRUE(request);
    // This compares references, so the flow must be given the very object the viewer shows, not an
    // equal copy.
    EXPECT_EQ(request->args.value<Ref<SocialShareMissionImageData>>(0), viewer->image);
    request->succeed(facebookHandOver(0, true, QStringLiteral("1003")));
    const auto web = webDialog();
    ASSERT_TRUE(web);
    // A post_id is what the dialog returns for a finished post. The frames after it let the
    // browser fade out and only then call back, which starts the resolve flow.
    web->answer(QJsonObject{{"post_id", "9"}});
    frames(30);
    auto resolve = last(ServiceFlowMap::RESOLVE_SOCIAL_SHARE_MISSION_FACEBOOK);
    ASSERT_TRUE(resolve);
    resolve->succeed(QJsonObject{});
    const auto success = onViewer<ShareSuccess>();
    ASSERT_TRUE(success);
    EXPECT_EQ(success->points, 0);
    celebrateToTheEnd();
    // One close, and only after the celebration has ended. The moment on show gains nothing, since
    // the share belonged to the mission.
    EXPECT_EQ(viewer->closes, 1);
    EXPECT_EQ(viewer->shown->share_points->facebook, 0);
}

TEST_F(ShareFlows, PagingOnWhileAMissionPictureIsAskedAboutStillHandsThatPictureToInstagram)
{
    auto& share = instagramApp();
    viewer->context = MomentOverlayContext::MISSION_SOCIAL_SHARE;
    viewer->image = make<SocialShareMissionImageData>();
    viewer->image->id = 5;
    viewer->image->image = cachePicture(QStringLiteral("asked"), QColor(0xFF, 0x87, 0x32));
    // The moment and the mission picture start with the same address, so the flow would find the
    // orange picture by either route. After paging both lead to the purple one.
    viewer->shown->image = viewer->image->image;
    viewer->flows->requestInstagramShare();
    auto request = last(ServiceFlowMap::REQUEST_SOCIAL_SHARE_MISSION_INSTAGRAM);
    ASSERT_TRUE(request);

    // The member pages on to the next picture before the server answers.
    viewer->image = make<SocialShareMissionImageData>();
    // A new object is put in place and the first is left alone: changing the first would also
    // change it for a request that still holds it.
    viewer->image->id = 6;
    viewer->image->image = cachePicture(QStringLiteral("next"), QColor(0x69, 0x50, 0xA1));
    viewer->shown = moment(QStringLiteral("72"));
    viewer->shown->image = viewer->image->image;
    request->succeed(instagramHandOver(0));
    dialogs->top()->choose(0);
    // Exactly one photo must have been handed over, and front() below needs a list that is not
    // empty.
    ASSERT_EQ(share.shared.size(), 1);
    const QImage handed(share.shared.front().path);
    ASSERT_FALSE(handed.isNull());
    // Orange, the picture asked about, not the purple one shown now (the file is compressed).
    const QColor colour = handed.pixelColor(10, 10);
    // Orange has red 255 and blue 50, well within the limits of 224 and 96 even after compression.
    // Purple has red 105 and blue 161 and would fail both.
    EXPECT_GT(colour.red(), 0xE0);
    EXPECT_LT(colour.blue(), 0x60);
}

TEST_F(ShareFlows, PicturesOfAMissionGalleryOrAFeedEntryAreNeverShared)
{
    // Both networks are asked before the check, and no flow at all may have run, neither the
    // moment's nor the mission's.
    for (const QString& context : {MomentOverlayContext::MISSION_GALLERY, MomentOverlayContext::FEED_ITEM}) {
        viewer->context = context;
        viewer->flows->requestFacebookShare();
        viewer->flows->requestInstagramShare();
        EXPECT_TRUE(HeldStep::held.empty()) << context.toStdString();
    }
}

// The steps and both replies are fetched first, because the hand-over helpers read the viewer that
// is about to go.
TEST_F(ShareFlows, AViewerThatHasGoneHearsNothingOfRepliesStillOnTheirWay)
{
    viewer->flows->requestFacebookShare();
    viewer->flows->requestInstagramShare();
    auto facebook = last(ServiceFlowMap::REQUEST_MOMENT_SHARE_FACEBOOK);
    auto instagram = last(ServiceFlowMap::REQUEST_MOMENT_SHARE_INSTAGRAM);
    const QJsonObject facebookReply = facebookHandOver(700);
    const QJsonObject instagramReply = instagramHandOver(300);
    // Three things have to happen before the viewer is really gone: its parent lets go, the
    // fixture lets go, and the deferred deletes run. Otherwise the replies could still reach a
    // living viewer.
    viewer->removeFromParent();
    viewer.reset();
    platform::flushDeferredDeletes();
    facebook->succeed(facebookReply);
    instagram->succeed(instagramReply);
    // The frames give anything the replies might have set off time to appear before its absence is
    // checked.
    frames(30);
    EXPECT_FALSE(webDialog());
    EXPECT_FALSE(dialogs->top()) << "no instructions for a viewer that has gone";
    EXPECT_TRUE(dialogs->toasts.isEmpty());
}
