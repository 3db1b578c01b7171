// The component-stack templates with small components of the test's own: how the groups
// stack, how far the body scrolls, which components are locked while a finger scrolls and
// how a text field in the body hides while it scrolls.
#include "ComponentStackSupport.h"

using namespace component_stack_test;

// Checks the layout from top to bottom: the fixed content header, the body below it, the footer at
// the stage's lower edge, and the viewport that fills what is left between them.
TEST_F(ComponentStack, TheGroupsStackUnderTheHeaderAndTheFooterMeetsTheBottom)
{
    auto vo = make<ValueObject>();
    const auto view = open(QStringLiteral("ScrollableComponentScreen"),
        groups({block(40), block(30)}, {block(100), block(120)}, {block(60)}), vo);
    ASSERT_TRUE(view);
    // The canvas area begins 50 design units below the screen header. Those units belong to a
    // layout 1242 wide and are scaled to the test stage's width.
    const double headerBottom = view->getCanvasArea().y() - 50.0 * testing_support::TestScene::kWidth / 1242;

    const auto header = blocks(view->contentHeader());
    ASSERT_EQ(header.size(), 2u);
    EXPECT_DOUBLE_EQ(view->contentHeader()->y(), headerBottom)
        << "the content header joins the screen header";
    EXPECT_EQ(header[1]->y(), 40) << "the items stack without gaps";
    // The two header blocks are 40 and 30 high, which makes the 70.
    EXPECT_DOUBLE_EQ(bodyTop(*view), headerBottom + 70) << "the body starts under the content header";
    EXPECT_EQ(view->canvas()->x(), 0) << "the body spans the stage";

    const auto body = blocks(view->body());
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[1]->y(), 100);
    // Each component is told which group it stands in and gets the very value object the screen
    // was opened with.
    EXPECT_EQ(body[0]->values().value(QStringLiteral("group_name")).toString(), QStringLiteral("body"));
    EXPECT_EQ(body[0]->value_object(), vo);
    EXPECT_EQ(
        header[0]->values().value(QStringLiteral("group_name")).toString(), QStringLiteral("content_header"));

    EXPECT_EQ(view->footer()->y() + view->footer()->height(), testing_support::TestScene::kHeight);
    // Centres a footer that is 300 wide.
    EXPECT_EQ(view->footer()->x(), (testing_support::TestScene::kWidth - 300) / 2);
    EXPECT_EQ(view->viewportHeight(), view->footer()->y() - bodyTop(*view));
    ASSERT_TRUE(view->ssc());
    // The scroll viewport starts at 0, 0, so it is measured from the body's own place and not from
    // the stage.
    EXPECT_EQ(
        view->ssc()->viewPort, QRectF(0, 0, testing_support::TestScene::kWidth, view->viewportHeight()));
}

// The two body blocks come to 1600, well beyond the room between the groups, so there is something
// to clip. The finger stays down until the check is done.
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

// Puts an unknown class into all three groups, beside known blocks in two of them and alone in the
// footer. The known ones must be built as if the unknown entry were not there, and the log must
// name it.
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
    // With no child the footer has no height, so its top lies on the stage's lower edge.
    EXPECT_EQ(view->footer()->y(), testing_support::TestScene::kHeight)
        << "an empty footer sits at the bottom";
    EXPECT_EQ(blocks(view->body())[0]->y(), 0) << "the skipped item leaves no gap";
    EXPECT_TRUE(DebugUtils::logText().contains(QStringLiteral("com.quillory.view.component.Nowhere")));

    // The help list template is built separately, so the same rule is checked there.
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
    // An undefined padding leaves the scroll presets out altogether, while 0 is written into them.
    // The two must not be confused: the first falls back to vs(), the second lets the body end
    // right at the footer.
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
    // The finger is still down at the check, so this shows that the body does not move at all, not
    // that it came back.
    pressAndDrag(middleOfBody(*view), 150);
    EXPECT_EQ(view->body()->y(), 0) << "a short body without elastic stays at its top";
    release();

    view = open(QStringLiteral("Elastic"));
    pressAndDrag(middleOfBody(*view), 150);
    EXPECT_GT(view->body()->y(), 20) << "an elastic body can be pulled down";
    release();
    // Gives the body time to glide back; the check then allows a distance of 1.
    frame(120);
    EXPECT_NEAR(view->body()->y(), 0, 1) << "and comes back when released";

    struct Case
    {
        const char* name;
        double gap;
    };
    // The gap is the one expected on the stage, so the preset of 100 is scaled from the 1242-wide
    // layout like other design units.
    for (const Case& c : {Case{"Padding0", 0}, Case{"NoPadding", vs()},
             Case{"Padding100", 100.0 * testing_support::TestScene::kWidth / 1242}}) {
        view = open(QString::fromLatin1(c.name));
        scrollToTheEnd(*view);
        // The body's y is negative once it has scrolled, so adding it to the body's top and height
        // gives where its lower end stands on the stage.
        const double end = bodyTop(*view) + view->body()->y() + view->body()->height();
        EXPECT_NEAR(view->footer()->y() - end, c.gap, 0.5) << c.name;
    }
}

// Runs the same blocks through three templates. They differ only in the content header, which the
// news list leaves unlocked during a drag.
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
        // Noted while the finger is down, so the count after three more frames shows that the lock
        // is applied again and not just once at the start.
        const int disables = body[0]->disables;
        frame(3);
        EXPECT_GT(body[0]->disables, disables) << c.templateName << ": again on every frame of the drag";

        release();
        EXPECT_FALSE(body[0]->locked || body[1]->locked || footer[0]->locked || header[0]->locked)
            << c.templateName;
        // Letting go frees the components but must not send the body back to its top.
        EXPECT_LT(view->body()->y(), -50) << c.templateName;
    }
}

// A help list that fits its room has nothing to scroll; a later, longer one does.

TEST_F(ComponentStack, TextFieldsInTheBodyHideWhileItScrollsAndComeBackWhenItStops)
{
    const QJsonObject manifest = appManifest();
    // The styles are static and shared by all text fields, so they are set before the screen
    // builds its field and reset at the end, or they would carry over into later tests.
    InputTextField::styles = ComponentsSection::read(manifest.value(QStringLiteral("components")).toObject());
    const QJsonObject withField{{QStringLiteral("asset"), QStringLiteral("test.FieldBlock")}};
    const auto view = open(QStringLiteral("ScrollableComponentScreen"),
        groups({}, {block(200), withField, block(1500)}, {block(60)}));
    // Child 1 is the field block, placed between two plain ones; the block of 1500 below it gives
    // the body room to scroll.
    const auto field = std::dynamic_pointer_cast<FieldBlock>(view->body()->childAt(1))->field;
    ASSERT_TRUE(field->native_field());
    // A navigation hides every native field; what shows them again is the screen's business.
    InputTextField::showAllInstances();
    ASSERT_TRUE(field->native_field()->visible());

    pressAndDrag(middleOfBody(*view), -120, 3);
    // The finger is still down here, so the field must be hidden even when the drag pauses.
    frame(4);
    EXPECT_FALSE(field->native_field()->visible());
    release();
    // The body may go on moving after the release; the field is expected back once it has come to
    // rest.
    frame(300);
    EXPECT_TRUE(field->native_field()->visible());
    InputTextField::styles.reset();
}
