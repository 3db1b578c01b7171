// The viewer's share flows under test: flow steps that keep what they were given and answer
// when the test says, a stand-in browser for the web share dialog, a viewer that hosts the
// flows, and the fixture that opens a project's moments in it.
#pragma once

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

namespace share_flows_test {

using namespace share_test;
using platform::Container;

// One step of a share flow: it keeps what it was given and answers when the test says.
class HeldStep : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("HeldStep")};
    // The list is static, so every step of every flow lands in it, in the order the steps ran. It
    // also keeps the steps alive after the flow lets go of them. Answering a step does not take it
    // out; only TearDown empties the list, and without that a test would find the steps of the one
    // before.
    static inline std::vector<Ref<HeldStep>> held;
    using BaseService::BaseService;

    // Neither endSequence() nor handleFailure() is called here, so the flow stays open between
    // this return and the test's succeed() or fail(). That gap is where a test pages on or drops
    // the viewer.
    bool execute(const BuildArguments& values) override
    {
        args = values;
        held.push_back(self<HeldStep>());
        return true;
    }
    void succeed(const QJsonValue& reply = {}) { endSequence(reply); }
    void fail() { handleFailure(); }
    // A step without a flow gives an empty name, which last() and runs() match with none of the
    // named flows.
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

    // The arguments go by position: the address to open, the callback for the outcome, then the
    // redirect address that marks the end of the dialog.
    void build(const BuildArguments& args) override
    {
        url = QUrl(args.value<QString>(0));
        onClose = args.value<Closed>(1);
        redirect_url = args.value<QString>(2);
    }
    // Takes the values of the redirect, or nullopt for a dialog closed without any. The callback
    // is handed to the fade-out and not called here, so a test has to run frames after answering
    // before the flow hears of it.
    void answer(const std::optional<QJsonObject>& values)
    {
        // The callback is moved out and the member emptied before the fade starts, so a second
        // answer() has nothing left to call. The lambda holds its own copies of the callback and
        // the values, which outlive this call.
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
    // The flows take the viewer by reference as their host, so everything they ask or tell goes
    // through the overrides below.
    void construct() override
    {
        DisplayItem::construct();
        flows = make<MomentShareFlows>(*this);
    }
    Ref<ProjectData> shareProject() const override { return pd; }
    QString shareContext() const override { return context; }
    Ref<ProjectMomentData> shownMoment() const override { return shown; }
    Ref<SocialShareMissionImageData> currentMissionImage() const override { return image; }
    // The viewer is its own layer: what the flows add becomes its direct child, and that is where
    // onViewer() looks.
    Ref<Container> shareLayer() override { return self<Viewer>(); }
    void refreshShareTray() override { ++trayRefreshes; }
    void markForRefresh() override { refresh = true; }
    // Only counted. The viewer stays on the stage, so a test can still inspect it after a share
    // has closed it.
    void closeAfterShare() override { ++closes; }
    // Counts as a close as well, but the action is kept and not run, so a test decides whether and
    // when it happens.
    void closeInstead(platform::Action onClosed) override
    {
        ++closes;
        instead = std::move(onClosed);
    }

    Ref<MomentShareFlows> flows;
    Ref<ProjectData> pd;
    // The context picks the flows: with the gallery the moment's own flows run, with
    // MISSION_SOCIAL_SHARE the mission's.
    QString context = MomentOverlayContext::MOMENTS_GALLERY;
    Ref<ProjectMomentData> shown;
    // Null until a test shares a mission's picture.
    Ref<SocialShareMissionImageData> image;
    int trayRefreshes = 0;
    bool refresh = false;
    int closes = 0;
    platform::Action instead;
};

// The order in SetUp matters: storage, overlay class, flows, descriptor and scripted device are
// all in place before start(), and the viewer is added to a running stage. Tests then drive both
// ends, asking through viewer->flows and answering through last(), webDialog() and dialogs.
class ShareFlows : public ShareViewsTest
{
protected:
    void SetUp() override
    {
        ShareViewsTest::SetUp();
        // Saved pictures go into the fixture's temporary directory, which is deleted together with
        // the fixture.
        platform::Storage::setAppRoot(dir.filePath(QStringLiteral("storage")));
        OverlayRegistry::add<StandInBrowser>(StandInBrowser::CLASS_PATH);
        // The library is emptied first, so that the eight names below lead to held steps and to no
        // flow registered earlier.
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
            // The held step is the flow's only call, so the outcome of the flow is whatever the
            // test gives that step.
            flow->addCall<HeldStep>();
            flow->addToLibrary();
        }
        // The descriptor lists the three extensions the flows use. It is set before
        // DialogBridge::init() here, and before the share and Facebook bridges that instagramApp()
        // and facebookApp() start later.
        NativeApplicationUtils::setDescriptorProvider(platform::detached([] {
            return QStringLiteral("<application><id>app.quillory</id><versionNumber>1.0.0</versionNumber>"
                                  "<extensions><extensionID>%1</extensionID><extensionID>%2</extensionID>"
                                  "<extensionID>%3</extensionID></extensions></application>")
                .arg(platform::ExtensionId::Dialogs, platform::ExtensionId::Share,
                    platform::ExtensionId::Facebook);
        }));
        // Both pointers only borrow: the scripted device belongs to DeviceExtensions, and dialogs
        // points into it.
        device = &platform::DeviceExtensions::instance().useScripted();
        dialogs = device->dialogs.get();
        DialogBridge::init();
        projects = make<ProjectController>();
        AppStores::setProjectController(projects);
        // The opener captures the fixture, so TearDown has to replace it before the fixture is
        // destroyed.
        OutsideLinks::setSystemOpener(platform::detached([this](const QUrl& url) { opened << url; }));
        QJsonObject manifest = appManifest();
        // toObject() returns a copy, so the changed overlays must be put back into the manifest,
        // and that before start() is given it.
        QJsonObject overlays = manifest.value(QStringLiteral("overlays")).toObject();
        overlays.insert(QStringLiteral("web_view"), QJsonObject{{"template", StandInBrowser::CLASS_PATH}});
        manifest.insert(QStringLiteral("overlays"), overlays);
        start(manifest);
        viewer = make<Viewer>();
        viewer->pd = project(1, 0, 0, 0);
        viewer->shown = moment(QStringLiteral("71"));
        // Stamped with the present local time, so the moment is new on whatever day the test runs.
        viewer->shown->uploaded_at
            = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        manager().getApplicationContainer()->addChild(viewer);
    }
    // Undoes what lives outside the fixture object: the static list of steps, the flow library,
    // the opener, the image cache and the two bridges. The base class comes last, as it was first
    // in SetUp.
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

    // Searches from the newest step back, so after two requests of one flow it gives the second.
    // Null means the flow has not run, which tests use both as a check and as a loop condition.
    Ref<HeldStep> last(const QString& flow) const
    {
        for (auto it = HeldStep::held.rbegin(); it != HeldStep::held.rend(); ++it)
            if ((*it)->flowName() == flow)
                return *it;
        return nullptr;
    }
    // Counts every run since SetUp, answered or not, because answered steps stay in the list.
    int runs(const QString& flow) const
    {
        return int(std::count_if(HeldStep::held.begin(), HeldStep::held.end(),
            [&](const auto& step) { return step->flowName() == flow; }));
    }

    // The server's reply to a Facebook request, built from the project and moment the viewer shows
    // at the time of the call. It therefore has to be called while the viewer still exists.
    QJsonObject facebookHandOver(int points, bool tokenValid = true, const QString& missionId = {})
    {
        FacebookOverlayPayload payload(viewer->shown->image);
        payload.share_points = points;
        payload.project_id = viewer->pd->id;
        payload.moment_id = viewer->shown->id;
        payload.mission_id = missionId;
        payload.api_payload = make<FacebookSharePayload>();
        // The address has a query of its own. Placed inside another address, its "&y=2" would be
        // read as a parameter of the outer one unless it is percent-encoded.
        payload.api_payload->url = QStringLiteral("https://quillory.example/pages/moment/71?x=1&y=2");
        return ShareHandOver::of(payload, tokenValid);
    }
    // Like facebookHandOver(), this reads the viewer when called, so a reply built after paging on
    // carries the id of the new moment.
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
        // A browser that has been answered stays a child of the layer while it fades out. It is
        // passed over, so null means that no dialog is open, not that none is left on the layer.
        for (const auto& child : layer->children())
            if (auto web = std::dynamic_pointer_cast<StandInBrowser>(child); web && !web->closing())
                return web;
        return nullptr;
    }
    template <class T> Ref<T> onViewer()
    {
        // Looks at direct children only and returns the first of the type in child order.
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
        // EXPECT_TRUE records the failure but goes on, and ASSERT_TRUE cannot be used in a
        // function that returns a value, so the return keeps the empty result from being read
        // below.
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
        // The app is listed under both its iOS address and its Android package, so it is found by
        // either. This comes before init(), as appInstalled does in facebookApp().
        device->share->installed << ShareBridge::instagram().iosAddress
                                 << ShareBridge::instagram().androidPackage;
        ShareBridge::init();
        return *device->share;
    }

    // Stops as soon as no celebration is left on the viewer. A plain one takes about 380 to 393
    // frames, so 500 leave room; one that hangs ends the loop quietly and shows up in the checks
    // that follow.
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

} // namespace share_flows_test
