// The project list with the stand-in server's sample projects: the demo member signs in,
// lands on the list, swipes to another category and back, and opens a project's dashboard.
#include <gtest/gtest.h>

#include "AppJourney.h"
#include "DemoServer.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/view/projects/ProjectList.h"
#include "framework/display/screen/OrvelScreen.h"

using platform::Ref;
using testing_support::scene;

namespace {

// Finds the project list on the shown screen, so that the journey can read its category and cards
// without knowing how deep the view nests it.
class ProjectListJourney : public journeys::AppJourney
{
protected:
    // Searches depth first in child order and returns the first match, or null when no descendant
    // is a project list. The container passed in is not tested itself, only what lies below it.
    static Ref<ProjectListComponent> find(const platform::Container& where)
    {
        for (const auto& child : where.children()) {
            if (auto list = std::dynamic_pointer_cast<ProjectListComponent>(child))
                return list;
            if (auto box = std::dynamic_pointer_cast<platform::Container>(child))
                if (auto list = find(*box))
                    return list;
        }
        return nullptr;
    }
    Ref<ProjectListComponent> list() const
    {
        const auto view = currentView();
        return view ? find(*view) : nullptr;
    }
};

} // namespace

TEST_F(ProjectListJourney, TheMemberSwipesThroughTheSampleProjectsAndOpensOne)
{
    ASSERT_NO_FATAL_FAILURE(signInOnLoginScreen());
    auto shown = list();
    ASSERT_TRUE(shown);
    ASSERT_FALSE(shown->cards().empty()) << "the category the bar chose has projects";
    // Kept before the first swipe, as shown->category() is read live and both waits compare
    // against this value.
    const int category = shown->category();
    scene().saveScreenshot(QStringLiteral("project_list_sample"));

    const double y = testing_support::TestScene::kHeight / 2.0;
    const double x = testing_support::TestScene::kWidth / 2.0;
    const int position = project_categories::positionOf(category);
    // Positions 0 to 2 drag 150 to the left and position 3 drags 150 to the right, so the last
    // category turns back instead of swiping past the end. The return swipe uses the opposite
    // sign.
    const double towards = position < 3 ? -150 : 150;
    scene().drag(QPointF(x, y), QPointF(x + towards, y));
    EXPECT_TRUE(until([&] { return shown->category() != category; }));
    ASSERT_TRUE(settle());
    scene().stepFrames(20);
    scene().drag(QPointF(x, y), QPointF(x - towards, y));
    // Waits for the cards as well as the category, since front() below needs at least one card.
    EXPECT_TRUE(until([&] { return shown->category() == category && !shown->cards().empty(); }));
    ASSERT_TRUE(settle());
    scene().stepFrames(20);
    ASSERT_FALSE(shown->cards().empty());

    const auto card = shown->cards().front();
    // Copied before the tap, which leaves the list, to be compared with the id that the dashboard
    // was opened for.
    const QString id = card->project()->id;
    scene().tap(card->localToGlobal(QPointF(card->width() / 2, card->height() / 2)));
    ASSERT_TRUE(until([&] { return currentScreen() == QStringLiteral("ProjectDashboardScreen"); }))
        << currentScreen().toStdString();
    const auto vo = std::dynamic_pointer_cast<ProjectDashboardScreenVO>(currentView()->valueObject());
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->project_id, id);
}
