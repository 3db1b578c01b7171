// The viewer's shares to Facebook and Instagram against flows that answer when the test
// says: what each request carries, which way the Facebook share goes, what the web dialog's
// answers mean, the hashtag and the hand-off to Instagram, the celebration or the not-found
// panel, the points put on the moment that was shared, and the way back to the social
// connections.
#include <QTemporaryDir>
#include <QUrlQuery>

#include "ShareTestSupport.h"
#include "app/controllers/ProjectController.h"
#include "app/data/SocialShareMissionComponentData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/net/ShareHandOver.h"
#include "app/view/moments/MomentShareFlows.h"
#include "app/view/moments/ShareFail.h"
#include "app/view/moments/ShareSuccess.h"
#include "framework/extension/FacebookAPIBridge.h"
#include "framework/extension/ShareBridge.h"
#include "framework/services/remote/BaseService.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/LocalFileUtils.h"
#include "framework/utils/OutsideLinks.h"
#include "platform/native/SystemServices.h"
#include "platform/scene/Quad.h"
#include "platform/storage/Storage.h"

using namespace share_test;
using platform::Container;

namespace {

// One step of a share flow: it keeps what it was given and answers when the test says.
class HeldStep : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("HeldStep")};
    static inline std::vector<Ref<HeldStep>> held;
    using BaseService::BaseService;

    bool execute(const BuildArguments& values) override
    {
        args = values;
        held.push_back(self<HeldStep>());
        return true;
    }
    void succeed(const QJsonValue& reply = {}) { endSequence(reply); }
    void fail() { handleFailure(); }
    QString flowName() const { return flow ? flow->name : QString(); }

    BuildArguments args;
};

// The browser behind "web_view", standing in for Facebook's web dialog: it keeps what it
// was opened with, and answers as the dialog's redirect (or the member's close) would.
class StandInBrowser : public OrvelUIOverlay
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("test.StandInBrowser")};
    using Closed = platform::Callback<void(const std::optional<QJsonObject>&)>;
    using OrvelUIOverlay::OrvelUIOverlay;

    void build(const BuildArguments& args) override
    {
        url = QUrl(args.value<QString>(0));
        onClose = args.value<Closed>(1);
        redirect_url = args.value<QString>(2);
    }
    void answer(const std::optional<QJsonObject>& values)
    {
        const auto callback = std::move(onClose);
        onClose = {};
        tweenOutBackground(platform::detached([callback, values] {
            if (callback)
                callback(values);
        }));
    }

    QUrl url;
    QString redirect_url;
    Closed onClose;
};

// The moment viewer as the shares see it: a photo of a project, a tray to refresh, a flag
// and a close.
class Viewer : public DisplayItem, public MomentShareHost
{
public:
    void construct() override
    {
        DisplayItem::construct();
        flows = make<MomentShareFlows>(*this);
    }
    Ref<ProjectData> shareProject() const override { return pd; }
    QString shareContext() const override { return context; }
    Ref<ProjectMomentData> shownMoment() const override { return shown; }
    Ref<SocialShareMissionImageData> currentMissionImage() const override { return image; }
    Ref<Container> shareLayer() override { return self<Viewer>(); }
    void refreshShareTray() override { ++trayRefreshes; }
    void markForRefresh() override { refresh = true; }
    void closeAfterShare() override { ++closes; }
    void closeInstead(platform::Action onClosed) override
    {
        ++closes;
        instead = std::move(onClosed);
    }

    Ref<MomentShareFlows> flows;
    Ref<ProjectData> pd;
    QString context = MomentOverlayContext::MOMENTS_GALLERY;
    Ref<ProjectMomentData> shown;
    Ref<SocialShareMissionImageData> image;
    int trayRefreshes = 0;
    bool refresh = false;
    int closes = 0;
    platform::Action instead;
};

class ShareFlows : public ShareViewsTest
{
protected:
    void SetUp() override
    {
        ShareViewsTest::SetUp();
        platform::Storage::setAppRoot(dir.filePath(QStringLiteral("storage")));
        OverlayRegistry::add<StandInBrowser>(StandInBrowser::CLASS_PATH);
        ServiceFlow::clearLibrary();
        for (const QString& name :
            {ServiceFlowMap::REQUEST_MOMENT_SHARE_FACEBOOK, ServiceFlowMap::RESOLVE_MOMENT_SHARE_FACEBOOK,
                ServiceFlowMap::REQUEST_MOMENT_SHARE_INSTAGRAM,
                ServiceFlowMap::RESOLVE_MOMENT_SHARE_INSTAGRAM,
                ServiceFlowMap::REQUEST_SOCIAL_SHARE_MISSION_FACEBOOK,
                ServiceFlowMap::RESOLVE_SOCIAL_SHARE_MISSION_FACEBOOK,
                ServiceFlowMap::REQUEST_SOCIAL_SHARE_MISSION_INSTAGRAM,
                ServiceFlowMap::RESOLVE_SOCIAL_SHARE_MISSION_INSTAGRAM}) {
            auto flow = make<ServiceFlow>(name);
            flow->addCall<HeldStep>();
            flow->addToLibrary();
        }
        NativeApplicationUtils::setDescriptorProvider(platform::detached([] {
            return QStringLiteral("<application><id>app.quillory</id><versionNumber>1.0.0</versionNumber>"
                                  "<extensions><extensionID>%1</extensionID><extensionID>%2</extensionID>"
                                  "<extensionID>%3</extensionID></extensions></application>")
                .arg(platform::ExtensionId::Dialogs, platform::ExtensionId::Share,
                    platform::ExtensionId::Facebook);
        }));
        device = &platform::DeviceExtensions::instance().useScripted();
        dialogs = device->dialogs.get();
        DialogBridge::init();
        projects = make<ProjectController>();
        AppStores::setProjectController(projects);
        OutsideLinks::setSystemOpener(platform::detached([this](const QUrl& url) { opened << url; }));
        QJsonObject manifest = appManifest();
        QJsonObject overlays = manifest.value(QStringLiteral("overlays")).toObject();
        overlays.insert(QStringLiteral("web_view"), QJsonObject{{"template", StandInBrowser::CLASS_PATH}});
        manifest.insert(QStringLiteral("overlays"), overlays);
        start(manifest);
        viewer = make<Viewer>();
        viewer->pd = project(1, 0, 0, 0);
        viewer->shown = moment(QStringLiteral("71"));
        viewer->shown->uploaded_at
            = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        manager().getApplicationContainer()->addChild(viewer);
    }
    void TearDown() override
    {
        HeldStep::held.clear();
        ServiceFlow::clearLibrary();
        OutsideLinks::setSystemOpener({});
        ImageLoader::clearFromCache();
        FacebookAPIBridge::reset();
        ShareBridge::reset();
        ShareViewsTest::TearDown();
    }

    Ref<HeldStep> last(const QString& flow) const
    {
        for (auto it = HeldStep::held.rbegin(); it != HeldStep::held.rend(); ++it)
            if ((*it)->flowName() == flow)
                return *it;
        return nullptr;
    }
    int runs(const QString& flow) const
    {
        return int(std::count_if(HeldStep::held.begin(), HeldStep::held.end(),
            [&](const auto& step) { return step->flowName() == flow; }));
    }

    QJsonObject facebookHandOver(int points, bool tokenValid = true, const QString& missionId = {})
    {
        FacebookOverlayPayload payload(viewer->shown->image);
        payload.share_points = points;
        payload.project_id = viewer->pd->id;
        payload.moment_id = viewer->shown->id;
        payload.mission_id = missionId;
        payload.api_payload = make<FacebookSharePayload>();
        payload.api_payload->url = QStringLiteral("https://quillory.example/pages/moment/71?x=1&y=2");
        return ShareHandOver::of(payload, tokenValid);
    }
    QJsonObject instagramHandOver(int points, bool tokenValid = true)
    {
        InstagramMomentPayload payload;
        payload.project_id = viewer->pd->id;
        payload.moment_id = viewer->shown->id;
        payload.share_points = points;
        payload.hashtag = QStringLiteral("#MorningRoast");
        payload.request_id = QStringLiteral("ig-4410");
        return ShareHandOver::of(payload, tokenValid);
    }

    Ref<StandInBrowser> webDialog()
    {
        const auto layer = manager().ui_overlay_layer();
        if (!layer)
            return nullptr;
        for (const auto& child : layer->children())
            if (auto web = std::dynamic_pointer_cast<StandInBrowser>(child); web && !web->closing())
                return web;
        return nullptr;
    }
    template <class T> Ref<T> onViewer()
    {
        for (const auto& child : viewer->children())
            if (auto found = std::dynamic_pointer_cast<T>(child))
                return found;
        return nullptr;
    }

    // A picture in the image cache under the moment's address.
    void cachePhoto() { viewer->shown->image = cachePicture(QStringLiteral("71"), QColor(0xFF, 0x87, 0x32)); }
    // A picture of one colour in the image cache; its address.
    QString cachePicture(const QString& name, const QColor& colour)
    {
        QImage image(QSize(64, 48), QImage::Format_RGB32);
        image.fill(colour);
        const auto saved = LocalFileUtils::saveImage(QStringLiteral("photos/%1.png").arg(name), image);
        EXPECT_TRUE(saved);
        if (!saved)
            return {};
        QString url = saved->url.toString();
        bool done = false;
        make<ImageLoader>()->load(url, platform::detached([&](const Ref<ImageLoader>&) { done = true; }));
        // The picture is decoded away from the GUI thread: it is in the cache once it lands.
        EXPECT_TRUE(framework_test::runUntil([&] { return done || ImageLoader::existsInCache(url); }, 5000));
        EXPECT_TRUE(ImageLoader::existsInCache(url));
        return url;
    }

    // Facebook's own app, set up and there.
    platform::ScriptedFacebook& facebookApp()
    {
        device->facebook->appInstalled = true;
        FacebookAPIBridge::init(QStringLiteral("424242"));
        return *device->facebook;
    }
    // Instagram's app, ready for a photo.
    platform::ScriptedShare& instagramApp()
    {
        device->share->installed << ShareBridge::instagram().iosAddress
                                 << ShareBridge::instagram().androidPackage;
        ShareBridge::init();
        return *device->share;
    }

    void celebrateToTheEnd()
    {
        for (int i = 0; i < 500 && onViewer<ShareSuccess>(); ++i)
            frames(1);
    }

    QTemporaryDir dir;
    platform::ScriptedExtensions* device = nullptr;
    platform::ScriptedDialogs* dialogs = nullptr;
    Ref<ProjectController> projects;
    Ref<Viewer> viewer;
    QList<QUrl> opened;
};

} // namespace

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

TEST_F(ShareFlows, FailedFlowsSayWhoopsAndLeaveTheViewerAsItWas)
{
    cachePhoto();
    instagramApp();
    viewer->flows->requestFacebookShare();
    last(ServiceFlowMap::REQUEST_MOMENT_SHARE_FACEBOOK)->fail();
    viewer->flows->requestInstagramShare();
    last(ServiceFlowMap::REQUEST_MOMENT_SHARE_INSTAGRAM)->succeed(instagramHandOver(300));
    dialogs->top()->choose(0);
    device->share->shareClosed.emit();
    for (int i = 0; i < 200 && !last(ServiceFlowMap::RESOLVE_MOMENT_SHARE_INSTAGRAM); ++i)
        frames(1);
    ASSERT_TRUE(last(ServiceFlowMap::RESOLVE_MOMENT_SHARE_INSTAGRAM));
    last(ServiceFlowMap::RESOLVE_MOMENT_SHARE_INSTAGRAM)->fail();
    EXPECT_EQ(dialogs->toasts, (QStringList{MomentShareFlows::TOAST_TEXT, MomentShareFlows::TOAST_TEXT}));
    EXPECT_FALSE(viewer->flows->instagram_quad());
    EXPECT_FALSE(viewer->refresh);
    EXPECT_EQ(viewer->closes, 0);
}

TEST_F(ShareFlows, AMissionPictureSharesThroughTheMissionFlowsWithoutPointsAndCloses)
{
    viewer->context = MomentOverlayContext::MISSION_SOCIAL_SHARE;
    viewer->image = make<SocialShareMissionImageData>();
    viewer->image->id = 5;
    viewer->flows->requestFacebookShare();
    auto request = last(ServiceFlowMap::REQUEST_SOCIAL_SHARE_MISSION_FACEBOOK);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->args.value<Ref<SocialShareMissionImageData>>(0), viewer->image);
    request->succeed(facebookHandOver(0, true, QStringLiteral("1003")));
    const auto web = webDialog();
    ASSERT_TRUE(web);
    web->answer(QJsonObject{{"post_id", "9"}});
    frames(30);
    auto resolve = last(ServiceFlowMap::RESOLVE_SOCIAL_SHARE_MISSION_FACEBOOK);
    ASSERT_TRUE(resolve);
    resolve->succeed(QJsonObject{});
    const auto success = onViewer<ShareSuccess>();
    ASSERT_TRUE(success);
    EXPECT_EQ(success->points, 0);
    celebrateToTheEnd();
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
    viewer->shown->image = viewer->image->image;
    viewer->flows->requestInstagramShare();
    auto request = last(ServiceFlowMap::REQUEST_SOCIAL_SHARE_MISSION_INSTAGRAM);
    ASSERT_TRUE(request);

    // The member pages on to the next picture before the server answers.
    viewer->image = make<SocialShareMissionImageData>();
    viewer->image->id = 6;
    viewer->image->image = cachePicture(QStringLiteral("next"), QColor(0x69, 0x50, 0xA1));
    viewer->shown = moment(QStringLiteral("72"));
    viewer->shown->image = viewer->image->image;
    request->succeed(instagramHandOver(0));
    dialogs->top()->choose(0);
    ASSERT_EQ(share.shared.size(), 1);
    const QImage handed(share.shared.front().path);
    ASSERT_FALSE(handed.isNull());
    // Orange, the picture asked about, not the purple one shown now (the file is compressed).
    const QColor colour = handed.pixelColor(10, 10);
    EXPECT_GT(colour.red(), 0xE0);
    EXPECT_LT(colour.blue(), 0x60);
}

TEST_F(ShareFlows, PicturesOfAMissionGalleryOrAFeedEntryAreNeverShared)
{
    for (const QString& context : {MomentOverlayContext::MISSION_GALLERY, MomentOverlayContext::FEED_ITEM}) {
        viewer->context = context;
        viewer->flows->requestFacebookShare();
        viewer->flows->requestInstagramShare();
        EXPECT_TRUE(HeldStep::held.empty()) << context.toStdString();
    }
}

TEST_F(ShareFlows, AViewerThatHasGoneHearsNothingOfRepliesStillOnTheirWay)
{
    viewer->flows->requestFacebookShare();
    viewer->flows->requestInstagramShare();
    auto facebook = last(ServiceFlowMap::REQUEST_MOMENT_SHARE_FACEBOOK);
    auto instagram = last(ServiceFlowMap::REQUEST_MOMENT_SHARE_INSTAGRAM);
    const QJsonObject facebookReply = facebookHandOver(700);
    const QJsonObject instagramReply = instagramHandOver(300);
    viewer->removeFromParent();
    viewer.reset();
    platform::flushDeferredDeletes();
    facebook->succeed(facebookReply);
    instagram->succeed(instagramReply);
    frames(30);
    EXPECT_FALSE(webDialog());
    EXPECT_FALSE(dialogs->top()) << "no instructions for a viewer that has gone";
    EXPECT_TRUE(dialogs->toasts.isEmpty());
}
