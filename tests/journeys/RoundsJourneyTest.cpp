// The member goes round the app's screens again and again, as a long day of use does: news,
// messages, dashboard, projects, every category, a project, its missions, a mission and the
// header's back arrow twice. Once the first rounds have filled what the app keeps, a round
// leaves as many live objects behind as it found.
#include <gtest/gtest.h>

#include "AppJourney.h"
#include "app/view/chrome/CategoryTabBar.h"
#include "app/view/chrome/Footer.h"
#include "app/view/projects/ProjectDashboardComponent.h"
#include "app/view/projects/ProjectList.h"
#include "app/view/projects/ProjectMissionList.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/screen/OrvelHeader.h"
#include "framework/display/screen/OrvelScreen.h"
#include "platform/base/Object.h"

using platform::Ref;
using testing_support::scene;

namespace {

class RoundsJourney : public journeys::AppJourney
{
protected:
    void TearDown() override
    {
        platform::trackObjectClasses(false);
        AppJourney::TearDown();
    }

    void tapOn(const platform::DisplayObject& target)
    {
        scene().tap(target.localToGlobal(QPointF(target.width() / 2, target.height() / 2)));
        scene().stepFrames(1);
    }

    // Taps the footer button (1 to 4) and waits for the screen it leads to.
    void footer(int button, const QString& screen)
    {
        const auto bar = shown<Footer>();
        ASSERT_TRUE(bar) << currentScreen().toStdString();
        tapOn(*bar->buttons().at(button - 1));
        ASSERT_TRUE(until([&] { return currentScreen() == screen; })) << currentScreen().toStdString();
        ASSERT_TRUE(settle());
    }

    void back(const QString& screen)
    {
        const auto header = findIn<OrvelHeader>(*screens().header_layer());
        ASSERT_TRUE(header && header->getBackButton()) << currentScreen().toStdString();
        tapOn(*header->getBackButton());
        ASSERT_TRUE(until([&] { return currentScreen() == screen; })) << currentScreen().toStdString();
        ASSERT_TRUE(settle());
    }

    void round()
    {
        ASSERT_NO_FATAL_FAILURE(footer(1, QStringLiteral("NewsListScreen")));
        ASSERT_NO_FATAL_FAILURE(footer(3, QStringLiteral("MessageListScreen")));
        ASSERT_NO_FATAL_FAILURE(footer(4, QStringLiteral("DashboardScreen")));
        ASSERT_NO_FATAL_FAILURE(footer(2, QStringLiteral("ProjectListScreen")));

        const auto list = shown<ProjectListComponent>();
        const auto bar = shown<CategoryTabBar>();
        ASSERT_TRUE(list && bar);
        // New, applied, closed, then the active ones, whose first project has missions.
        ASSERT_EQ(bar->tabs().size(), 4u);
        for (const int position : {0, 1, 3, 2}) {
            tapOn(*bar->tabs().at(position));
            ASSERT_TRUE(settle());
            scene().stepFrames(20);
        }
        ASSERT_FALSE(list->cards().empty());
        const auto card = list->cards().front();
        scene().tap(card->localToGlobal(QPointF(card->width() / 2, 20)));
        ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectDashboardScreen"); }));
        ASSERT_TRUE(settle());

        // The dashboard draws its tabs once the project's details are in.
        ASSERT_TRUE(until([&] { return tap(QStringLiteral("MISSIONS")); }));
        const auto body = shown<ProjectDashboardComponent>();
        ASSERT_TRUE(body);
        ASSERT_TRUE(until([&] { return body->missionList() && !body->missionList()->rows().empty(); }));
        scene().stepFrames(10);
        tapOn(*body->missionList()->rows().front());
        ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("MissionScreen"); }));
        ASSERT_TRUE(settle());

        ASSERT_NO_FATAL_FAILURE(back(QStringLiteral("ProjectDashboardScreen")));
        ASSERT_NO_FATAL_FAILURE(back(QStringLiteral("ProjectListScreen")));
    }

    // Live objects once the pictures under way have come in and the deletions of the last
    // turn have run.
    int live()
    {
        until([] { return false; }, 300);
        platform::flushDeferredDeletes();
        return platform::liveObjectCount();
    }

    static std::string grown(const std::map<QString, int>& before, const std::map<QString, int>& after)
    {
        std::string text;
        for (const auto& [name, count] : after) {
            const auto was = before.find(name);
            const int delta = count - (was == before.end() ? 0 : was->second);
            if (delta != 0)
                text += name.toStdString() + " " + std::to_string(delta) + "\n";
        }
        return text;
    }
};

} // namespace

TEST_F(RoundsJourney, RoundAfterRoundLeavesNoObjectsBehind)
{
    ASSERT_NO_FATAL_FAILURE(signInOnLoginScreen());
    platform::trackObjectClasses(true);
    // The first rounds fill what the app keeps on purpose: pictures, stores, the back history.
    for (int n = 0; n < 12; ++n)
        ASSERT_NO_FATAL_FAILURE(round()) << "round " << n + 1;
    const int before = live();
    const auto classes = platform::liveObjectsByClass();
    for (int n = 0; n < 4; ++n)
        ASSERT_NO_FATAL_FAILURE(round()) << "round " << n + 13;
    EXPECT_EQ(live(), before) << grown(classes, platform::liveObjectsByClass());
}
