// The activation screen's check of the code: a code must be there and read as a number;
// its length is the server's to judge.
#include "AppJourney.h"

#include "app/screens/ActivationScreen.h"
#include "framework/settings/Language.h"
#include "platform/scene/FrameClip.h"

using namespace journeys;
using testing_support::scene;

// Each case opens the screen anew, sends a code it must refuse, and checks the alert, the field
// and the button. The refusal has to come from the screen itself, so the server may see no
// activation request at the end.
TEST_F(AppJourney, AnActivationCodeMustBeThereAndBeANumber)
{
    struct Case
    {
        QString code;
        const char* message;
    };
    // No code at all gives error101. "12ab56" starts with digits but is no number as a whole, so
    // it gives error107.
    for (const Case& c : {Case{{}, "error101"}, Case{QStringLiteral("12ab56"), "error107"}}) {
        SCOPED_TRACE(c.message);
        open(QStringLiteral("ActivationScreen"));
        const auto view = std::dynamic_pointer_cast<ActivationScreen>(currentView());
        ASSERT_TRUE(view && view->itf1());
        if (c.code.isEmpty())
            scene().saveScreenshot(QStringLiteral("ActivationScreen-empty"));
        fill(*view->itf1(), c.code);
        ASSERT_TRUE(tap(QStringLiteral("ACTIVATE")));
        EXPECT_EQ(awaitAlert(), Language::getField(QStringLiteral("ActivationScreen"), c.message));
        const auto background = std::dynamic_pointer_cast<platform::FrameClip>(view->itf1()->childAt(0));
        EXPECT_EQ(background->currentFrame(), 1);
        closeAlert();
        // The member must be able to try again once the alert is closed.
        EXPECT_FALSE(view->footerButtons().front()->isDisabled());
        // Leaves the screen, so the next case comes to it from another one.
        open(QStringLiteral("LoginScreen"));
    }
    EXPECT_TRUE(server.requestsTo("users/activate").empty());
}
