// Sharing a moment against the stand-in server: the demo member signs in, opens one of the
// sample project's moments and shares it to Facebook through the web dialog and then to
// Instagram, with points, the celebration and, for the share that reaches the project's
// target, the confetti; an Instagram post the server cannot find, a lapsed Facebook
// connection, and the session running out in the middle of a share.
#include <httplib.h>

#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "AppJourney.h"
#include "DemoServer.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMomentData.h"
#include "app/data/SharePayloads.h"
#include "app/net/MomentServices.h"
#include "app/net/ServiceFlowMap.h"
#include "app/screens/LoginScreen.h"
#include "app/view/chrome/WebViewFullScreen.h"
#include "app/view/moments/MomentOverlayShareTray.h"
#include "app/view/moments/MomentShareFlows.h"
#include "app/view/moments/ShareFail.h"
#include "app/view/moments/ShareSuccess.h"
#include "framework/animation/OrvelParticles.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayItem.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/extension/ShareBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/ImageLoader.h"
#include "platform/device/DeviceExtensions.h"
#include "platform/device/ScriptedExtensions.h"
#include "platform/native/NativeWebView.h"
#include "platform/native/SystemServices.h"
#include "platform/scene/Quad.h"

using platform::Ref;
using testing_support::scene;

namespace {

const QString kProject = QStringLiteral("101");

// The moment viewer as far as its shares go: the photo's project and the photo, a dark
// page, the real share tray along the bottom and the real share flows.
class ViewerStandIn : public DisplayItem, public MomentShareHost
{
public:
    ViewerStandIn(Ref<ProjectData> pd, Ref<ProjectMomentData> shown)
        : pd(std::move(pd))
        , shown(std::move(shown))
    { }
    void construct() override
    {
        DisplayItem::construct();
        addChild(platform::make<platform::Quad>(stage_width(), stage_height(), 0x272732));
        flows = platform::make<MomentShareFlows>(*this);
        tray = addChild(platform::make<MomentOverlayShareTray>(shown, platform::Action(),
            guarded(this, [this] { flows->requestFacebookShare(); }),
            guarded(this, [this] { flows->requestInstagramShare(); })));
        tray->setY(stage_height() - tray->height());
    }
    Ref<ProjectData> shareProject() const override { return pd; }
    QString shareContext() const override { return MomentOverlayContext::MOMENTS_GALLERY; }
    Ref<ProjectMomentData> shownMoment() const override { return shown; }
    Ref<SocialShareMissionImageData> currentMissionImage() const override { return nullptr; }
    Ref<platform::Container> shareLayer() override { return self<ViewerStandIn>(); }
    void refreshShareTray() override { tray->refresh(); }
    void markForRefresh() override { refresh = true; }
    void closeAfterShare() override
    {
        ++closes;
        removeFromParent();
    }
    void closeInstead(platform::Action onClosed) override
    {
        ++closes;
        removeFromParent();
        if (onClosed)
            onClosed();
    }

    Ref<ProjectData> pd;
    Ref<ProjectMomentData> shown;
    Ref<MomentShareFlows> flows;
    Ref<MomentOverlayShareTray> tray;
    bool refresh = false;
    int closes = 0;
};

class MomentShareJourney : public journeys::AppJourney
{
protected:
    void SetUp() override
    {
        AppJourney::SetUp();
        if (HasFatalFailure())
            return;
        auto* device = platform::DeviceExtensions::instance().scripted();
        ASSERT_TRUE(device);
        device->facebook->setWebDialogHost(QString::fromStdString(server.baseUrl()));
        share = device->share.get();
    }

    void signIn()
    {
        open(QStringLiteral("WelcomeScreen"));
        ASSERT_TRUE(tap(QStringLiteral("Login")));
        ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("LoginScreen"); }));
        ASSERT_TRUE(settle());
        const auto login = std::dynamic_pointer_cast<LoginScreen>(currentView());
        ASSERT_TRUE(login);
        fill(*login->itf1(), QString::fromStdString(quillory::demo::DemoServer::demoEmail()));
        fill(*login->itf2(), QString::fromStdString(quillory::demo::DemoServer::demoPassword()));
        ASSERT_TRUE(tap(QStringLiteral("LOGIN")));
        ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectListScreen"); }));
        ASSERT_TRUE(settle());
        pd = projects->getProjectById(kProject);
        ASSERT_TRUE(pd);
        bool loaded = false;
        ServiceFlow::executeFlow(ServiceFlowMap::GET_ALL_MOMENTS, platform::detached([&] { loaded = true; }),
            platform::detached([&] { loaded = true; }),
            BuildArguments::of(kProject, ProjectMomentFilterType::TOP));
        ASSERT_TRUE(until([&] { return loaded; }));
        ASSERT_TRUE(pd->moments && !pd->moments->isEmpty()) << "the sample project has moments";
    }

    // A moment of the gallery that has not been shared yet, shown in the viewer.
    Ref<ViewerStandIn> view(int index = 0)
    {
        const auto moment = pd->moments->at(index);
        auto viewer = platform::make<ViewerStandIn>(pd, moment);
        screens().getApplicationContainer()->addChild(viewer);
        scene().stepFrames(2);
        return viewer;
    }

    Ref<WebViewFullScreen> webDialog() const
    {
        const auto layer = screens().ui_overlay_layer();
        if (layer)
            for (const auto& child : layer->children())
                if (auto web = std::dynamic_pointer_cast<WebViewFullScreen>(child); web && !web->closing())
                    return web;
        return nullptr;
    }

    // What the dialog's Post button does: the form goes to the server, which sends the
    // browser on to the redirect address with the post's id.
    QUrl postInDialog(const QUrl& dialog)
    {
        httplib::Client client(server.baseUrl());
        const QUrlQuery query(dialog);
        httplib::Params form{{"action", "share"},
            {"href", query.queryItemValue(QStringLiteral("href"), QUrl::FullyDecoded).toStdString()},
            {"app_id", query.queryItemValue(QStringLiteral("app_id")).toStdString()},
            {"redirect_uri",
                query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded).toStdString()}};
        const auto reply = client.Post(dialog.path().toStdString(), form);
        EXPECT_TRUE(reply);
        return reply ? QUrl(QString::fromStdString(reply->get_header_value("Location"))) : QUrl();
    }

    void answerAlert(const QString& title, int choice = 0)
    {
        ASSERT_TRUE(until([&] { return alert() && alert()->alert.title == title; })) << title.toStdString();
        closeAlert(choice);
    }

    template <class T> static Ref<T> childOf(const platform::Container& where)
    {
        for (const auto& child : where.children())
            if (auto found = std::dynamic_pointer_cast<T>(child))
                return found;
        return nullptr;
    }

    platform::ScriptedShare* share = nullptr;
    Ref<ProjectData> pd;
};

} // namespace

TEST_F(MomentShareJourney, TheMemberSharesAMomentToFacebookThroughTheWebDialogAndThenToInstagram)
{
    signIn();
    ASSERT_FALSE(HasFatalFailure());
    // One Facebook share short of the project's target, with Instagram's already met.
    pd->share_data->facebook = pd->share_target->facebook - 1;
    pd->share_data->instagram = pd->share_target->instagram;
    auto viewer = view();
    const auto moment = viewer->shown;
    const int offered = MomentShareFlows::facebookPoints(*moment);
    ASSERT_GT(offered, 0);

    scene().tap(*viewer->tray->facebook_button());
    ASSERT_TRUE(until([&] { return webDialog() && webDialog()->nativeView(); }));
    const auto web = webDialog();
    const QUrl redirect = postInDialog(web->url());
    ASSERT_TRUE(redirect.toString().startsWith(MomentShareFlows::REDIRECT_URL))
        << redirect.toString().toStdString();
    web->nativeView()->locationChanged.emit(redirect);

    ASSERT_TRUE(until([&] { return childOf<ShareSuccess>(*viewer) != nullptr; }));
    const auto success = childOf<ShareSuccess>(*viewer);
    EXPECT_TRUE(success->award_share_target());
    EXPECT_TRUE(childOf<OrvelParticles>(*success)) << "confetti";
    EXPECT_TRUE(success->message2().startsWith(QStringLiteral("Thanks for sharing! You earned")))
        << "the server's own words";
    EXPECT_EQ(success->points, offered);
    scene().stepFrames(150);
    scene().saveScreenshot(QStringLiteral("journey_share_facebook_celebration"));
    ASSERT_TRUE(until([&] { return viewer->closes == 1; }, 600));
    EXPECT_GT(moment->share_points->facebook, 0) << "the shared moment earned its points";
    EXPECT_TRUE(viewer->refresh);
    EXPECT_TRUE(server.waitForRequest(
        "projects/101/moments/" + moment->id.toStdString() + "/facebook-share", "POST"));

    // Instagram, from a viewer opened again on the same moment.
    share->installed << ShareBridge::instagram().iosAddress << ShareBridge::instagram().androidPackage;
    viewer = view();
    EXPECT_TRUE(viewer->tray->ticked(QStringLiteral("facebook")));
    scene().tap(*viewer->tray->instagram_button());
    ASSERT_TRUE(until([&] { return alert() && alert()->alert.title == QStringLiteral("Choose Instagram"); }));
    EXPECT_TRUE(platform::Clipboard::text().startsWith(QLatin1Char('#')));
    closeAlert(0);
    ASSERT_TRUE(until([&] { return !share->shared.isEmpty(); }));
    share->shareClosed.emit();
    ASSERT_TRUE(until([&] { return childOf<ShareSuccess>(*viewer) != nullptr; }));
    ASSERT_TRUE(until([&] { return !childOf<ShareSuccess>(*viewer); }, 600));
    EXPECT_GT(moment->share_points->instagram, 0);
    EXPECT_TRUE(viewer->tray->ticked(QStringLiteral("instagram")));
    EXPECT_EQ(viewer->closes, 0) << "the viewer stays open after Instagram";
}

TEST_F(MomentShareJourney, APostNotFoundOffersReconnectAndALapsedConnectionLeadsThereToo)
{
    signIn();
    ASSERT_FALSE(HasFatalFailure());
    share->installed << ShareBridge::instagram().iosAddress << ShareBridge::instagram().androidPackage;
    quillory::demo::Fault notFound;
    notFound.kind = quillory::demo::Fault::Kind::Rubbish;
    notFound.method = "POST";
    notFound.pathRegex = "projects/101/moments/[^/]+/instagram-share";
    notFound.body = R"({"success": false, "total_shares": 2})";
    server.addFault(notFound);

    auto viewer = view();
    scene().tap(*viewer->tray->instagram_button());
    answerAlert(QStringLiteral("Choose Instagram"));
    ASSERT_TRUE(until([&] { return !share->shared.isEmpty(); }));
    share->shareClosed.emit();
    ASSERT_TRUE(until([&] { return childOf<ShareFail>(*viewer) != nullptr; }));
    EXPECT_EQ(childOf<ShareFail>(*viewer)->total_shares, 2);
    scene().stepFrames(20);
    EXPECT_TRUE(scene().shows(ShareFail::bodyText(2)));
    scene().saveScreenshot(QStringLiteral("journey_share_instagram_not_found"));
    ASSERT_TRUE(tap(ShareFail::RECONNECT_LABEL));
    ASSERT_TRUE(until([&] { return viewer->closes == 1; }));
    EXPECT_TRUE(until([&] { return askedFor(QStringLiteral("SocialConnectorsScreen")); }));

    server.clearFaults();
    quillory::demo::Fault lapsed;
    lapsed.kind = quillory::demo::Fault::Kind::Rubbish;
    lapsed.method = "GET";
    lapsed.pathRegex = "projects/101/moments/[^/]+/facebook-share";
    lapsed.body = R"({"token_valid": false, "url": "https://quillory.example/pages/moment"})";
    server.addFault(lapsed);
    viewer = view(1);
    scene().tap(*viewer->tray->facebook_button());
    answerAlert(QStringLiteral("Facebook Connect"));
    EXPECT_EQ(viewer->closes, 1);
    EXPECT_FALSE(webDialog());
}

TEST_F(MomentShareJourney, ASessionThatEndsInTheMiddleOfAShareLeadsToTheLoginScreen)
{
    signIn();
    ASSERT_FALSE(HasFatalFailure());
    quillory::demo::Fault expired;
    expired.method = "POST";
    expired.pathRegex = "projects/101/moments/[^/]+/facebook-share";
    expired.status = 401;
    server.addFault(expired);

    auto viewer = view();
    const auto moment = viewer->shown;
    scene().tap(*viewer->tray->facebook_button());
    ASSERT_TRUE(until([&] { return webDialog() && webDialog()->nativeView(); }));
    const auto web = webDialog();
    web->nativeView()->locationChanged.emit(postInDialog(web->url()));
    ASSERT_TRUE(until([&] { return alert() != nullptr; }));
    closeAlert(0);
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("LoginScreen"); }));
    EXPECT_FALSE(childOf<ShareSuccess>(*viewer)) << "no share step runs after the session ended";
    EXPECT_EQ(moment->share_points->facebook, 0);
    EXPECT_EQ(viewer->closes, 0);
    EXPECT_TRUE(dialogs->toasts.isEmpty()) << "no Whoops either";
}
