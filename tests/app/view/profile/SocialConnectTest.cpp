// The social connections screen: a box per network that follows the member record, a tap
// that opens the network's connect page in the browser, and the background refresh when
// the member comes back.
#include "ProfileTestSupport.h"

#include "app/controllers/ClassManifest.h"
#include "app/view/profile/SocialConnectComponent.h"
#include "framework/display/components/OrvelButton.h"
#include "platform/native/AppLifecycle.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Quad.h"

using namespace profile_test;

namespace {

// Drives the social connections screen through the real view and reads back what came of it: the
// frame each box shows, the addresses recorded as opened and the profile requests made. The member
// record and the presets are set first, then openScreen builds the view, and tapBox or a button's
// own trigger stands for the finger. Emitting the app's activated signal plays the member coming
// back from the browser, and a recorded profile flow lets the test choose how that refresh ends.
// The later tests work on the layout itself: scrolling, wrapping into rows and the names the
// manifest refers to.
class SocialConnect : public ProfileTest
{
protected:
    Ref<SocialConnectComponent> openScreen()
    {
        show(QStringLiteral("SocialConnectorsScreen"));
        frames(5);
        return onScreen<SocialConnectComponent>();
    }
    void tapBox(const SocialConnectComponent::Network& network, QPointF fraction)
    {
        // The fraction counts from the box's top left corner. Dividing by the scale gives the
        // box's own units, which localToGlobal takes: a box 100 high at scale 0.5 is 200 in its
        // own units, so a fraction of 0.2 lands at 40.
        const auto& box = network.box;
        scene().tap(box->localToGlobal(QPointF(
            box->width() / box->scaleX() * fraction.x(), box->height() / box->scaleY() * fraction.y())));
        frames(2);
    }
};

TEST_F(SocialConnect, TheBoxesFollowTheMemberAndAReturnRefreshesThem)
{
    // The recorder is in place before the screen opens, so a profile request made while opening
    // would show in the count of zero further down.
    RecordedFlow profile(ServiceFlowMap::GET_PROFILE);
    member->facebook_connected = true;
    member->instagram_connected = false;
    const auto view = openScreen();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->networks().size(), 2u);
    const auto& facebook = view->networks()[0];
    const auto& instagram = view->networks()[1];
    EXPECT_EQ(facebook.box->currentFrame(), 1) << "connected: the second frame";
    EXPECT_EQ(instagram.box->currentFrame(), 0);
    // Two boxes that fit stay side by side in one row, centred on the stage.
    EXPECT_EQ(facebook.box->y(), instagram.box->y());
    // Bounds against nullptr are in stage coordinates, so this compares the left margin with the
    // right one: on a stage 640 wide, a group from 40 to 600 leaves 40 on both sides.
    const QRectF group = view->group()->bounds(nullptr);
    EXPECT_NEAR(group.left(), testing_support::TestScene::kWidth - group.right(), 2);
    scene().saveScreenshot(QStringLiteral("social_connectors"));

    // A tap beside the pill opens the same page as the pill itself.
    tapBox(instagram, QPointF(0.5, 0.2));
    // The address is the preset with the token appended at its end. Comparing the whole list also
    // shows that the tap opened one page only.
    ASSERT_EQ(systemOpened, QList<QUrl>{QUrl(presets->instagram_connect_url + kToken)});
    instagram.button->triggerTouch();
    EXPECT_EQ(systemOpened.size(), 2);
    EXPECT_EQ(profile.count(), 0);

    platform::AppLifecycle::instance().activated.emit();
    ASSERT_EQ(profile.count(), 1) << "one refresh for one return, however many taps";
    EXPECT_TRUE(profile.values(0).value<bool>(0)) << "in the background";
    profile.answer(true, [&] { member->instagram_connected = true; });
    EXPECT_EQ(instagram.box->currentFrame(), 1);
    // A second return with no tap in between must not ask again: the first return used up what the
    // taps had set waiting.
    platform::AppLifecycle::instance().activated.emit();
    EXPECT_EQ(profile.count(), 1);

    // A failed refresh leaves the boxes as they were.
    facebook.button->triggerTouch();
    platform::AppLifecycle::instance().activated.emit();
    // The outcome is false, so the box has to keep frame 1 whatever the lambda does to the record.
    profile.answer(false, [&] { member->facebook_connected = false; });
    EXPECT_EQ(facebook.box->currentFrame(), 1);
    EXPECT_FALSE(tokenLogged());
}

// A finger that lands on a pill, or beside it on its box, and drags a body taller than the
// screen (a small phone) moves it with the finger: the release lands where the touch began,
// yet opens nothing.
TEST_F(SocialConnect, ADragThatStartsOnABoxScrollsTheBodyAndOpensNothing)
{
    const auto view = openScreen();
    ASSERT_TRUE(view);
    // Content twice the stage's height makes the body scrollable; without it a drag would have
    // nothing to move. Its y is taken from the view's height before it is added, because adding it
    // makes the view taller.
    auto below = make<platform::Quad>(10, testing_support::TestScene::kHeight * 2, 0xFFFFFF);
    below->setY(view->height());
    view->addChild(below);
    frames(2);
    const auto& instagram = view->networks()[1];
    ASSERT_TRUE(instagram.button);
    const auto& box = instagram.box;
    // A plain tap on the same spot proves that it does open the page, so the silence after the
    // drags means something. It also leaves the count at 1, which both passes compare against.
    tapBox(instagram, QPointF(0.5, 0.2));
    ASSERT_EQ(systemOpened.size(), 1) << "a tap opens the page";
    for (const bool onPill : {true, false}) {
        SCOPED_TRACE(onPill ? "on the pill" : "beside it");
        const QPointF from = onPill ? instagram.button->bounds(nullptr).center()
                                    : box->localToGlobal(QPointF(box->width() / box->scaleX() * 0.5,
                                        box->height() / box->scaleY() * 0.2));
        ASSERT_EQ(scene().stage().hitTest(from) == instagram.button.get(), onPill);
        const QRectF under = onPill ? instagram.button->bounds(nullptr) : box->bounds(nullptr);
        // The finger travels 1.2 times the height of what it touched, enough to leave the place
        // where that stood. Only if the body scrolls along does the release land on it again.
        const QPointF to = from - QPointF(0, under.height() * 1.2);
        const double top = view->bounds(nullptr).top();
        scene().press(from);
        frames(1);
        // Forty short moves with a frame after each let the body keep up; dividing by 40.0 avoids
        // integer division, and the last step ends exactly on the target.
        for (int step = 1; step <= 40; ++step) {
            scene().move(from + (to - from) * (step / 40.0));
            frames(1);
        }
        frames(20);
        // How far the body really moved. With a pill 50 high the finger goes up 60; if the body
        // moves by -60 too, the shifted rectangle still holds the finger, so a release that opens
        // nothing is not merely a release outside.
        const QPointF moved(0, view->bounds(nullptr).top() - top);
        ASSERT_LT(moved.y(), 0) << "the body follows the finger";
        ASSERT_TRUE(under.translated(moved).contains(to)) << "the finger stayed where it began";
        scene().release(to);
        // The wait lets the scrolling end and the pill come back before the next pass measures its
        // positions afresh.
        frames(60);
        EXPECT_EQ(systemOpened.size(), 1);
        EXPECT_FALSE(instagram.button->isDisabled()) << "back once the finger let go";
    }
}

TEST_F(SocialConnect, AMissingConnectPageOpensNothing)
{
    RecordedFlow profile(ServiceFlowMap::GET_PROFILE);
    // One preset is empty, where appending the token would leave the token alone, and the other
    // has text but no web address. Both are set before the screen opens.
    presets->facebook_connect_url.clear();
    presets->instagram_connect_url = QStringLiteral("javascript:alert(1)//");
    const auto view = openScreen();
    ASSERT_TRUE(view);
    for (const auto& network : view->networks())
        network.button->triggerTouch();
    EXPECT_TRUE(systemOpened.isEmpty() && webViewOpened.isEmpty()) << "never the token on its own";
    platform::AppLifecycle::instance().activated.emit();
    EXPECT_EQ(profile.count(), 0) << "nothing opened, nothing to come back from";
}

TEST_F(SocialConnect, BoxesThatPassTheRowStartANewOne)
{
    const auto view = openScreen();
    ASSERT_TRUE(view);
    // Starting from the values the real screen was built with changes nothing but the number of
    // types. Qt's JSON values are copies, so the longer array has to be inserted back.
    QJsonObject values = view->values();
    QJsonArray types = values.value(QStringLiteral("types")).toArray();
    types.append(types.at(0));
    types.append(types.at(1));
    values.insert(QStringLiteral("types"), types);
    const auto four = place<SocialConnectComponent>(SocialConnectComponent::CLASS_PATH, values);
    ASSERT_TRUE(four);
    ASSERT_EQ(four->networks().size(), 4u);
    const auto& n = four->networks();
    EXPECT_EQ(n[0].box->y(), n[1].box->y());
    EXPECT_GT(n[2].box->y(), n[1].box->y()) << "the third box starts a second row";
    EXPECT_EQ(n[2].box->x(), 0);
    EXPECT_EQ(n[3].box->y(), n[2].box->y()) << "and the fourth follows it there";
    EXPECT_GT(n[3].box->x(), n[2].box->x());
}

} // namespace

namespace {

// Every view, symbol and text that the manifest names for the member's screens exists.
TEST_F(SocialConnect, TheManifestsProfileScreensNameOnlyWhatExists)
{
    for (const char* name :
        {"ProfileIconComponent", "ProfileContentComponent", "EditProfileComponent", "SocialConnectComponent"})
        EXPECT_FALSE(ClassManifest::missing().contains(QString::fromLatin1(name))) << name;
    const auto view = openScreen();
    ASSERT_TRUE(view);
    const QJsonObject values = view->values();
    QList<QJsonObject> references{values.value(QStringLiteral("copy")).toObject()};
    for (const char* state : {"connected", "disconnected"})
        references
            << values.value(QStringLiteral("button_label")).toObject().value(QLatin1String(state)).toObject();
    for (const QJsonValue type : values.value(QStringLiteral("types")).toArray()) {
        EXPECT_TRUE(platform::ArtLibrary::shared()->create(
            type.toObject().value(QStringLiteral("asset")).toString()));
        references << type.toObject().value(QStringLiteral("label")).toObject();
    }
    // The test is for null, not for empty: a text that exists but is blank still passes, and only
    // one that cannot be found fails.
    for (const QJsonObject& ref : references)
        EXPECT_FALSE(Language::getField(ref.value(QStringLiteral("language_cat")).toString(),
            ref.value(QStringLiteral("language_id")).toString())
                         .isNull())
            << ref.value(QStringLiteral("language_id")).toString().toStdString();
}

} // namespace
