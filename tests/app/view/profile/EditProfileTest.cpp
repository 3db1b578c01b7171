// The edit-profile form on its screen: it starts from the member record, checks the fields
// in their fixed order and names the first failure, sends only what is filled, and takes
// country, gender and date of birth from its pickers.
#include "ProfileTestSupport.h"

#include "app/net/UpdateProfilePayload.h"
#include "app/view/profile/EditProfileComponent.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/components/OrvelButton.h"
#include "platform/native/NativeTextField.h"

using namespace profile_test;
using namespace edit_profile;

namespace {

// Opens the edit form through the real screens, types into its native fields, and inspects either
// the recorded UPDATE_PROFILE flow or the failure the form reports. The member record is the
// form's starting point, so a test that needs other values changes the record before openForm().
// Text goes in through type(), dates and choices through scripted dialogs, and sent() unpacks the
// payload of a given run. The flow recorder is created before anything is saved, and its count
// tells a blocked save from a sent one.
class EditProfile : public ProfileTest
{
protected:
    // The base setup runs first, and the member is filled after it. Every field except the
    // passwords gets a valid value, so an unchanged form passes all checks and a test has to spoil
    // only the field it is about.
    void SetUp() override
    {
        ProfileTest::SetUp();
        member->first_name = QStringLiteral("Maya");
        member->last_name = QStringLiteral("Lindqvist");
        member->alias = QStringLiteral("mayal");
        member->mobile_phone = QStringLiteral("0412345678");
        member->postcode = QStringLiteral("3056");
        member->country = QStringLiteral("Australia");
        member->gender = QStringLiteral("Female");
        member->date_of_birth = QStringLiteral("1994-07-21");
    }

    // Shows the profile screen before the form, which gives the form a screen to go back to. The
    // alert test relies on this when it leaves the form and expects ProfileScreen.
    Ref<EditProfileComponent> openForm()
    {
        show(QStringLiteral("ProfileScreen"));
        show(QStringLiteral("EditProfileScreen"));
        frames(5);
        return onScreen<EditProfileComponent>();
    }
    // The id is the field's index in fields(), so it must be one of the form's field constants.
    // The text is set on the native field, below the form, so save() has to read it from there.
    static void type(EditProfileComponent& form, int id, const QString& text)
    {
        form.fields()[std::size_t(id)]->native_field()->setText(text);
    }
    // Runs count from 0, so the payload of the first save is run 0. The payload travels as the
    // first value of the flow.
    static UpdateProfilePayload sent(const RecordedFlow& flow, int run)
    {
        return flow.values(run).value<UpdateProfilePayload>(0);
    }
};

TEST_F(EditProfile, TheFormStartsFromTheMemberAndSendsOnlyWhatIsFilled)
{
    RecordedFlow update(ServiceFlowMap::UPDATE_PROFILE);
    const auto form = openForm();
    ASSERT_TRUE(form);
    ASSERT_EQ(form->fields().size(), std::size_t(kTextFields));
    EXPECT_EQ(form->fields()[EMAIL]->value(), member->email);
    EXPECT_EQ(form->fields()[POSTCODE]->value(), QStringLiteral("3056"));
    EXPECT_TRUE(form->fields()[PASSWORD]->value().isEmpty());
    ASSERT_EQ(form->pickers().size(), 3u);
    // The record holds 1994-07-21 with the year first, while the form shows the day first.
    EXPECT_EQ(form->pickers()[2].shown, QStringLiteral("21-07-1994"));
    EXPECT_EQ(form->saveButtons().size(), 2u);
    scene().saveScreenshot(QStringLiteral("edit_profile_full"));

    // The form has two save buttons. This save uses the last one and the next save the first, so
    // both are shown to send.
    form->saveButtons().back()->triggerTouch();
    ASSERT_EQ(update.count(), 1);
    auto payload = sent(update, 0);
    // The whole object is compared, so an extra key such as an empty password would fail the test
    // just as a missing one would.
    EXPECT_EQ(payload.toObject(),
        (QJsonObject{{"email", member->email}, {"mobile", "0412345678"}, {"first_name", "Maya"},
            {"last_name", "Lindqvist"}, {"screen_name", "mayal"}, {"post_code", "3056"},
            {"country", "Australia"}, {"gender", "Female"}, {"dob", "1994-07-21"}}))
        << "an unchanged form sends the whole current profile, and no password";

    // An emptied field must come out of the payload altogether, not as an empty string. The three
    // password fields are filled together because a new password needs the current one and a
    // matching repeat.
    type(*form, LAST_NAME, QString());
    type(*form, PASSWORD_OLD, QStringLiteral("Sunrise-42"));
    type(*form, PASSWORD, QStringLiteral("Sunset-43"));
    type(*form, PASSWORD_AGAIN, QStringLiteral("Sunset-43"));
    form->saveButtons().front()->triggerTouch();
    ASSERT_EQ(update.count(), 2);
    payload = sent(update, 1);
    EXPECT_FALSE(payload.last_name) << "left empty: the server keeps it";
    EXPECT_EQ(payload.password, QStringLiteral("Sunset-43"));
    EXPECT_EQ(payload.password_old, QStringLiteral("Sunrise-42"));
    update.answer();
    EXPECT_EQ(form->fields()[PASSWORD]->value(), QStringLiteral("Sunset-43")) << "the entries stay";
    // The password has now been typed, sent and answered, so this covers the log of the full round
    // trip.
    EXPECT_FALSE(DebugUtils::logText().contains(QStringLiteral("Sunset-43")));
}

// Fills one form with row after row of bad input and checks which field and code come first. A
// code of 0 with field -1 means the form passed and was sent.
TEST_F(EditProfile, TheFirstFailureInFieldOrderIsNamedAndNothingIsSent)
{
    RecordedFlow update(ServiceFlowMap::UPDATE_PROFILE);
    const auto form = openForm();
    ASSERT_TRUE(form);
    struct Row
    {
        const char *current, *fresh, *again, *postcode;
        int field, code;
    };
    // The rows fix the order of the checks. Five letters give 102 and six get past it. With no
    // current password, "abcdef" repeated correctly fails on the current password, but "abcdeg" as
    // the repeat gives 106, so the match is checked first. A repeat without a new password is
    // checked for length before match: "abc" gives 102, "abcdef" gives 106.
    const Row rows[] = {
        {"", "abcde", "abcde", "3056", PASSWORD, 102},
        {"", "abcdef", "abcdef", "3056", PASSWORD_OLD, kNoCurrentPassword},
        {"", "abcdef", "abcdeg", "3056", PASSWORD_AGAIN, 106},
        {"old-one", "abcdef", "abcdeg", "3056", PASSWORD_AGAIN, 106},
        {"old-one", "abcdef", "", "3056", PASSWORD_AGAIN, 106}, // a repeat left empty never matches
        {"", "", "abcdef", "3056", PASSWORD_AGAIN, 106}, {"", "", "abc", "3056", PASSWORD_AGAIN, 102},
        {"", "", "", "12a4", POSTCODE, 105}, {"", "", "", "", -1, 0}, // an empty postcode passes
    };
    // All four fields are written in every row, empty ones too, because the form is shared and
    // text from the row before would otherwise decide the result.
    for (const Row& row : rows) {
        type(*form, PASSWORD_OLD, QString::fromLatin1(row.current));
        type(*form, PASSWORD, QString::fromLatin1(row.fresh));
        type(*form, PASSWORD_AGAIN, QString::fromLatin1(row.again));
        type(*form, POSTCODE, QString::fromLatin1(row.postcode));
        const int before = update.count();
        form->save();
        EXPECT_EQ(form->failedField(), row.field) << row.fresh << "/" << row.again << "/" << row.postcode;
        EXPECT_EQ(form->failedCode(), row.code) << row.fresh << "/" << row.again << "/" << row.postcode;
        // Counts only what this row added: a failing row must add 0 runs and the passing row
        // exactly 1.
        EXPECT_EQ(update.count() - before, row.code ? 0 : 1);
    }
    // The last row left the other fields passing, so the email is the only thing that can fail
    // here: half an address gives 103 and an empty one 101.
    type(*form, EMAIL, QStringLiteral("maya@"));
    form->save();
    EXPECT_EQ(form->failedCode(), 103);
    type(*form, EMAIL, QString());
    form->save();
    EXPECT_EQ(form->failedCode(), 101);
}

// Fails the same postcode check twice and answers the alert differently each time: choice 0 stays
// on the form, choice 1 leaves it. Neither may send the profile.
TEST_F(EditProfile, TheValidationAlertCanLeaveTheFormWithoutSaving)
{
    auto& dialogs = scriptedDialogs();
    RecordedFlow update(ServiceFlowMap::UPDATE_PROFILE);
    const auto form = openForm();
    type(*form, POSTCODE, QStringLiteral("12a4"));
    form->save();
    ASSERT_TRUE(dialogs.top());
    // Only the start of the message is compared, with the text looked up from the language data,
    // so wording that follows the error text doesn't matter.
    EXPECT_TRUE(
        dialogs.top()->alert.message.startsWith(Language::getField(CATEGORY, QStringLiteral("error105"))));
    dialogs.top()->choose(0);
    frames(5);
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("EditProfileScreen")) << "Fix keeps the form";
    form->save();
    dialogs.top()->choose(1);
    frames(30);
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("ProfileScreen"));
    EXPECT_EQ(update.count(), 0);
}

// Works through the pickers in the order gender, date of birth, country, then saves once and
// checks that all three choices reach the payload.
TEST_F(EditProfile, ThePickersSetCountryGenderAndDateOfBirth)
{
    auto& dialogs = scriptedDialogs();
    RecordedFlow update(ServiceFlowMap::UPDATE_PROFILE);
    // Cleared before the form opens, so the pickers start empty and a value seen later must come
    // from a pick.
    member->country.clear();
    member->gender.clear();
    member->date_of_birth.clear();
    const auto form = openForm();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->pickers()[0].options.isEmpty()) << "the countries";
    EXPECT_EQ(form->pickers()[1].options, (QStringList{"Female", "Male", "Non-binary", "Rather not say"}));
    scene().saveScreenshot(QStringLiteral("edit_profile_empty"));

    form->pickers()[1].button->triggerTouch();
    ASSERT_TRUE(dialogs.top());
    EXPECT_EQ(dialogs.top()->kind, platform::ScriptedDialog::Kind::Picker);
    // Cancelling is tried while the value is still empty, so a picker that took its first option
    // on cancel would be caught.
    dialogs.top()->cancel();
    EXPECT_TRUE(form->pickers()[1].value.isEmpty()) << "cancel changes nothing";
    form->pickers()[1].button->triggerTouch();
    // Choices count from 0, so 2 picks the third option, Non-binary.
    dialogs.top()->choose(2);
    EXPECT_EQ(form->pickers()[1].value, QStringLiteral("Non-binary"));

    form->pickers()[2].button->triggerTouch();
    ASSERT_TRUE(dialogs.top());
    EXPECT_EQ(dialogs.top()->kind, platform::ScriptedDialog::Kind::DatePicker);
    dialogs.top()->cancel();
    EXPECT_TRUE(form->pickers()[2].value.isEmpty());
    form->pickers()[2].button->triggerTouch();
    // 5 March is a date whose day and month could be swapped unnoticed. The two checks that follow
    // pin both forms: 1994-03-05 is stored and 05-03-1994 is shown.
    dialogs.top()->accept({QDate(1994, 3, 5), {}, 0});
    EXPECT_EQ(form->pickers()[2].value, QStringLiteral("1994-03-05"));
    EXPECT_EQ(form->pickers()[2].shown, QStringLiteral("05-03-1994"));
    // The next pick starts from the date picked.
    form->pickers()[2].button->triggerTouch();
    EXPECT_EQ(dialogs.top()->date.initial.date(), QDate(1994, 3, 5));
    dialogs.top()->cancel();

    // The country list comes from the app's data, so the test takes whatever stands first and
    // expects that name back.
    const QString firstCountry = form->pickers()[0].options.front();
    form->pickers()[0].button->triggerTouch();
    dialogs.top()->choose(0);
    frames(2);
    EXPECT_EQ(form->pickers()[0].shown, firstCountry);
    form->save();
    ASSERT_EQ(update.count(), 1);
    const auto payload = sent(update, 0);
    EXPECT_EQ(payload.country, firstCountry);
    EXPECT_EQ(payload.gender, QStringLiteral("Non-binary"));
    EXPECT_EQ(payload.dob, QStringLiteral("1994-03-05"));
    // The foot of the form, scrolled into view.
    form->parent()->setY(
        testing_support::TestScene::kHeight - form->bounds(nullptr).bottom() + form->parent()->y());
    frames(2);
    scene().saveScreenshot(QStringLiteral("edit_profile_picked"));
}

} // namespace
