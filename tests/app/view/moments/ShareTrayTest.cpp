// The share tray at the foot of the moment viewer: its buttons in moment and mission mode,
// the ticks that say where a photo has earned points, the bottom inset of a tall phone,
// and the taps it reports.
#include "ShareTestSupport.h"
#include "app/data/SocialShareMissionComponentData.h"
#include "app/view/moments/MomentOverlayShareTray.h"
#include "platform/scene/Stage.h"

using namespace share_test;

namespace {

// Each test builds a real tray on the test scene and reads its ticks, buttons and bounds back from
// it. The tray() helper wires the three tray actions to the taps list, so touching a button shows
// up as a word in order of arrival. Moment mode is entered with a ProjectMomentData and mission
// mode with a null moment plus a SocialShareMissionImageData. A shown tray changes its contents
// through refresh(), so the paging and mission tests keep one tray and feed it new data. The scene
// must be started before a tray is built, because tray() puts it in the screen manager's
// application container.
class ShareTray : public ShareViewsTest
{
protected:
    Ref<MomentOverlayShareTray> tray(
        const Ref<ProjectMomentData>& pmd, const Ref<SocialShareMissionImageData>& image = nullptr)
    {
        auto made = make<MomentOverlayShareTray>(pmd,
            platform::Action(platform::detached([this] { taps << "delete"; })),
            platform::Action(platform::detached([this] { taps << "facebook"; })),
            platform::Action(platform::detached([this] { taps << "instagram"; })), image);
        const auto container = manager().getApplicationContainer();
        container->addChild(made);
        // The tray's own height is known only once it is built, so the foot position is worked out
        // here: scene height less tray height.
        made->setY(testing_support::TestScene::kHeight - made->height());
        return made;
    }
    static Ref<SocialShareMissionImageData> picture(const QString& network, bool shared)
    {
        auto image = make<SocialShareMissionImageData>();
        image->id = 5;
        image->network = network;
        image->shared = shared;
        return image;
    }

    QStringList taps;
};

} // namespace

// Every row builds its own tray from points per network. A tick needs both points above zero and a
// moment that shows points: 500 on Facebook ticks it in the second row, while the same 500 in the
// last row does not.
TEST_F(ShareTray, ATickShowsWhereTheMomentHasEarnedPointsAndOnlyWhenItShowsPoints)
{
    start();
    struct Case
    {
        const char* what;
        int facebook, instagram;
        bool showsPoints;
        bool facebookTick, instagramTick;
    };
    const std::vector<Case> cases{
        {"never shared", 0, 0, true, false, false},
        {"shared on Facebook only", 500, 0, true, true, false},
        {"shared on both", 500, 300, true, true, true},
        {"shared, but the moment shows no points", 500, 300, false, false, false},
    };
    for (const auto& c : cases) {
        auto pmd = moment(QStringLiteral("71"), c.facebook, c.instagram);
        // All three figures go to zero together, which is how this table makes a moment that shows
        // no points. The earned points stay at 500 and 300, so a tick here could only come from
        // ignoring that.
        if (!c.showsPoints)
            pmd->max_share_points = pmd->min_share_points = pmd->decay = 0;
        auto shown = tray(pmd);
        EXPECT_EQ(shown->ticked(QStringLiteral("facebook")), c.facebookTick) << c.what;
        EXPECT_EQ(shown->ticked(QStringLiteral("instagram")), c.instagramTick) << c.what;
        // The tray leaves the container before the next row, so trays of earlier rows don't pile
        // up on the scene.
        shown->removeFromParent();
    }
}

// Checks the row from left to right by its edges: delete starts at 0, the band begins beyond it,
// Facebook ends where Instagram starts, and Instagram ends at the stage width.
TEST_F(ShareTray, InMomentModeTheDeleteButtonTheInstructionsAndBothNetworksShareTheWidth)
{
    start();
    auto shown = tray(moment(QStringLiteral("71"), 500, 0));
    frames(2);
    scene().saveScreenshot(QStringLiteral("share_tray_moment"));
    ASSERT_TRUE(shown->delete_button() && shown->facebook_button() && shown->instagram_button());
    const double width = testing_support::TestScene::kWidth;
    EXPECT_NEAR(shown->delete_button()->x(), 0, 0.5);
    EXPECT_NEAR(shown->instagram_button()->bounds(nullptr).right(), width, 1);
    EXPECT_NEAR(shown->facebook_button()->bounds(nullptr).right(),
        shown->instagram_button()->bounds(nullptr).left(), 1);
    EXPECT_NEAR(shown->background()->bounds(nullptr).right(), width, 4) << "the band fills the rest";
    EXPECT_GT(shown->background()->x(), shown->delete_button()->width());
    EXPECT_TRUE(scene().shows(
        QStringLiteral("Tap Facebook or Instagram to share this photo and you can earn Brenn Kivets!")));

    // Touching each button once and comparing the whole list proves that every button runs its own
    // action, and runs it a single time.
    shown->delete_button()->triggerTouch();
    shown->facebook_button()->triggerTouch();
    shown->instagram_button()->triggerTouch();
    EXPECT_EQ(taps, (QStringList{"delete", "facebook", "instagram"}));
}

// Passes no moment at all, so the tray has to work from the picture alone. The button of the other
// network must be null, not merely hidden.
TEST_F(ShareTray, AMissionPictureGetsOneWideButtonOfItsNetworkLabelledInCapitals)
{
    start();
    auto shown = tray(nullptr, picture(QStringLiteral("instagram"), true));
    frames(2);
    scene().saveScreenshot(QStringLiteral("share_tray_mission"));
    EXPECT_TRUE(shown->missionMode());
    EXPECT_FALSE(shown->facebook_button());
    ASSERT_TRUE(shown->instagram_button());
    EXPECT_TRUE(shown->ticked(QStringLiteral("instagram")));
    EXPECT_TRUE(scene().shows(QStringLiteral("SHARE TO INSTAGRAM")));
    EXPECT_FALSE(scene().shows(
        QStringLiteral("Tap Facebook or Instagram to share this photo and you can earn Brenn Kivets!")));
    // Compares centres in stage coordinates, so the wide button has to sit in the middle of the
    // band and not just somewhere on it.
    EXPECT_NEAR(shown->instagram_button()->bounds(nullptr).center().x(),
        shown->background()->bounds(nullptr).center().x(), 1);
    EXPECT_GT(shown->instagram_button()->width(), testing_support::TestScene::kWidth / 2.0)
        << "as wide as the band";

    // The same tray is handed a picture of the other network, not shared. The Instagram button
    // must go, the Facebook one must appear with its own label, and the old tick must not carry
    // over.
    shown->refresh(nullptr, picture(QStringLiteral("facebook"), false));
    EXPECT_TRUE(scene().shows(QStringLiteral("SHARE TO FACEBOOK")));
    ASSERT_TRUE(shown->facebook_button());
    EXPECT_FALSE(shown->instagram_button());
    EXPECT_FALSE(shown->ticked(QStringLiteral("facebook")));
}

TEST_F(ShareTray, PagingToAMomentNotSharedTakesTheTickAwayAndARaiseOfPointsBringsItBack)
{
    start();
    auto first = moment(QStringLiteral("71"), 0, 400);
    auto shown = tray(first);
    EXPECT_TRUE(shown->ticked(QStringLiteral("instagram")));
    // With no points given, moment() leaves both networks at 0, so paging from 400 Instagram
    // points to this one has to clear the tick.
    auto second = moment(QStringLiteral("72"));
    shown->refresh(second);
    EXPECT_FALSE(shown->ticked(QStringLiteral("instagram")));
    // The points are raised on the data object the tray already holds. A refresh() without
    // arguments must therefore read that moment again and keep it, which the last check confirms.
    second->share_points->facebook = 250;
    shown->refresh();
    EXPECT_TRUE(shown->ticked(QStringLiteral("facebook")));
    EXPECT_EQ(shown->pmd(), second);
}

// Builds one tray on the plain stage and one on a tall iOS stage, then compares heights. The
// delete button must grow by about 40, and Instagram and the band must match it so the foot has
// one even edge.
TEST_F(ShareTray, OnATallIosPhoneTheButtonsReachDownOverTheBottomInset)
{
    start();
    const double plainHeight = tray(moment(QStringLiteral("71")))->delete_button()->height();
    app->system = DeviceOperatingSystem::IOS;
    const QSizeF before(scene().stage().stageWidth(), scene().stage().stageHeight());
    // The system and the stage size are both set before the tall tray is built, so its layout is
    // made under those conditions.
    scene().stage().setStageSize(1125, 2436);
    auto tall = tray(moment(QStringLiteral("71")));
    const double tallHeight = tall->delete_button()->height();
    const double instagramHeight = tall->instagram_button()->height();
    const double bandHeight = tall->background()->height();
    // The heights were copied into plain numbers above, so the stage and the system can be put
    // back before the checks without changing what is compared.
    scene().stage().setStageSize(before.width(), before.height());
    app->system = DeviceOperatingSystem::UNKNOWN;
    EXPECT_NEAR(tallHeight - plainHeight, 40, 2);
    EXPECT_NEAR(instagramHeight, tallHeight, 2);
    EXPECT_NEAR(bandHeight, tallHeight, 2);
}
