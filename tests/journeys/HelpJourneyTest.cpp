// Help and achievements with the stand-in server: the demo member reads a help article and
// takes a guided tour, writes to support before and after signing in, and browses the
// achievements from the dashboard's band.
#include <gtest/gtest.h>

#include "AppJourney.h"
#include "DemoServer.h"
#include "app/data/HelpData.h"
#include "app/view/chrome/TiledRichText.h"
#include "app/view/help/AchievementsListComponent.h"
#include "app/view/help/ContactFormComponent.h"
#include "app/view/help/FooterButtonComponent.h"
#include "app/view/help/HelpItemComponent.h"
#include "app/view/help/HelpListComponent.h"
#include "app/view/help/OnboardingListComponent.h"
#include "app/view/help/OnboardingOverlay.h"
#include "app/view/help/RecentAchievementsComponent.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/components/OrvelButton.h"
#include "platform/scene/Image.h"

using platform::Ref;
using testing_support::scene;

namespace {

// Adds what these journeys need beyond the pages themselves: the tour lying over a screen, and the
// picker dialogs of the contact form.
class HelpJourney : public journeys::AppJourney
{
protected:
    // Null when no overlay is open or it is of another kind, so a negated call tells that the tour
    // has closed.
    Ref<OnboardingOverlay> tour() const
    {
        return std::dynamic_pointer_cast<OnboardingOverlay>(screens().getCurrentUIOverlay());
    }
    // Waits until the dialog on top is open and is a picker; an alert on top doesn't count. The
    // two frames after the choice let the form take over the value before a test reads it. False
    // when no picker opens in time.
    bool choose(int row)
    {
        if (!until([&] {
                return dialogs->top() && dialogs->top()->isOpen()
                    && dialogs->top()->kind == platform::ScriptedDialog::Kind::Picker;
            }))
            return false;
        dialogs->top()->choose(row);
        scene().stepFrames(2);
        return true;
    }
};

TEST_F(HelpJourney, TheMemberReadsAHelpArticleAndTakesATour)
{
    signInOnLoginScreen();
    open(QStringLiteral("InfoScreen"));
    // The list component can be there before its rows are, so both are awaited before the first
    // row is tapped.
    ASSERT_TRUE(
        until([&] { return shown<HelpListComponent>() && !shown<HelpListComponent>()->rows().empty(); }));
    scene().saveScreenshot(QStringLiteral("journey_help_list"));
    scene().tap(*shown<HelpListComponent>()->rows().front());
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("HelpItemScreen"); }));
    ASSERT_TRUE(settle());
    const auto article = shown<HelpItemComponent>();
    ASSERT_TRUE(article && article->text());
    EXPECT_FALSE(article->topic()->body.isEmpty()) << "the topic's text came from the server";
    // The body above shows that the text was loaded; the tiles show that it was also laid out for
    // display.
    EXPECT_FALSE(article->text()->tiles().empty());
    scene().saveScreenshot(QStringLiteral("journey_help_item"));

    open(QStringLiteral("InfoScreen"));
    ASSERT_TRUE(tap(QStringLiteral("Tips")));
    ASSERT_TRUE(until([&] {
        return shown<OnboardingListComponent>() && !shown<OnboardingListComponent>()->rows().empty();
    }));
    scene().saveScreenshot(QStringLiteral("journey_tips"));
    scene().tap(*shown<OnboardingListComponent>()->rows().front());
    // The overlay exists before it has finished arriving, and the close button is tapped only
    // after that.
    ASSERT_TRUE(until([&] { return tour() && tour()->arrived(); }));
    EXPECT_TRUE(server.waitForRequest("help/overlay", "POST"));
    scene().saveScreenshot(QStringLiteral("journey_tour"));
    scene().tap(*tour()->closeButton());
    ASSERT_TRUE(until([&] { return !tour(); }));
    // The list under the tour is disabled while the tour runs. Two waits are used because the
    // overlay's going and the list's release needn't fall in the same frame.
    ASSERT_TRUE(until([&] { return !shown<OnboardingListComponent>()->isDisabled(); }));
}

TEST_F(HelpJourney, TheMemberWritesToSupportBeforeAndAfterSigningIn)
{
    // The welcome screen is opened first so that it lies behind the contact form; after sending,
    // the form has to lead back to it.
    open(QStringLiteral("WelcomeScreen"));
    open(QStringLiteral("ContactScreen"), {});
    ASSERT_TRUE(settle());
    auto form = shown<ContactFormComponent>();
    ASSERT_TRUE(form);
    // Typing needs the native field, which appears later than the component, so the test waits for
    // it before filling in anything.
    ASSERT_TRUE(until([&] { return bool(form->messageField()->native_field()); }));
    fill(*form->nameField(), QStringLiteral("Jo Visitor"));
    fill(*form->emailField(), QStringLiteral("jo@example.org"));
    fill(*form->messageField(), QStringLiteral("How do I join a project?"));
    scene().tap(*form->categoryButton());
    ASSERT_TRUE(choose(0));
    ASSERT_FALSE(form->dropdown_value().isEmpty());
    scene().saveScreenshot(QStringLiteral("journey_contact_pre_login"));
    scene().tap(*shown<FooterButtonComponent>()->button());
    // Tests for the null text, which awaitAlert() gives on a time-out; an alert that opened passes
    // whatever it says.
    ASSERT_FALSE(awaitAlert().isNull());
    closeAlert();
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("WelcomeScreen"); }));
    const auto before = server.requestsTo("contact-us", "POST");
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(formOf(before[0], "name"), "Jo Visitor");
    EXPECT_EQ(formOf(before[0], "email"), "jo@example.org");
    EXPECT_EQ(formOf(before[0], "message"), "How do I join a project?");
    // The form is still held here although its screen has been left, so the value it showed can be
    // compared with the one sent.
    EXPECT_EQ(formOf(before[0], "category"), form->dropdown_value().toStdString());
    EXPECT_EQ(formOf(before[0], "project"), "<none>");

    signInOnLoginScreen();
    open(QStringLiteral("InfoScreen"));
    ASSERT_TRUE(tap(QStringLiteral("Contact")));
    ASSERT_TRUE(until([&] {
        return shown<ContactFormComponent>() && shown<ContactFormComponent>()->messageField()->native_field();
    }));
    // The variable still held the visitor's form, so it is pointed at the one now shown. Here the
    // address is already filled in from the account, and the test types only the message.
    form = shown<ContactFormComponent>();
    EXPECT_EQ(form->emailField()->value(), QString::fromStdString(quillory::demo::DemoServer::demoEmail()));
    fill(*form->messageField(), QStringLiteral("My points for the last mission are missing."));
    scene().tap(*form->categoryButton());
    // Each picker is answered before the next button is tapped, since choose() acts on whichever
    // picker is on top.
    ASSERT_TRUE(choose(1));
    scene().tap(*form->projectButton());
    ASSERT_TRUE(choose(1));
    scene().saveScreenshot(QStringLiteral("journey_contact_signed_in"));
    // Signed in, the form has its own send button; the visitor's form was sent with the button in
    // the footer.
    scene().tap(*form->sendButton());
    ASSERT_FALSE(awaitAlert().isNull());
    closeAlert();
    // The signed-in form goes to a different address on the server than the visitor's. It carries
    // a project and no name, the reverse of the request checked above.
    const auto after = server.requestsTo("contact-us-1", "POST");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(formOf(after[0], "email"), quillory::demo::DemoServer::demoEmail());
    EXPECT_EQ(formOf(after[0], "project"), form->project_value().toStdString());
    EXPECT_EQ(formOf(after[0], "name"), "<none>");
    EXPECT_EQ(currentScreen(), QStringLiteral("InfoScreen")) << "the form stays after sending";
}

TEST_F(HelpJourney, TheMemberBrowsesAchievementsFromTheDashboardsBand)
{
    signInOnLoginScreen();
    open(QStringLiteral("DashboardScreen"));
    // Only the band's presence is awaited; the thirty frames after it give it time to move into
    // place for the screenshot.
    ASSERT_TRUE(until([&] { return bool(shown<RecentAchievementsComponent>()); }));
    scene().stepFrames(30);
    scene().saveScreenshot(QStringLiteral("journey_dashboard_band"));
    open(QStringLiteral("AchievementsScreen"));
    ASSERT_TRUE(until([&] {
        return shown<AchievementsListComponent>() && !shown<AchievementsListComponent>()->tiles().empty();
    }));
    // No tile may reach past the right edge of the scene, with one unit allowed for rounding: at a
    // width of 640, a right edge of 641 passes and 642 fails.
    for (const auto& tile : shown<AchievementsListComponent>()->tiles())
        EXPECT_LE(tile->bounds(nullptr).right(), testing_support::TestScene::kWidth + 1);
    // A tile's text names the target its progress counts towards (Maya is on level 4 of 10).
    EXPECT_TRUE(scene().shows(QStringLiteral("Reach level 10")));
    // The progress is shown as reached and target together, so level 4 towards level 10 reads
    // "4/10".
    EXPECT_TRUE(scene().shows(QStringLiteral("4/10")));
    scene().saveScreenshot(QStringLiteral("journey_achievements"));
}

} // namespace
