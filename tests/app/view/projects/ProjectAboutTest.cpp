// The about tab of a project's dashboard over the stand-in server's sample projects: the
// facts, the buttons by status, links by the rule for outside addresses, the picture as it
// arrives or fails, the answers after the survey, and pictures of it full and empty.
#include <QJsonArray>
#include <QJsonDocument>

#include "ChromeTestSupport.h"
#include "ScriptedImageSource.h"

#include "app/AppTestSupport.h"
#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/TiledRichText.h"
#include "app/view/projects/ProjectClasses.h"
#include "app/view/projects/ProjectDashboardAbout.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/DateUtils.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/ImageSource.h"
#include "platform/base/Clock.h"
#include "platform/device/ScriptedExtensions.h"
#include "platform/media/ImageFetch.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace chrome_test;

namespace {

// Builds the about tab on its own, without the dashboard around it, and checks it against sample
// projects whose status, description or picture the tests alter first. The fixture swaps in a
// scripted image source, so a picture arrives or fails only when a test answers for its address,
// and a project controller filled from the demo data. A test changes the project, calls about() to
// build the tab from it, runs frames until layout and animation have settled, and then reads the
// tab's parts. The survey and opt-out tests answer scripted dialogs instead of real ones. The
// image cache outlives a single tab, which one test relies on and teardown has to undo.
QImage picture(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class ProjectAbout : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        registerProjectClasses();
        // The image source and the project controller are in place before start(), so the app
        // comes up with them. The clock is fixed at noon on one day so that nothing dependent on
        // the date varies between runs.
        ImageSource::setCurrent(source);
        AppStores::setProjectController(projects);
        platform::Clock::instance().setWallClock(QDateTime(QDate(2026, 12, 1), QTime(12, 0)));
        projects->importFromAPI(app_test::demoProjectList(QStringLiteral(QUILLORY_DEMO_DATA)));
        start();
    }
    void TearDown() override
    {
        // The loader's queue and cache are static and would carry over: a picture cached by one
        // test would appear without its spinner in the next.
        ImageLoader::killCue();
        ImageLoader::clearFromCache();
        ImageSource::setCurrent(nullptr);
        ChromeTest::TearDown();
    }

    Ref<ProjectData> project(const QString& id) { return projects->getProjectById(id); }

    // The tab as the dashboard makes it for that project.
    Ref<ProjectDashboardAbout> about(const QString& id)
    {
        // The value object carries only the id; the tab finds the project through the shared
        // controller, so the id must already have been imported.
        auto vo = make<ProjectDashboardScreenVO>();
        vo->project_id = id;
        auto tab = place<ProjectDashboardAbout>(ProjectDashboardAbout::CLASS_PATH, {}, vo);
        frames(3);
        return tab;
    }

    std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
    Ref<ProjectController> projects = make<ProjectController>();
};

} // namespace

TEST_F(ProjectAbout, FactsReadAsTheMemberExpects)
{
    // The rows come from a static function, so a bare project is enough and no screen is built. No
    // end date is set: its row stays, with an empty value, and the count remains five.
    ProjectData p;
    p.name = QStringLiteral("Morning Roast");
    p.completion_bonus = 1500;
    p.participants = 12345;
    p.start_date = QDateTime(QDate(2026, 3, 3), QTime(9, 0));
    const auto rows = ProjectDashboardAbout::factRows(p);
    ASSERT_EQ(rows.size(), 5);
    const QStringList keys{"Product", "Completion Bonus", "Start Date", "End Date", "Participants"};
    const QStringList values{"Morning Roast", "1,500 KV", "Tue, Mar 3, 2026", "", "12,345"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i].first, keys[i]);
        EXPECT_EQ(rows[i].second, values[i]) << keys[i].toStdString();
    }
}

TEST_F(ProjectAbout, ButtonsFollowTheStatus)
{
    struct Row
    {
        const char* status;
        bool apply;
        bool optOut;
    };
    for (const Row& row :
        {Row{"new", true, true}, Row{"impending", false, true}, Row{"started", false, false}}) {
        // Each pass changes the same shared project, and the status is set before the tab is
        // built, since the buttons are read straight after building. The tab is removed at the end
        // so that the passes do not pile up on the stage.
        const auto p = project(QStringLiteral("101"));
        p->status = QString::fromLatin1(row.status);
        const auto tab = about(p->id);
        ASSERT_TRUE(tab) << row.status;
        EXPECT_EQ(bool(tab->applyButton()), row.apply) << row.status;
        EXPECT_EQ(bool(tab->optOutButton()), row.optOut) << row.status;
        if (row.apply && row.optOut) {
            // Apply first, then opt out, both above the bottom spacer.
            EXPECT_LT(tab->applyButton()->y(), tab->optOutButton()->y());
            // The button's bottom edge is measured in the tab's own coordinates, the same ones as
            // the spacer's y; the 1 allows for rounding.
            EXPECT_LE(tab->optOutButton()->bounds(tab.get()).bottom(), tab->bottomSpacer()->y() + 1);
        }
        EXPECT_EQ(tab->tableRows().size(), 5u);
        EXPECT_TRUE(tab->getImage(QStringLiteral("0_tile")));
        EXPECT_TRUE(tab->getImage(QStringLiteral("4_table")));
        tab->removeFromParent();
    }
}

TEST_F(ProjectAbout, DescriptionLinksFollowTheRuleForOutsideAddresses)
{
    const auto p = project(QStringLiteral("101"));
    p->description = QStringLiteral("<a href=\"https://example.com/a\">same</a> and "
                                    "<a href=\"https://example.com/b\" target=\"_blank\">new window</a> "
                                    "and <a href=\"file:///etc/passwd\">local</a>");
    const auto tab = about(p->id);
    const auto& links = tab->description()->links();
    ASSERT_EQ(links.size(), 3);
    for (const auto& link : links)
        link.open();
    // The plain link goes to the in-app web view and the one with a _blank target to the system
    // browser. Since both lists are compared whole, the file link is shown to open nothing in
    // either.
    EXPECT_EQ(webViewOpened, QList<QUrl>{QUrl("https://example.com/a")});
    EXPECT_EQ(systemOpened, QList<QUrl>{QUrl("https://example.com/b")});

    // A disabled tab (the list scrolling) follows no link.
    tab->disable();
    EXPECT_TRUE(tab->description()->isDisabled());
    tab->enable();
    EXPECT_FALSE(tab->description()->isDisabled());
}

TEST_F(ProjectAbout, APictureGrowsIntoPlaceAndAFailedOneLeavesTheSpinnersRoom)
{
    const auto p = project(QStringLiteral("101"));
    const auto tab = about(p->id);
    ASSERT_TRUE(tab->picture());
    ASSERT_TRUE(tab->picture()->spinner());
    // Kept from while the spinner shows, to be compared with the room left after a failed picture
    // at the end.
    const double waiting = tab->topSpacer()->height();
    const double descriptionAt = tab->description()->y();
    ASSERT_TRUE(source->answer(p->image_url, picture(800, 400, Qt::darkGreen)));
    // The picture grows over kGrowFrames, and the two extra frames let the last step reach the
    // layout; measured earlier, the scale would still be below 1.
    frames(ProjectDashboardAbout::kGrowFrames + 2);
    const auto image = tab->getImage(QStringLiteral("image"));
    ASSERT_TRUE(image);
    EXPECT_FALSE(tab->picture()->spinner());
    EXPECT_DOUBLE_EQ(image->scaleY(), 1);
    // The room is the picture's height plus two gaps: a picture 300 high with scaled(30) equal to
    // 30 gives 360. The description starts where that room ends.
    EXPECT_NEAR(tab->topSpacer()->height(), image->height() + 2 * scaled(30), 1);
    EXPECT_NEAR(tab->description()->y(), tab->topSpacer()->height(), 0.5);
    EXPECT_GT(tab->description()->y(), descriptionAt);
    tab->removeFromParent();

    // Once cached, the picture stands at its full height from the start, without a spinner.
    const auto again = about(p->id);
    // No growing time is allowed here beyond the three frames of about(), so a full scale means
    // that the cached picture was placed at once, not grown quickly.
    ASSERT_TRUE(again->getImage(QStringLiteral("image")));
    EXPECT_FALSE(again->picture()->spinner());
    EXPECT_DOUBLE_EQ(again->getImage(QStringLiteral("image"))->scaleY(), 1);
    EXPECT_NEAR(again->topSpacer()->height(), image->height() + 2 * scaled(30), 1);
    again->removeFromParent();

    // Without emptying the cache the third tab would take the picture from there, and no request
    // would be waiting for the failed answer. A null QImage is that failure.
    ImageLoader::clearFromCache();
    const auto failed = about(p->id);
    ASSERT_TRUE(source->answer(p->image_url, QImage()));
    frames(2);
    EXPECT_FALSE(failed->picture()->spinner());
    EXPECT_FALSE(failed->getImage(QStringLiteral("image")));
    EXPECT_DOUBLE_EQ(failed->topSpacer()->height(), waiting);
}

TEST_F(ProjectAbout, LeavingWhileThePictureLoadsIsClean)
{
    const auto p = project(QStringLiteral("102"));
    auto tab = about(p->id);
    tab->removeFromParent();
    // Dropping the test's own reference as well lets the tab really go away while its picture is
    // still on the way. The answer then returns false because nobody waits for it any more.
    tab.reset();
    frames(2);
    EXPECT_FALSE(source->answer(p->image_url, picture(10, 10, Qt::red)));
    frames(2);
}

TEST_F(ProjectAbout, TheSurveyAnswerLeadsByTheStatus)
{
    auto& dialogs = scriptedDialogs();
    const auto p = project(QStringLiteral("101"));
    struct Row
    {
        const char* status;
        const char* title;
    };
    // An application still waiting reads as right as one let in.
    for (const Row& row : {Row{"new", "Survey not finished"}, Row{"screenOut", "Not this time"},
             Row{"impending", "Thanks for applying!"}, Row{"started", "Thanks for applying!"}}) {
        // The status is written straight into the project, so each pass checks only which dialog
        // it leads to. Each dialog is answered before the next pass, so top() is the new one.
        p->status = QString::fromLatin1(row.status);
        ProjectDashboardAbout::answerSurvey(p);
        const auto shown = dialogs.top();
        ASSERT_TRUE(shown) << row.status;
        EXPECT_EQ(shown->alert.title, QString::fromUtf8(row.title));
        ASSERT_EQ(shown->alert.options.size(), 1);
        EXPECT_EQ(shown->alert.options[0].label, QStringLiteral("OK"));
        shown->choose(0);
    }
    frames(2);
    // A member screened out lands on the list of new projects, as the samples still offer some.
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("ProjectListScreen"));

    // A check that cannot be made answers by the status the project already had.
    p->status = QStringLiteral("new");
    // With the service library emptied, the check has no service to run. The loop left the status
    // at \"started\", so it is set back to \"new\" first, and the dialog for that status must
    // appear.
    ServiceFlow::clearLibrary();
    ProjectDashboardAbout::checkSurvey(p);
    ASSERT_TRUE(dialogs.top());
    EXPECT_EQ(dialogs.top()->alert.title, QStringLiteral("Survey not finished"));
}

TEST_F(ProjectAbout, OptOutAsksFirstAndCancelChangesNothing)
{
    auto& dialogs = scriptedDialogs();
    const auto p = project(QStringLiteral("101"));
    // Of the statuses tried above, this one offers opting out without applying.
    p->status = QStringLiteral("impending");
    const auto tab = about(p->id);
    ASSERT_TRUE(tab->optOutButton());
    scene().tap(*tab->optOutButton());
    frames(2);
    const auto shown = dialogs.top();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->alert.title, QStringLiteral("Leave this project?"));
    ASSERT_EQ(shown->alert.options.size(), 2);
    // Option 1 is the one that cancels. The status staying as it was shows that the tap alone did
    // not take the member out.
    shown->choose(1);
    EXPECT_EQ(p->status, QStringLiteral("impending"));
}

TEST_F(ProjectAbout, LooksFullAndEmpty)
{
    const auto p = project(QStringLiteral("101"));
    p->status = QStringLiteral("new");
    const auto tab = about(p->id);
    source->answer(p->image_url, picture(1200, 700, QColor(0x6950A1)));
    frames(ProjectDashboardAbout::kGrowFrames + 2);
    scene().saveScreenshot(QStringLiteral("project_about_full"));
    // Scrolled to its end: the longer description and the two buttons.
    tab->setY(
        std::min(0.0, testing_support::TestScene::kHeight - tab->bottomSpacer()->bounds(tab.get()).bottom()));
    frames(1);
    scene().saveScreenshot(QStringLiteral("project_about_full_end"));
    EXPECT_TRUE(tab->applyButton());
    tab->removeFromParent();

    // A project with nothing but its name: the name, the facts and no buttons.
    projects->importFromAPI(
        QJsonDocument::fromJson(R"({"active": [{"id": 999, "name": "Untitled"}]})").object());
    const auto empty = about(QStringLiteral("999"));
    ASSERT_TRUE(empty);
    scene().saveScreenshot(QStringLiteral("project_about_empty"));
    EXPECT_FALSE(empty->picture());
    EXPECT_FALSE(empty->extended());
    EXPECT_FALSE(empty->applyButton());
    // Facts without a value keep their rows, so the table has the same five as for a full project.
    EXPECT_EQ(empty->tableRows().size(), 5u);
}
