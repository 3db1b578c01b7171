// The viewer's shares to Instagram: the hashtag copied, the photo handed on and the share
// resolved on the way back, the not-found panel, and the member without the app.
#include "ShareFlowsSupport.h"

using namespace share_flows_test;

TEST_F(ShareFlows, AnInstagramShareCopiesTheHashtagHandsThePhotoOnAndResolvesOnTheWayBack)
{
    cachePhoto();
    auto& share = instagramApp();
    platform::Clipboard::setText({});
    viewer->flows->requestInstagramShare();
    auto request = last(ServiceFlowMap::REQUEST_MOMENT_SHARE_INSTAGRAM);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->args.value<QString>(1), QStringLiteral("71"));
    const int offered = request->args.value<int>(2);
    EXPECT_GT(offered, 100);
    request->succeed(instagramHandOver(offered));

    EXPECT_EQ(platform::Clipboard::text(), QStringLiteral("#MorningRoast"))
        << "on the clipboard before the alert";
    auto instructions = dialogs->top();
    ASSERT_TRUE(instructions);
    EXPECT_EQ(instructions->alert.title, QStringLiteral("Choose Instagram"));
    EXPECT_TRUE(instructions->alert.message.contains(QStringLiteral("#MorningRoast")))
        << "the instructions name the hashtag the member is to paste";
    EXPECT_TRUE(share.shared.isEmpty());
    instructions->choose(0);
    ASSERT_EQ(share.shared.size(), 1) << "the cached photo goes at once";

    share.shareClosed.emit();
    for (int i = 0; i < 120 && !viewer->flows->instagram_quad(); ++i)
        frames(1);
    ASSERT_TRUE(viewer->flows->instagram_quad());
    EXPECT_NEAR(viewer->flows->instagram_quad()->alpha(), MomentShareFlows::kInstagramDimAlpha, 1e-9);
    EXPECT_EQ(runs(ServiceFlowMap::RESOLVE_MOMENT_SHARE_INSTAGRAM), 0);
    frames(8);
    auto resolve = last(ServiceFlowMap::RESOLVE_MOMENT_SHARE_INSTAGRAM);
    ASSERT_TRUE(resolve);
    const auto payload = resolve->args.value<Ref<InstagramMomentPayload>>(0);
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->request_id, QStringLiteral("ig-4410"));
    payload->shared = true;
    resolve->succeed(QJsonObject{{"success", true}, {"message", "Found it!"}});
    EXPECT_FALSE(viewer->flows->instagram_quad());
    ASSERT_TRUE(onViewer<ShareSuccess>());
    EXPECT_TRUE(viewer->refresh);

    const auto shared = viewer->shown;
    viewer->shown = moment(QStringLiteral("72"));
    celebrateToTheEnd();
    EXPECT_EQ(shared->share_points->instagram, offered);
    EXPECT_EQ(viewer->shown->share_points->instagram, 0);
    EXPECT_EQ(viewer->trayRefreshes, 1);
    EXPECT_EQ(viewer->closes, 0) << "an Instagram share of a moment leaves the viewer open";
}

TEST_F(ShareFlows, AnInstagramPostNotFoundOffersTryAgainWithTheSharesSoFar)
{
    cachePhoto();
    auto& share = instagramApp();
    for (const bool mission : {false, true}) {
        HeldStep::held.clear();
        viewer->context
            = mission ? MomentOverlayContext::MISSION_SOCIAL_SHARE : MomentOverlayContext::MOMENTS_BAR;
        if (mission) {
            viewer->image = make<SocialShareMissionImageData>();
            viewer->image->id = 5;
            viewer->image->image = viewer->shown->image;
        }
        viewer->flows->requestInstagramShare();
        const QString request = mission ? ServiceFlowMap::REQUEST_SOCIAL_SHARE_MISSION_INSTAGRAM
                                        : ServiceFlowMap::REQUEST_MOMENT_SHARE_INSTAGRAM;
        ASSERT_TRUE(last(request));
        last(request)->succeed(instagramHandOver(0));
        dialogs->top()->choose(0);
        share.shareClosed.emit();
        const QString resolve = mission ? ServiceFlowMap::RESOLVE_SOCIAL_SHARE_MISSION_INSTAGRAM
                                        : ServiceFlowMap::RESOLVE_MOMENT_SHARE_INSTAGRAM;
        for (int i = 0; i < 200 && !last(resolve); ++i)
            frames(1);
        ASSERT_TRUE(last(resolve));
        last(resolve)->succeed(QJsonObject{{"success", false}, {"total_shares", 7}});
        const auto fail = onViewer<ShareFail>();
        ASSERT_TRUE(fail);
        EXPECT_EQ(fail->total_shares, mission ? 0 : 7);
        frames(20);
        ASSERT_TRUE(scene().tapText(ShareFail::TRY_AGAIN_LABEL));
        frames(15);
        EXPECT_FALSE(fail->parent());
        EXPECT_EQ(runs(request), 2) << "TRY AGAIN asks again";
        EXPECT_EQ(viewer->closes, 0);
    }
}

TEST_F(ShareFlows, WithoutInstagramTheMemberIsOfferedItsPage)
{
    cachePhoto();
    viewer->flows->requestInstagramShare();
    last(ServiceFlowMap::REQUEST_MOMENT_SHARE_INSTAGRAM)->succeed(instagramHandOver(300));
    dialogs->top()->choose(0);
    const auto missing = dialogs->top();
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->alert.title, QStringLiteral("Instagram App Not Found"));
    missing->choose(0);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), QUrl(MomentShareFlows::INSTAGRAM_APP_PAGE));
}

TEST_F(ShareFlows, APhotoThatWillNotDownloadEndsTheInstagramShareWithAnAlert)
{
    viewer->shown->image
        = QUrl::fromLocalFile(dir.filePath(QStringLiteral("storage/missing.jpg"))).toString();
    viewer->flows->requestInstagramShare();
    last(ServiceFlowMap::REQUEST_MOMENT_SHARE_INSTAGRAM)->succeed(instagramHandOver(300));
    dialogs->top()->choose(0);
    for (int i = 0; i < 300 && dialogs->top() && dialogs->top()->alert.title != MomentShareFlows::ERROR_TITLE;
         ++i) {
        frames(1);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_TRUE(dialogs->top());
    EXPECT_EQ(dialogs->top()->alert.title, MomentShareFlows::ERROR_TITLE);
    EXPECT_EQ(dialogs->top()->alert.message,
        QStringLiteral(
            "Whoops! Your item failed to download. Please check your network coverage and try again."));
}
