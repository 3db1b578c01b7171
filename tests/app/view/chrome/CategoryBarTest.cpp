// The category tab bar: which tab it starts on (on the project list by status, elsewhere by
// position), what a tap raises on the screen's value object, what it hears, and that it
// keeps still while the screen scrolls.
#include "ChromeTestSupport.h"

#include "app/controllers/ProjectController.h"
#include "app/data/ProjectListScreenVO.h"
#include "app/screens/ComponentStackScreen.h"
#include "app/view/chrome/CategoryChangeEvent.h"
#include "app/view/chrome/InfoCategoryComponent.h"
#include "framework/display/components/OrvelButton.h"

using namespace chrome_test;

namespace {

// The class path by which manifest entries name the bar. Tests pass it to place() to build a bar
// outside the project list.
const QString kBar = QStringLiteral("com.quillory.view.component.InfoCategoryComponent");

class CategoryBar : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        // The controller is handed over before start(), so the screens opened later read the same
        // projects that holdProjects fills.
        AppStores::setProjectController(projects);
        start();
    }

    void holdProjects(const QJsonObject& groups) { projects->importFromAPI(groups); }

    // The project list screen as the manifest builds it, and its bar.
    Ref<InfoCategoryComponent> openList(Ref<ValueObject> vo)
    {
        // The value object is taken by value and moved on, so a caller that keeps its own
        // reference can read what the bar writes to it.
        auto view = std::dynamic_pointer_cast<ComponentStackScreen>(
            show(QStringLiteral("ProjectListScreen"), {QStringLiteral("none")}, std::move(vo)));
        if (!view || !view->contentHeader())
            return nullptr;
        for (const auto& child : view->contentHeader()->children())
            if (auto bar = std::dynamic_pointer_cast<InfoCategoryComponent>(child))
                return bar;
        return nullptr;
    }

    // Returns the index of the one tab showing frame 2, the selected look. None gives -1 and two
    // or more give -2, so comparing with an index also proves that no second tab is lit.
    static int selectedTab(const InfoCategoryComponent& bar)
    {
        int selected = -1;
        for (int i = 0; i < int(bar.tabs().size()); ++i)
            if (bar.tabs()[std::size_t(i)]->currentFrame() == 2)
                selected = selected == -1 ? i : -2;
        return selected;
    }

    // Counts the changes raised on the value object.
    void hear(ValueObject& vo)
    {
        vo.addEventListener(
            CategoryChangeEvent::CHANGE, platform::guarded(owner, [this](const CategoryChangeEvent& e) {
                // The category and the index are stored as a pair, in the order raised, so tests
                // can check both what was said and how often.
                heard.push_back({e.category, e.category_index});
            }));
    }

    Ref<ProjectController> projects = make<ProjectController>();
    std::vector<std::pair<int, int>> heard;
};

QJsonObject project(const char* id)
{
    return {
        {"id", QString::fromLatin1(id)}, {"name", QString(QStringLiteral("Project ") + QLatin1String(id))}};
}

TEST_F(CategoryBar, OnTheProjectListItStartsOnTheTabOfTheCategoryOrTheFirstFilledStatus)
{
    // Here tab is the position on the bar and written the category left on the value object, and
    // the two can differ: asking for category 1 selects tab 2. Category 4, all, has no tab among
    // the four, so the first status with projects decides, as it does with no category. With only
    // active projects that gives tab 2 and writes back 1. An explicit category wins even when its
    // status holds nothing.
    const struct
    {
        const char* name;
        QJsonObject projects;
        std::optional<int> category;
        int tab;
        int written;
    } cases[] = {
        {"all, only started", {{"active", QJsonArray{project("1")}}}, 4, 2, 1},
        {"all, nothing held", {}, 4, 0, 0},
        {"no category, only closed", {{"complete", QJsonArray{project("2")}}}, std::nullopt, 3, 3},
        {"started asked", {{"new_projects", QJsonArray{project("3")}}}, 1, 2, 1},
        {"impending asked", {}, 2, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller is shared by all cases, so the groups of the previous one are cleared
        // first.
        projects->reset();
        holdProjects(c.projects);
        auto vo = make<ValueObject>();
        // Leaving the category unset is a case of its own, apart from any number, zero included.
        if (c.category)
            vo->set(QStringLiteral("category"), *c.category);
        auto bar = openList(vo);
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->tabs().size(), 4u);
        EXPECT_EQ(bar->category(), c.tab);
        EXPECT_EQ(selectedTab(*bar), c.tab);
        EXPECT_EQ(CategoryChangeEvent::categoryOf(*vo), c.written);
        // Moving to another screen takes the list away, so the next case opens a new one with its
        // own value object.
        show(QStringLiteral("WhyJoinScreen"));
    }
}

TEST_F(CategoryBar, ElsewhereItStartsOnTheFirstTabAndWritesIt)
{
    auto vo = make<ValueObject>();
    auto bar = place<InfoCategoryComponent>(kBar, {}, vo);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->labels(), (QStringList{"Help", "Contact", "Privacy"}));
    EXPECT_EQ(bar->category(), 0);
    EXPECT_EQ(selectedTab(*bar), 0);
    EXPECT_EQ(CategoryChangeEvent::categoryOf(*vo), 0);
    EXPECT_EQ(bar->color(), 0x6950A1u);

    // A colour of 0 is a real value, black, and must not be mistaken for a missing one, which
    // gives the default checked above.
    auto plain = place<InfoCategoryComponent>(kBar, {{"labels", QJsonArray{"One", "Two"}}, {"color", 0}}, vo);
    EXPECT_EQ(plain->labels(), (QStringList{"One", "Two"}));
    EXPECT_EQ(plain->color(), 0u);
}

TEST_F(CategoryBar, ATapOnAnotherTabRaisesOneChangeAndTheSelectedTabNone)
{
    auto vo = make<ProjectListScreenVO>();
    vo->category = 0;
    auto bar = openList(vo);
    ASSERT_TRUE(bar);
    // Listening begins only after the list is open, so whatever the bar does while choosing its
    // first tab is not counted.
    hear(*vo);
    frames(2);

    scene().tap(*bar->tabs()[0]);
    frames(2);
    EXPECT_TRUE(heard.empty());

    scene().tap(*bar->tabs()[1]);
    frames(2);
    ASSERT_EQ(heard.size(), 1u);
    // The tap's event carries -1 as its index, unlike the swipe in the next test, which names both
    // category and place.
    EXPECT_EQ(heard[0], std::make_pair(1, -1));
    EXPECT_EQ(vo->category, 1);
    EXPECT_EQ(selectedTab(*bar), 1);

    // A scrolling screen disables its components: the bar takes no tap and keeps its look.
    bar->disable();
    scene().tap(*bar->tabs()[3]);
    frames(2);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(selectedTab(*bar), 1);
    // Repeating the very same tap after enabling shows that it was the disabling, and not the tab,
    // that kept it from counting.
    bar->enable();
    scene().tap(*bar->tabs()[3]);
    frames(2);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(selectedTab(*bar), 3);
}

TEST_F(CategoryBar, AChangeRaisedByTheBodyMovesTheSelection)
{
    auto vo = make<ProjectListScreenVO>();
    vo->category = 0;
    auto bar = openList(vo);
    ASSERT_TRUE(bar);
    // A swipe of the list knows both: the category and its place.
    vo->dispatchEvent(CategoryChangeEvent(2, 1));
    // When an event names a place, that place wins: category 2 at index 1 selects tab 1. The next
    // event gives only category 3, which leads to tab 3.
    EXPECT_EQ(selectedTab(*bar), 1);
    vo->dispatchEvent(CategoryChangeEvent(3));
    EXPECT_EQ(selectedTab(*bar), 3);
    // A category with no tab leaves every tab tappable.
    vo->dispatchEvent(CategoryChangeEvent(9));
    // The old selection has to be dropped, not kept, when the category matches no tab. The
    // helper's -1 confirms that none is lit.
    EXPECT_EQ(selectedTab(*bar), -1);
    for (const auto& tab : bar->tabs())
        EXPECT_FALSE(tab->isDisabled());
}

TEST_F(CategoryBar, ARowWiderThanTheStageStaysCentredAndOverhangs)
{
    QJsonArray labels;
    for (const char* label :
        {"Everything new", "Waiting for you", "Under way now", "All finished", "Archived"})
        labels.append(QString::fromLatin1(label));
    auto bar = place<InfoCategoryComponent>(kBar, {{"labels", labels}}, make<ValueObject>());
    ASSERT_TRUE(bar);
    const QRectF row = bar->row()->bounds(bar.get());
    // Makes sure the labels really overflow the stage, as the checks below would mean little for a
    // row that fits. On a stage 1000 wide, a centred row of 1200 runs from -100 to 1100.
    ASSERT_GT(row.width(), testing_support::TestScene::kWidth);
    EXPECT_LT(row.left(), 0);
    EXPECT_NEAR(row.center().x(), testing_support::TestScene::kWidth / 2.0, 1);
}

} // namespace
