// The social share component: a strip and a bar per network (or one bar over both), the
// server's thumbnails washed until shared, the moment viewer opened on the tapped picture
// and on a newly added one, refreshes from the round end of a bar, and what a cancelled or
// failed add leaves behind.
#include "AppTestSupport.h"
#include "MediaViewsSupport.h"
#include "ScriptedImageSource.h"

#include "app/data/SharePayloads.h"
#include "app/data/SocialShareMissionComponentData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/missions/MissionComponentClassesC.h"
#include "app/view/missions/SocialShareMissionComponent.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/ImageSource.h"
#include "platform/scene/Container.h"

using namespace media_test;

namespace {

// The view with the member's photo request in the test's hands.
class ScriptedShareView : public SocialShareMissionComponent
{
public:
    using SocialShareMissionComponent::SocialShareMissionComponent;
    // Each request overwrites these three, so they describe the latest tap only. A test must look
    // at asked before it triggers another add.
    QString asked;
    platform::Callback<void(const QString&)> added;
    platform::Action failed;

protected:
    // Nothing is requested here; the two callbacks are only kept. The test then decides the
    // outcome by calling added with a picture id, calling failed, or calling neither, which stands
    // for a member who backs out.
    void requestAdd(const QString& network, platform::Callback<void(const QString&)> onAdded,
        platform::Action onFailed) override
    {
        asked = network;
        added = std::move(onAdded);
        failed = std::move(onFailed);
    }
};

QString thumbUrl(int id)
{
    // The last part of the address matters: the tests later find buttons and texture packs under
    // the same stem, such as 13_thumb for picture 13.
    return QStringLiteral("https://media.quillory.example/share/%1_thumb.jpg").arg(id);
}

// By default a picture comes from the server and has not been shared. The shared number is a
// count, so one picture can add more than one share towards a target.
QJsonObject picture(int id, bool uploaded = false, int shared = 0)
{
    return QJsonObject{{"id", id}, {"thumb", thumbUrl(id)}, {"image", thumbUrl(id)},
        {"user_uploaded", uploaded}, {"shared", shared}};
}

QJsonObject network(const char* type, int target, const QJsonArray& images)
{
    return QJsonObject{{"type", type}, {"share_target", target}, {"images", images}};
}

QJsonObject shareAttributes(const QJsonArray& networks, bool combined = false)
{
    return QJsonObject{{"label", "Share your cup"}, {"body", "Post two photos of your morning brew."},
        {"required", true}, {"combine_share_target", combined}, {"networks", networks}};
}

// Two service flows, the refresh and the mission read, are recorded and answered by hand, and
// thumbnails come from a scripted source. Nothing arrives until a test sends it, so the states
// between request and answer can be checked.
class SocialShareComponent : public MediaViewsTest
{
protected:
    void SetUp() override
    {
        MediaViewsTest::SetUp();
        ServiceFlow::clearLibrary();
        refreshes
            = std::make_unique<app_test::RecordedFlow>(ServiceFlowMap::REFRESH_SOCIAL_SHARE_MISSION_DATA);
        reads = std::make_unique<app_test::RecordedFlow>(ServiceFlowMap::GET_MISSION);
        registerSocialComponentClasses();
        ImageSource::setCurrent(source);
    }
    void TearDown() override
    {
        MediaViewsTest::TearDown();
        // The image source is set for the whole process, so leaving it in place would let the next
        // test load its pictures through this one's script. The base class tears down first, while
        // the source is still set.
        ImageSource::setCurrent(nullptr);
        ServiceFlow::clearLibrary();
    }

    QJsonObject missionJson(const QJsonObject& attributes) const
    {
        return QJsonObject{{"id", 1002}, {"name", "Your first cup"}, {"status", "started"},
            {"components", QJsonArray{component("social_share", attributes)}}};
    }

    // Every call replaces mission and record, so serverRereads answers for the view built last.
    // Tests that build several views clear body first, so that only one stands on the screen.
    Ref<ScriptedShareView> shareView(const QJsonObject& attributes)
    {
        mission = make<ProjectMissionData>(project);
        mission->importFromObject(missionJson(attributes));
        missions.push_back(mission);
        record = std::dynamic_pointer_cast<SocialShareMissionComponentData>(mission->components->at(0));
        auto view = make<ScriptedShareView>(MissionComponentValues{project, mission, record});
        body->stack(view, 0);
        frames(4);
        return view;
    }

    // The server reads the mission again and answers with these attributes.
    void serverRereads(const QJsonObject& attributes)
    {
        // The new attributes go into the mission object the view already holds, not into a fresh
        // one, just as the answer is given. The two frames afterwards give the view time to
        // rebuild.
        reads->answer(true, [&] { mission->importFromObject(missionJson(attributes), true); });
        frames(2);
    }

    static std::vector<Ref<OrvelButton>> buttonsIn(const platform::Container& strip)
    {
        // Only direct children are looked at, in their order, so an index here is a place in the
        // strip. Other children, such as the ticks on shared pictures, drop out at the cast.
        std::vector<Ref<OrvelButton>> out;
        for (const auto& child : strip.children())
            if (auto button = std::dynamic_pointer_cast<OrvelButton>(child))
                out.push_back(button);
        return out;
    }
    static Ref<OrvelButton> buttonWith(const platform::Container& view, const QString& action)
    {
        // Returns the first direct child with this action, or null. A network's own refresh bar is
        // not there when the target is combined, so callers that depend on a button should check
        // for null.
        for (const auto& child : view.children())
            if (auto button = std::dynamic_pointer_cast<OrvelButton>(child);
                button && button->action == action)
                return button;
        return nullptr;
    }

    std::shared_ptr<chrome_test::ScriptedSource> source = std::make_shared<chrome_test::ScriptedSource>();
    std::unique_ptr<app_test::RecordedFlow> refreshes;
    std::unique_ptr<app_test::RecordedFlow> reads;
    Ref<ProjectMissionData> mission;
    Ref<SocialShareMissionComponentData> record;
};

// Facebook has one share of the two it needs: picture 12 counts, while 11 and the member's own 13
// have not been shared. Instagram has none of its one. The mission therefore starts unanswered
// under either kind of target.
const QJsonArray kTwoNetworks{
    network("facebook", 2, {picture(11), picture(12, false, 1), picture(13, true)}),
    network("instagram", 1, {picture(21)}),
};

} // namespace

TEST_F(SocialShareComponent, EachNetworkShownHasItsAddButtonStripAndBarAndTheCombinedTargetOneBarBelow)
{
    struct Case
    {
        const char* name;
        QJsonArray networks;
        bool combined;
        QStringList actions;
        // For both counts, -1 means the network has no strip at all, while 0 means the strip is
        // there but holds no pictures. A target of 1 without pictures gives 0; a target of 0
        // without pictures gives -1.
        int facebookSquares;
        int instagramSquares;
        bool complete;
    };
    const std::vector<Case> cases{
        {"both apart", kTwoNetworks, false,
            {SocialShareMissionComponent::ACTION_FACEBOOK_ADD,
                SocialShareMissionComponent::ACTION_FACEBOOK_REFRESH,
                SocialShareMissionComponent::ACTION_INSTAGRAM_ADD,
                SocialShareMissionComponent::ACTION_INSTAGRAM_REFRESH},
            3, 1, false},
        {"combined", kTwoNetworks, true,
            {SocialShareMissionComponent::ACTION_FACEBOOK_ADD,
                SocialShareMissionComponent::ACTION_INSTAGRAM_ADD,
                SocialShareMissionComponent::ACTION_TOTAL_REFRESH},
            3, 1, false},
        {"instagram without target or pictures", {network("facebook", 1, {}), network("instagram", 0, {})},
            false,
            {SocialShareMissionComponent::ACTION_FACEBOOK_ADD,
                SocialShareMissionComponent::ACTION_FACEBOOK_REFRESH},
            0, -1, false},
        // No target at all is met from the start.
        {"combined with no network shown", {}, true, {SocialShareMissionComponent::ACTION_TOTAL_REFRESH}, -1,
            -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        body->removeChildren();
        auto view = shareView(shareAttributes(c.networks, c.combined));
        ASSERT_TRUE(view);
        QStringList actions;
        double lastTop = -1;
        // Thumbnails sit inside the strips, so the view's direct button children are just the add
        // buttons and bars. Comparing the whole list checks their order and also that there are no
        // extra ones.
        for (const auto& child : view->children())
            if (auto button = std::dynamic_pointer_cast<OrvelButton>(child)) {
                actions << button->action;
                EXPECT_GT(button->y(), lastTop) << "each piece stands below the one before";
                lastTop = button->y();
            }
        EXPECT_EQ(actions, c.actions);
        for (const auto& [name, squares] : {std::pair{SocialNetworkType::FACEBOOK, c.facebookSquares},
                 std::pair{SocialNetworkType::INSTAGRAM, c.instagramSquares}}) {
            const auto strip = view->strip(name);
            EXPECT_EQ(strip ? int(buttonsIn(*strip).size()) : -1, squares) << name.toStdString();
        }
        EXPECT_EQ(view->result(), QJsonValue(c.complete));
        EXPECT_EQ(scene().shows(QStringLiteral("FACEBOOK")), c.facebookSquares >= 0);
    }
}

TEST_F(SocialShareComponent, ANetworkShownAloneStandsAsCloseUnderTheTextsWhicheverItIs)
{
    const auto addTop = [&](const QJsonArray& networks, const QString& action) {
        body->removeChildren();
        const auto view = shareView(shareAttributes(networks));
        const auto add = view ? buttonWith(*view, action) : nullptr;
        // The value -1 stands for a view or button that was not found. The check that facebook is
        // above 0 rules it out, so two failed lookups cannot pass as equal heights.
        return add ? add->y() : -1.0;
    };
    const double facebook
        = addTop({network("facebook", 1, {})}, SocialShareMissionComponent::ACTION_FACEBOOK_ADD);
    ASSERT_GT(facebook, 0);
    EXPECT_DOUBLE_EQ(
        addTop({network("instagram", 1, {})}, SocialShareMissionComponent::ACTION_INSTAGRAM_ADD), facebook);
}

TEST_F(SocialShareComponent, ThumbnailsReplaceTheirSquaresWashedUntilSharedAndAFailedOneKeepsItsSquare)
{
    auto view = shareView(shareAttributes(kTwoNetworks));
    ASSERT_TRUE(view);
    settle(3);
    QImage brown(300, 200, QImage::Format_RGB32);
    brown.fill(QColor(0x40, 0x20, 0x10));
    for (int id : {11, 12, 13})
        ASSERT_TRUE(source->answer(thumbUrl(id), brown)) << id;
    // A null image is the scripted form of a thumbnail that fails to load; the three Facebook ones
    // get a real picture.
    ASSERT_TRUE(source->answer(thumbUrl(21), QImage()));
    settle(3);

    const auto facebook = buttonsIn(*view->strip(SocialNetworkType::FACEBOOK));
    ASSERT_EQ(facebook.size(), 3u);
    const QString pool = view->thumbPool();
    const auto pixelOf = [&](int id) {
        const auto pack = TexturePack::getTexturePack(pool, QString::number(id) + QStringLiteral("_thumb"));
        // Without a texture this returns an invalid colour, whose red reads 0. That misses both
        // the washed check, above 128, and the full colour check, near 64, so a thumbnail that
        // never loaded cannot pass.
        if (!pack || pack->getTextures().empty())
            return QColor();
        const auto texture = pack->getTextures().front();
        const auto* bitmap = texture->root()->bitmap();
        // A texture may be a region of a larger shared bitmap, so the sample is taken from that
        // region's corner and moved ten pixels inwards, away from the edge.
        const QPoint at = texture->regionInRoot().topLeft().toPoint() + QPoint(10, 10);
        return bitmap ? bitmap->image().pixelColor(at) : QColor();
    };
    EXPECT_GT(pixelOf(11).red(), 0x80) << "a server picture not yet shared is washed out";
    EXPECT_NEAR(pixelOf(12).red(), 0x40, 2) << "a shared one shows at full colour";
    EXPECT_NEAR(pixelOf(13).red(), 0x40, 2) << "so does the member's own";
    // The server sent 11, 12, 13 and the strip shows 13, 11, 12. Index 2 is therefore the shared
    // picture 12, which is why the tick looked for below is named 2_tick.
    EXPECT_EQ(facebook[0]->name, QStringLiteral("13_thumb")) << "the member's own first";
    EXPECT_EQ(facebook[2]->name, QStringLiteral("12_thumb"));
    EXPECT_NEAR(facebook[1]->x(), view->thumb_size() + view->pad(), 0.5);
    EXPECT_TRUE(view->strip(SocialNetworkType::FACEBOOK)->childByName(QStringLiteral("2_tick")));
    EXPECT_EQ(
        buttonsIn(*view->strip(SocialNetworkType::INSTAGRAM)).front()->name, QStringLiteral("blank_button"))
        << "a thumbnail that does not load keeps its square";

    body->removeChildren();
    EXPECT_FALSE(ImageLoader::existsInCache(thumbUrl(11))) << "leaving the screen empties the picture cache";
}

TEST_F(SocialShareComponent, ATapOpensTheViewerOnThatNetworksPicturesTenFramesLater)
{
    auto view = shareView(shareAttributes(kTwoNetworks));
    const auto squares = buttonsIn(*view->strip(SocialNetworkType::FACEBOOK));
    // No thumbnail has been answered in this test, so the tap lands on a square that is still
    // blank. The viewer must open from the record's pictures, whether or not they have loaded.
    squares[2]->triggerTouch();
    EXPECT_EQ(squares[2]->tint(), SocialShareMissionComponent::kTappedColor);
    EXPECT_TRUE(squares[0]->isDisabled());
    // The two waits stand on either side of the ten frame delay: nothing may open after 8 frames,
    // and by 14 the viewer must be there.
    frames(8);
    EXPECT_TRUE(StandInViewer::opened.empty());
    frames(6);
    ASSERT_EQ(StandInViewer::opened.size(), 1u);
    const BuildArguments& args = StandInViewer::opened.front();
    EXPECT_EQ(args.value<Ref<ProjectData>>(0), project);
    EXPECT_EQ(args.value<int>(1), 2);
    EXPECT_EQ(args.value<QString>(3), MomentOverlayContext::MISSION_SOCIAL_SHARE);
    const auto images = args.value<QList<Ref<SocialShareMissionImageData>>>(4);
    ASSERT_EQ(images.size(), 3);
    EXPECT_EQ(images.front()->id, 13) << "the member's own pictures come first";
    EXPECT_FALSE(squares[0]->isDisabled());

    // Closing the viewer reads the mission again and rebuilds without opening it again.
    args.value<platform::Action>(2)();
    ASSERT_EQ(reads->pending(), 1);
    // Pictures 11 and 12 now have one share each, which meets Facebook's target of 2, and picture
    // 21 meets Instagram's target of 1.
    serverRereads(shareAttributes({network("facebook", 2, {picture(11, false, 1), picture(12, false, 1)}),
        network("instagram", 1, {picture(21, false, 1)})}));
    EXPECT_EQ(StandInViewer::opened.size(), 1u);
    EXPECT_EQ(view->result(), QJsonValue(true)) << "both shares made: the targets are met";
    EXPECT_TRUE(view->validated());
}

TEST_F(SocialShareComponent, OnlyAnAddThatUploadedOpensTheViewerOnTheNewPictureAfterTheRebuild)
{
    auto view = shareView(shareAttributes(kTwoNetworks));
    const auto addInstagram = [&] {
        buttonWith(*view, SocialShareMissionComponent::ACTION_INSTAGRAM_ADD)->triggerTouch();
        EXPECT_EQ(view->asked, SocialNetworkType::INSTAGRAM);
    };
    // A request the member backs out of, then a refresh that finds new shares.
    addInstagram();
    // Drops the callback without calling it, which is how a cancelled request looks to the view:
    // it hears neither success nor failure.
    view->added = {};
    const auto bar = buttonWith(*view, SocialShareMissionComponent::ACTION_INSTAGRAM_REFRESH);
    ASSERT_TRUE(bar);
    // The round end is as wide as the bar is high, so the height gives both test points. For a
    // height of 80, a touch at x 160 lies past it and does nothing, while one at x 40 is inside.
    const double side = bar->bounds(bar.get()).height();
    platform::Touch touch;
    touch.global = bar->localToGlobal({side * 2, side / 2});
    view->buttonHandler(bar, touch);
    EXPECT_EQ(refreshes->count(), 0) << "only the bar's round end refreshes";
    touch.global = bar->localToGlobal({side / 2, side / 2});
    // The status doubles as the index of the recorded run, so each answer goes to the request just
    // made. The order matters: statuses 0 and 1 must leave no read waiting before 2 asks for one.
    for (int status : {0, 1, 2}) {
        view->buttonHandler(bar, touch);
        ASSERT_EQ(refreshes->count(), status + 1);
        EXPECT_EQ(refreshes->values(status).value<int>(2), 0) << "the known Instagram shares";
        (*refreshes->runs)[status].flow->onSuccess.fireOnce(
            QJsonObject{{"data", QJsonObject{{"refresh_status", status}}}});
        EXPECT_EQ(reads->pending(), status == 2 ? 1 : 0) << "status 2 alone reads the mission again";
    }
    serverRereads(shareAttributes(kTwoNetworks));
    EXPECT_TRUE(StandInViewer::opened.empty()) << "a cancelled add leaves no network to open on";

    // An upload that fails.
    addInstagram();
    view->failed();
    EXPECT_TRUE(view->new_image_focus().isEmpty());
    EXPECT_EQ(reads->pending(), 0);

    // One that uploads while the mission cannot be read again: the record still lacks the
    // new picture, so no viewer opens on another one and the add is forgotten.
    addInstagram();
    view->added(QStringLiteral("24"));
    // The upload itself succeeded, but picture 24 never reaches the record. If the focus were
    // kept, a later successful read could open the viewer for an add that is long over.
    reads->answer(false);
    frames(2);
    EXPECT_TRUE(StandInViewer::opened.empty());
    EXPECT_TRUE(view->new_image_focus().isEmpty());

    // One that uploads: the viewer opens on the new picture.
    addInstagram();
    view->added(QStringLiteral("22"));
    ASSERT_EQ(reads->pending(), 1);
    // The member's own pictures come first, so 21, 23, 22 from the server is shown as 23, 22, 21.
    // Picture 22 therefore opens at index 1, not at the index 2 it had in the answer.
    serverRereads(
        shareAttributes({network("instagram", 1, {picture(21), picture(23, true), picture(22, true)})}));
    ASSERT_EQ(StandInViewer::opened.size(), 1u);
    const BuildArguments& args = StandInViewer::opened.front();
    EXPECT_EQ(args.value<int>(1), 1);
    EXPECT_EQ(args.value<QList<Ref<SocialShareMissionImageData>>>(4).at(1)->id, 22);
    EXPECT_EQ(buttonsIn(*view->strip(SocialNetworkType::INSTAGRAM)).size(), 3u) << "the strip was rebuilt";
    shoot(QStringLiteral("mission_socialshare_added"));
}

TEST_F(SocialShareComponent, LooksUnansweredAndAnswered)
{
    auto view = shareView(shareAttributes(kTwoNetworks));
    settle(3);
    for (int id : {11, 12, 13, 21})
        source->answer(thumbUrl(id), photo(QSize(300, 200), QColor::fromHsv(id * 9, 140, 220)));
    settle(3);
    shoot(QStringLiteral("mission_socialshare_open"));
    EXPECT_TRUE(scene().shows(QStringLiteral("1 of 2"))) << "a count reads against its target";

    body->removeChildren();
    // Facebook meets its target of 2 with one share from each picture. Instagram has a single
    // picture shared twice against a target of 1, so going past a target also counts as met.
    view = shareView(shareAttributes({network("facebook", 2, {picture(11, false, 1), picture(12, true, 1)}),
                                         network("instagram", 1, {picture(21, false, 2)})},
        false));
    EXPECT_TRUE(view->validated());
    settle(3);
    for (int id : {11, 12, 21})
        source->answer(thumbUrl(id), photo(QSize(300, 200), QColor::fromHsv(id * 9, 140, 220)));
    settle(3);
    shoot(QStringLiteral("mission_socialshare_done"));
    body->removeChildren();
    // The same unanswered data with one common target, so this screenshot differs from the open
    // one in having a single bar below both strips. The thumbnails are not answered again for this
    // view.
    view = shareView(shareAttributes(kTwoNetworks, true));
    shoot(QStringLiteral("mission_socialshare_combined"));
}
