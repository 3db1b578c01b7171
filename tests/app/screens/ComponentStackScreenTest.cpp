// The component-stack templates with small components of the test's own: how the groups
// stack, how far the body scrolls, which components are locked while a finger scrolls,
// and what each template's header says.
#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include "framework/display/ScreenTestSupport.h"

#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMessageData.h"
#include "app/data/ProjectMessageScreenVO.h"
#include "app/screens/ComponentStackClasses.h"
#include "app/screens/ComponentStackTemplates.h"
#include "app/screens/ProjectDashboardScreen.h"
#include "app/screens/ScrollFollower.h"
#include "framework/display/components/CustomComponent.h"
#include "framework/display/components/InputTextField.h"
#include "framework/settings/Language.h"
#include "platform/art/ArtLibrary.h"
#include "platform/native/NativeTextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "support/AppAssets.h"

using namespace screens_test;
using platform::Container;

namespace {

// A component of the given height in device pixels that counts the locks it receives.
class Block : public CustomComponent, public ScrollFollower
{
public:
    explicit Block(const QJsonObject& values)
        : CustomComponent(values)
    { }
    void construct() override
    {
        CustomComponent::construct();
        quad_ = addChild(make<platform::Quad>(300, values().value(QStringLiteral("height")).toDouble(80)));
    }
    void setBlockHeight(double height) { quad_->setHeight(height); }

    void disable() override
    {
        ++disables;
        locked = true;
    }
    void enable() override
    {
        ++enables;
        locked = false;
    }
    void updateTapArea() override { ++tapAreaUpdates; }

    int disables = 0;
    int enables = 0;
    int tapAreaUpdates = 0;
    bool locked = false;

private:
    Ref<platform::Quad> quad_;
};

const QString kBlock = QStringLiteral("test.Block");

// A component holding a text field with its native field.
class FieldBlock : public CustomComponent
{
public:
    using CustomComponent::CustomComponent;
    void construct() override
    {
        CustomComponent::construct();
        field = addChild(make<InputTextField>(2, QStringLiteral("default"), QStringLiteral("Your answer")));
        addEventListener(kAddedToStage, platform::guarded(this, [this] { field->addNativeField(); }));
    }
    Ref<InputTextField> field;
};

QJsonObject block(double height, QJsonObject values = {})
{
    values.insert(QStringLiteral("height"), height);
    return {{QStringLiteral("asset"), kBlock}, {QStringLiteral("values"), values}};
}

QJsonObject stackEntry(int id, const QString& name, const QString& templateName)
{
    const QString view = QStringLiteral("com.norvane.display.template.") + templateName;
    const QString model
        = QStringLiteral("com.norvane.model.screen.") + templateName + QStringLiteral("Model");
    const QString controller
        = QStringLiteral("com.norvane.controllers.screen.") + templateName + QStringLiteral("Controller");
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("view"), view},
        {QStringLiteral("model"), model}, {QStringLiteral("controller"), controller}};
}

QJsonObject withPresets(QJsonObject entry, const QJsonObject& presets)
{
    QJsonObject all = presets;
    all.insert(QStringLiteral("header"),
        QJsonObject{{QStringLiteral("type"), 1}, {QStringLiteral("label"), QStringLiteral("header")},
            {QStringLiteral("showBackButton"), true}});
    all.insert(QStringLiteral("background"), 1);
    entry.insert(QStringLiteral("presets"), all);
    return entry;
}

class ComponentStack : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        registerComponentStackClasses();
        CustomComponentRegistry::add<Block>(kBlock);
        CustomComponentRegistry::add<FieldBlock>(QStringLiteral("test.FieldBlock"));
        testing_support::useAppArt();
        // The app's layout: gutters 50, vertical spacing 70 design pixels.
        OrvelGlobals::build(QJsonObject{{QStringLiteral("globals"),
            QJsonObject{{QStringLiteral("scaling"), QJsonObject{}},
                {QStringLiteral("layout"),
                    QJsonObject{{QStringLiteral("gutter_left"), 50}, {QStringLiteral("gutter_right"), 50},
                        {QStringLiteral("gutter_top"), 50}, {QStringLiteral("gutter_bottom"), 60},
                        {QStringLiteral("vertical_spacing"), 70}}}}}});
        AppStores::setProjectController(projects);
        projects->importFromAPI(QJsonObject{{QStringLiteral("started"),
            QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("7")},
                {QStringLiteral("name"), QStringLiteral("Morning Roast")}}}}});
    }
    void TearDown() override
    {
        AppStores::reset();
        ScreensTest::TearDown();
    }

    struct Entry
    {
        QString name;
        QString templateName;
        QJsonObject presets;
    };
    // The screens of the test's manifest, each on its template with its groups.
    void define(const std::vector<Entry>& entries)
    {
        QJsonArray views;
        int id = 10;
        for (const Entry& e : entries)
            views.append(withPresets(stackEntry(id++, e.name, e.templateName), e.presets));
        QJsonObject document = testManifest();
        document.insert(QStringLiteral("screens"), QJsonObject{{QStringLiteral("views"), views}});
        manager(document);
    }
    Ref<ComponentStackScreen> open(const QString& name, Ref<ValueObject> vo = {})
    {
        auto view = show(name, {QStringLiteral("none")}, std::move(vo));
        return std::dynamic_pointer_cast<ComponentStackScreen>(view);
    }
    // The one screen of the test.
    Ref<ComponentStackScreen> open(
        const QString& templateName, const QJsonObject& presets, Ref<ValueObject> vo = {})
    {
        define({{templateName, templateName, presets}});
        return open(templateName, std::move(vo));
    }

    static std::vector<Ref<Block>> blocks(const Ref<Container>& group)
    {
        std::vector<Ref<Block>> found;
        if (group)
            for (const auto& child : group->children())
                if (auto b = std::dynamic_pointer_cast<Block>(child))
                    found.push_back(b);
        return found;
    }

    static double bodyTop(const ComponentStackScreen& view) { return view.canvas()->y(); }
    static QPointF middleOfBody(const ComponentStackScreen& view)
    {
        return {testing_support::TestScene::kWidth / 2.0, bodyTop(view) + 40};
    }

    // A finger drags the body by dy and holds still; frames run as the engine runs them.
    void pressAndDrag(QPointF from, double dy, int steps = 10)
    {
        scene().press(from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            scene().move(from + QPointF(0, dy * i / steps));
            frame();
        }
        finger_ = from + QPointF(0, dy);
    }
    void release()
    {
        scene().release(finger_);
        frame();
    }
    void frame(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            framework_test::stepFrames(1);
            scene().stepFrames(1);
        }
    }
    // Drags the body far up and lets it come to rest.
    void scrollToTheEnd(const ComponentStackScreen& view)
    {
        pressAndDrag(middleOfBody(view), -2000, 20);
        frame(20);
        release();
        frame(200);
    }

    static QString labelOf(const ComponentStackScreen& view)
    {
        const auto header = std::dynamic_pointer_cast<TestHeader>(view.header());
        return header ? header->label : QString();
    }

    double vs() const { return 70.0 * testing_support::TestScene::kWidth / 1242; }

    Ref<ProjectController> projects = make<ProjectController>();

private:
    QPointF finger_;
};

QJsonObject appManifest()
{
    QFile file(QStringLiteral(QUILLORY_ASSETS_DIR "/lib/manifest.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonObject groups(QJsonArray contentHeader, QJsonArray body, QJsonArray footer)
{
    return {{QStringLiteral("content_header"), contentHeader}, {QStringLiteral("body"), body},
        {QStringLiteral("footer"), footer}};
}

} // namespace

TEST_F(ComponentStack, TheGroupsStackUnderTheHeaderAndTheFooterMeetsTheBottom)
{
    auto vo = make<ValueObject>();
    const auto view = open(QStringLiteral("ScrollableComponentScreen"),
        groups({block(40), block(30)}, {block(100), block(120)}, {block(60)}), vo);
    ASSERT_TRUE(view);
    const double headerBottom = view->getCanvasArea().y() - 50.0 * testing_support::TestScene::kWidth / 1242;

    const auto header = blocks(view->contentHeader());
    ASSERT_EQ(header.size(), 2u);
    EXPECT_DOUBLE_EQ(view->contentHeader()->y(), headerBottom)
        << "the content header joins the screen header";
    EXPECT_EQ(header[1]->y(), 40) << "the items stack without gaps";
    EXPECT_DOUBLE_EQ(bodyTop(*view), headerBottom + 70) << "the body starts under the content header";
    EXPECT_EQ(view->canvas()->x(), 0) << "the body spans the stage";

    const auto body = blocks(view->body());
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[1]->y(), 100);
    EXPECT_EQ(body[0]->values().value(QStringLiteral("group_name")).toString(), QStringLiteral("body"));
    EXPECT_EQ(body[0]->value_object(), vo);
    EXPECT_EQ(
        header[0]->values().value(QStringLiteral("group_name")).toString(), QStringLiteral("content_header"));

    EXPECT_EQ(view->footer()->y() + view->footer()->height(), testing_support::TestScene::kHeight);
    EXPECT_EQ(view->footer()->x(), (testing_support::TestScene::kWidth - 300) / 2);
    EXPECT_EQ(view->viewportHeight(), view->footer()->y() - bodyTop(*view));
    ASSERT_TRUE(view->ssc());
    EXPECT_EQ(
        view->ssc()->viewPort, QRectF(0, 0, testing_support::TestScene::kWidth, view->viewportHeight()));
}

// Nothing of the scrolled body may show above the fixed groups' bottom edge or over the
// footer.
static void expectBodyClippedBetweenFixedGroups(const ComponentStackScreen& view)
{
    const auto clip = view.canvas()->mask();
    ASSERT_TRUE(clip);
    const double fixedBottom = view.contentHeader()->y() + view.contentHeader()->height();
    EXPECT_DOUBLE_EQ(view.canvas()->y() + clip->top(), fixedBottom);
    EXPECT_DOUBLE_EQ(view.canvas()->y() + clip->bottom(), view.footer()->y());
    EXPECT_LE(view.canvas()->x() + clip->left(), 0);
    EXPECT_GE(view.canvas()->x() + clip->right(), testing_support::TestScene::kWidth);
}

TEST_F(ComponentStack, TheScrolledBodyIsDrawnOnlyBetweenTheFixedGroups)
{
    const auto view = open(QStringLiteral("ScrollableComponentScreen"),
        groups({block(40), block(30)}, {block(800), block(800)}, {block(60)}), make<ValueObject>());
    ASSERT_TRUE(view);
    pressAndDrag(middleOfBody(*view), -500, 10);
    frame(5);
    ASSERT_LT(view->body()->y(), -100) << "the body has scrolled";
    expectBodyClippedBetweenFixedGroups(*view);
    release();
}

TEST_F(ComponentStack, AClassPathThatNoOneRegisteredIsSkippedWithALogLine)
{
    const QJsonObject missing{
        {QStringLiteral("asset"), QStringLiteral("com.quillory.view.component.Nowhere")}};
    define({{QStringLiteral("General"), QStringLiteral("ScrollableComponentScreen"),
                groups({missing, block(40)}, {missing, block(100)}, {missing})},
        {QStringLiteral("Help"), QStringLiteral("HelpListScreen"),
            groups({}, {missing, block(50)}, {missing})}});
    const auto view = open(QStringLiteral("General"));
    ASSERT_TRUE(view);
    EXPECT_EQ(blocks(view->contentHeader()).size(), 1u);
    EXPECT_EQ(blocks(view->body()).size(), 1u);
    EXPECT_EQ(view->footer()->numChildren(), 0);
    EXPECT_EQ(view->footer()->y(), testing_support::TestScene::kHeight)
        << "an empty footer sits at the bottom";
    EXPECT_EQ(blocks(view->body())[0]->y(), 0) << "the skipped item leaves no gap";
    EXPECT_TRUE(DebugUtils::logText().contains(QStringLiteral("com.quillory.view.component.Nowhere")));

    const auto help = open(QStringLiteral("Help"));
    ASSERT_TRUE(help);
    EXPECT_EQ(blocks(help->body()).size(), 1u);
}

// How far the body goes: pinned at its top unless elastic, its end stopping the footer
// padding above the footer.
TEST_F(ComponentStack, TheBodyStopsAtItsTopAndAboveTheFooterByThePresets)
{
    const QString general = QStringLiteral("ScrollableComponentScreen");
    const QJsonObject shortBody = groups({}, {block(100)}, {block(60)});
    QJsonObject elastic = shortBody;
    elastic.insert(QStringLiteral("scroll"), QJsonObject{{QStringLiteral("elastic"), true}});
    const auto longBody = [](QJsonValue padding) {
        QJsonObject presets = groups({}, {block(500), block(500)}, {block(60)});
        if (!padding.isUndefined())
            presets.insert(
                QStringLiteral("scroll"), QJsonObject{{QStringLiteral("footer_padding"), padding}});
        return presets;
    };
    define({{QStringLiteral("Pinned"), general, shortBody}, {QStringLiteral("Elastic"), general, elastic},
        {QStringLiteral("Padding0"), general, longBody(0)},
        {QStringLiteral("NoPadding"), general, longBody(QJsonValue::Undefined)},
        {QStringLiteral("Padding100"), general, longBody(100)}});

    auto view = open(QStringLiteral("Pinned"));
    pressAndDrag(middleOfBody(*view), 150);
    EXPECT_EQ(view->body()->y(), 0) << "a short body without elastic stays at its top";
    release();

    view = open(QStringLiteral("Elastic"));
    pressAndDrag(middleOfBody(*view), 150);
    EXPECT_GT(view->body()->y(), 20) << "an elastic body can be pulled down";
    release();
    frame(120);
    EXPECT_NEAR(view->body()->y(), 0, 1) << "and comes back when released";

    struct Case
    {
        const char* name;
        double gap;
    };
    for (const Case& c : {Case{"Padding0", 0}, Case{"NoPadding", vs()},
             Case{"Padding100", 100.0 * testing_support::TestScene::kWidth / 1242}}) {
        view = open(QString::fromLatin1(c.name));
        scrollToTheEnd(*view);
        const double end = bodyTop(*view) + view->body()->y() + view->body()->height();
        EXPECT_NEAR(view->footer()->y() - end, c.gap, 0.5) << c.name;
    }
}

TEST_F(ComponentStack, ComponentsAreLockedWhileTheFingerScrollsAndFreedOnRelease)
{
    struct Case
    {
        const char* templateName;
        bool locksContentHeader;
    };
    const Case cases[]
        = {{"ScrollableComponentScreen", true}, {"ProjectMessageScreen", true}, {"NewsListScreen", false}};
    std::vector<Entry> entries;
    for (const Case& c : cases)
        entries.push_back({QString::fromLatin1(c.templateName), QString::fromLatin1(c.templateName),
            groups({block(40)}, {block(500), block(500)}, {block(60)})});
    define(entries);
    for (const Case& c : cases) {
        const auto view = open(QString::fromLatin1(c.templateName));
        const auto header = blocks(view->contentHeader());
        const auto body = blocks(view->body());
        const auto footer = blocks(view->footer());

        pressAndDrag(middleOfBody(*view), -200);
        EXPECT_TRUE(body[0]->locked && body[1]->locked && footer[0]->locked) << c.templateName;
        EXPECT_EQ(header[0]->locked, c.locksContentHeader) << c.templateName;
        const int disables = body[0]->disables;
        frame(3);
        EXPECT_GT(body[0]->disables, disables) << c.templateName << ": again on every frame of the drag";

        release();
        EXPECT_FALSE(body[0]->locked || body[1]->locked || footer[0]->locked || header[0]->locked)
            << c.templateName;
        EXPECT_LT(view->body()->y(), -50) << c.templateName;
    }
}

// A help list that fits its room has nothing to scroll; a later, longer one does.
TEST_F(ComponentStack, AHelpListScrollsOnlyWhileItsBodyIsTallerThanItsRoom)
{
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

    body[0]->setBlockHeight(1500);
    frame();
    ASSERT_TRUE(view->ssc()) << "the longer page can be scrolled";
    scrollToTheEnd(*view);
    EXPECT_NEAR(view->body()->y(), view->viewportHeight() - 1500, 0.5);
    EXPECT_GT(body[0]->disables, 0);

    body[0]->setBlockHeight(100);
    pressAndDrag(middleOfBody(*view) + QPointF(0, 300), 100);
    release();
    frame(60);
    EXPECT_EQ(view->body()->y(), 0) << "a page that became short again stays at its top";
}

TEST_F(ComponentStack, AHelpArticleKeepsTheGutterAndStopsOneSpacingAboveTheFooter)
{
    const auto view = open(QStringLiteral("HelpItemScreen"), groups({}, {block(1500)}, {block(60)}));
    EXPECT_EQ(view->canvas()->x(), view->getCanvasArea().x());
    EXPECT_NEAR(view->viewportHeight(), view->footer()->y() - bodyTop(*view) - vs(), 1e-9);
    ASSERT_TRUE(view->ssc());
    EXPECT_EQ(view->ssc()->viewPort.width(), view->getCanvasArea().width());
    EXPECT_EQ(view->ssc()->scroll_head_position, 1.05);
    scrollToTheEnd(*view);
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
    EXPECT_EQ(labelOf(*view), QStringLiteral("MORNING ROAST"));
    const auto header = blocks(view->contentHeader());

    header[0]->setBlockHeight(140);
    view->adjustComponents();
    EXPECT_EQ(header[1]->y(), 140);
    EXPECT_EQ(bodyTop(*view), view->contentHeader()->y() + 170);
    EXPECT_EQ(view->ssc()->viewPort.height(), view->footer()->y() - bodyTop(*view));

    const auto body = blocks(view->body());
    scrollToTheEnd(*view);
    expectBodyClippedBetweenFixedGroups(*view);
    const double end = bodyTop(*view) + view->body()->y() + 1600;
    EXPECT_NEAR(view->footer()->y() - end, vs(), 0.5) << "the end of the body is in reach";
    EXPECT_GT(body[0]->tapAreaUpdates, 0) << "the body's swipe areas follow the scroll";
}

TEST_F(ComponentStack, EachTemplateTitlesItsHeader)
{
    const QJsonObject presets = groups({}, {block(100)}, {block(60)});
    auto message = make<ProjectMessageData>();
    message->project_data = projects->getProjectById(QStringLiteral("7"));
    auto messageVo = make<ProjectMessageScreenVO>();
    messageVo->message = message;
    auto dashboardVo = make<ProjectDashboardScreenVO>();
    dashboardVo->project_id = QStringLiteral("7");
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
    define(entries);
    for (const Case& c : cases) {
        const auto view = open(QString::fromLatin1(c.screenName), c.vo);
        ASSERT_TRUE(view) << c.templateName;
        EXPECT_EQ(labelOf(*view), c.label) << c.templateName << " as " << c.screenName;
        EXPECT_TRUE(view->background()) << c.templateName;
        EXPECT_FALSE(blocks(view->footer()).empty()) << c.templateName;
    }
    EXPECT_TRUE(DebugUtils::logText().contains(QStringLiteral("404")));
    Language::reset();
}

TEST_F(ComponentStack, LibraryPicturesStandInTheGroupsOfTheTemplatesThatDrawThem)
{
    const QJsonObject picture{{QStringLiteral("asset"), QStringLiteral("button_brand")}};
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
        const auto first = view->body()->numChildren() ? view->body()->childAt(0) : nullptr;
        const bool drawn = bool(std::dynamic_pointer_cast<platform::Image>(first));
        EXPECT_EQ(drawn, c.draws) << c.templateName;
        const auto body = blocks(view->body());
        ASSERT_EQ(body.size(), 1u);
        EXPECT_EQ(body[0]->y(), c.draws ? first->height() : 0) << c.templateName;
    }
}

TEST_F(ComponentStack, TextFieldsInTheBodyHideWhileItScrollsAndComeBackWhenItStops)
{
    const QJsonObject manifest = appManifest();
    InputTextField::styles = ComponentsSection::read(manifest.value(QStringLiteral("components")).toObject());
    const QJsonObject withField{{QStringLiteral("asset"), QStringLiteral("test.FieldBlock")}};
    const auto view = open(QStringLiteral("ScrollableComponentScreen"),
        groups({}, {block(200), withField, block(1500)}, {block(60)}));
    const auto field = std::dynamic_pointer_cast<FieldBlock>(view->body()->childAt(1))->field;
    ASSERT_TRUE(field->native_field());
    // A navigation hides every native field; what shows them again is the screen's business.
    InputTextField::showAllInstances();
    ASSERT_TRUE(field->native_field()->visible());

    pressAndDrag(middleOfBody(*view), -120, 3);
    frame(4);
    EXPECT_FALSE(field->native_field()->visible());
    release();
    frame(300);
    EXPECT_TRUE(field->native_field()->visible());
    InputTextField::styles.reset();
}

TEST_F(ComponentStack, TheTemplatesOfferEmptySkeletonsUnderTheirOwnClassNames)
{
    declareComponentStackTemplates(manager());
    const auto skeletons = QJsonDocument::fromJson(manager().getAllTemplateManifests().toUtf8()).array();
    ASSERT_EQ(skeletons.size(), 6);
    const QJsonObject dashboard = skeletons.at(1).toObject();
    EXPECT_EQ(dashboard.value(QStringLiteral("view")).toString(), ProjectDashboardScreen::CLASS_PATH);
    EXPECT_EQ(dashboard.value(QStringLiteral("model")).toString(), ProjectDashboardScreenModel::CLASS_PATH);
    EXPECT_EQ(dashboard.value(QStringLiteral("controller")).toString(),
        ProjectDashboardScreenController::CLASS_PATH);
    EXPECT_EQ(dashboard.size(), 5) << "id, name, view, model and controller, and nothing from the skeleton";
    for (const QJsonValue skeleton : skeletons)
        EXPECT_TRUE(ScreenViewRegistry::has(skeleton.toObject().value(QStringLiteral("view")).toString()));
}
