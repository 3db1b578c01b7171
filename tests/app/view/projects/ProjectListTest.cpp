// The project list on its screen as the manifest builds it: the category it starts on, its
// cards and pager, swiping and paging, and a tap on a card that opens the dashboard or,
// when a flow fails or is refused, leaves the card ready again.
#include "AppTestSupport.h"
#include "ChromeTestSupport.h"
#include "ScriptedImageSource.h"

#include "app/controllers/PresetController.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectStatus.h"
#include "app/net/ServiceFlowMap.h"
#include "app/screens/ComponentStackScreen.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ListPager.h"
#include "app/view/chrome/NoContentWidget.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/projects/ProjectClasses.h"
#include "app/view/projects/ProjectIcon.h"
#include "app/view/projects/ProjectList.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/ImageSource.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace chrome_test;
using app_test::RecordedFlow;

namespace {

// A test fills the controller with hold(), opens the screen with openList() and lets it come to
// rest with settle(). The value object passed to openList() outlives the screen, which is how
// category and page can be followed from one opening to the next.
class ProjectList : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        registerProjectClasses();
        AppStores::setProjectController(projects);
        AppStores::setPresetController(presets);
        // The cards' pictures wait here rather than on a name lookup that a busy machine
        // leaves running into the program's exit.
        ImageSource::setCurrent(pictures);
        start();
    }
    // The flow library is shared between tests, and those about refused flows need it to hold
    // nothing but what they put there themselves.
    void TearDown() override
    {
        ServiceFlow::clearLibrary();
        ImageSource::setCurrent(nullptr);
        ChromeTest::TearDown();
    }

    // Projects "1".."n" of that status, with their texts.
    void hold(const QString& status, int count, int from = 1)
    {
        QJsonArray list;
        // The from argument keeps the ids of several calls apart: hold(status, 1, 10) makes only
        // project "10". Projects of earlier calls stay in the controller beside the new ones.
        for (int i = from; i < from + count; ++i)
            list.append(QJsonObject{{"id", QString::number(i)}, {"name", QStringLiteral("Project %1").arg(i)},
                {"category", QStringLiteral("Coffee")},
                {"description",
                    QStringLiteral("Brew our blend at home and tell us how it fits your mornings.")}});
        projects->importFromAPI({{"active", list}});
        // The status is written onto each project after the import, as the JSON above carries
        // none.
        for (int i = from; i < from + count; ++i)
            projects->getProjectById(QString::number(i))->status = status;
    }

    // Returns the list on a newly made screen, or null if the screen did not open or holds no
    // list.
    Ref<ProjectListComponent> openList(Ref<ValueObject> vo)
    {
        // If the list screen is already showing, another screen is put in between. The list is
        // then built afresh and can know the earlier page or category only from the value object.
        if (manager().getCurrentScreenName() == QStringLiteral("ProjectListScreen"))
            show(QStringLiteral("WhyJoinScreen"));
        auto view = std::dynamic_pointer_cast<ComponentStackScreen>(
            show(QStringLiteral("ProjectListScreen"), {QStringLiteral("none")}, std::move(vo)));
        if (!view)
            return nullptr;
        return find(*view);
    }
    // Searches depth first and returns the first list it meets, or null. The list sits at some
    // depth inside the screen's containers, so looking at the direct children alone would not do.
    static Ref<ProjectListComponent> find(const platform::Container& where)
    {
        for (const auto& child : where.children()) {
            if (auto list = std::dynamic_pointer_cast<ProjectListComponent>(child))
                return list;
            // Children that are not containers fail this cast and are passed over, which ends the
            // recursion.
            if (auto box = std::dynamic_pointer_cast<platform::Container>(child))
                if (auto list = find(*box))
                    return list;
        }
        return nullptr;
    }
    // Reads the names the cards have drawn, not the projects' own, so a card that was never built
    // or is out of order shows up in the comparison.
    static QStringList names(const ProjectListComponent& list)
    {
        QStringList shown;
        for (const auto& card : list.cards())
            shown << card->drawn().name;
        return shown;
    }
    // Long enough for a screen change, a card's delayed response to a tap and the cards built on
    // later frames. Tests that look at a state in between count their frames themselves.
    void settle() { frames(40); }
    // The middle is found in the card's own coordinates and then turned into the scene's, so the
    // tap follows the card wherever the list has placed it.
    void tapCard(const Ref<ProjectListItem>& card)
    {
        const QPointF at = card->localToGlobal(QPointF(card->width() / 2, card->height() / 2));
        scene().tap(at);
    }

    // The stores and the source are kept as members so that a test can still change a project, the
    // page limit or a load after they were handed over.
    Ref<ProjectController> projects = make<ProjectController>();
    Ref<PresetController> presets = make<PresetController>();
    std::shared_ptr<ScriptedSource> pictures = std::make_shared<ScriptedSource>();
};

TEST_F(ProjectList, ItShowsTheCategoryTheBarChoseOrItsEmptyPanel)
{
    hold(ProjectStatus::STARTED, 2);
    hold(ProjectStatus::SCREEN_OUT, 1, 10);
    auto vo = make<ValueObject>();
    // The value object asks for 4 and the list comes up on 1, the started projects. Project 10,
    // which is screened out, must not appear among them.
    vo->set(QStringLiteral("category"), 4);
    auto list = openList(vo);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->category(), 1);
    EXPECT_EQ(names(*list), (QStringList{"Project 1", "Project 2"}));
    EXPECT_FALSE(list->pager());
    // The test never set a page; the list itself wrote the 0 into the value object on opening.
    ASSERT_TRUE(vo->get<int>(QStringLiteral("page")));
    EXPECT_EQ(*vo->get<int>(QStringLiteral("page")), 0);
    // The loader's limit is one static value for the whole app, so the list lowers or raises it
    // only for as long as it is on screen.
    EXPECT_EQ(ImageLoader::MAX_ASYNC_LOADS, ProjectListComponent::kMaxLoads);
    // Leaving restores the loader's limit and keeps the shown category for the return.
    list->set_category(3);
    settle();
    show(QStringLiteral("WhyJoinScreen"));
    EXPECT_EQ(ImageLoader::MAX_ASYNC_LOADS, ProjectListComponent::kDefaultMaxLoads);
    EXPECT_EQ(CategoryChangeEvent::categoryOf(*vo), 3);

    // The controller is emptied and the new value object names no category, so the list falls back
    // to 0 and shows its panel in place of cards.
    projects->reset();
    auto none = make<ValueObject>();
    list = openList(none);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->category(), 0);
    EXPECT_TRUE(list->cards().empty());
    ASSERT_TRUE(list->emptyPanel());
    EXPECT_EQ(list->emptyPanel()->parent(), list.get());
}

TEST_F(ProjectList, CardsShowPointsMissionsAndACutDescription)
{
    hold(ProjectStatus::NEW, 1);
    hold(ProjectStatus::IMPENDING, 1, 2);
    hold(ProjectStatus::CLOSED, 1, 3);
    const auto first = projects->getProjectById("1");
    // Twelve times 34 characters make 408, more than a card shows, so the drawn text must be
    // shorter than this and end in three dots.
    first->description = QString(QStringLiteral("A long line of words that runs on ")).repeated(12);
    first->set_project_points(12500);
    // The same project data without missions reads differently by status: a new project shows a
    // plain count, an impending one nothing, and a closed one a pair of figures, here "0/0".
    EXPECT_EQ(ProjectListItem::missionCopy(*first), QStringLiteral("0"));
    EXPECT_EQ(ProjectListItem::missionCopy(*projects->getProjectById("2")), QString());
    EXPECT_EQ(ProjectListItem::missionCopy(*projects->getProjectById("3")), QStringLiteral("0/0"));
    EXPECT_EQ(ProjectListItem::statusColor(ProjectStatus::STARTED), 0x49B969u);
    // A status that is not known gets the colour of a started project.
    EXPECT_EQ(ProjectListItem::statusColor(QStringLiteral("other")), 0x49B969u);

    auto vo = make<ValueObject>();
    vo->set(QStringLiteral("category"), 0);
    auto list = openList(vo);
    ASSERT_TRUE(list);
    // Three projects are held, but category 0 shows only the new one.
    ASSERT_EQ(list->cards().size(), 1u);
    const auto& drawn = list->cards().front()->drawn();
    EXPECT_EQ(drawn.points, QStringLiteral("12,500"));
    EXPECT_EQ(drawn.dateColor, 0xFFD200u);
    EXPECT_TRUE(drawn.description.endsWith(QStringLiteral("...")));
    EXPECT_LT(drawn.description.size(), first->description.size());
    // No picture: the text starts one gap below the card's top.
    EXPECT_FALSE(list->cards().front()->picture());
    EXPECT_GT(drawn.textTop, 0);
    // The upper bound catches a card that leaves room for a picture it does not have.
    EXPECT_LT(drawn.textTop, 20);
    settle();
    scene().saveScreenshot(QStringLiteral("project_list_full"));
}

TEST_F(ProjectList, PagesTurnAndTheValueObjectKeepsThePage)
{
    // With two projects to a page, two fill one page exactly and need no pager; the third, added
    // below, makes a second page.
    presets->page_limit = 2;
    hold(ProjectStatus::NEW, 2);
    auto vo = make<ValueObject>();
    vo->set(QStringLiteral("category"), 0);
    auto list = openList(vo);
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->pager()) << "exactly one page";

    hold(ProjectStatus::NEW, 1, 3);
    list = openList(vo);
    ASSERT_TRUE(list->pager());
    // A quarter alpha marks a button with nowhere to go. On page 0 that is lastButton, the one
    // that leads back.
    EXPECT_EQ(list->pager()->lastButton()->alpha(), 0.25);
    EXPECT_EQ(list->pager()->nextButton()->alpha(), 1);
    // The point lies just inside the button's corner, given in its own coordinates.
    scene().tap(list->pager()->nextButton()->localToGlobal(QPointF(5, 5)));
    settle();
    // Pages count from 0, so the second page is kept as 1.
    EXPECT_EQ(*vo->get<int>(QStringLiteral("page")), 1);
    EXPECT_EQ(names(*list), QStringList{"Project 3"});

    // The screen reopens on the kept page.
    list = openList(vo);
    // openList() went by way of another screen, so this page can only have come from the value
    // object.
    EXPECT_EQ(list->page(), 1);
    EXPECT_EQ(names(*list), QStringList{"Project 3"});
}

TEST_F(ProjectList, ASwipeMovesAlongTheTabOrderAndStopsAtTheEnds)
{
    hold(ProjectStatus::IMPENDING, 1);
    hold(ProjectStatus::CLOSED, 1, 2);
    auto vo = make<ValueObject>();
    vo->set(QStringLiteral("category"), 0);
    auto list = openList(vo);
    ASSERT_TRUE(list);
    // Each pair is the category and its position on the tab bar. The two differ: position 1 holds
    // category 2, the impending projects.
    std::vector<std::pair<int, int>> heard;
    vo->addEventListener(
        CategoryChangeEvent::CHANGE, platform::guarded(owner, [&](const CategoryChangeEvent& e) {
            heard.push_back({e.category, e.category_index});
        }));

    // A positive dx drags the finger to the right, towards the tab before; a negative one leads to
    // the tab after. The drag starts in the middle of the screen and stays level, so it cannot be
    // taken for a scroll.
    const auto swipe = [&](double dx) {
        const double y = testing_support::TestScene::kHeight / 2.0;
        const double from = testing_support::TestScene::kWidth / 2.0;
        scene().drag(QPointF(from, y), QPointF(from + dx, y));
        settle();
    };
    swipe(150);
    EXPECT_TRUE(heard.empty()) << "nothing before new";
    EXPECT_EQ(list->category(), 0);
    swipe(-150);
    ASSERT_EQ(heard.size(), 1u);
    // From category 0 the next tab is position 1, which is category 2 and not 1.
    EXPECT_EQ(heard.front(), std::make_pair(2, 1));
    EXPECT_EQ(list->category(), 2);
    EXPECT_EQ(names(*list), QStringList{"Project 1"});

    // A tab tap carries its position: the second tab is the impending projects too.
    list->set_category(3);
    settle();
    EXPECT_EQ(names(*list), QStringList{"Project 2"});
    // The count is taken after set_category(), so whatever that call sent is left out and only the
    // swipe is judged.
    const auto before = heard.size();
    swipe(-150);
    EXPECT_EQ(heard.size(), before) << "nothing after closed";
    EXPECT_EQ(list->category(), 3);
    // The event is made with a position alone: 1 leads the list to category 2.
    vo->dispatchEvent(CategoryChangeEvent(1));
    settle();
    EXPECT_EQ(list->category(), 2);
}

TEST_F(ProjectList, ATapOpensTheDashboardAfterBothFlowsAndAFailureOrRefusalLeavesTheCardReady)
{
    hold(ProjectStatus::STARTED, 1);
    auto vo = make<ValueObject>();
    vo->set(QStringLiteral("category"), 1);

    // Neither flow known: the first is refused at its start and never answers.
    auto list = openList(vo);
    ASSERT_EQ(list->cards().size(), 1u);
    // A refused flow gives no answer to wait for, so the card must be freed by the refusal itself.
    tapCard(list->cards().front());
    settle();
    EXPECT_FALSE(list->cards().front()->isDisabled());
    EXPECT_FALSE(list->cards().front()->highlight()->visible());

    // From here on both flows can start, and each waits until the test answers it. That lets the
    // states between the two be checked.
    RecordedFlow missions(ServiceFlowMap::GET_MISSION_LIST);
    RecordedFlow points(ServiceFlowMap::GET_PROJECT_POINTS);
    tapCard(list->cards().front());
    settle();
    ASSERT_EQ(missions.count(), 1);
    // The card stays disabled and highlighted while the flows run, so a second tap cannot start
    // them again.
    EXPECT_TRUE(list->cards().front()->isDisabled());
    EXPECT_TRUE(list->cards().front()->highlight()->visible());
    missions.answer();
    // The points flow starts inside the answer to the missions flow, with no frame in between. The
    // two run one after the other, never side by side.
    ASSERT_EQ(points.count(), 1);
    // A failed second flow must undo the state set at the tap just as a refused first one does,
    // and at once, without waiting for a frame.
    points.answer(false);
    EXPECT_FALSE(list->cards().front()->isDisabled());
    EXPECT_FALSE(list->cards().front()->highlight()->visible());
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("ProjectListScreen"));

    // The same card is tapped again, which shows that the failure left it fully usable.
    tapCard(list->cards().front());
    settle();
    missions.answer();
    points.answer();
    settle();
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("ProjectDashboardScreen"));
    // The dashboard's value object tells which project was opened; the cast gives null if the
    // screen was handed another kind.
    const auto dashboard
        = std::dynamic_pointer_cast<ProjectDashboardScreenVO>(manager().getCurrentScreen()->valueObject());
    ASSERT_TRUE(dashboard);
    EXPECT_EQ(dashboard->project_id, QStringLiteral("1"));
    EXPECT_EQ(dashboard->current_tab, 1);
}

TEST_F(ProjectList, WhenThePointsFlowIsRefusedTheCardIsReadyAgain)
{
    hold(ProjectStatus::STARTED, 1);
    auto vo = make<ValueObject>();
    vo->set(QStringLiteral("category"), 1);
    // Only the missions flow starts; the points flow that follows it is refused.
    RecordedFlow missions(ServiceFlowMap::GET_MISSION_LIST);
    auto list = openList(vo);
    ASSERT_EQ(list->cards().size(), 1u);
    // A copy of the reference keeps the card alive for the checks below, even if the list were to
    // drop it.
    const auto card = list->cards().front();
    tapCard(card);
    settle();
    ASSERT_EQ(missions.count(), 1);
    EXPECT_TRUE(card->isDisabled());
    // Here the card is already disabled by the flow that did start, so the refusal of the second
    // has to free it. No frame runs before the checks.
    missions.answer();
    EXPECT_FALSE(card->isDisabled());
    EXPECT_FALSE(card->highlight()->visible());
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("ProjectListScreen"));
}

TEST_F(ProjectList, ADividerLiesOneGapBelowEachCardAndTheNextCardOneGapBelowIt)
{
    hold(ProjectStatus::STARTED, 2);
    // Only the first card gets a picture, so the two cards differ in height and the gaps cannot
    // come out right by a fixed step.
    projects->getProjectById("1")->image_url = QStringLiteral("https://img.example/1.jpg");
    auto vo = make<ValueObject>();
    vo->set(QStringLiteral("category"), 1);
    auto list = openList(vo);
    ASSERT_EQ(list->cards().size(), 2u);
    // The dividers are plain children of the list and are told apart by name, in the order they
    // were added.
    std::vector<Ref<platform::DisplayObject>> dividers;
    for (const auto& child : list->children())
        if (child->name == ProjectListComponent::DIVIDER)
            dividers.push_back(child);
    ASSERT_EQ(dividers.size(), 2u);
    const auto& first = *list->cards().at(0);
    const auto& second = *list->cards().at(1);
    // The gap is measured from the layout itself, so the test holds at any scale.
    const double gap = first.y(); // the spacer above the first card
    // The divider's thickness is six units at the present font scale, rounded up: a scale of 0.4
    // gives 2.4 and so 3.
    const double strip = std::ceil(6 * chrome::fontScale());
    // The distance is taken from cardRect() and not from the card's height, because the highlight
    // behind it reaches further down and would be counted in.
    EXPECT_NEAR(dividers.at(0)->y() - (first.y() + first.cardRect().bottom()), gap, 0.5)
        << "the highlight behind a card adds nothing below it";
    EXPECT_NEAR(second.y() - (dividers.at(0)->y() + strip), gap, 0.5);
    // Without this the check above would prove little: if the highlight were no larger than the
    // card, both ways of measuring would agree.
    EXPECT_GT(first.highlight()->height(), first.cardRect().height()) << "it still reaches a gap beyond";
}

TEST_F(ProjectList, TheDescriptionIsReadAsMarkup)
{
    hold(ProjectStatus::STARTED, 1);
    projects->getProjectById("1")->description = QStringLiteral("<p><b>Brew</b> &amp; share</p>");
    auto vo = make<ValueObject>();
    vo->set(QStringLiteral("category"), 1);
    auto list = openList(vo);
    ASSERT_EQ(list->cards().size(), 1u);
    // The tags are gone and the entity is read as a plain "&". Trimming drops any line end that
    // the paragraph leaves behind.
    EXPECT_EQ(list->cards().front()->drawn().description.trimmed(), QStringLiteral("Brew & share"));
    EXPECT_TRUE(scene().shows(QStringLiteral("Brew & share")));
}

TEST_F(ProjectList, AnEmptyCategoryLooksRight)
{
    // No project is held, so the list has only its empty panel to show.
    auto vo = make<ValueObject>();
    vo->set(QStringLiteral("category"), 3);
    auto list = openList(vo);
    ASSERT_TRUE(list);
    settle();
    scene().saveScreenshot(QStringLiteral("project_list_empty"));
}

TEST_F(ProjectList, APictureTopsTheCardAndAHeldFingerHighlightsItLateAReleaseOutsideOpensNothing)
{
    hold(ProjectStatus::STARTED, 1);
    projects->getProjectById("1")->image_url = QStringLiteral("https://img.example/1.jpg");
    auto vo = make<ValueObject>();
    vo->set(QStringLiteral("category"), 1);
    // The flow is never answered. Its count alone tells whether a tap got through.
    RecordedFlow missions(ServiceFlowMap::GET_MISSION_LIST);
    auto list = openList(vo);
    ASSERT_EQ(list->cards().size(), 1u);
    const auto card = list->cards().front();
    ASSERT_TRUE(card->picture());
    // The picture's height is given for a layout 1242 wide and shrinks with the scene: on one 414
    // wide it would be a third of kImageHeight.
    EXPECT_NEAR(card->picture()->height(),
        ProjectListItem::kImageHeight * testing_support::TestScene::kWidth / 1242.0, 1);
    EXPECT_GT(card->drawn().textTop, card->picture()->height());

    const QPointF middle = card->localToGlobal(QPointF(card->width() / 2, card->height() / 2));
    scene().press(middle);
    // The highlight waits a little after the press: still hidden after 4 frames, it must be there
    // after 16.
    frames(4);
    EXPECT_FALSE(card->highlight()->visible()) << "not at once";
    frames(12);
    EXPECT_TRUE(card->highlight()->visible());
    // The finger lifts straight below, two units above the screen's bottom edge and outside the
    // card, so the press does not count as a tap.
    scene().release(QPointF(middle.x(), testing_support::TestScene::kHeight - 2));
    settle();
    EXPECT_FALSE(card->highlight()->visible());
    EXPECT_EQ(missions.count(), 0);
    EXPECT_FALSE(card->isDisabled());

    // While the list is disabled (the screen scrolls) a tap opens nothing.
    list->disable();
    tapCard(card);
    settle();
    EXPECT_EQ(missions.count(), 0);
    // The same tap works once the list is enabled, so it was the disabled list that held back the
    // one before.
    list->enable();
    tapCard(card);
    settle();
    EXPECT_EQ(missions.count(), 1);
}

TEST_F(ProjectList, TheIconChoosesItsVariantAndDrawsADotADegreeOfProgress)
{
    // In each row -1 stands for a value or maximum not given, and icon tells the two kinds apart.
    // One dot is drawn per degree: 1 of 4 gives 90 and 3 of 4 gives 270. An impending project's
    // missions fill the circle with 360 whatever the value, and a ring not yet started draws none.
    const struct
    {
        const char* name;
        QString status;
        double value, max;
        int icon, variant, dots;
        bool inner, maxShown;
    } cases[] = {
        {"status picture", ProjectStatus::STARTED, -1, -1, 0, 0, 0, false, false},
        {"a figure", ProjectStatus::STARTED, 40, -1, 0, 3, 0, true, false},
        {"ring", ProjectStatus::STARTED, 1, 4, 0, 1, 90, true, true},
        {"ring, not yet started", ProjectStatus::NEW, 1, 4, 0, 3, 0, false, false},
        {"missions", ProjectStatus::CLOSED, 3, 4, 1, 2, 270, true, true},
        {"missions, impending: all of them, alone", ProjectStatus::IMPENDING, 1, 4, 1, 2, 360, false, false},
    };
    SpriteSheetHelper::Sequences drawn;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto project = make<ProjectData>();
        project->status = c.status;
        auto icon = make<ProjectIcon>(project);
        // The label goes in as markup, and the check below expects the tags to be gone from its
        // text.
        const auto art = icon->create(QStringLiteral("<b>pts</b>"), 0x49B969, c.value, c.max, c.icon);
        ASSERT_TRUE(art);
        EXPECT_EQ(icon->variant(), c.variant);
        EXPECT_EQ(icon->dots(), c.dots);
        EXPECT_EQ(art->text(QStringLiteral("label"))->text(), QStringLiteral("pts"));
        art->setScale(0.3);
        drawn.push_back(chrome::draw(art, QStringLiteral("icon%1").arg(drawn.size())));
        // Variant 0, the plain status picture, is left out of the checks on the inner and max
        // parts.
        if (c.variant == 0)
            continue;
        EXPECT_EQ(art->find(QStringLiteral("inner"))->visible, c.inner);
        // Not every variant need have a max part, so it is checked only where it is found.
        if (const auto max = art->find(QStringLiteral("max"))) {
            EXPECT_EQ(max->visible, c.maxShown);
        }
    }
    // A picture of the six, side by side.
    const auto pack = TexturePack::createFromHelper(drawn, QStringLiteral("test_icons"));
    // Three icons to a row: icon 4 falls in row 1, column 1, and so at x 120 and y 230. An icon
    // that the pack does not hold is passed over.
    for (int i = 0; i < int(drawn.size()); ++i)
        if (auto image = pack->getImage(QStringLiteral("icon%1").arg(i))) {
            const int row = i / 3;
            const int column = i % 3;
            image->setX(10 + column * 110);
            image->setY(100 + row * 130);
            scene().root().addChild(image);
        }
    frames(2);
    scene().saveScreenshot(QStringLiteral("project_icons"));
    // The frames count from 1 and do not follow the order of the categories.
    EXPECT_EQ(ProjectIcon::statusFrame(ProjectStatus::IMPENDING), 2);
    EXPECT_EQ(ProjectIcon::statusFrame(ProjectStatus::CLOSED), 3);
    EXPECT_EQ(ProjectIcon::statusFrame(ProjectStatus::NEW), 4);
    EXPECT_EQ(ProjectIcon::statusFrame(ProjectStatus::STARTED), 1);
}

TEST_F(ProjectList, APageBuildsTheCardsInViewAtOnceAndTheRestOnTheFramesThatFollow)
{
    // Six projects at five to a page leave a single one for the second page.
    presets->page_limit = 5;
    hold(ProjectStatus::STARTED, 6);
    for (int i = 1; i <= 6; ++i)
        projects->getProjectById(QString::number(i))->image_url
            = QStringLiteral("https://pictures.test/%1.png").arg(i);
    auto vo = make<ValueObject>();
    vo->set(QStringLiteral("category"), 1);
    // Looked at as the screen is made, before any frame has run.
    const auto screen = std::dynamic_pointer_cast<ComponentStackScreen>(manager().addScreenByName(
        QStringLiteral("ProjectListScreen"), QStringList{QStringLiteral("none")}, vo));
    ASSERT_TRUE(screen);
    auto list = find(*screen);
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->building()) << "a page of five cards with pictures is more than one screen";
    ASSERT_GE(list->cards().size(), 1u);
    // This is the number of cards built at once and also the index of the first one left for
    // later, which is how it is used below.
    const std::size_t first = list->cards().size();
    for (const auto& card : list->cards())
        EXPECT_LT(card->y(), testing_support::TestScene::kHeight)
            << "only cards that can be in view come first";
    EXPECT_FALSE(list->pager()) << "the pager stands under the last card";
    // Each turn runs one frame and compares with the count before it. The loop breaks off at three
    // of the five cards so that the list is still building when it is disabled.
    for (std::size_t before = first; list->building(); before = list->cards().size()) {
        frames(1);
        EXPECT_LE(list->cards().size(), before + 1) << "one card a frame";
        if (list->cards().size() == 3)
            break;
    }

    // Cards built later take the list's state as it is by then.
    list->disable();
    settle();
    ASSERT_FALSE(list->building());
    EXPECT_EQ(names(*list), (QStringList{"Project 1", "Project 2", "Project 3", "Project 4", "Project 5"}));
    // The first deferred card starts at or below the screen's bottom edge, so nothing that could
    // be seen was put off.
    EXPECT_GE(list->cards()[first]->y(), testing_support::TestScene::kHeight)
        << "the first card left for later";
    for (std::size_t i = 0; i < list->cards().size(); ++i) {
        const auto& card = list->cards()[i];
        // This covers both the cards that stood when disable() was called and those built after
        // it.
        EXPECT_TRUE(card->isDisabled()) << i;
        if (i > 0) {
            const auto& above = list->cards()[i - 1];
            EXPECT_GT(card->y(), above->y() + above->cardRect().bottom()) << i;
        }
    }
    ASSERT_TRUE(list->pager());
    // The pager is built last, after the call to disable(), and must take that state as well.
    EXPECT_TRUE(list->pager()->nextButton()->isDisabled());
    EXPECT_GT(list->pager()->y(), list->cards().back()->y() + list->cards().back()->cardRect().bottom());
    list->enable();
    // A swipe may begin anywhere on the page, down to the pager.
    ASSERT_TRUE(list->swipeControl());
    ASSERT_TRUE(list->swipeControl()->tap_area);
    EXPECT_GE(list->swipeControl()->tap_area->bottom(), list->height());
    // The pictures are asked for in the order of the cards, one at a time.
    for (int i = 1; i <= 5; ++i) {
        // The count grows by one only after the load before it was answered, so the second picture
        // is not asked for while the first is still under way.
        ASSERT_EQ(pictures->loads.size(), std::size_t(i));
        EXPECT_EQ(pictures->loads.back()->url, QUrl(QStringLiteral("https://pictures.test/%1.png").arg(i)));
        pictures->answer(pictures->loads.back()->url.toString(), QImage(40, 30, QImage::Format_RGB32));
        settle();
    }

    // The next page builds the same way, with its own pager.
    list->parent()->setY(-list->pager()->y());
    // The list's parent has just been moved up by the pager's own y, because the pager stood below
    // the screen where no tap could reach it. The frame lets the list take in the new position.
    frames(1);
    scene().tap(list->pager()->nextButton()->localToGlobal(QPointF(5, 5)));
    settle();
    EXPECT_EQ(names(*list), QStringList{"Project 6"});
    ASSERT_TRUE(list->pager());
    // Page 1 is the last of the two, so the forward button is now the dimmed one.
    EXPECT_EQ(list->pager()->nextButton()->alpha(), 0.25);
}

TEST_F(ProjectList, ABuildCutShortByACategoryChangeOrByLeavingAddsNothingMore)
{
    presets->page_limit = 5;
    hold(ProjectStatus::STARTED, 5);
    // One project in another category, with an id well away from the others, shows at a glance
    // whose cards are left.
    hold(ProjectStatus::CLOSED, 1, 20);
    for (int i = 1; i <= 5; ++i)
        projects->getProjectById(QString::number(i))->image_url
            = QStringLiteral("https://pictures.test/%1.png").arg(i);
    auto vo = make<ValueObject>();
    vo->set(QStringLiteral("category"), 1);

    auto list = openList(vo);
    ASSERT_TRUE(list->building());
    // The category changes while cards of the old one are still to come. None of them may turn up
    // among the new ones.
    list->set_category(3);
    settle();
    EXPECT_FALSE(list->building());
    EXPECT_EQ(names(*list), QStringList{"Project 20"});
    // Counting the children as well as the cards catches a divider or pager left over from the
    // broken-off build.
    EXPECT_EQ(list->children().size(), 3u) << "the spacer, the card and its divider";

    // Left while building: the list, still held, builds nor asks for anything more.
    show(QStringLiteral("WhyJoinScreen"));
    // The first visit left 3 in the value object, so it is set back to the category with five
    // cards, which is enough to be caught building.
    CategoryChangeEvent::setCategory(*vo, 1);
    list = openList(vo);
    ASSERT_TRUE(list->building());
    // Both counts are taken before leaving; the list is still held by the test, so any later work
    // on it would show.
    const auto built = list->cards().size();
    const auto children = list->children().size();
    show(QStringLiteral("WhyJoinScreen"));
    // Loads from before the exit are dropped from the record, and what appears from here on was
    // asked for too late.
    pictures->loads.clear();
    settle();
    EXPECT_FALSE(list->building());
    EXPECT_EQ(list->cards().size(), built);
    EXPECT_EQ(list->children().size(), children);
    EXPECT_TRUE(pictures->loads.empty());
    EXPECT_EQ(ImageLoader::MAX_ASYNC_LOADS, ProjectListComponent::kDefaultMaxLoads);

    // Left while building and let go: the deferred cards die with it.
    platform::Weak<ProjectListComponent> gone = openList(vo);
    // The list is held only weakly here, so once the screen goes nothing in the test keeps it
    // alive.
    ASSERT_TRUE(gone.lock()->building());
    list.reset();
    show(QStringLiteral("WhyJoinScreen"));
    settle();
    // If a deferred build held a strong reference to the list, the list would outlive its screen
    // and this would fail.
    EXPECT_TRUE(gone.expired());
}

} // namespace
