// The Facebook card that posts a moment or a mission picture with the member's comment:
// its texts, where its parts stand, the comment the member types or erases, SHARE with
// the celebration or a "Whoops" when the post did not go out, and CANCEL while the photo
// is still on its way.
#include <QTemporaryDir>

#include "ShareTestSupport.h"
#include "app/controllers/ProjectController.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/moments/FacebookOverlay.h"
#include "app/view/moments/ShareSuccess.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/services/remote/BaseService.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/native/NativeTextField.h"
#include "platform/scene/Quad.h"
#include "platform/storage/Storage.h"
#include "support/AppAssets.h"

using namespace share_test;

namespace {

// A service that starts and then waits, so a test decides when and how a share ends. Each call
// adds itself to a shared list, and the newest is at its back. The test then ends it with succeed
// or fail, which lets the card's flow go on.
class HeldResolve : public BaseService
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("HeldResolve")};
    // The list is static and holds strong references, so held calls outlive their flow's run and
    // must be cleared between tests.
    static inline std::vector<Ref<HeldResolve>> held;
    using BaseService::BaseService;
    // Returning true without ending the sequence keeps the flow pending, as a request on its way
    // would.
    bool execute(const BuildArguments& values) override
    {
        args = values;
        held.push_back(self<HeldResolve>());
        return true;
    }
    // Argument 0 is the payload the card was opened with, and its flag is set before the sequence
    // ends so that whoever reacts to the end finds it. Passing false plays a call that went
    // through without a post being made.
    void succeed(bool shared, const QJsonObject& reply = {})
    {
        args.value<Ref<FacebookOverlayPayload>>(0)->shared = shared;
        endSequence(reply);
    }
    void fail() { handleFailure(); }
    QString flowName() const { return flow ? flow->name : QString(); }
    BuildArguments args;
};

// Fixture for the card with its share flows held, its dialogs scripted and its storage in a
// temporary folder. A test makes a payload, opens the card with it and drives the buttons; the
// callback records how often the card completed and which payload it gave back. The flow library,
// the held calls and the storage root are shared state, so they are set up anew for each test.
class FacebookCard : public ShareViewsTest
{
protected:
    void SetUp() override
    {
        ShareViewsTest::SetUp();
        platform::Storage::setAppRoot(dir.filePath(QStringLiteral("storage")));
        // The library is emptied first, then both share flows are entered under their real names
        // with the held service as their one call. The card looks them up as usual but sends
        // nothing.
        ServiceFlow::clearLibrary();
        for (const QString& name : {ServiceFlowMap::RESOLVE_MOMENT_SHARE_FACEBOOK,
                 ServiceFlowMap::RESOLVE_SOCIAL_SHARE_MISSION_FACEBOOK}) {
            auto flow = make<ServiceFlow>(name);
            flow->addCall<HeldResolve>();
            flow->addToLibrary();
        }
        dialogs = &scriptedDialogs();
        projects = make<ProjectController>();
        AppStores::setProjectController(projects);
    }
    void TearDown() override
    {
        // Held calls are released before the library and the base fixture are taken down, so none
        // is carried into the next test.
        HeldResolve::held.clear();
        ServiceFlow::clearLibrary();
        ShareViewsTest::TearDown();
    }

    // Saves a plain 400 by 300 picture into the app's storage and returns its address, or an empty
    // string if saving failed. It relies on the storage root chosen in SetUp.
    QString photo()
    {
        QImage image(QSize(400, 300), QImage::Format_RGB32);
        image.fill(QColor(0x00, 0xB8, 0xDE));
        const auto saved = LocalFileUtils::saveImage(QStringLiteral("photos/card.png"), image);
        EXPECT_TRUE(saved);
        return saved ? saved->url.toString() : QString();
    }
    // An empty mission id makes this the share of a moment; a filled one makes it a mission
    // picture. The 1200 points are set in both cases, so a test can tell whether the card uses or
    // ignores them.
    Ref<FacebookOverlayPayload> payload(const QString& image, const QString& missionId = {})
    {
        auto made = make<FacebookOverlayPayload>(image);
        made->share_points = 1200;
        made->project_id = QStringLiteral("1001");
        made->moment_id = QStringLiteral("71");
        made->mission_id = missionId;
        return made;
    }
    // Opens the card through the manager by its registered name, as a custom UI taking the payload
    // and the completion callback. The result is null if the name gave another type, so tests that
    // need it check first.
    Ref<FacebookOverlay> open(const Ref<FacebookOverlayPayload>& shared)
    {
        start();
        const FacebookOverlay::Completed done
            = platform::detached([this](const Ref<FacebookOverlayPayload>& p) {
                  ++completed;
                  handedBack = p;
              });
        return std::dynamic_pointer_cast<FacebookOverlay>(
            manager().addCustomUI(QStringLiteral("facebook_overlay"), BuildArguments::of(shared, done)));
    }
    // Runs at least 30 frames for the slide and goes on while the photo loads, up to the bound,
    // then adds 20 more. A photo there after 12 frames gives 30 + 20 = 50 frames; one that never
    // comes stops at 320. Events are processed in between because the load finishes outside the
    // frames.
    void settle(const Ref<FacebookOverlay>& card, int bound = 300)
    {
        for (int i = 0; i < bound && (card->loadingPhoto() || i < 30); ++i) {
            frames(1);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        frames(20);
    }
    // Looks at direct children alone and returns the first of the type, or null.
    template <class T> static Ref<T> child(const platform::Container& where)
    {
        for (const auto& c : where.children())
            if (auto found = std::dynamic_pointer_cast<T>(c))
                return found;
        return nullptr;
    }

    QTemporaryDir dir;
    platform::ScriptedDialogs* dialogs = nullptr;
    Ref<ProjectController> projects;
    int completed = 0;
    Ref<FacebookOverlayPayload> handedBack;
};

} // namespace

TEST_F(FacebookCard, AFieldMissingFromTheLanguageFileShowsItsDefault)
{
    // The document covers three cases at once: button1 has a text, heading is there but empty, and
    // default_comment is absent.
    QDomDocument empty;
    empty.setContent(
        QStringLiteral("<data><category name=\"FacebookOverlay\"><field id=\"button1\">POST IT</field>"
                       "<field id=\"heading\"></field></category></data>"));
    Language::setSource(empty);
    const auto card = make<FacebookOverlay>();
    const QString heading = card->text(QStringLiteral("heading"));
    const QString share = card->text(QStringLiteral("button1"));
    const QString comment = card->text(QStringLiteral("default_comment"));
    // The language source is shared, so the app's texts are put back as soon as the three strings
    // have been read, before anything is checked.
    testing_support::useAppTexts();
    EXPECT_EQ(heading, QStringLiteral("Post to Facebook")) << "an empty field counts as missing";
    EXPECT_EQ(share, QStringLiteral("POST IT"));
    EXPECT_EQ(comment, QStringLiteral("Say something about this..."));
    // The frame follows the first letter, whatever its case: m is the 13th letter and Z the 26th.
    // A first letter outside A to Z, such as Ó, gets frame 27.
    EXPECT_EQ(FacebookOverlay::avatarFrame(QStringLiteral("maya Lindqvist")), 13);
    EXPECT_EQ(FacebookOverlay::avatarFrame(QStringLiteral("Zoë")), 26);
    EXPECT_EQ(FacebookOverlay::avatarFrame(QStringLiteral("Ólafur")), 27);
}

TEST_F(FacebookCard, TheCardSlidesInWithThePhotoBetweenItsCommentAndItsButtons)
{
    auto card = open(payload(photo()));
    ASSERT_TRUE(card && card->top() && card->bottom() && card->shareButton() && card->cancelButton());
    settle(card);
    scene().saveScreenshot(QStringLiteral("facebook_card"));
    ASSERT_TRUE(card->photo()) << "the photo arrived";
    EXPECT_TRUE(scene().shows(QStringLiteral("Post to Facebook")));
    EXPECT_TRUE(scene().shows(QStringLiteral("Say something about this...")));
    EXPECT_TRUE(scene().shows(QStringLiteral("SHARE")));
    EXPECT_TRUE(scene().shows(QStringLiteral("CANCEL")));
    // The three rectangles are taken in the same space, so their edges can be compared directly:
    // the photo area must begin where the top ends and end where the bottom begins.
    const QRectF top = card->top()->bounds(nullptr);
    const QRectF area = card->photoArea()->bounds(nullptr);
    const QRectF bottom = card->bottom()->bounds(nullptr);
    EXPECT_NEAR(area.top(), top.bottom(), 1);
    EXPECT_NEAR(bottom.top(), area.bottom(), 1);
    EXPECT_NEAR(card->photo()->bounds(nullptr).height(), area.height(), 1);
    EXPECT_NEAR((top.top() + bottom.bottom()) / 2, testing_support::TestScene::kHeight / 2.0, 2)
        << "the grown card stands in the middle";
    EXPECT_GT(card->shareButton()->bounds(nullptr).top(), area.bottom());
}

// The payload has no picture, so the card has no photo to wait for. The comment is followed
// through the payload itself, which the test and the card share.
TEST_F(FacebookCard, ACommentTypedAndThenErasedLeavesNoComment)
{
    auto shared = payload({});
    auto card = open(shared);
    frames(15);
    ASSERT_TRUE(card->commentText());
    scene().tap(*card->commentText());
    frames(4);
    ASSERT_TRUE(card->nativeField());
    card->nativeField()->setText(QStringLiteral("Best flat white in town"));
    // Losing the focus is what commits the text: the native field goes away, the payload takes the
    // comment and a drawn replacement shows it.
    platform::NativeTextField::clearFocus();
    frames(2);
    EXPECT_FALSE(card->nativeField());
    EXPECT_EQ(shared->comment, QStringLiteral("Best flat white in town"));
    ASSERT_TRUE(card->replacement());
    EXPECT_TRUE(scene().shows(QStringLiteral("Best flat white in town")));

    // A tap on the replacement opens the field again with the earlier text, so the member edits
    // rather than starts over.
    scene().tap(*card->replacement());
    frames(4);
    ASSERT_TRUE(card->nativeField());
    EXPECT_EQ(card->nativeField()->text(), QStringLiteral("Best flat white in town"));
    card->nativeField()->setText({});
    platform::NativeTextField::clearFocus();
    frames(2);
    // Checked for null, not just empty: an erased comment must look the same as one never typed.
    EXPECT_TRUE(shared->comment.isNull());
    EXPECT_FALSE(card->replacement());
    EXPECT_TRUE(scene().shows(QStringLiteral("Say something about this...")));
}

TEST_F(FacebookCard, ShareOfAMomentCelebratesItsPointsAndHandsThePayloadBackAfterTheCelebration)
{
    auto shared = payload({});
    auto card = open(shared);
    frames(15);
    card->shareButton()->triggerTouch();
    ASSERT_EQ(HeldResolve::held.size(), 1U);
    EXPECT_EQ(HeldResolve::held.back()->flowName(), ServiceFlowMap::RESOLVE_MOMENT_SHARE_FACEBOOK);
    // The message in the service's reply becomes the second line of the celebration.
    HeldResolve::held.back()->succeed(true, QJsonObject{{"message", "Posted!"}});
    frames(12);
    const auto success = child<ShareSuccess>(*card);
    ASSERT_TRUE(success);
    EXPECT_EQ(success->points, 1200);
    EXPECT_EQ(success->message2(), QStringLiteral("Posted!"));
    EXPECT_NEAR(card->dimQuad()->alpha(), FacebookOverlay::kCelebrationDim, 0.01);
    // The payload is handed back when the celebration has run out. The loop stops at the first
    // completion, or after 500 frames so that a missing callback fails the test instead of hanging
    // it.
    for (int i = 0; i < 500 && completed == 0; ++i)
        frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(handedBack, shared);
    EXPECT_TRUE(handedBack->shared);
    EXPECT_FALSE(card->parent());
}

TEST_F(FacebookCard, AMissionPictureCelebratesWithoutPointsAndAPostNotMadeSaysWhoops)
{
    auto shared = payload({}, QStringLiteral("1003"));
    auto card = open(shared);
    frames(15);
    card->shareButton()->triggerTouch();
    ASSERT_EQ(HeldResolve::held.back()->flowName(), ServiceFlowMap::RESOLVE_SOCIAL_SHARE_MISSION_FACEBOOK);
    HeldResolve::held.back()->succeed(false);
    // The call itself succeeded but the payload says nothing was posted, which counts as a failure
    // for the member: a toast, and the card stays for another try.
    EXPECT_EQ(dialogs->toasts, QStringList{FacebookOverlay::TOAST_TEXT});
    frames(5);
    EXPECT_FALSE(child<ShareSuccess>(*card)) << "the card stays open";
    card->shareButton()->triggerTouch();
    // A failed call ends the same way, with a second toast. Each press of SHARE adds a new held
    // call, so the back of the list is the one just made.
    HeldResolve::held.back()->fail();
    EXPECT_EQ(dialogs->toasts.size(), 2);
    card->shareButton()->triggerTouch();
    HeldResolve::held.back()->succeed(true);
    frames(12);
    const auto success = child<ShareSuccess>(*card);
    ASSERT_TRUE(success);
    // The payload still carries 1200 points, so the 0 shows that a mission picture ignores them.
    EXPECT_EQ(success->points, 0);
}

TEST_F(FacebookCard, CancelWhileThePhotoLoadsClosesWithoutItAboutTwentySevenFramesLater)
{
    // No load may start: the photo stays on its way.
    const int running = ImageLoader::MAX_ASYNC_LOADS;
    ImageLoader::MAX_ASYNC_LOADS = 0;
    auto card = open(payload(photo()));
    frames(13);
    EXPECT_TRUE(card->loadingPhoto());
    card->cancelButton()->triggerTouch();
    // Cancelling drops the load and its icon at once, within the touch; the closing itself takes
    // the frames counted below.
    EXPECT_FALSE(card->loadingPhoto());
    EXPECT_FALSE(card->loadingIcon());
    int waited = 0;
    // Counts frames up to the completion, with 60 as the bound so that a card that never closes
    // fails the checks after it.
    while (completed == 0 && waited < 60) {
        frames(1);
        ++waited;
    }
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(waited, 27, 3);
    ImageLoader::MAX_ASYNC_LOADS = running;
    // Loads are allowed again by now, so these frames would show a photo that still arrived after
    // the cancel.
    frames(30);
    EXPECT_FALSE(card->photo());
    EXPECT_FALSE(card->parent());
}

TEST_F(FacebookCard, ScrollingBeneathStopsWhileItIsOpenAndOnlyWhatItStoppedStartsAgain)
{
    start();
    // Each control gets its own container with a 100 by 100 quad in the application container, so
    // the two can be switched independently.
    const auto make_control = [&] {
        auto content = manager().getApplicationContainer()->addChild(make<platform::Container>());
        content->addChild(make<platform::Quad>(100, 100));
        auto control = make<SwipeScrollControl>();
        control->init(content, QRectF(0, 0, 100, 100));
        return control;
    };
    auto running = make_control();
    auto stopped = make_control();
    // Turned off before the card opens, so the card finds one control running and one already
    // stopped, and has to remember which of them it stopped itself.
    stopped->disable();
    auto card = open(payload({}));
    EXPECT_FALSE(running->enabled());
    card->cancelButton()->triggerTouch();
    // Checked with no frame in between: scrolling returns with the touch on CANCEL, not when the
    // card has gone.
    EXPECT_TRUE(running->enabled()) << "on again at once";
    EXPECT_FALSE(stopped->enabled()) << "it was off before the card came";
    running->kill();
    stopped->kill();
}
