// What each component-stack template does with its groups: the help list's and the help
// article's scrolling, the dashboard's restacked header, the headers' titles, the library
// pictures the templates draw and their empty skeletons.
#include "ComponentStackSupport.h"

using namespace component_stack_test;

TEST_F(ComponentStack, AHelpListScrollsOnlyWhileItsBodyIsTallerThanItsRoom)
{
    // A body of 100 fits its room, so the first part expects no scroller, no movement and no lock
    // even after a drag.
    const auto view = open(QStringLiteral("HelpListScreen"), groups({}, {block(100)}, {block(60)}));
    const auto body = blocks(view->body());
    ASSERT_EQ(body.size(), 1u);
    EXPECT_FALSE(body[0]->values().contains(QStringLiteral("group_name")));
    EXPECT_FALSE(view->getComponentBounds(QStringLiteral("body"))) << "the help groups are not registered";
    EXPECT_FALSE(view->contentHeader());

    pressAndDrag(middleOfBody(*view), -150);
    release();
    EXPECT_FALSE(view->ssc());
    EXPECT_EQ(view->body()->y(), 0);
    EXPECT_EQ(body[0]->disables, 0);

    // The height changes behind the screen's back; the frame that follows gives it the chance to
    // notice and create the scroller.
    body[0]->setBlockHeight(1500);
    frame();
    ASSERT_TRUE(view->ssc()) << "the longer page can be scrolled";
    scrollToTheEnd(*view);
    // At the end of the scroll the body's bottom meets the bottom of the viewport: with a viewport
    // of 600 the body would rest at 600 - 1500 = -900. The half pixel allows for the settling
    // movement.
    EXPECT_NEAR(view->body()->y(), view->viewportHeight() - 1500, 0.5);
    // Scrolling locks the components it moves, so that a drag does not also count as a tap on
    // them.
    EXPECT_GT(body[0]->disables, 0);

    body[0]->setBlockHeight(100);
    // Pulls down this time, starting 340 pixels below the body's top. The frames inside the drag
    // let the screen see the short body, and the 60 after it let the body return to 0.
    pressAndDrag(middleOfBody(*view) + QPointF(0, 300), 100);
    release();
    frame(60);
    EXPECT_EQ(view->body()->y(), 0) << "a page that became short again stays at its top";
}

TEST_F(ComponentStack, AHelpArticleKeepsTheGutterAndStopsOneSpacingAboveTheFooter)
{
    const auto view = open(QStringLiteral("HelpItemScreen"), groups({}, {block(1500)}, {block(60)}));
    EXPECT_EQ(view->canvas()->x(), view->getCanvasArea().x());
    // The viewport itself ends one spacing above the footer, which is what keeps the end of the
    // text clear of it.
    EXPECT_NEAR(view->viewportHeight(), view->footer()->y() - bodyTop(*view) - vs(), 1e-9);
    ASSERT_TRUE(view->ssc());
    EXPECT_EQ(view->ssc()->viewPort.width(), view->getCanvasArea().width());
    EXPECT_EQ(view->ssc()->scroll_head_position, 1.05);
    scrollToTheEnd(*view);
    // Where the body's end stands on the stage: the canvas top, plus the scroll offset (negative
    // by now), plus the body's height of 1500.
    const double end = bodyTop(*view) + view->body()->y() + 1500;
    EXPECT_NEAR(view->footer()->y() - end, vs(), 0.5);
}

// The moments bar grows after the dashboard was built: the tabs move under it, and the
// whole body can still be scrolled into view above the footer.

TEST_F(ComponentStack, TheDashboardRestacksItsHeaderAndTheBodyEndStaysWithinReach)
{
    auto vo = make<ProjectDashboardScreenVO>();
    vo->project_id = QStringLiteral("7");
    const auto view
        = std::dynamic_pointer_cast<ProjectDashboardScreen>(open(QStringLiteral("ProjectDashboardScreen"),
            groups({block(40), block(30)}, {block(800), block(800)}, {block(60)}), vo));
    ASSERT_TRUE(view);
    // The title comes from the project's name in upper case, not from the preset label.
    EXPECT_EQ(labelOf(*view), QStringLiteral("MORNING ROAST"));
    const auto header = blocks(view->contentHeader());

    // The first block grows from 40 to 140. Nothing moves until adjustComponents() restacks the
    // group: the second block goes to 140, and as it is 30 high the header ends at 140 + 30 = 170,
    // where the body begins.
    header[0]->setBlockHeight(140);
    view->adjustComponents();
    EXPECT_EQ(header[1]->y(), 140);
    EXPECT_EQ(bodyTop(*view), view->contentHeader()->y() + 170);
    // Unlike the help article, the dashboard's viewport runs right down to the footer. The spacing
    // below the last block has to come from the scroll's end position, checked further down.
    EXPECT_EQ(view->ssc()->viewPort.height(), view->footer()->y() - bodyTop(*view));

    const auto body = blocks(view->body());
    scrollToTheEnd(*view);
    expectBodyClippedBetweenFixedGroups(*view);
    // 1600 is the two body blocks of 800, stacked without a gap.
    const double end = bodyTop(*view) + view->body()->y() + 1600;
    EXPECT_NEAR(view->footer()->y() - end, vs(), 0.5) << "the end of the body is in reach";
    EXPECT_GT(body[0]->tapAreaUpdates, 0) << "the body's swipe areas follow the scroll";
}

// A title has two sources: the project's name, or the text filed under the screen's name. The
// project templates are opened under two names or with an unknown project to show when each source
// wins.
TEST_F(ComponentStack, EachTemplateTitlesItsHeader)
{
    const QJsonObject presets = groups({}, {block(100)}, {block(60)});
    auto message = make<ProjectMessageData>();
    message->project_data = projects->getProjectById(QStringLiteral("7"));
    auto messageVo = make<ProjectMessageScreenVO>();
    messageVo->message = message;
    auto dashboardVo = make<ProjectDashboardScreenVO>();
    dashboardVo->project_id = QStringLiteral("7");
    // No project has this id, so the dashboard must fall back to its text and leave the id in the
    // log.
    auto unknownProject = make<ProjectDashboardScreenVO>();
    unknownProject->project_id = QStringLiteral("404");

    struct Case
    {
        const char* templateName;
        const char* screenName;
        Ref<ValueObject> vo;
        QString label;
    };
    const QString preset = QStringLiteral("Seen from the presets");
    QDomDocument texts;
    // Texts are filed by screen name, not template name. The two screens named after their project
    // templates get no category here, so their expected title can come only from the project.
    QString xml = QStringLiteral("<data>");
    for (const char* name : {"General", "News", "Help", "Article", "MessageScreen", "OtherDashboard"})
        xml += QStringLiteral("<category name=\"%1\"><field id=\"header\">%2</field></category>")
                   .arg(QString::fromLatin1(name), preset);
    texts.setContent(xml + QStringLiteral("</data>"));
    Language::setSource(texts);
    const Case cases[] = {Case{"ScrollableComponentScreen", "General", nullptr, preset},
        Case{"NewsListScreen", "News", nullptr, preset}, Case{"HelpListScreen", "Help", nullptr, preset},
        Case{"HelpItemScreen", "Article", nullptr, preset},
        Case{"ProjectMessageScreen", "ProjectMessageScreen", messageVo, QStringLiteral("MORNING ROAST")},
        Case{"ProjectMessageScreen", "MessageScreen", messageVo, preset},
        Case{
            "ProjectDashboardScreen", "ProjectDashboardScreen", dashboardVo, QStringLiteral("MORNING ROAST")},
        Case{"ProjectDashboardScreen", "OtherDashboard", unknownProject, preset}};
    std::vector<Entry> entries;
    for (const Case& c : cases)
        entries.push_back({QString::fromLatin1(c.screenName), QString::fromLatin1(c.templateName), presets});
    // Defined once for all cases, as each call to define() sets up the manager anew; the screens
    // then open one after another on the same manager.
    define(entries);
    for (const Case& c : cases) {
        const auto view = open(QString::fromLatin1(c.screenName), c.vo);
        ASSERT_TRUE(view) << c.templateName;
        EXPECT_EQ(labelOf(*view), c.label) << c.templateName << " as " << c.screenName;
        EXPECT_TRUE(view->background()) << c.templateName;
        EXPECT_FALSE(blocks(view->footer()).empty()) << c.templateName;
    }
    EXPECT_TRUE(DebugUtils::logText().contains(QStringLiteral("404")));
    // The language source is global, so the test's texts are dropped before another test reads
    // them.
    Language::reset();
}

TEST_F(ComponentStack, LibraryPicturesStandInTheGroupsOfTheTemplatesThatDrawThem)
{
    // The asset is a picture's name in the art library, not a registered component class, so a
    // template has to look there to draw it.
    const QJsonObject picture{{QStringLiteral("asset"), QStringLiteral("button_brand")}};
    // The picture comes before the block, so both the first child and the block's y show whether
    // it was drawn.
    const QJsonObject presets = groups({}, {picture, block(100)}, {block(60)});
    auto vo = make<ProjectDashboardScreenVO>();
    vo->project_id = QStringLiteral("7");
    struct Case
    {
        const char* templateName;
        bool draws;
    };
    const Case cases[]
        = {{"ScrollableComponentScreen", true}, {"NewsListScreen", true}, {"ProjectDashboardScreen", false}};
    std::vector<Entry> entries;
    for (const Case& c : cases)
        entries.push_back(
            {QString::fromLatin1(c.templateName), QString::fromLatin1(c.templateName), presets});
    define(entries);
    for (const Case& c : cases) {
        const auto view = open(QString::fromLatin1(c.templateName), vo);
        ASSERT_TRUE(view) << c.templateName;
        // An empty body is checked for first, so that childAt(0) is not asked for a child that is
        // not there.
        const auto first = view->body()->numChildren() ? view->body()->childAt(0) : nullptr;
        const bool drawn = bool(std::dynamic_pointer_cast<platform::Image>(first));
        EXPECT_EQ(drawn, c.draws) << c.templateName;
        const auto body = blocks(view->body());
        ASSERT_EQ(body.size(), 1u);
        // Where the picture is drawn the block starts at its lower edge. The dashboard leaves it
        // out without a gap, so its block starts at 0.
        EXPECT_EQ(body[0]->y(), c.draws ? first->height() : 0) << c.templateName;
    }
}

TEST_F(ComponentStack, TheTemplatesOfferEmptySkeletonsUnderTheirOwnClassNames)
{
    declareComponentStackTemplates(manager());
    const auto skeletons = QJsonDocument::fromJson(manager().getAllTemplateManifests().toUtf8()).array();
    ASSERT_EQ(skeletons.size(), 6);
    // The dashboard is the second of the six, so this index depends on the order in which the
    // templates are declared.
    const QJsonObject dashboard = skeletons.at(1).toObject();
    EXPECT_EQ(dashboard.value(QStringLiteral("view")).toString(), ProjectDashboardScreen::CLASS_PATH);
    EXPECT_EQ(dashboard.value(QStringLiteral("model")).toString(), ProjectDashboardScreenModel::CLASS_PATH);
    EXPECT_EQ(dashboard.value(QStringLiteral("controller")).toString(),
        ProjectDashboardScreenController::CLASS_PATH);
    EXPECT_EQ(dashboard.size(), 5) << "id, name, view, model and controller, and nothing from the skeleton";
    // Each skeleton's view path must lead to a registered class, or a screen made from the
    // skeleton could not be opened.
    for (const QJsonValue skeleton : skeletons)
        EXPECT_TRUE(ScreenViewRegistry::has(skeleton.toObject().value(QStringLiteral("view")).toString()));
}
