// Sharing a moment against the stand-in server: the demo member signs in, opens the sample
// project's dashboard, taps a moment of its bar and, in the moment viewer, shares it to
// Facebook through the web dialog and then to Instagram, with points, the celebration and,
// for the share that reaches the project's target, the confetti; an Instagram post the
// server cannot find, a lapsed Facebook connection, and the session running out in the
// middle of a share.
#include <httplib.h>

#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "AppJourney.h"
#include "DemoServer.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMomentData.h"
#include "app/data/SharePayloads.h"
#include "app/net/MomentServices.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ThumbnailGrid.h"
#include "app/view/chrome/WebViewFullScreen.h"
#include "app/view/moments/MomentOverlay.h"
#include "app/view/moments/MomentOverlayShareTray.h"
#include "app/view/moments/MomentShareFlows.h"
#include "app/view/moments/ProjectMomentsBar.h"
#include "app/view/moments/ShareFail.h"
#include "app/view/moments/ShareSuccess.h"
#include "framework/animation/OrvelParticles.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayItem.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/extension/FacebookAPIBridge.h"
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

// The fault patterns in the tests below spell this id out in their paths, so a change here has to
// be made there too.
const QString kProject = QStringLiteral("101");

// Fixture for the share tests: it signs in, opens the dashboard and plays the parts outside the
// app, such as the Facebook dialog's form and the answers to alerts. The tests call signIn()
// first, since view() and the share counts depend on the project it stores in pd.
class MomentShareJourney : public journeys::AppJourney
{
protected:
    void SetUp() override
    {
        AppJourney::SetUp();
        // A failed ASSERT in the base SetUp() leaves only that function, so the failure has to be
        // looked for here before the device is used.
        if (HasFatalFailure())
            return;
        auto* device = platform::DeviceExtensions::instance().scripted();
        ASSERT_TRUE(device);
        // The Facebook web dialog is pointed at the test server, which is also where
        // postInDialog() sends its form.
        device->facebook->setWebDialogHost(QString::fromStdString(server.baseUrl()));
        share = device->share.get();
    }

    void signIn()
    {
        signInOnLoginScreen();
        // Looked up after signing in and before openDashboard(), which reads pd->moments_bar.
        pd = projects->getProjectById(kProject);
        ASSERT_TRUE(pd);
        openDashboard();
    }

    Ref<ProjectMomentsBar> bar() const
    {
        const auto view = currentView();
        return view ? findIn<ProjectMomentsBar>(*view) : nullptr;
    }
    // The bar of the dashboard shown, once all its thumbnails are in.
    bool barReady(const Ref<ProjectMomentsBar>& other = nullptr) const
    {
        // Passing the bar seen before a reload makes this wait for its replacement; otherwise the
        // old bar, already rebuilt and idle, would count as ready at once. The null check on b
        // stands before the calls through it, and at least one rebuild is required so that a bar
        // that has not started loading is not taken for a finished one.
        const auto b = bar();
        return currentScreen() == QStringLiteral("ProjectDashboardScreen") && b && b != other
            && b->rebuilds() > 0 && !b->batch()->running();
    }
    void openDashboard()
    {
        auto vo = platform::make<ProjectDashboardScreenVO>();
        vo->project_id = kProject;
        screens().addScreenByName(QStringLiteral("ProjectDashboardScreen"), std::nullopt, vo);
        ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectDashboardScreen"); }));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(until([&] { return barReady(); }));
        // view() without an argument takes element 0 of this list, so an empty list has to stop
        // here.
        ASSERT_TRUE(pd->moments_bar && !pd->moments_bar->isEmpty()) << "the sample project has moments";
        scene().stepFrames(12);
    }

    // The viewer that a tap on the bar's thumbnail of that moment opens, with its photo in.
    Ref<MomentOverlay> view(const QString& momentId)
    {
        const auto b = bar();
        EXPECT_TRUE(b);
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded by EXPECT and the null is returned by hand. Callers assert the viewer before
        // using it.
        if (!b)
            return nullptr;
        for (const auto& thumb : b->thumbButtons()) {
            // The thumbnail carries its position in pd->moments_bar, not the moment's id, so the
            // id is found through the list. The stored value must be an int, or the cast throws.
            const int index = std::any_cast<int>(thumb->properties.value(ProjectMomentsBar::INDEX));
            if (pd->moments_bar->at(index)->id != momentId)
                continue;
            scene().tap(*thumb);
            Ref<MomentOverlay> viewer;
            // The predicate fills viewer as it looks, and ends the wait only when the overlay also
            // has its moment object. After a timeout viewer may be null or still without its
            // photo, and is returned as it is.
            EXPECT_TRUE(until([&] {
                viewer = std::dynamic_pointer_cast<MomentOverlay>(screens().getCurrentUIOverlay());
                return viewer && viewer->moment();
            }));
            scene().stepFrames(12);
            return viewer;
        }
        ADD_FAILURE() << "no thumbnail of moment " << momentId.toStdString();
        return nullptr;
    }
    // The index must lie within moments_bar; 0 is the first moment and 1 the second.
    Ref<MomentOverlay> view(int index = 0) { return view(pd->moments_bar->at(index)->id); }
    // Serves as the sign of a dashboard reload: tests note the count, act, and then expect it to
    // have grown or stayed the same.
    std::size_t missionLists() const { return server.requestsTo("missions", "GET").size(); }

    // A dialog that is already closing is passed over, so null means that none is open for use,
    // even if one is still among the layer's children.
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
        // The address and the redirect target are taken fully decoded because httplib encodes form
        // values itself; passing them on still encoded would encode them twice.
        const QUrlQuery query(dialog);
        httplib::Params form{{"action", "share"},
            {"href", query.queryItemValue(QStringLiteral("href"), QUrl::FullyDecoded).toStdString()},
            {"app_id", query.queryItemValue(QStringLiteral("app_id")).toStdString()},
            {"redirect_uri",
                query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded).toStdString()}};
        // httplib does not follow redirects by default, so the reply is the redirect itself and
        // its Location header can be read. Without a reply the result is an empty QUrl.
        const auto reply = client.Post(dialog.path().toStdString(), form);
        EXPECT_TRUE(reply);
        return reply ? QUrl(QString::fromStdString(reply->get_header_value("Location"))) : QUrl();
    }

    void answerAlert(const QString& title, int choice = 0)
    {
        // Waits for this very title, so that another alert still on show is not answered by
        // mistake.
        ASSERT_TRUE(until([&] { return alert() && alert()->alert.title == title; })) << title.toStdString();
        closeAlert(choice);
    }

    // Looks at direct children only and returns the first of type T, or null. Tests use it both to
    // see a share step appear and to see it go.
    template <class T> static Ref<T> childOf(const platform::Container& where)
    {
        for (const auto& child : where.children())
            if (auto found = std::dynamic_pointer_cast<T>(child))
                return found;
        return nullptr;
    }

    // Borrowed from the scripted device, which owns it; SetUp() fetches it again for each test.
    platform::ScriptedShare* share = nullptr;
    Ref<ProjectData> pd;
};

} // namespace

TEST_F(MomentShareJourney, TheMemberSharesAMomentToFacebookThroughTheWebDialogAndThenToInstagram)
{
    signIn();
    // An ASSERT that fails inside signIn() returns from signIn() alone, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    // One Facebook share short of the project's target, with Instagram's already met.
    pd->share_data->facebook = pd->share_target->facebook - 1;
    // With Instagram at its target and Facebook one short, the next Facebook share completes the
    // whole target. With a Facebook target of 5, for example, the count is set to 4 and this share
    // makes it 5, which is what award_share_target() and the confetti are checked for below.
    pd->share_data->instagram = pd->share_target->instagram;
    auto viewer = view();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->context(), QStringLiteral("momentsBar"));
    // Held separately from the viewer, because its id and points are still read after the viewer
    // has closed.
    const auto moment = viewer->pmd();
    const QString id = moment->id;
    // Read before the share, to be compared with the points the success step reports.
    const int offered = MomentShareFlows::facebookPoints(*moment);
    ASSERT_GT(offered, 0);
    scene().saveScreenshot(QStringLiteral("journey_share_viewer"));

    scene().tap(*viewer->share_tray()->facebook_button());
    // The dialog can be there before its native view is, and the test needs both, since it emits
    // the redirect through the native view.
    ASSERT_TRUE(until([&] { return webDialog() && webDialog()->nativeView(); }));
    const auto web = webDialog();
    const QUrl redirect = postInDialog(web->url());
    ASSERT_TRUE(redirect.toString().startsWith(MomentShareFlows::REDIRECT_URL))
        << redirect.toString().toStdString();
    // Plays the browser arriving at the redirect address, which is how the app learns that the
    // post was made.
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
    // The viewer closes, and the dashboard reloads with fresh missions and points.
    const std::size_t lists = missionLists();
    // The old bar and the count of mission requests are noted before the viewer closes, since
    // closing it sets off the reload that replaces the one and raises the other.
    const auto oldBar = bar();
    ASSERT_TRUE(until([&] { return !viewer->parent(); }, 600));
    EXPECT_GT(moment->share_points->facebook, 0) << "the shared moment earned its points";
    EXPECT_TRUE(viewer->refresh_feed_flag);
    EXPECT_TRUE(
        server.waitForRequest("projects/101/moments/" + id.toStdString() + "/facebook-share", "POST"));
    // Both parts are needed: the request shows that a reload began, and a ready bar other than the
    // old one shows that it finished.
    ASSERT_TRUE(until([&] { return missionLists() > lists && barReady(oldBar); }));
    ASSERT_TRUE(settle());

    // Instagram, from the new bar's thumbnail of the same moment.
    share->installed << ShareBridge::instagram().iosAddress << ShareBridge::instagram().androidPackage;
    // Found by id, so it is the same moment wherever the reloaded bar puts it.
    viewer = view(id);
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(viewer->share_tray()->ticked(QStringLiteral("facebook"))) << "the server counts the share";
    scene().tap(*viewer->share_tray()->instagram_button());
    ASSERT_TRUE(until([&] { return alert() && alert()->alert.title == QStringLiteral("Choose Instagram"); }));
    EXPECT_TRUE(platform::Clipboard::text().startsWith(QLatin1Char('#')));
    closeAlert(0);
    // The share sheet has to be open before its closing is signalled on the next line, which lets
    // the flow go on to the server.
    ASSERT_TRUE(until([&] { return !share->shared.isEmpty(); }));
    share->shareClosed.emit();
    ASSERT_TRUE(until([&] { return childOf<ShareSuccess>(*viewer) != nullptr; }));
    ASSERT_TRUE(until([&] { return !childOf<ShareSuccess>(*viewer); }, 600));
    EXPECT_GT(viewer->pmd()->share_points->instagram, 0);
    EXPECT_TRUE(viewer->share_tray()->ticked(QStringLiteral("instagram")));
    EXPECT_TRUE(viewer->parent()) << "the viewer stays open after Instagram";
    scene().stepFrames(12);
    scene().saveScreenshot(QStringLiteral("journey_share_viewer_shared"));
}

TEST_F(MomentShareJourney, APostNotFoundOffersReconnectAndALapsedConnectionLeadsThereToo)
{
    signIn();
    ASSERT_FALSE(HasFatalFailure());
    // Both the iOS address and the Android package are listed, so Instagram counts as installed
    // whichever of the two is asked about.
    share->installed << ShareBridge::instagram().iosAddress << ShareBridge::instagram().androidPackage;
    quillory::demo::Fault notFound;
    notFound.kind = quillory::demo::Fault::Kind::Rubbish;
    notFound.method = "POST";
    // The [^/]+ part stands for the moment's id, so the fault applies to whichever moment is
    // shared. The total of 2 in its body is followed through to ShareFail's total_shares and its
    // text.
    notFound.pathRegex = "projects/101/moments/[^/]+/instagram-share";
    notFound.body = R"({"success": false, "total_shares": 2})";
    server.addFault(notFound);

    auto viewer = view();
    ASSERT_TRUE(viewer);
    scene().tap(*viewer->share_tray()->instagram_button());
    answerAlert(QStringLiteral("Choose Instagram"));
    ASSERT_TRUE(until([&] { return !share->shared.isEmpty(); }));
    share->shareClosed.emit();
    ASSERT_TRUE(until([&] { return childOf<ShareFail>(*viewer) != nullptr; }));
    EXPECT_EQ(childOf<ShareFail>(*viewer)->total_shares, 2);
    scene().stepFrames(20);
    EXPECT_TRUE(scene().shows(ShareFail::bodyText(2)));
    scene().saveScreenshot(QStringLiteral("journey_share_instagram_not_found"));
    // Reconnect: the viewer closes for the member's connections, and the bar, whose viewer
    // it was, does not reload the dashboard over them.
    std::size_t lists = missionLists();
    ASSERT_TRUE(tap(ShareFail::RECONNECT_LABEL));
    ASSERT_TRUE(until([&] { return !viewer->parent(); }));
    EXPECT_TRUE(until([&] { return askedFor(QStringLiteral("SocialConnectorsScreen")); }));
    // These frames give an unwanted reload time to show itself before the count is compared.
    scene().stepFrames(60);
    EXPECT_EQ(missionLists(), lists) << "the opener's close callback is not called";

    // Back on the dashboard, a lapsed Facebook connection leads there too.
    server.clearFaults();
    // This fault answers the GET that comes before a Facebook share, not the POST after it. With
    // token_valid false the flow stops at the "Facebook Connect" alert, so no web dialog may
    // appear.
    quillory::demo::Fault lapsed;
    lapsed.kind = quillory::demo::Fault::Kind::Rubbish;
    lapsed.method = "GET";
    lapsed.pathRegex = "projects/101/moments/[^/]+/facebook-share";
    lapsed.body = R"({"token_valid": false, "url": "https://quillory.example/pages/moment"})";
    server.addFault(lapsed);
    // The connections screen may or may not have replaced the dashboard by now, so the step back
    // is taken only if it did.
    if (currentScreen() != QStringLiteral("ProjectDashboardScreen")) {
        screens().addLastScreen();
        ASSERT_TRUE(until([&] { return barReady(); }));
        ASSERT_TRUE(settle());
    }
    viewer = view(1);
    ASSERT_TRUE(viewer);
    // Counted afresh, since coming back to the dashboard may have asked for the missions again.
    lists = missionLists();
    scene().tap(*viewer->share_tray()->facebook_button());
    answerAlert(QStringLiteral("Facebook Connect"));
    ASSERT_TRUE(until([&] { return !viewer->parent(); }));
    EXPECT_TRUE(until([&] { return askedFor(QStringLiteral("SocialConnectorsScreen")); }));
    scene().stepFrames(60);
    EXPECT_EQ(missionLists(), lists);
    EXPECT_FALSE(webDialog());
}

TEST_F(MomentShareJourney, ASessionThatEndsInTheMiddleOfAShareLeadsToTheLoginScreen)
{
    signIn();
    ASSERT_FALSE(HasFatalFailure());
    quillory::demo::Fault expired;
    expired.method = "POST";
    // Only the app's own report of the share is refused. The dialog's form goes to another path,
    // so the post itself still succeeds and the session ends between the two.
    expired.pathRegex = "projects/101/moments/[^/]+/facebook-share";
    expired.status = 401;
    server.addFault(expired);

    auto viewer = view();
    ASSERT_TRUE(viewer);
    // Kept so that the points can be checked after the viewer has gone: a refused share must leave
    // them at 0.
    const auto moment = viewer->pmd();
    scene().tap(*viewer->share_tray()->facebook_button());
    ASSERT_TRUE(until([&] { return webDialog() && webDialog()->nativeView(); }));
    const auto web = webDialog();
    web->nativeView()->locationChanged.emit(postInDialog(web->url()));
    ASSERT_TRUE(until([&] { return alert() != nullptr; }));
    // Noted while the session alert is still open, so a reload set off by closing it would show in
    // the later comparison.
    const std::size_t lists = missionLists();
    closeAlert(0);
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("LoginScreen"); }));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(childOf<ShareSuccess>(*viewer)) << "no share step runs after the session ended";
    EXPECT_FALSE(viewer->parent()) << "nothing of the viewer lies over the login screen";
    EXPECT_EQ(moment->share_points->facebook, 0);
    EXPECT_EQ(missionLists(), lists) << "nor does the bar reload the dashboard behind it";
    EXPECT_FALSE(alert()) << "no second session alert";
    EXPECT_TRUE(dialogs->toasts.isEmpty()) << "no Whoops either";
}
