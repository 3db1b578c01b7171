// The viewer's shares to Facebook: the decayed points offered, the web dialog or the app's
// own share dialog, the celebration and the credited moment, and the way back to the social
// connections when a connection has lapsed.
#include "ShareFlowsSupport.h"

using namespace share_flows_test;

TEST_F(ShareFlows, AFirstFacebookShareOffersTheDecayedPointsAndARepeatOffersNone)
{
    viewer->flows->requestFacebookShare();
    auto request = last(ServiceFlowMap::REQUEST_MOMENT_SHARE_FACEBOOK);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->args.value<QString>(0), QStringLiteral("1001"));
    EXPECT_EQ(request->args.value<QString>(1), QStringLiteral("71"));
    EXPECT_EQ(request->args.value<QString>(2), viewer->shown->image);
    EXPECT_EQ(request->args.value<int>(3), viewer->shown->getPointsAvailable(true, false));
    EXPECT_GT(request->args.value<int>(3), 100);

    viewer->shown->share_points->facebook = 900;
    viewer->flows->requestFacebookShare();
    EXPECT_EQ(last(ServiceFlowMap::REQUEST_MOMENT_SHARE_FACEBOOK)->args.value<int>(3), 0);
    viewer->shown->share_points->facebook = 0;
    viewer->shown->max_share_points = viewer->shown->min_share_points = viewer->shown->decay = 0;
    viewer->flows->requestInstagramShare();
    EXPECT_EQ(last(ServiceFlowMap::REQUEST_MOMENT_SHARE_INSTAGRAM)->args.value<int>(3), 0)
        << "a photo that shows no points offers none";
}

TEST_F(ShareFlows, WithoutFacebooksAppTheWebDialogOpensAndItsRedirectDecidesTheShare)
{
    struct Case
    {
        const char* what;
        std::optional<QJsonObject> redirect;
        bool resolves;
    };
    const std::vector<Case> cases{
        {"closed by the member", std::nullopt, false},
        {"cancelled in the dialog", QJsonObject{{"error_code", "4201"}}, false},
        {"posted", QJsonObject{{"post_id", "1000200"}}, true},
        {"a redirect without any query", QJsonObject{}, true},
        {"an empty error code", QJsonObject{{"error_code", ""}}, true},
    };
    for (const auto& c : cases) {
        HeldStep::held.clear();
        viewer->flows->requestFacebookShare();
        last(ServiceFlowMap::REQUEST_MOMENT_SHARE_FACEBOOK)->succeed(facebookHandOver(700));
        const auto web = webDialog();
        ASSERT_TRUE(web) << c.what;
        const QUrl url = web->url;
        QStringList keys;
        for (const auto& item : QUrlQuery(url).queryItems())
            keys << item.first;
        EXPECT_EQ(keys, (QStringList{"app_id", "display", "href", "redirect_uri"})) << c.what;
        EXPECT_EQ(url.path(), QStringLiteral("/dialog/share"));
        EXPECT_TRUE(
            url.toString(QUrl::FullyEncoded)
                .contains(QStringLiteral("href=https%3A//quillory.example/pages/moment/71%3Fx%3D1%26y%3D2")))
            << url.toString().toStdString();
        EXPECT_EQ(web->redirect_url, MomentShareFlows::REDIRECT_URL);
        web->answer(c.redirect);
        frames(30);
        EXPECT_FALSE(webDialog()) << c.what;
        EXPECT_EQ(runs(ServiceFlowMap::RESOLVE_MOMENT_SHARE_FACEBOOK), c.resolves ? 1 : 0) << c.what;
        EXPECT_EQ(viewer->closes, 0) << c.what;
    }
}

TEST_F(ShareFlows, WithFacebooksAppItsShareDialogOpensInstead)
{
    auto& facebook = facebookApp();
    viewer->flows->requestFacebookShare();
    last(ServiceFlowMap::REQUEST_MOMENT_SHARE_FACEBOOK)->succeed(facebookHandOver(700));
    EXPECT_FALSE(webDialog());
    ASSERT_EQ(facebook.dialogs.size(), 1);
}

TEST_F(ShareFlows, AResolvedFacebookShareCelebratesThenCreditsTheSharedMomentAndCloses)
{
    viewer->flows->requestFacebookShare();
    last(ServiceFlowMap::REQUEST_MOMENT_SHARE_FACEBOOK)->succeed(facebookHandOver(700));
    webDialog()->answer(std::nullopt);
    frames(30);
    // The member tries again and posts this time.
    viewer->flows->requestFacebookShare();
    last(ServiceFlowMap::REQUEST_MOMENT_SHARE_FACEBOOK)->succeed(facebookHandOver(700));
    const auto web = webDialog();
    ASSERT_TRUE(web);
    web->answer(QJsonObject{{"post_id", "9"}});
    frames(30);
    auto resolve = last(ServiceFlowMap::RESOLVE_MOMENT_SHARE_FACEBOOK);
    ASSERT_TRUE(resolve);
    const auto payload = resolve->args.value<Ref<FacebookOverlayPayload>>(0);
    ASSERT_TRUE(payload);
    EXPECT_TRUE(payload->shared);
    EXPECT_EQ(payload->share_points, 700);
    resolve->succeed(QJsonObject{{"message", "Your post is live!"}});

    const auto success = onViewer<ShareSuccess>();
    ASSERT_TRUE(success);
    EXPECT_EQ(success->points, 700);
    EXPECT_EQ(success->message2(), QStringLiteral("Your post is live!"));
    ASSERT_TRUE(viewer->flows->success_quad());
    frames(12);
    EXPECT_NEAR(viewer->flows->success_quad()->alpha(), MomentShareFlows::kFacebookDimAlpha, 1e-6);

    // The member pages on while the celebration runs.
    const auto shared = viewer->shown;
    const auto next = moment(QStringLiteral("72"));
    viewer->shown = next;
    celebrateToTheEnd();
    EXPECT_FALSE(viewer->flows->success_quad()) << "the dim quad goes with the celebration";
    EXPECT_EQ(shared->share_points->facebook, 700) << "the moment that was shared earns the points";
    EXPECT_EQ(next->share_points->facebook, 0) << "not the one shown when the celebration ended";
    EXPECT_TRUE(viewer->refresh);
    EXPECT_EQ(viewer->closes, 1);
}

TEST_F(ShareFlows, ALapsedConnectionLeadsBackToTheSocialConnectionsForEitherNetwork)
{
    for (const bool instagram : {false, true}) {
        viewer->closes = 0;
        viewer->instead = {};
        if (instagram) {
            viewer->flows->requestInstagramShare();
            last(ServiceFlowMap::REQUEST_MOMENT_SHARE_INSTAGRAM)->succeed(instagramHandOver(300, false));
        } else {
            viewer->flows->requestFacebookShare();
            last(ServiceFlowMap::REQUEST_MOMENT_SHARE_FACEBOOK)->succeed(facebookHandOver(300, false));
        }
        const auto alert = dialogs->top();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->alert.title,
            instagram ? QStringLiteral("Instagram Connect") : QStringLiteral("Facebook Connect"));
        EXPECT_EQ(viewer->closes, 0);
        alert->choose(0);
        EXPECT_EQ(viewer->closes, 1);
        EXPECT_TRUE(viewer->instead) << "the opener's callback gives way to the social connections";
        EXPECT_FALSE(webDialog());
    }
}
