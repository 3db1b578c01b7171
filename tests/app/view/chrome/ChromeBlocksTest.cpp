// The content blocks as the manifest places them: where their text comes from, how they are
// tinted and placed, the divider's thickness, where a button leads, the empty-list panel
// and the loading line.
#include "ChromeTestSupport.h"

#include <cmath>

#include "app/view/ViewUtils.h"
#include "app/view/chrome/CustomButton.h"
#include "app/view/chrome/DividerComponent.h"
#include "app/view/chrome/NoContentWidget.h"
#include "app/view/chrome/TextBlocks.h"
#include "app/view/chrome/ViewMetrics.h"
#include "platform/scene/TextBox.h"

using namespace chrome_test;

namespace {

class ChromeBlocks : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        start();
    }
};

// One text block and what it should show. An empty tint means that the picture is left untinted,
// which is not the same as a black tint of 0. The two flags stand for a left inset of 50 design
// pixels and for 70 of empty space below.
struct TextCase
{
    const char* classPath;
    const char* values;
    const char* text;
    std::optional<quint32> tint;
    bool atGutter;
    bool spacer;
};

TEST_F(ChromeBlocks, TextBlocksTakeTheirTextTintAndPlaceFromTheirValues)
{
    // The classes treat the same values differently. A numeric colour of 0 leaves a SubHeading
    // untinted but turns BodyText black, and PreAuthHeading takes no tint even from a full colour
    // string. Given copy wins over the language entry.
    const TextCase cases[] = {
        {"com.quillory.view.component.SubHeading",
            R"({"language_cat": "DashboardScreen", "language_id": "projects_button", "color": 0})",
            "My projects", std::nullopt, false, false},
        {"com.quillory.view.component.SubHeading",
            R"({"language_cat": "DashboardScreen", "language_id": "projects_button", "color": "0xFF8732"})",
            "My projects", 0xFF8732, false, false},
        {"com.quillory.view.component.BodyText",
            R"({"language_cat": "DashboardScreen", "language_id": "projects_button", "color": 0})",
            "My projects", 0x000000, false, true},
        {"com.quillory.view.component.BodyText",
            R"({"copy": "Brew it your way", "language_cat": "DashboardScreen", "language_id": "projects_button"})",
            "Brew it your way", std::nullopt, false, true},
        {"com.quillory.view.component.PreAuthHeading",
            R"({"language_cat": "ContactScreen", "language_id": "heading", "color": "0xFF0000"})",
            "We'd love to hear from you", std::nullopt, true, false},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.values);
        const QJsonObject values = QJsonDocument::fromJson(c.values).object();
        auto block = place<TextBlock>(QString::fromLatin1(c.classPath), values);
        ASSERT_TRUE(block && block->picture());
        EXPECT_EQ(block->shownText(), QString::fromUtf8(c.text));
        EXPECT_EQ(block->tint(), c.tint);
        EXPECT_NEAR(block->picture()->x(), c.atGutter ? scaled(50) : 0, 0.5);
        // The space below is the block's height less the picture's bottom edge, both in the
        // block's own coordinates.
        const double below = block->height() - block->picture()->bounds(block.get()).bottom();
        EXPECT_NEAR(below, c.spacer ? scaled(70) : 0, 1);
        frames(1);
        EXPECT_TRUE(scene().shows(QString::fromUtf8(c.text)));
        // Several cases show the same words, so a block left on the stage would let the next case
        // find its text there without drawing anything.
        block->removeFromParent();
    }
}

TEST_F(ChromeBlocks, ADividerIsAsThickAsItsHeightElseItsSizeOnAnyScreen)
{
    const auto& scale = *OrvelGlobals::instance->scale;
    // The height counts when it is above zero, then the size, then a default of 5. So height 2
    // with size 8 gives 2, while height 0 with size 8 gives 8. A colour of 0 is kept as black
    // here, and a missing one gives white.
    const struct
    {
        QJsonObject values;
        double design;
        quint32 color;
    } cases[] = {
        {{{"height", 2}, {"size", 8}}, 2, 0xFFFFFF},
        {{}, 5, 0xFFFFFF},
        {{{"height", 0}, {"size", 8}, {"color", 0}}, 8, 0x000000},
        {{{"color", "0x00B8DE"}}, 5, 0x00B8DE},
    };
    for (const auto& c : cases) {
        auto divider = place<DividerComponent>(
            QStringLiteral("com.quillory.view.component.DividerComponent"), c.values);
        ASSERT_TRUE(divider && divider->bar());
        // Rounding up keeps thin lines visible: a design thickness of 2 at a scale of 0.4 is 0.8,
        // which becomes one whole pixel instead of none.
        EXPECT_EQ(divider->bar()->height(), std::ceil(scale.getMetricScaled(c.design)));
        EXPECT_EQ(divider->bar()->width(), testing_support::TestScene::kWidth);
        EXPECT_EQ(divider->bar()->color(), c.color);
    }
}

TEST_F(ChromeBlocks, AButtonOpensWebAddressesOutsideAndScreensByName)
{
    // The scheme is in capitals on purpose, as web addresses must be recognised whatever their
    // case and passed on unchanged.
    auto button = place<CustomButton>(QStringLiteral("com.quillory.view.component.CustomButton"),
        {{"button_id", 2}, {"language_cat", "DashboardScreen"}, {"language_id", "projects_button"},
            {"action", "HTTPS://quillory.example/help"}});
    ASSERT_TRUE(button && button->button());
    frames(1);
    EXPECT_TRUE(scene().shows(QStringLiteral("My projects")));
    const QRectF area = button->button()->bounds(nullptr);
    EXPECT_NEAR(area.center().x(), scaled(1242) / 2, 2) << "in the middle of the stage";
    EXPECT_NEAR(button->height() - button->button()->height(), scaled(70), 2) << "a spacing below it";

    button->disable();
    // The same point is tapped while disabled and again once enabled, so the only difference
    // between the two results is the button's state.
    scene().tap(area.center());
    frames(2);
    EXPECT_TRUE(systemOpened.isEmpty());
    button->enable();
    scene().tap(area.center());
    frames(2);
    EXPECT_EQ(systemOpened, QList<QUrl>{QUrl(QStringLiteral("HTTPS://quillory.example/help"))});
    EXPECT_TRUE(webViewOpened.isEmpty());

    // An action that only mentions the web opens nowhere rather than running as a script.
    CustomButtonController controller;
    // The text contains a web address but does not begin with one, so a mere search for it inside
    // the action would wrongly match. The count stays at the one address opened by the tap.
    controller.open(QStringLiteral("javascript:open('http://quillory.example')"));
    EXPECT_EQ(systemOpened.size(), 1);
    EXPECT_TRUE(webViewOpened.isEmpty());

    // No screen has been shown in this test yet, so an unknown name must leave the manager without
    // a current one. The known name after it shows that the controller still navigates.
    controller.open(QStringLiteral("NoSuchScreen"));
    settle();
    EXPECT_EQ(manager().getCurrentScreenName(), QString());
    controller.open(QStringLiteral("WhyJoinScreen"));
    settle();
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("WhyJoinScreen"));
}

TEST_F(ChromeBlocks, AnEmptyPanelShowsThePictureAndTextsOfItsType)
{
    auto widget = make<NoContentWidget>(NoContentWidget::MESSAGES);
    // The panel is made in steps that depend on each other: create() draws the picture and texts,
    // the pack is built from that drawing, and construct() needs the pack before the widget can go
    // on the stage.
    auto drawn = widget->create();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->sequence, QStringLiteral("NoContentWidget"));
    auto pack = TexturePack::createFromHelper({drawn}, QStringLiteral("test_list"));
    widget->construct(pack);
    scene().root().addChild(widget);
    frames(1);
    EXPECT_TRUE(scene().shows(QStringLiteral("No messages")));
    EXPECT_TRUE(
        scene().shows(QStringLiteral("Your inbox is empty. We will let you know when something arrives.")));
    // The stage less the gutters is the limit, with one pixel allowed for rounding.
    EXPECT_LE(widget->width(), testing_support::TestScene::kWidth - scaled(view_metrics::gutters()) + 1)
        << "within the gutters";

    auto news = make<NoContentWidget>(NoContentWidget::NEWS);
    // Passing texts to create() replaces the ones that belong to the type. They are read from the
    // drawn sprites directly, so no pack is needed here.
    auto own = news->create(QStringLiteral("All caught up"), QStringLiteral("Read everything"));
    ASSERT_TRUE(own);
    QStringList texts;
    for (const auto& sprite : own->sprites)
        for (const auto& t : sprite.texts())
            texts << t.text;
    // The drawing may hold other texts as well and in any order, so only the presence of the two
    // is required.
    EXPECT_THAT(
        texts, testing::IsSupersetOf({QStringLiteral("All caught up"), QStringLiteral("Read everything")}));
}

TEST_F(ChromeBlocks, TheLoadingLineIsCentredOnTheVisibleMiddle)
{
    auto target = make<platform::Container>();
    target->setY(100);
    scene().root().addChild(target);
    // Without a text of its own the line falls back to the standard wording.
    auto text = ViewUtils::addLoadingText({}, target);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), QStringLiteral("Loading"));
    EXPECT_EQ(text->color(), 0xF47A44u);
    EXPECT_EQ(text->parent(), target.get());
    EXPECT_EQ(text->width(), testing_support::TestScene::kWidth);
    EXPECT_NEAR(text->y() + text->height() / 2 + 100, testing_support::TestScene::kHeight / 2.0, 1);

    // With no target the line is still made and returned, but has no parent, so the caller has to
    // place it.
    auto alone = ViewUtils::addLoadingText(QStringLiteral("One moment"));
    EXPECT_EQ(alone->text(), QStringLiteral("One moment"));
    EXPECT_EQ(alone->parent(), nullptr);
}

} // namespace
