// The contact form, signed in on the info screen with its own send button, and before
// login on the contact screen with the footer's send button reading the value object.
#include "HelpTestSupport.h"

#include <utility>

#include "app/controllers/ProjectController.h"
#include "app/view/help/ContactFormComponent.h"
#include "app/view/help/FooterButtonComponent.h"
#include "app/view/help/InfoComponent.h"
#include "platform/native/NativeTextField.h"

using namespace help_test;

namespace {

// Fills in the contact form as a user would and compares what reaches the CONTACT_US flow with
// what the fields show. Signed in, the form has its own send button and asks for a project; before
// login it writes into a value object that the footer's button reads, so both must work on the
// same one. RecordedFlow catches the requests, and scripted dialogs take the place of alerts and
// pickers. An open dialog is answered before the next step, since the tests look only at the
// topmost one.
class ContactForm : public HelpTest
{
protected:
    void SetUp() override
    {
        HelpTest::SetUp();
        dialogs = &scriptedDialogs();
        // Set before a form is built. The tests pick by position: 0 is the account, 1 the project,
        // 2 the rest.
        presets->contact_categories = QStringList{
            QStringLiteral("My account"), QStringLiteral("A project"), QStringLiteral("Something else")};
    }
    static void type(const Ref<InputTextField>& input, const QString& text)
    {
        // Setting the text is followed by both signals in the order a user causes them: first the
        // change, then leaving the field.
        input->native_field()->setText(text);
        input->native_field()->changed.emit();
        input->native_field()->focusOut.emit();
    }
    Ref<ContactFormComponent> signedInForm()
    {
        auto vo = make<ValueObject>();
        // Without a category the info screen opens on the help topics, and there would be no form
        // to return.
        vo->set(QStringLiteral("category"), InfoComponent::CONTACT);
        showScreenWith(QStringLiteral("InfoScreen"), vo);
        frames(3);
        return onScreen<ContactFormComponent>();
    }
    Ref<ContactFormComponent> preLoginForm(Ref<ValueObject> vo = make<ValueObject>())
    {
        // The parameter is the helper's own Ref, so moving it on leaves the caller's pointer valid
        // for reading what the form writes.
        show(QStringLiteral("ContactScreen"), {QStringLiteral("none")}, std::move(vo));
        frames(30);
        return onScreen<ContactFormComponent>();
    }
    QString alertMessage()
    {
        const auto top = dialogs->top();
        // A closed dialog counts as no message, so an alert already answered cannot be mistaken
        // for a new one.
        return top && top->isOpen() ? top->alert.message : QString();
    }
    platform::ScriptedDialogs* dialogs = nullptr;
};

TEST_F(ContactForm, SignedInTheFormNeedsACategoryAndAProjectAndSendsNoName)
{
    RecordedFlow contact(ServiceFlowMap::CONTACT_US);
    const auto form = signedInForm();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->signedIn());
    EXPECT_FALSE(form->nameField());
    ASSERT_TRUE(form->projectButton() && form->sendButton() && form->categoryButton());
    EXPECT_EQ(form->emailField()->value(), member->email) << "the member's address, filled in";
    // Top to bottom: address, category, project, message, send.
    EXPECT_LT(form->emailField()->y(), form->categoryButton()->y());
    EXPECT_LT(form->categoryButton()->y(), form->projectButton()->y());
    EXPECT_LT(form->projectButton()->y(), form->messageField()->y());
    EXPECT_LT(form->messageField()->y(), form->sendButton()->y());
    scene().saveScreenshot(QStringLiteral("contact_signed_in"));
    EXPECT_GT(form->categoryButton()->width(), scaled(1000)) << "the choice buttons are drawn";

    // With the address filled in and a message typed, only the category and the project are still
    // missing, so the next alert must be about them.
    type(form->messageField(), QStringLiteral("My points did not arrive."));
    form->categoryButton()->triggerTouch();
    ASSERT_TRUE(dialogs->top() && dialogs->top()->kind == platform::ScriptedDialog::Kind::Picker);
    EXPECT_EQ(dialogs->top()->picker.options, *presets->contact_categories);
    dialogs->top()->choose(1);
    EXPECT_EQ(form->dropdown_value(), QStringLiteral("A project"));

    // No project yet: the category alert, nothing sent.
    form->sendButton()->triggerTouch();
    // A missing project is reported with the same text as a missing category.
    EXPECT_EQ(alertMessage(), Language::getField("ContactScreen", "category_error"));
    dialogs->top()->choose(0);
    EXPECT_EQ(contact.count(), 0);

    // A member without projects picks from the two fixed entries.
    form->projectButton()->triggerTouch();
    ASSERT_TRUE(dialogs->top() && dialogs->top()->isOpen());
    EXPECT_EQ(dialogs->top()->picker.options,
        (QStringList{Language::getField("InfoScreen", "no_project"),
            Language::getField("InfoScreen", "other_project")}));
    dialogs->top()->cancel();
    EXPECT_TRUE(form->project_value().isEmpty()) << "a cancelled picker changes nothing";
    form->projectButton()->triggerTouch();
    dialogs->top()->choose(0);
    EXPECT_EQ(form->project_value(), Language::getField("InfoScreen", "no_project"));

    form->sendButton()->triggerTouch();
    ASSERT_EQ(contact.count(), 1);
    // The values arrive in a fixed order: category, message, project, address, name.
    const auto& sent = contact.values(0);
    EXPECT_EQ(sent.value<QString>(0), QStringLiteral("A project"));
    EXPECT_EQ(sent.value<QString>(1), QStringLiteral("My points did not arrive."));
    EXPECT_EQ(sent.value<QString>(2), Language::getField("InfoScreen", "no_project"));
    EXPECT_EQ(sent.value<QString>(3), member->email);
    // Null, not merely empty: the form has no name field to take a value from.
    EXPECT_TRUE(sent.value<QString>(4).isNull()) << "no name signed in";

    // An address that is none: its own alert.
    type(form->emailField(), QStringLiteral("maya-at-home"));
    form->sendButton()->triggerTouch();
    EXPECT_EQ(alertMessage(), Language::getField("RegisterScreen", "error103"));
    // Still the one request from before: the address check stops the second send.
    EXPECT_EQ(contact.count(), 1);
}

TEST_F(ContactForm, BeforeLoginTheFooterSendsWhatTheFormShowsAndGoesBackAfterTheThanks)
{
    RecordedFlow contact(ServiceFlowMap::CONTACT_US);
    // The user is cleared before the form is built, because the form takes its shape from whether
    // someone is signed in.
    users->set_current_user(nullptr);
    // Shown first so that there is a screen to go back to once the message is sent.
    showScreenWith(QStringLiteral("WelcomeScreen"));
    auto vo = make<ValueObject>();
    auto form = preLoginForm(vo);
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->signedIn());
    ASSERT_TRUE(form->nameField());
    EXPECT_FALSE(form->projectButton() || form->sendButton());
    const auto footer = onScreen<FooterButtonComponent>();
    ASSERT_TRUE(footer && footer->button());
    scene().saveScreenshot(QStringLiteral("contact_pre_login"));

    // Untouched, with an empty address: the address's complaint first.
    footer->send();
    // An empty address has its own text, error101; one that is filled in but malformed gets
    // error103.
    EXPECT_EQ(alertMessage(), Language::getField("RegisterScreen", "error101"));
    dialogs->top()->choose(0);

    type(form->nameField(), QStringLiteral("Maya"));
    type(form->emailField(), QStringLiteral("maya@quillory.example"));
    type(form->messageField(), QStringLiteral("I cannot log in."));
    form->categoryButton()->triggerTouch();
    dialogs->top()->choose(0);
    // The choice is in the value object as soon as it is picked, before anything is sent.
    EXPECT_EQ(*vo->get<QString>(ContactFormComponent::KEY_CATEGORY), QStringLiteral("My account"));

    // The screen built again over the same value object shows no category and empty fields:
    // the footer sends none of what the earlier form had.
    manager().reloadCurrentScreen();
    frames(30);
    // The reload builds new components, so the form is looked up again, and so is the footer
    // below; the earlier pointers belong to the old screen.
    form = onScreen<ContactFormComponent>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->dropdown_value().isEmpty());
    onScreen<FooterButtonComponent>()->send();
    EXPECT_EQ(contact.count(), 0);
    EXPECT_FALSE(alertMessage().isEmpty());
    dialogs->top()->choose(0);

    // Everything but the category is filled in, so the alert shows that the earlier choice of "My
    // account" did not survive the reload.
    type(form->nameField(), QStringLiteral("Maya"));
    type(form->emailField(), QStringLiteral("maya@quillory.example"));
    type(form->messageField(), QStringLiteral("I cannot log in."));
    onScreen<FooterButtonComponent>()->send();
    EXPECT_EQ(alertMessage(), Language::getField("ContactScreen", "category_error"));
    dialogs->top()->choose(0);
    form->categoryButton()->triggerTouch();
    dialogs->top()->choose(2);
    // Typed after the last focus change: still what is sent.
    form->messageField()->native_field()->setText(QStringLiteral("I cannot log in at all."));
    // No focusOut follows here, unlike in type(): the value object has to be brought up to date by
    // the change signal alone, or the footer would send the older text.
    form->messageField()->native_field()->changed.emit();
    onScreen<FooterButtonComponent>()->send();
    ASSERT_EQ(contact.count(), 1);
    const auto& sent = contact.values(0);
    EXPECT_EQ(sent.value<QString>(0), QStringLiteral("Something else"));
    EXPECT_EQ(sent.value<QString>(1), QStringLiteral("I cannot log in at all."));
    EXPECT_TRUE(sent.value<QString>(2).isNull()) << "no project before login";
    EXPECT_EQ(sent.value<QString>(3), QStringLiteral("maya@quillory.example"));
    EXPECT_EQ(sent.value<QString>(4), QStringLiteral("Maya"));
    // The recorded request stays open until it is answered here; the frames after it leave time
    // for the return to the welcome screen.
    contact.answer(true);
    frames(30);
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("WelcomeScreen"));
}

} // namespace
