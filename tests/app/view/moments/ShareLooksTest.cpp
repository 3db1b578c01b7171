// Pictures of the share views on a phone of 540 x 960 and on a tablet: the celebration,
// with and without the share target, the not-found panel, the tray in both modes and the
// Facebook card with its photo. Nothing reaches past the sides of the stage.
#include <QTemporaryDir>

#include "ShareTestSupport.h"
#include "app/data/SocialShareMissionComponentData.h"
#include "app/view/moments/FacebookOverlay.h"
#include "app/view/moments/MomentOverlayShareTray.h"
#include "app/view/moments/ShareFail.h"
#include "app/view/moments/ShareSuccess.h"
#include "framework/textures/TexturePack.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/scene/Quad.h"
#include "platform/storage/Storage.h"
#include "support/LookDevices.h"

using namespace share_test;

namespace {

using testing_support::Device;
using testing_support::kDevices;

// Each test runs once per device in kDevices. Its pictures are for looking at; what can fail is
// the geometry, checked through expectInside() and a few limits on height.
class ShareLooks : public ShareViewsTest, public testing::WithParamInterface<Device>
{
protected:
    void SetUp() override
    {
        ShareViewsTest::SetUp();
        // Size and density are set before start(), so the stage and the views are laid out for
        // this device from the beginning.
        app->viewport_size = QSizeF(GetParam().size);
        app->screen_dpi = GetParam().dpi;
        // This flag is static, so TearDown sets it back to false; left on, it would carry over
        // into tests of other fixtures in the same run.
        TexturePack::context_controls_disposal = true;
        platform::Storage::setAppRoot(dir.filePath(QStringLiteral("storage")));
        start();
        // The viewer's dark page, as the views stand on it.
        manager().getApplicationContainer()->addChild(
            make<platform::Quad>(GetParam().size.width(), GetParam().size.height(), 0x272732));
    }
    void TearDown() override
    {
        TexturePack::context_controls_disposal = false;
        ShareViewsTest::TearDown();
    }

    // The device's name ends the file name, as in "share_fail_" and the name, so the runs do not
    // overwrite each other's pictures.
    void shoot(const QString& what)
    {
        scene().saveScreenshot(
            QStringLiteral("share_%1_%2").arg(what, QString::fromLatin1(GetParam().name)), GetParam().size);
    }
    // Measures on the stage, whatever the item's parent, and checks left and right only. A pixel
    // and a half is allowed on each side: on the 540 wide phone an item may reach from -1.5 to
    // 541.5. EXPECT lets one run report every item that sticks out.
    void expectInside(const platform::DisplayObject& item)
    {
        const QRectF b = item.bounds(nullptr);
        EXPECT_GE(b.left(), -1.5) << item.name.toStdString();
        EXPECT_LE(b.right(), GetParam().size.width() + 1.5) << item.name.toStdString();
    }
    Ref<platform::Container> container() { return manager().getApplicationContainer(); }

    QTemporaryDir dir;
};

} // namespace

TEST_P(ShareLooks, TheCelebrationWithAndWithoutTheTarget)
{
    auto plain = container()->addChild(make<ShareSuccess>(1500, QStringLiteral("facebook")));
    // After 140 frames the canvas has risen into view and the bubble still shows the points.
    frames(140);
    expectInside(*plain->canvas());
    shoot(QStringLiteral("success_points"));
    // Taken off early, so it is not in the next picture behind the second celebration.
    plain->removeFromParent();

    // Facebook stands at 3 of 3 and Instagram at 1 of 2, so this Instagram share is the one that
    // completes both. Were it not, there would be no letters to photograph, hence the ASSERT
    // below.
    auto pd = project(3, 1, 3, 2);
    auto target = container()->addChild(make<ShareSuccess>(400, QStringLiteral("instagram"),
        QStringLiteral("Wow, your photo made the feed!"), platform::Action(), pd));
    ASSERT_TRUE(target->award_share_target());
    frames(280);
    expectInside(*target->canvas());
    shoot(QStringLiteral("success_target"));
}

TEST_P(ShareLooks, TheNotFoundPanel)
{
    auto fail = container()->addChild(make<ShareFail>(4));
    // The panel opens with an animation; measured sooner, it would not have its final bounds.
    frames(20);
    expectInside(*fail->panel());
    shoot(QStringLiteral("fail"));
}

TEST_P(ShareLooks, TheTrayInBothModes)
{
    // The helper is named with its class because the local variable called moment already hides it
    // inside its own initializer.
    auto moment = container()->addChild(
        make<MomentOverlayShareTray>(share_test::ShareViewsTest::moment(QStringLiteral("71"), 500, 0),
            platform::Action(), platform::Action(), platform::Action()));
    moment->setY(GetParam().size.height() - moment->height());
    // A tray given no moment but a mission image shows its mission mode; the image's network is
    // the one it was shared on.
    auto image = make<SocialShareMissionImageData>();
    image->network = QStringLiteral("facebook");
    auto mission = container()->addChild(make<MomentOverlayShareTray>(
        nullptr, platform::Action(), platform::Action(), platform::Action(), image));
    // The mission tray stands 40 above the other so that one picture shows both. With trays 200
    // high on the 960 phone, the lower starts at 760 and the upper at 520.
    mission->setY(moment->y() - mission->height() - 40);
    frames(2);
    // The children are measured one by one, so a failure names the item that reaches out and not
    // just its tray.
    for (const auto& tray : {moment, mission})
        for (const auto& child : tray->children())
            expectInside(*child);
    // The tray may cover a quarter of the stage at most, which is 240 on the phone.
    EXPECT_LE(moment->height(), GetParam().size.height() / 4.0);
    shoot(QStringLiteral("tray"));
}

TEST_P(ShareLooks, TheFacebookCardWithItsPhoto)
{
    QImage photo(QSize(800, 600), QImage::Format_RGB32);
    photo.fill(QColor(0xFF, 0x87, 0x32));
    // The card loads its photo by address, so the photo has to be a real file in the fixture's
    // storage first.
    const auto saved = LocalFileUtils::saveImage(QStringLiteral("photos/look.png"), photo);
    ASSERT_TRUE(saved);
    auto payload = make<FacebookOverlayPayload>(saved->url.toString());
    auto card = std::dynamic_pointer_cast<FacebookOverlay>(
        manager().addCustomUI(QStringLiteral("facebook_overlay"), BuildArguments::of(payload)));
    ASSERT_TRUE(card);
    // Runs at least 20 frames, even if the photo is there at once, and gives up after 300 if it
    // never arrives; the ASSERT on photo() then reports it.
    for (int i = 0; i < 300 && (i < 20 || card->loadingPhoto()); ++i) {
        frames(1);
        // Frames alone may not be enough: the decoded picture comes from another thread through
        // the event loop, so waiting events are handled too, for up to 5 ms a round.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    frames(20);
    ASSERT_TRUE(card->photo());
    expectInside(*card->top());
    // expectInside() leaves out top and bottom, so the card's upper and lower ends are checked
    // here, with no tolerance.
    EXPECT_GE(card->top()->bounds(nullptr).top(), 0);
    EXPECT_LE(card->bottom()->bounds(nullptr).bottom(), GetParam().size.height());
    shoot(QStringLiteral("facebook_card"));
}

// deviceName puts the device into each test's name, so a failure says which screen it was on.
INSTANTIATE_TEST_SUITE_P(Devices, ShareLooks, testing::ValuesIn(kDevices), testing_support::deviceName);
