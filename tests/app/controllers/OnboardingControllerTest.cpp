/*
 * Checks how onboarding collections are imported, looked up by page, id or index, and marked as
 * viewed. Each test imports the same reply of four collections into a fresh controller. The age of
 * the list is measured on the test clock, which the tests move forward by hand.
 */
#include "app/controllers/OnboardingController.h"
#include "app/AppTestSupport.h"
#include "framework/utils/DateUtils.h"

using namespace platform;
using namespace app_test;

namespace {

struct Onboarding : AppTest
{
    const QJsonObject reply = object(R"({"data": [
        {"id": 1, "page_name": "DashboardScreen", "description": "Your dashboard", "user_viewed": true,
         "slides": [{"text_top": "Everything in one place.", "image_url": null, "text_bottom": "Tap a project."},
                    {"text_top": null, "image_url": "https://q.example/s.jpg"}]},
        {"id": 2, "page_name": "projectdashboardscreen|2", "description": "Missions", "user_viewed": false},
        {"id": 3, "page_name": "ProjectDashboardScreen|2", "description": "Second of the same page"},
        {"id": 4, "description": "No page"}]})");
    Ref<OnboardingController> onboarding = make<OnboardingController>();
};

TEST_F(Onboarding, CollectionsAreFoundByPageIgnoringCaseFirstOneWinning)
{
    // Before the first import the list counts as stale, so a caller knows to fetch it.
    EXPECT_TRUE(onboarding->requires_update());
    EXPECT_EQ(onboarding->getCollectionByPageName(QStringLiteral("DashboardScreen")), nullptr);
    onboarding->importFromObject(reply);

    EXPECT_EQ(onboarding->total_collections(), 4);
    const auto tab = onboarding->getCollectionByPageName(
        QStringLiteral("ProjectDashboardScreen") + u'|' + QString::number(2));
    ASSERT_TRUE(tab);
    // Collections 2 and 3 both match once case is ignored. Number 2 wins by coming first, although
    // number 3 has the exact spelling.
    EXPECT_EQ(tab->id, QStringLiteral("2"));
    EXPECT_FALSE(tab->user_viewed());
    EXPECT_EQ(tab->total_slides(), 0);

    const auto dashboard = onboarding->getCollectionById(QStringLiteral("1"));
    EXPECT_TRUE(dashboard->user_viewed());
    ASSERT_EQ(dashboard->total_slides(), 2);
    // Without an index the first slide is returned.
    EXPECT_EQ(dashboard->getSlide()->text_bottom, QStringLiteral("Tap a project."));
    EXPECT_TRUE(dashboard->getSlide(0)->image_url.isNull());
    EXPECT_EQ(dashboard->getSlide(1)->image_url, QStringLiteral("https://q.example/s.jpg"));
    EXPECT_EQ(dashboard->getSlide(2), nullptr);
    EXPECT_EQ(onboarding->getCollectionByIndex(4), nullptr);
    // Collection 4 has no page name, yet an empty search must not find it.
    EXPECT_EQ(onboarding->getCollectionByPageName(QString()), nullptr);
}

TEST_F(Onboarding, TheListIsStaleAfterHalfAnHourAndAnEmptyReplyChangesNothing)
{
    onboarding->importFromObject(reply);
    clock.advance(29 * DateUtils::ONE_MINUTE);
    EXPECT_FALSE(onboarding->requires_update());
    // Neither an empty list nor a reply without "data" restarts the clock: 29 + 2 = 31 minutes
    // after the real import the list is stale.
    onboarding->importFromObject(object(R"({"data": []})"));
    onboarding->importFromObject(object(R"({})"));
    EXPECT_EQ(onboarding->total_collections(), 4);
    clock.advance(2 * DateUtils::ONE_MINUTE);
    EXPECT_TRUE(onboarding->requires_update());
}

TEST_F(Onboarding, TheServersViewedFlagsReplaceTheOnesOfThisRun)
{
    onboarding->importFromObject(reply);
    // Called without an argument, this marks all collections, including number 2, which the server
    // sent as not viewed.
    onboarding->markAsRead();
    EXPECT_TRUE(onboarding->getCollectionById(QStringLiteral("2"))->user_viewed());
    onboarding->importFromObject(reply);
    EXPECT_FALSE(onboarding->getCollectionById(QStringLiteral("2"))->user_viewed());
    onboarding->markAsUnread();
    // Number 1 came from the server as viewed, so only the call above can have cleared it.
    EXPECT_FALSE(onboarding->getCollectionById(QStringLiteral("1"))->user_viewed());
}

} // namespace
