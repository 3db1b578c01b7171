// The component-stack templates' tests: small components of the test's own (a block that
// counts the locks it receives, a block holding a text field), the manifest's screen entries
// and a fixture that opens a template with the groups a test gives it.
#pragma once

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

namespace component_stack_test {

using namespace screens_test;
using platform::Container;

// A component of the given height in device pixels that counts the locks it receives.
class Block : public CustomComponent, public ScrollFollower
{
public:
    // The values decide the block's height, but the child is built in construct(), so the
    // constructor only hands them to the base.
    explicit Block(const QJsonObject& values)
        : CustomComponent(values)
    { }
    void construct() override
    {
        // The base is constructed first, then one quad 300 wide is added. block(60) gives a 300 by
        // 60 quad; values without a numeric "height" give 80.
        CustomComponent::construct();
        quad_ = addChild(make<platform::Quad>(300, values().value(QStringLiteral("height")).toDouble(80)));
    }
    // This resizes the quad and tells nobody. The screen learns of the new height when a frame
    // runs or when the test calls adjustComponents(). construct() must have run, since quad_ is
    // null before it.
    void setBlockHeight(double height) { quad_->setHeight(height); }

    // The base's disable() is not called, so a lock leaves a count and a flag here and nothing
    // else. Repeated locks are counted one by one.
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

    // The counters run from the component's creation and are not reset between steps, so a test
    // compares them with 0 rather than with an exact number of locks.
    int disables = 0;
    int enables = 0;
    int tapAreaUpdates = 0;
    bool locked = false;

private:
    Ref<platform::Quad> quad_;
};

// block() writes this name as the asset and SetUp registers the class under it; the two must agree
// for the manifest to find the class.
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
        // The native field is requested when the component reaches the stage, not in construct(),
        // which can run before there is a stage to put it on.
        addEventListener(kAddedToStage, platform::guarded(this, [this] { field->addNativeField(); }));
    }
    Ref<InputTextField> field;
};

// The height is inserted last, so it wins over a "height" already in values. The other values pass
// through unchanged.
inline QJsonObject block(double height, QJsonObject values = {})
{
    values.insert(QStringLiteral("height"), height);
    return {{QStringLiteral("asset"), kBlock}, {QStringLiteral("values"), values}};
}

// One manifest entry whose three class paths are derived from the template name: "HelpListScreen"
// gives a view ending in HelpListScreen, a model in HelpListScreenModel and a controller in
// HelpListScreenController. The screen's name is separate, so one template can serve several
// screens.
inline QJsonObject stackEntry(int id, const QString& name, const QString& templateName)
{
    const QString view = QStringLiteral("com.norvane.display.template.") + templateName;
    const QString model
        = QStringLiteral("com.norvane.model.screen.") + templateName + QStringLiteral("Model");
    const QString controller
        = QStringLiteral("com.norvane.controllers.screen.") + templateName + QStringLiteral("Controller");
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("view"), view},
        {QStringLiteral("model"), model}, {QStringLiteral("controller"), controller}};
}

// Header and background are inserted after the groups are copied, so they replace presets of the
// same key. The label "header" is also the field id under which the title test files its texts.
inline QJsonObject withPresets(QJsonObject entry, const QJsonObject& presets)
{
    QJsonObject all = presets;
    all.insert(QStringLiteral("header"),
        QJsonObject{{QStringLiteral("type"), 1}, {QStringLiteral("label"), QStringLiteral("header")},
            {QStringLiteral("showBackButton"), true}});
    all.insert(QStringLiteral("background"), 1);
    entry.insert(QStringLiteral("presets"), all);
    return entry;
}

// A test calls define() or open() first, then moves the screen on with frame(), pressAndDrag() and
// release(). Nothing scrolls or settles between these calls, because time passes only in frame().
class ComponentStack : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        // The classes are registered before a manifest names them, so that the screens can create
        // their components by asset name.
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
        // Project "7" is the one project the store knows. Tests use its name for titles and
        // another id, "404", for the unknown case.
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
        // Ids count up from 10 in the order given, so eight entries get 10 to 17.
        for (const Entry& e : entries)
            views.append(withPresets(stackEntry(id++, e.name, e.templateName), e.presets));
        QJsonObject document = testManifest();
        // The insert replaces the whole "screens" object of the test manifest, so the entries
        // given here are the screens there are.
        document.insert(QStringLiteral("screens"), QJsonObject{{QStringLiteral("views"), views}});
        manager(document);
    }
    Ref<ComponentStackScreen> open(const QString& name, Ref<ValueObject> vo = {})
    {
        auto view = show(name, {QStringLiteral("none")}, std::move(vo));
        // The result is null when the screen is not a component stack, which is why tests assert
        // it before use.
        return std::dynamic_pointer_cast<ComponentStackScreen>(view);
    }
    // The one screen of the test.
    Ref<ComponentStackScreen> open(
        const QString& templateName, const QJsonObject& presets, Ref<ValueObject> vo = {})
    {
        // The template's name doubles as the screen's name, and the manifest is defined anew with
        // this single entry.
        define({{templateName, templateName, presets}});
        return open(templateName, std::move(vo));
    }

    // Looks at direct children, in display order, and skips other kinds. A null group gives an
    // empty list, so templates that leave a group out need no special case.
    static std::vector<Ref<Block>> blocks(const Ref<Container>& group)
    {
        std::vector<Ref<Block>> found;
        if (group)
            for (const auto& child : group->children())
                if (auto b = std::dynamic_pointer_cast<Block>(child))
                    found.push_back(b);
        return found;
    }

    // The canvas carries the body, whose own y is the scroll offset. A point of the body is
    // therefore at bodyTop + body y + its offset inside the body.
    static double bodyTop(const ComponentStackScreen& view) { return view.canvas()->y(); }
    static QPointF middleOfBody(const ComponentStackScreen& view)
    {
        return {testing_support::TestScene::kWidth / 2.0, bodyTop(view) + 40};
    }

    // A finger drags the body by dy and holds still; frames run as the engine runs them.
    void pressAndDrag(QPointF from, double dy, int steps = 10)
    {
        // The drag is cut into equal steps with a frame after each: -150 in 10 steps moves 15
        // pixels a frame. The finger stays down until release().
        scene().press(from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            scene().move(from + QPointF(0, dy * i / steps));
            frame();
        }
        // Kept for release(), which has to lift the finger where the drag ended.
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
            // The framework's frame runs before the scene's, and both advance by one, so their
            // clocks stay in step.
            framework_test::stepFrames(1);
            scene().stepFrames(1);
        }
    }
    // Drags the body far up and lets it come to rest.
    void scrollToTheEnd(const ComponentStackScreen& view)
    {
        // 100 pixels a frame for 20 frames, more than the longest body used here. The finger then
        // rests for 20 frames before it lifts, and 200 more let the body settle.
        pressAndDrag(middleOfBody(view), -2000, 20);
        frame(20);
        release();
        frame(200);
    }

    static QString labelOf(const ComponentStackScreen& view)
    {
        const auto header = std::dynamic_pointer_cast<TestHeader>(view.header());
        // A missing header, or one of another class, reads as an empty title and so fails the
        // comparison with an expected one.
        return header ? header->label : QString();
    }

    // The vertical spacing of 70 from SetUp, scaled from the 1242 wide design to the scene: 35 on
    // a scene 621 wide.
    double vs() const { return 70.0 * testing_support::TestScene::kWidth / 1242; }

    Ref<ProjectController> projects = make<ProjectController>();

private:
    QPointF finger_;
};

inline QJsonObject appManifest()
{
    QFile file(QStringLiteral(QUILLORY_ASSETS_DIR "/lib/manifest.json"));
    // A failed open is reported but does not stop the test; the result is then an empty object.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline QJsonObject groups(QJsonArray contentHeader, QJsonArray body, QJsonArray footer)
{
    return {{QStringLiteral("content_header"), contentHeader}, {QStringLiteral("body"), body},
        {QStringLiteral("footer"), footer}};
}

// Nothing of the scrolled body may show above the fixed groups' bottom edge or over the
// footer.
inline void expectBodyClippedBetweenFixedGroups(const ComponentStackScreen& view)
{
    // The mask is in the canvas's own coordinates, so the canvas position is added before
    // comparing with the fixed groups. The assertion leaves this helper only, not the calling
    // test.
    const auto clip = view.canvas()->mask();
    ASSERT_TRUE(clip);
    const double fixedBottom = view.contentHeader()->y() + view.contentHeader()->height();
    EXPECT_DOUBLE_EQ(view.canvas()->y() + clip->top(), fixedBottom);
    EXPECT_DOUBLE_EQ(view.canvas()->y() + clip->bottom(), view.footer()->y());
    // The sides are inequalities: the clip may be wider than the screen, but must not cut the body
    // at its left or right.
    EXPECT_LE(view.canvas()->x() + clip->left(), 0);
    EXPECT_GE(view.canvas()->x() + clip->right(), testing_support::TestScene::kWidth);
}

} // namespace component_stack_test
