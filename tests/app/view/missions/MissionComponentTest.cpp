// The base of the mission component views: the text pair with its tick frame and slide, the
// answer saved as it is given, the links of the body, and the dimming quad.
#include "MissionViewsSupport.h"

#include "platform/art/Clip.h"
#include "platform/art/TextField.h"

using namespace mission_test;

namespace {

// A view with a text pair and an answer the test sets.
class AnswerView : public MissionComponent
{
public:
    using MissionComponent::construct;
    using MissionComponent::MissionComponent;

    // The pictures are drawn from heading and body as they stand when this is called, so a test
    // that wants other wording has to set them before the view is stacked.
    Ref<SpriteSequence> create() override { return createTextPair(heading, body); }
    void construct(const Ref<TexturePack>& tp, const QString& sequence) override
    {
        addTextPair(tp, sequence);
    }
    // The answer is read afresh at each call. A test can change it between two reports and expect
    // the later one to carry the new value.
    QJsonValue result() const override { return answer; }

    using MissionComponent::addQuadOverlay;
    using MissionComponent::applyStyle;
    using MissionComponent::getTextPairAsClip;
    using MissionComponent::handleSuccess;
    using MissionComponent::removeQuadOverlay;

    QString heading = QStringLiteral("Your favourite blend");
    QString body;
    QJsonValue answer = QStringLiteral("Morning Roast");
};

// A view without a picture.
class PlainView : public MissionComponent
{
public:
    using MissionComponent::MissionComponent;
};

// Gives each test one mission with two text records: id 7 at index 0, which is required, and id 8
// at index 1, which is optional. Choosing an index in view() therefore chooses between the two
// cases.
class MissionComponentBase : public MissionViewsTest
{
protected:
    void SetUp() override
    {
        MissionViewsTest::SetUp();
        mission = missionWith(QJsonArray{textComponent(7, true), textComponent(8, false)});
    }

    Ref<AnswerView> view(int index = 0, const QString& body = {})
    {
        auto made = make<AnswerView>(valuesOf(mission, index));
        // The body text must be in place before stack(), because create() draws it into the text
        // pair. Set afterwards, it would be missing from the picture.
        made->body = body;
        body_->stack(made, index);
        frames(2);
        return made;
    }

    Ref<ProjectMissionData> mission;
};

} // namespace

// Follows one view through four calls. Frames count from 0 here: 0 is the open look, 1 the tick. A
// change asked for with a slide switches the frame at once and starts the pair off its place, at
// -x_offset for the tick and +x_offset for the way back, and twelve frames later it rests at 0.
TEST_F(MissionComponentBase, TheTickSlidesInOnceAndBackOutWithTheirSounds)
{
    const auto shown = view();
    int validations = 0;
    shown->onValidate = detached([&] { ++validations; });
    ASSERT_TRUE(shown->textpair);
    EXPECT_EQ(shown->textpair->numFrames(), 2);
    EXPECT_FALSE(shown->validated());
    EXPECT_GT(shown->x_offset, 0);

    shown->handleSuccess(true, true);
    EXPECT_EQ(shown->textpair->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(shown->textpair->x(), -shown->x_offset);
    frames(12);
    EXPECT_DOUBLE_EQ(shown->textpair->x(), 0);
    EXPECT_TRUE(shown->validated());
    EXPECT_TRUE(mission->components->at(0)->component_completed);
    EXPECT_EQ(sounds, QStringList{"mission_component_on.mp3"});
    EXPECT_EQ(validations, 1);

    // Nothing changes: no slide, no sound, and the body is still told.
    shown->handleSuccess(true, true);
    EXPECT_DOUBLE_EQ(shown->textpair->x(), 0);
    EXPECT_EQ(sounds.size(), 1);
    EXPECT_EQ(validations, 2);

    shown->handleSuccess(false, true);
    EXPECT_EQ(shown->textpair->currentFrame(), 0);
    EXPECT_DOUBLE_EQ(shown->textpair->x(), shown->x_offset);
    frames(12);
    EXPECT_DOUBLE_EQ(shown->textpair->x(), 0);
    EXPECT_EQ(sounds.last(), "mission_component_off.mp3");
    EXPECT_FALSE(mission->components->at(0)->component_completed);

    // A saved answer opens on the tick at once.
    shown->handleSuccess(true);
    // Without the second argument the tick is there with x already 0. The sound count stays at 2,
    // one on and one off from the slides before, so restoring a saved answer is silent.
    EXPECT_EQ(shown->textpair->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(shown->textpair->x(), 0);
    EXPECT_EQ(sounds.size(), 2);
}

TEST_F(MissionComponentBase, ARequiredViewWithoutTextPairIsValidatedAndOnlyOptionalOnesAreMarked)
{
    // Record 0 is required, yet this view counts as validated although its result is null. Having
    // no text pair, it has no tick that could show an answer, and it must not hold the mission
    // back.
    auto plain = make<PlainView>(valuesOf(mission, 0));
    body_->stack(plain, 0);
    EXPECT_TRUE(plain->required());
    EXPECT_TRUE(plain->validated());
    EXPECT_TRUE(plain->result().isNull());

    view(0);
    EXPECT_FALSE(scene().shows(Language::getField("MissionScreen", "optional")));
    body_->removeChildren();
    view(1);
    EXPECT_TRUE(scene().shows(Language::getField("MissionScreen", "optional")));
}

TEST_F(MissionComponentBase, TheOptionalMarkerTrailsTheHeadingOnItsLineOnBothFrames)
{
    const QString optional = Language::getField("MissionScreen", "optional");
    for (const QString& body : {QString(), QStringLiteral("Tell us what you pair it with.")}) {
        SCOPED_TRACE(body.toStdString());
        // The view of the round before has to go first. It shows the same heading and marker, and
        // textRect() finds a text by its wording, so a leftover could be measured in place of the
        // new one.
        body_->removeChildren();
        const auto shown = view(1, body);
        for (const bool done : {false, true}) {
            shown->handleSuccess(done);
            frames(1);
            const auto heading = scene().textRect("Your favourite blend");
            const auto marker = scene().textRect(optional);
            ASSERT_TRUE(heading && marker);
            EXPECT_GT(marker->left(), heading->right());
            EXPECT_NEAR(marker->bottom(), heading->bottom(), scaled(16));
        }
    }
}

TEST_F(MissionComponentBase, ABodyThatWrapsBesideTheTickKeepsEveryLine)
{
    const auto shown = view(0);
    const auto clip = shown->getTextPairAsClip(
        shown->heading, QStringLiteral("Copy our hashtag and add it when you post."));
    ASSERT_TRUE(clip);
    const auto body = clip->text(QStringLiteral("label2"));
    ASSERT_TRUE(body);
    // The line count is taken on the open frame, before the clip moves on, to have something to
    // compare the tick frame with.
    const int open = body->numLines();
    // The clip counts its frames from 1, so 2 is the tick frame that the text pair calls 1. The
    // style is applied after the change, to the labels of the new frame.
    clip->gotoFrame(2);
    shown->applyStyle(clip);
    ASSERT_GT(body->numLines(), open) << "the body wraps beside the tick";
    EXPECT_GE(body->boxHeight() + 0.5, body->textHeight());
}

TEST_F(MissionComponentBase, AHeadingAloneStandsCentredOnTheTick)
{
    const auto alone = view(0);
    alone->handleSuccess(true);
    frames(1);
    const auto heading = scene().textRect("Your favourite blend");
    ASSERT_TRUE(heading);
    const QRectF pair = alone->textpair->bounds(nullptr);
    // The tick is as tall as the text pair on its frame; the heading sits in its middle.
    EXPECT_NEAR(heading->center().y(), pair.center().y(), scaled(12));
    // The heading also has to start clear of the pair's left edge, which leaves the room that the
    // tick takes up.
    EXPECT_GT(heading->left(), pair.left() + scaled(80));
}

// A null, given or left out, means "take the view's own result", while false and 0 are answers in
// their own right and must arrive unchanged. The four calls therefore save "Morning Roast" twice,
// then false, then 0. No save is answered in between, and all four are still recorded.
TEST_F(MissionComponentBase, AnAnswerIsSavedInTheBackgroundAsGivenOrAsTheViewHoldsIt)
{
    RecordedFlow saves(ServiceFlowMap::ACTION_MISSION);
    const auto shown = view();
    shown->reportResult();
    shown->reportResult(QJsonValue::Null);
    shown->reportResult(false);
    shown->answer = 0;
    shown->reportResult();
    ASSERT_EQ(saves.count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(saves.values(i).value<Ref<ProjectMissionData>>(0), mission);
        EXPECT_EQ(saves.values(i).value<int>(1), 7);
        // No progress label: the save goes in the background.
        EXPECT_EQ(saves.values(i).size(), 3u);
    }
    EXPECT_EQ(saves.values(0).value<QJsonValue>(2), QJsonValue("Morning Roast"));
    EXPECT_EQ(saves.values(1).value<QJsonValue>(2), QJsonValue("Morning Roast"));
    EXPECT_EQ(saves.values(2).value<QJsonValue>(2), QJsonValue(false));
    EXPECT_EQ(saves.values(3).value<QJsonValue>(2), QJsonValue(0));
}

TEST_F(MissionComponentBase, BodyLinksOpenByTheOutsideRuleOnceTheyAreLive)
{
    const auto linked
        = view(0, QStringLiteral("Read <a href=\"https://brew.example/guide\">the brew guide</a> first."));
    // The middle of "brew" in the line, which the scene reads as one text.
    auto linkAt = [] {
        // The line without its markup has 26 characters, and "brew" covers those from 9 to 13, so
        // its middle lies 11/26 along the width. That treats the letters as equally wide, which is
        // close enough to hit the word.
        const auto line = scene().textRect("Read the brew guide first.");
        return line
            ? std::optional<QPointF>(QPointF(line->left() + line->width() * 11 / 26, line->center().y()))
            : std::nullopt;
    };
    const auto link = linkAt();
    ASSERT_TRUE(link);

    // Disabled early: the links still come alive on the 30th frame.
    linked->disable();
    scene().tap(*link);
    EXPECT_TRUE(webViewOpened.isEmpty() && systemOpened.isEmpty());
    frames(MissionComponent::kLinksLiveAfterFrames);
    scene().tap(*link);
    // The two lists are added up because the outside rule decides which of them a link goes to.
    // The test asks just that one tap opens one page.
    ASSERT_EQ(webViewOpened.size() + systemOpened.size(), 1);

    // Disabled later: dead until enabled.
    linked->disable();
    // Forty frames are more than the delay after which links first come alive, so a delayed start
    // that ignored the second disable() would show up here.
    frames(40);
    scene().tap(*link);
    EXPECT_EQ(webViewOpened.size() + systemOpened.size(), 1);
    linked->enable();
    scene().tap(*link);
    EXPECT_EQ(webViewOpened.size() + systemOpened.size(), 2);

    // On the tick frame the link has moved with the labels.
    linked->handleSuccess(true);
    frames(1);
    const auto moved = linkAt();
    ASSERT_TRUE(moved);
    EXPECT_GT(moved->x(), link->x());
    scene().tap(*moved);
    EXPECT_EQ(webViewOpened.size() + systemOpened.size(), 3);
    // A local file opens nowhere.
    EXPECT_TRUE(std::all_of(
        systemOpened.begin(), systemOpened.end(), [](const QUrl& u) { return u.scheme() != "file"; }));
}

// The count runs 0, 2, 1, 2, 0. Removing with no quad up does nothing, each removal takes one, and
// the two still up at the end go with the view, although they are children of the application
// container and not of the body.
TEST_F(MissionComponentBase, QuadsComeAndGoOneByOneAndLeaveWithTheView)
{
    const auto shown = view();
    auto quads = [this] {
        int n = 0;
        const auto container = manager().getApplicationContainer();
        for (int i = 0; i < container->numChildren(); ++i)
            n += container->childAt(i)->name == MissionComponent::QUAD_NAME;
        return n;
    };
    shown->removeQuadOverlay();
    EXPECT_EQ(quads(), 0);
    shown->addQuadOverlay();
    shown->addQuadOverlay();
    EXPECT_EQ(quads(), 2);
    shown->removeQuadOverlay();
    EXPECT_EQ(quads(), 1);
    shown->addQuadOverlay();
    body_->removeChildren();
    EXPECT_EQ(quads(), 0);
}
