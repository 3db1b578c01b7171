// A project's dashboard with the stand-in server's sample projects: the demo member applies
// to a new project through its survey and is let in, opts out of a new project, and goes
// through every tab of a running project, pulling its messages to refresh them.
#include <gtest/gtest.h>
#include <httplib.h>

#include "AppJourney.h"
#include "DemoServer.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectStatus.h"
#include "app/net/ServiceFlowMap.h"
#include "app/screens/ComponentStackScreen.h"
#include "app/view/chrome/RefreshDragComponent.h"
#include "app/view/chrome/WebViewFullScreen.h"
#include "app/view/projects/ProjectDashboardAbout.h"
#include "app/view/projects/ProjectDashboardComponent.h"
#include "app/view/projects/ProjectDashboardStatus.h"
#include "app/view/projects/ProjectList.h"
#include "app/view/projects/ProjectMessageList.h"
#include "app/view/projects/ProjectMissionList.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/services/remote/ServiceFlow.h"
#include "platform/scene/TextBox.h"

using platform::Ref;
using testing_support::scene;

namespace {

// Both ways of opening a dashboard end in awaitDashboard(), so a null result means that the list,
// the mission fetch or the screen did not come up in time. The other helpers read the state afresh
// at each call: what the screen holds, which overlay is open, and what the server has received.
class DashboardJourney : public journeys::AppJourney
{
protected:
    // Taps the list's first card, as the member would, and waits for its dashboard.
    Ref<ProjectDashboardComponent> openFirstCard()
    {
        // Null comes back when the list is missing or has no cards, so callers assert on the
        // result before they use it.
        const auto list = shown<ProjectListComponent>();
        if (!list || list->cards().empty())
            return nullptr;
        const auto card = list->cards().front();
        // The tap lands halfway across the card and 20 units below its top, converted from the
        // card's own coordinates to the scene's. A card 300 wide is tapped at its local point
        // (150, 20), wherever the list has placed it.
        scene().tap(card->localToGlobal(QPointF(card->width() / 2, 20)));
        return awaitDashboard();
    }

    // Opens the project's dashboard the way a link does: its missions first.
    Ref<ProjectDashboardComponent> openDashboard(const QString& id)
    {
        // The flow reports back through the callback, and until() runs the frames that let it
        // arrive. The screen is added only after the missions are fetched; on a time-out it is
        // never opened.
        bool fetched = false;
        ServiceFlow::executeFlow(ServiceFlowMap::GET_MISSION_LIST,
            platform::detached([&fetched] { fetched = true; }), {}, BuildArguments::of(id));
        if (!until([&] { return fetched; }))
            return nullptr;
        // The value object tells the new screen which project to show; this path doesn't depend on
        // the project having a card in the list.
        auto vo = platform::make<ProjectDashboardScreenVO>();
        vo->project_id = id;
        screens().addScreenByName(QStringLiteral("ProjectDashboardScreen"), std::nullopt, vo);
        return awaitDashboard();
    }

    // The name is checked first and settle() runs only once it matches, so the settling concerns
    // the dashboard and not the screen being left. Ten more frames pass before the component is
    // looked up. Null on either time-out.
    Ref<ProjectDashboardComponent> awaitDashboard()
    {
        if (!until([&] { return currentScreen() == QStringLiteral("ProjectDashboardScreen"); }) || !settle())
            return nullptr;
        scene().stepFrames(10);
        return shown<ProjectDashboardComponent>();
    }

    // Needs a screen to be shown, since the current view is used directly. The result is null when
    // that screen carries another kind of value object.
    Ref<ProjectDashboardScreenVO> dashboardValues() const
    {
        return std::dynamic_pointer_cast<ProjectDashboardScreenVO>(currentView()->valueObject());
    }

    // Null when no overlay is open or the open one is of another class. Tests therefore use it
    // both to wait for a page to appear and, negated, to wait for it to go.
    Ref<WebViewFullScreen> webView() const
    {
        return std::dynamic_pointer_cast<WebViewFullScreen>(screens().getCurrentUIOverlay());
    }

    // True as soon as one PUT recorded for the project has the form field state with exactly this
    // value. Other fields in the form don't matter, and neither does the number of matching
    // requests.
    bool sentState(const std::string& project, const char* state) const
    {
        for (const auto& request : server.requestsTo("projects/" + project, "PUT"))
            for (const auto& [key, value] : request.form)
                if (key == "state" && value == state)
                    return true;
        return false;
    }

    // Answers the survey page as the member's browser does.
    bool answerSurvey(const QUrl& page)
    {
        httplib::Client client("127.0.0.1", server.port());
        const auto reply
            = client.Post(page.path().toStdString(), "q0=Every+morning", "application/x-www-form-urlencoded");
        return reply && reply->status == 200;
    }
};

} // namespace

TEST_F(DashboardJourney, ApplyingThroughTheSurveyLetsTheMemberIn)
{
    signInOnLoginScreen();
    auto body = openFirstCard();
    ASSERT_TRUE(body);
    // This reference is kept through the whole test. The status read from it after the survey must
    // have changed on this same object, not on a copy fetched later.
    const auto project = body->project();
    ASSERT_EQ(project->status, ProjectStatus::NEW);
    const std::string id = project->id.toStdString();
    auto about = shown<ProjectDashboardAbout>();
    ASSERT_TRUE(about && about->applyButton());
    scene().saveScreenshot(QStringLiteral("journey_dashboard_new_project"));

    about->applyButton()->triggerTouch();
    // The open page is the signal that applying has gone through: the PUT is checked right after
    // it, without a wait of its own.
    ASSERT_TRUE(until([&] { return bool(webView()); }));
    EXPECT_TRUE(sentState(id, "APPLY"));
    const QUrl survey = webView()->url();
    EXPECT_TRUE(survey.path().startsWith(QStringLiteral("/pages/survey/") + project->id));
    // The answer has to be with the server before the page closes, because the steps after closing
    // expect the member to be let in already.
    ASSERT_TRUE(answerSurvey(survey));
    webView()->close();

    // A time-out gives the null text, which also counts as empty, so this one check covers both a
    // missing alert and an alert without words.
    const QString answer = awaitAlert();
    EXPECT_FALSE(answer.isEmpty());
    EXPECT_EQ(project->status, ProjectStatus::STARTED) << "the survey let the member in";
    closeAlert();
    ASSERT_TRUE(settle());
    // The component is looked up again because the dashboard may have been rebuilt since the
    // project's status changed.
    body = shown<ProjectDashboardComponent>();
    ASSERT_TRUE(body);
    const auto refs = dashboardValues()->explicit_references;
    EXPECT_NE(std::find(refs.begin(), refs.end(), int(ProjectTabs::MISSIONS)), refs.end())
        << "a running project offers its missions";
    EXPECT_FALSE(shown<ProjectDashboardAbout>()->applyButton());
}

TEST_F(DashboardJourney, OptingOutTakesTheProjectOffTheList)
{
    signInOnLoginScreen();
    const auto body = openFirstCard();
    ASSERT_TRUE(body);
    const auto other = body->project();
    ASSERT_EQ(other->status, ProjectStatus::NEW);
    const auto about = shown<ProjectDashboardAbout>();
    ASSERT_TRUE(about && about->optOutButton());
    about->optOutButton()->triggerTouch();
    // Opting out asks first. The first option of the alert confirms it, and only then are the
    // REJECT state and the return to the list expected.
    ASSERT_TRUE(until([&] { return bool(alert()); }));
    closeAlert(0);
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectListScreen"); }));
    EXPECT_TRUE(sentState(other->id.toStdString(), "REJECT"));
    // The cards are read only after the list has finished its entry. They are compared by project
    // id, so a project loaded again as a new object would still be noticed.
    ASSERT_TRUE(settle());
    const auto list = shown<ProjectListComponent>();
    ASSERT_TRUE(list);
    for (const auto& card : list->cards())
        EXPECT_NE(card->project()->id, other->id) << "the project the member left is gone from the list";
}

TEST_F(DashboardJourney, EveryTabOfARunningProjectAndAPullToRefresh)
{
    signInOnLoginScreen();
    auto body = openDashboard(QStringLiteral("101"));
    ASSERT_TRUE(body);
    const auto vo = dashboardValues();
    // The comparison includes the order: the same five tabs arranged differently would fail.
    ASSERT_EQ(vo->explicit_references, (std::vector<int>{1, 2, 5, 4, 3}));
    EXPECT_TRUE(shown<ProjectDashboardAbout>());
    // The sample project ends sixteen days from today, whatever day the journey runs.
    const auto strip = shown<ProjectDashboardStatus>();
    // Sixteen days are two weeks and two days, hence "2w". Only the start of the text is compared,
    // because what follows depends on the time of day.
    ASSERT_TRUE(strip && strip->timeText());
    EXPECT_TRUE(strip->timeText()->text().startsWith(QStringLiteral("Ends in 2w ")))
        << strip->timeText()->text().toStdString();

    // Pairs the label the member taps with the tab number the body must report afterwards. The two
    // needn't share a name: GALLERY leads to MOMENTS.
    struct Step
    {
        const char* label;
        int ref;
    };
    for (const Step& step : {Step{"MISSIONS", ProjectTabs::MISSIONS}, Step{"GALLERY", ProjectTabs::MOMENTS},
             Step{"MESSAGES", ProjectTabs::MESSAGES}, Step{"ABOUT", ProjectTabs::ABOUT}}) {
        SCOPED_TRACE(step.label);
        ASSERT_TRUE(tap(QString::fromLatin1(step.label)));
        // The gallery is its own component; the body gives it the pull band in any case.
        ASSERT_TRUE(until(
            [&] { return body->local_tab() == step.ref && (body->tabBody() || body->refreshStrip()); }));
        scene().stepFrames(10);
        scene().saveScreenshot(QStringLiteral("journey_dashboard_tab_") + QString::number(step.ref));
    }
    // The loop ended on ABOUT, so the missions are opened again before their rows are counted
    // against the project's own list.
    ASSERT_TRUE(tap(QStringLiteral("MISSIONS")));
    ASSERT_TRUE(until([&] { return bool(body->missionList()); }));
    EXPECT_EQ(body->missionList()->rows().size(), std::size_t(body->project()->missions->size()));

    // The feed opens as a page; closing it comes back to the missions.
    ASSERT_TRUE(tap(QStringLiteral("FEED")));
    ASSERT_TRUE(until([&] { return bool(webView()); }));
    webView()->close();
    // Both conditions are needed: the page must be gone and the body must be back on the missions.
    // FEED therefore never remains as the chosen tab, and the value object held since the start
    // shows the same.
    ASSERT_TRUE(until([&] { return !webView() && body->local_tab() == ProjectTabs::MISSIONS; }));
    EXPECT_EQ(vo->current_tab, 2);

    // A pull on the messages asks the server for them again.
    ASSERT_TRUE(tap(QStringLiteral("MESSAGES")));
    ASSERT_TRUE(until([&] { return body->messageList() && body->refreshStrip(); }));
    scene().stepFrames(10);
    // Counted before the pull, since the tab was already visited in the loop above and requests
    // may be on record. With two recorded, only a third satisfies the wait.
    const std::size_t asked = server.requestsTo("messages", "GET").size();
    const double x = testing_support::TestScene::kWidth / 2.0;
    // The drag starts 10 units below the body's top edge and moves straight down by 45% of the
    // scene's height; on a scene 1000 high that is a pull of 450.
    const double top = body->localToGlobal(QPointF(0, 0)).y() + 10;
    scene().drag(QPointF(x, top), QPointF(x, top + testing_support::TestScene::kHeight * 0.45), 12);
    ASSERT_TRUE(until([&] { return server.requestsTo("messages", "GET").size() > asked; }));
    // The request alone isn't enough: the list is looked up in every round until it has rows to
    // show again.
    ASSERT_TRUE(until([&] { return body->messageList() && !body->messageList()->rows().empty(); }));
}
