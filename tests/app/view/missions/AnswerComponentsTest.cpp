// The answer views of a mission as the member uses them: what each shows for a stored
// answer, what a tap, a drag or typing saves at once, how the record follows, and which
// mission states lock them; and pictures of all five, unanswered and answered.
#include "AnswerViewsSupport.h"

#include "app/data/AnswerComponentData.h"
#include "app/view/missions/HashtagMissionComponent.h"
#include "app/view/missions/ListPickerMissionComponent.h"
#include "app/view/missions/MultiSelectMissionComponent.h"
#include "app/view/missions/RatingMissionComponent.h"
#include "app/view/missions/TextFieldMissionComponent.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/components/TickBox.h"
#include "platform/native/NativeTextField.h"
#include "platform/native/SystemServices.h"
#include "platform/scene/FrameClip.h"

using namespace answer_views_test;
using platform::FrameClip;

namespace {

// The tick is the second frame of the text pair, index 1. A view without a text pair counts as not
// ticked.
bool ticked(const MissionComponent& v)
{
    return v.textpair && v.textpair->currentFrame() == 1;
}

// An Undefined answer makes component() leave the answer key out altogether, which is how an
// unanswered question looks here; a null answer would be written into the object.
QJsonObject textField(const QJsonValue& answer = QJsonValue::Undefined, const char* type = "input_text_field")
{
    return component(type, {{"label", "Anything else?"}, {"body", "Tell us in a few words."}}, answer);
}

// The action names option 2, counted from zero, so "Nowhere yet" is the choice that cannot stand
// beside the others.
QJsonObject options(const QJsonValue& answer = QJsonValue::Undefined)
{
    return component("multi_select",
        {{"label", "Where did you drink it?"}, {"required", true},
            {"options", QJsonArray{"At home", "At work", "Nowhere yet"}},
            {"actions", QJsonObject{{"option_index", 2}, {"behaviour", "deactivate-all"}}}},
        answer);
}

QJsonObject picker(const QJsonValue& answer = QJsonValue::Undefined)
{
    return component("multi_choice",
        {{"label", "Which roast?"}, {"options", QJsonArray{"Light", "Medium", "Dark and smoky"}}}, answer);
}

QJsonObject stars(const QJsonValue& answer = QJsonValue::Undefined)
{
    return component("rating", {{"label", "How did it taste?"}, {"body", "Rate your first brew."}}, answer);
}

QJsonObject hashtag(const QJsonValue& answer = QJsonValue::Undefined)
{
    return component("hashtag",
        {{"label", "Share the love"}, {"hashtag", "#MorningRoast"},
            {"hashtag_copied_message", "Paste it into your post."}},
        answer);
}

class AnswerViews : public AnswerViewTest
{
protected:
    // Empties the native field first so the typed text replaces the old one, then takes the focus
    // away, because leaving the field is what saves. The ASSERT ends only this helper, not the
    // test that called it.
    void typeInto(InputTextField& field, const QString& text)
    {
        ASSERT_TRUE(field.native_field());
        field.native_field()->setText(QString());
        field.assignFocus();
        frames(2);
        scene().type(text);
        frames(2);
        field.removeFocus();
        frames(2);
    }
    // Goes through a real tap on the scene, so a locked box ignores it as it would a finger. The
    // option must be a valid index into boxes().
    void tapBox(MultiSelectMissionComponent& v, int option)
    {
        scene().tap(*v.boxes()[option]);
        frames(2);
    }
    QList<bool> boxStates(const MultiSelectMissionComponent& v)
    {
        QList<bool> out;
        for (const auto& box : v.boxes())
            out << box->current_value();
        return out;
    }
    // Taps at a share of the stars' width, half way down: 0 is the left edge and 1 the right. The
    // bounds are taken without a parent, which gives the scene positions that tap() expects.
    void tapStarsAt(RatingMissionComponent& v, double share)
    {
        const auto& s = *v.stars();
        const QRectF r = s.bounds(nullptr);
        scene().tap(QPointF(r.left() + r.width() * share, r.center().y()));
        frames(2);
    }
};

} // namespace

TEST_F(AnswerViews, ATextFieldKeepsTheTypedTextAndSavesItEachTimeTheMemberLeaves)
{
    // The empty braces make a null QJsonValue, not an Undefined one, so the second record does
    // carry an answer key, holding null. It must still open without a tick.
    missionWith({textField("Smooth and nutty"), textField({}, "input_text_area")});
    auto line = view<TextFieldMissionComponent>(0);
    auto area = view<TextFieldMissionComponent>(1, 400);
    ASSERT_TRUE(line && area && line->field() && area->field());
    // These ids tell the one-line field from the text area. They are not the component's id, which
    // is 7 for both records here.
    EXPECT_EQ(line->field()->id(), 6);
    EXPECT_EQ(area->field()->id(), 7);
    EXPECT_TRUE(ticked(*line)) << "the stored answer ticks once the native field is on";
    EXPECT_FALSE(ticked(*area));
    EXPECT_EQ(line->field()->value(), QStringLiteral("Smooth and nutty"));

    // Leaving the field unchanged saves the same text again.
    line->field()->assignFocus();
    frames(2);
    line->field()->removeFocus();
    frames(2);
    EXPECT_EQ(lastSaved(), QJsonValue("Smooth and nutty"));

    typeInto(*area->field(), QStringLiteral("Great with oat milk"));
    EXPECT_EQ(lastSaved(), QJsonValue("Great with oat milk"));
    EXPECT_TRUE(ticked(*area));
    const auto record
        = std::dynamic_pointer_cast<TextFieldMissionComponentData>(mission->components->value(1));
    EXPECT_EQ(record->default_value, QStringLiteral("Great with oat milk")) << "the record keeps it";
    EXPECT_EQ(area->result(), QJsonValue("Great with oat milk"));

    // Clearing the field saves an empty text and takes the tick away.
    line->field()->native_field()->setText(QString());
    line->field()->assignFocus();
    frames(2);
    line->field()->removeFocus();
    frames(2);
    EXPECT_EQ(lastSaved(), QJsonValue(""));
    EXPECT_FALSE(ticked(*line));
    EXPECT_EQ(line->result(), QJsonValue("")) << "an empty text is still an answer";
    // In a recorded action, value 1 is the component's id and value 2 the answer, which is the one
    // lastSaved() reads.
    EXPECT_EQ(actions.values(0).value<int>(1), 7) << "saved for the component's id";
}

TEST_F(AnswerViews, ATextFieldOfAMissionThatCannotBeViewedTakesNoTaps)
{
    missionWith({textField("Too late")}, "concluded");
    auto v = view<TextFieldMissionComponent>();
    ASSERT_TRUE(v && v->field());
    EXPECT_TRUE(v->field()->disabled());
    // Enabling has to look at the mission's state again; if it simply unlocked the field, a
    // concluded mission could be edited.
    v->enable();
    EXPECT_TRUE(v->field()->disabled()) << "enable keeps a mission that cannot be viewed locked";
}

TEST_F(AnswerViews, ATextFieldScrolledAboveTheTopIsLockedAtTheNextEnable)
{
    missionWith({textField()});
    auto body = make<platform::Container>();
    scene().root().addChild(body);
    auto field = view<TextFieldMissionComponent>(0);
    // view() has already put the field on the scene's root; adding it to the body moves it there,
    // so that shifting the body scrolls it.
    body->addChild(field);
    auto scroll = make<SwipeScrollControl>();
    scroll->init(body, QRectF(0, 0, testing_support::TestScene::kWidth, testing_support::TestScene::kHeight));
    ASSERT_TRUE(field && field->field());

    field->enable();
    EXPECT_FALSE(field->field()->disabled());
    // The scroll area starts at 0, so this shift leaves the field's top at 1, just inside. The
    // shift by y + 1 below puts it at -1, just outside. The lock is worked out inside enable(), so
    // each move is followed by a call to it.
    body->setY(-(field->field()->y() - 1));
    field->enable();
    EXPECT_FALSE(field->field()->disabled()) << "its top is still in view";
    body->setY(-(field->field()->y() + 1));
    field->enable();
    EXPECT_TRUE(field->field()->disabled()) << "its top has left the scroll area";
    body->setY(0);
    field->enable();
    EXPECT_FALSE(field->field()->disabled());
}

TEST_F(AnswerViews, AnOptionThatStandsAloneClearsTheOthersAndIsClearedByThem)
{
    missionWith({options()});
    auto v = view<MultiSelectMissionComponent>();
    ASSERT_TRUE(v);
    ASSERT_EQ(v->boxes().size(), 3u);
    EXPECT_FALSE(ticked(*v));

    struct Step
    {
        int tap;
        QList<bool> boxes;
        QStringList saved;
    };
    // Each step starts from the boxes the one before left, so their order matters. Tapping 2 with
    // 0 and 1 ticked clears both; tapping 0 then clears 2; tapping 0 again unticks it.
    const std::vector<Step> steps{
        {0, {true, false, false}, {"At home"}},
        {1, {true, true, false}, {"At home", "At work"}},
        {2, {false, false, true}, {"Nowhere yet"}},
        {0, {true, false, false}, {"At home"}},
        // Unticking the lone option's partner leaves nothing: an empty list, no tick.
        {0, {false, false, false}, {}},
    };
    for (const Step& step : steps) {
        tapBox(*v, step.tap);
        EXPECT_EQ(boxStates(*v), step.boxes) << "after tapping " << step.tap;
        // With nothing ticked this compares against an empty array, which is a different JSON
        // value from null.
        EXPECT_EQ(lastSaved(), QJsonValue(QJsonArray::fromStringList(step.saved)));
        EXPECT_EQ(ticked(*v), !step.saved.isEmpty());
    }
    // One save for each tap, even for the third, which changes all three boxes.
    EXPECT_EQ(actions.count(), int(steps.size()));
    EXPECT_EQ(v->result(), QJsonValue(QJsonArray())) << "never null";
}

TEST_F(AnswerViews, AStoredChoiceIsTickedAndACompletedMissionLocksTheBoxes)
{
    // The stored answer holds option texts, not indexes; "At work" is found at index 1.
    missionWith({options(QJsonArray{"At work"})}, "concluded");
    mission->set_complete(true);
    auto v = view<MultiSelectMissionComponent>();
    ASSERT_TRUE(v);
    EXPECT_EQ(boxStates(*v), (QList<bool>{false, true, false}));
    EXPECT_TRUE(ticked(*v));
    // Enabling first shows that the lock comes from the mission's state and not just from a view
    // that was never enabled.
    v->enable();
    tapBox(*v, 0);
    EXPECT_EQ(actions.count(), 0);
    EXPECT_TRUE(v->isDisabled());
}

TEST_F(AnswerViews, AMultiSelectWithoutOptionsNeverTicks)
{
    // With no boxes there is nothing to tick, so a required question of this kind can never become
    // valid.
    missionWith(
        {component("multi_select", {{"label", "Pick"}, {"required", true}, {"options", QJsonArray{}}})});
    auto v = view<MultiSelectMissionComponent>();
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->boxes().empty());
    EXPECT_FALSE(v->validated()) << "a required one holds the submission back";
}

TEST_F(AnswerViews, TheListPickerKeepsThePickedRowAndACancelChangesNothing)
{
    auto& device = scriptedDevice();
    missionWith({picker()});
    auto v = view<ListPickerMissionComponent>();
    ASSERT_TRUE(v && v->dropdown());
    // Until a row is picked the answer is null, unlike the multi-select, which gives an empty
    // list, and the rating, which gives 0.
    EXPECT_EQ(v->result(), QJsonValue(QJsonValue::Null));
    EXPECT_FALSE(ticked(*v));

    scene().tap(*v->dropdown());
    frames(2);
    auto dialog = device.dialogs->top();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->picker.options, (QStringList{"Light", "Medium", "Dark and smoky"}));
    EXPECT_EQ(dialog->picker.title, QStringLiteral("Choose one"));
    EXPECT_EQ(dialog->picker.acceptLabel, QStringLiteral("OK"));
    // The dialog takes an index into its options; the view saves the option's text. The frames
    // that follow give the tick time to appear.
    dialog->choose(2);
    frames(12);
    EXPECT_EQ(lastSaved(), QJsonValue("Dark and smoky"));
    EXPECT_EQ(v->result(), QJsonValue("Dark and smoky"));
    EXPECT_EQ(v->shownLabel(), QStringLiteral("Dark and smoky"));
    EXPECT_TRUE(scene().shows(QStringLiteral("Dark and smoky")));
    EXPECT_TRUE(ticked(*v));

    scene().tap(*v->dropdown());
    frames(2);
    // Checked before use, since top() gives nothing when no dialog is open. The single save
    // counted below is the one from the first pick.
    ASSERT_TRUE(device.dialogs->top());
    device.dialogs->top()->cancel();
    frames(2);
    EXPECT_EQ(actions.count(), 1) << "a cancelled picker saves nothing";
    EXPECT_EQ(v->result(), QJsonValue("Dark and smoky"));
}

TEST_F(AnswerViews, WithoutTheSystemsPickerTheListPickerTakesAnOptionAtOnce)
{
    // The scripted dialogs are up on purpose: if none opens, that is down to the operating system
    // and not to a missing extension.
    auto& device = scriptedDevice();
    app->system = DeviceOperatingSystem::WINDOWS;
    missionWith({picker()});
    auto v = view<ListPickerMissionComponent>();
    scene().tap(*v->dropdown());
    frames(12);
    // Put back before the first ASSERT, which could otherwise leave the test with Windows still
    // set.
    app->system = DeviceOperatingSystem::UNKNOWN;
    EXPECT_FALSE(device.dialogs->top()) << "no picker on Windows";
    ASSERT_EQ(actions.count(), 1);
    // Which option gets taken is left open; it only has to be one of the three, and the same one
    // in the save and in the result.
    EXPECT_TRUE(QStringList({"Light", "Medium", "Dark and smoky"}).contains(lastSaved().toString()));
    EXPECT_EQ(v->result(), lastSaved());
    EXPECT_TRUE(ticked(*v));
}

TEST_F(AnswerViews, TheListPickerShowsNothingForAStoredAnswerThatIsNoOption)
{
    // "Decaf" is not among the options, so it is neither shown nor sent again. The second picker,
    // placed 500 lower, shows that a known answer is kept under the same conditions.
    missionWith({picker("Decaf"), picker("Medium")});
    auto unknown = view<ListPickerMissionComponent>(0);
    auto known = view<ListPickerMissionComponent>(1, 500);
    EXPECT_EQ(unknown->shownLabel(), QString());
    EXPECT_TRUE(scene().shows(QStringLiteral("Tap to choose"))) << "an empty drop-down asks for a choice";
    EXPECT_FALSE(ticked(*unknown));
    EXPECT_EQ(unknown->result(), QJsonValue(QJsonValue::Null));
    EXPECT_TRUE(ticked(*known));
    EXPECT_EQ(known->result(), QJsonValue("Medium"));
}

TEST_F(AnswerViews, TheListPickerCutsALongOptionOnOneLine)
{
    const QString longest
        = QStringLiteral("A very dark roast with notes of cocoa, cherry, cedar and toasted hazelnut");
    // The option doubles as the stored answer. The match needs the full text, so the shortening
    // may only touch the label.
    missionWith(
        {component("multi_choice", {{"label", "Which roast?"}, {"options", QJsonArray{longest}}}, longest)});
    auto v = view<ListPickerMissionComponent>();
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->shownLabel().endsWith(QStringLiteral("...")));
    EXPECT_LT(v->shownLabel().size(), longest.size());
    EXPECT_EQ(v->result(), QJsonValue(longest)) << "the answer is the whole option";
}

TEST_F(AnswerViews, AStarRatingFollowsTheFingerInHalfStars)
{
    struct Case
    {
        double x;
        int frame;
    };
    // Ten frames span the width and a started half star counts in full: 34 of 100 is 3.4 tenths
    // and gives frame 4, 50 gives exactly 5, and 51 already gives 6. Positions outside the stars
    // are held to 0 and 10.
    for (const Case& c :
        std::vector<Case>{{-5, 0}, {0, 0}, {34, 4}, {50, 5}, {51, 6}, {99.9, 10}, {100, 10}, {150, 10}})
        EXPECT_EQ(RatingMissionComponent::frameAt(c.x, 100), c.frame) << c.x;

    missionWith({stars()});
    auto v = view<RatingMissionComponent>();
    ASSERT_TRUE(v && v->stars());
    EXPECT_EQ(v->result(), QJsonValue(0));
    // A share of 0.34 lands on frame 4, and two frames make a star, so the saved rating is 2.
    tapStarsAt(*v, 0.34);
    EXPECT_EQ(lastSaved(), QJsonValue(2));
    EXPECT_EQ(v->stars()->currentFrame(), 4);
    EXPECT_TRUE(ticked(*v));

    // A drag that ends past the right end gives five stars; one that ends left of them, none.
    const QRectF r = v->stars()->bounds(nullptr);
    scene().drag(QPointF(r.left() + 10, r.center().y()), QPointF(r.right() + 40, r.center().y()));
    frames(2);
    EXPECT_EQ(lastSaved(), QJsonValue(5));
    // Zero stars is saved as an answer like the others, yet it takes the tick away and sets the
    // record back to 0.
    scene().drag(QPointF(r.center().x(), r.center().y()), QPointF(r.left() - 30, r.center().y()));
    frames(12);
    EXPECT_EQ(lastSaved(), QJsonValue(0));
    EXPECT_FALSE(ticked(*v));
    EXPECT_EQ(
        std::dynamic_pointer_cast<RatingMissionComponentData>(mission->components->value(0))->rating, 0);

    // The stars are lower than a finger; a touch just above them counts too.
    ASSERT_LT(r.height(), scaled(RatingMissionComponent::kTapHeight));
    // The touch area is centred on the stars and sticks out above them by half the difference in
    // height. With an area of 100 and stars of 60 that is 20, and this tap lands 18 above them.
    // Being 2 from the right edge, it counts as the last half star.
    scene().tap(
        QPointF(r.right() - 2, r.top() - (scaled(RatingMissionComponent::kTapHeight) - r.height()) / 2 + 2));
    frames(2);
    EXPECT_EQ(lastSaved(), QJsonValue(5));
}

TEST_F(AnswerViews, AStoredRatingShowsAndACompletedMissionLocksTheStars)
{
    // The rating arrives as text; 3.5 stars are seven halves, so frame 7.
    missionWith({stars("3.5")}, "concluded");
    mission->set_complete(true);
    auto v = view<RatingMissionComponent>();
    ASSERT_TRUE(v && v->stars());
    EXPECT_EQ(v->stars()->currentFrame(), 7);
    EXPECT_TRUE(ticked(*v));
    v->enable();
    // Unlocked, this tap would bring the stars down to about one, so an unchanged frame 7 shows
    // that it was ignored.
    tapStarsAt(*v, 0.2);
    EXPECT_EQ(actions.count(), 0);
    EXPECT_EQ(v->stars()->currentFrame(), 7);
}

TEST_F(AnswerViews, TheHashtagGoesOnTheClipboardAndTicksOnceTheAlertIsRead)
{
    auto& device = scriptedDevice();
    missionWith({hashtag()});
    auto v = view<HashtagMissionComponent>();
    ASSERT_TRUE(v && v->button());
    EXPECT_TRUE(scene().shows(QStringLiteral("COPY HASHTAG")));
    // Emptied first, so that the hashtag found afterwards can only have come from this tap.
    platform::Clipboard::setText(QString());
    scene().tap(*v->button());
    frames(2);
    EXPECT_EQ(platform::Clipboard::text(), QStringLiteral("#MorningRoast"));
    // The answer is saved with the tap itself. Only the tick waits for the alert, so closing the
    // app before reading it would not undo the save.
    EXPECT_EQ(lastSaved(), QJsonValue(true));
    EXPECT_EQ(v->result(), QJsonValue(true));
    auto dialog = device.dialogs->top();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->alert.title, QStringLiteral("Hashtag copied"));
    EXPECT_EQ(dialog->alert.message, QStringLiteral("Paste it into your post."));
    EXPECT_FALSE(ticked(*v)) << "the tick waits for the alert";
    dialog->choose(0);
    frames(12);
    EXPECT_TRUE(ticked(*v));
}

TEST_F(AnswerViews, AHashtagOfAMissionThatCannotBeViewedIsTickedWithNothingSaved)
{
    missionWith({hashtag()}, "concluded");
    mission->set_complete(true);
    auto v = view<HashtagMissionComponent>();
    ASSERT_TRUE(v);
    // There is no stored answer here; the tick comes from the state of the mission, and showing it
    // must not send anything.
    EXPECT_TRUE(ticked(*v));
    EXPECT_EQ(actions.count(), 0);
    // Without alerts the tick follows the tap at once; the button still copies.
    scene().tap(*v->button());
    frames(12);
    EXPECT_EQ(lastSaved(), QJsonValue(true));
    EXPECT_TRUE(ticked(*v));
}

TEST_F(AnswerViews, PicturesOfTheAnswerViews)
{
    // Each pair is one screen, first unanswered and then answered. Two screens hold the five
    // views, as they would not all fit on one.
    const std::vector<std::pair<QJsonArray, QJsonArray>> screens{
        {{textField(), options()},
            {textField("Smooth and nutty, with a hint of caramel"),
                options(QJsonArray{"At home", "At work"})}},
        {{picker(), stars(), hashtag()}, {picker("Dark and smoky"), stars("4"), hashtag("true")}},
    };
    int n = 0;
    for (const auto& [open, done] : screens) {
        ++n;
        // Clears the views of the previous picture; stack() starts again from the top and would
        // draw over them.
        scene().reset();
        missionWith(open);
        stack();
        frames(5);
        scene().saveScreenshot(QStringLiteral("mission_answers%1_open").arg(n));
        scene().reset();
        missionWith(done);
        stack();
        frames(30);
        scene().saveScreenshot(QStringLiteral("mission_answers%1_done").arg(n));
    }
}
