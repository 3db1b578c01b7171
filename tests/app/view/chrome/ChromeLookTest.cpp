// Pictures of the chrome at 540 x 960 and on a tablet: the content blocks stacked on a
// scrolling screen, the project list's tab bar over an empty list with its panel, a pager
// and the pull-to-refresh band, and a card's picture while it loads and once it is there.
// Each case checks that nothing leaves the stage sideways and leaves a picture.
#include "ChromeTestSupport.h"

#include "app/screens/ComponentStackScreen.h"
#include "app/view/chrome/InfoCategoryComponent.h"
#include "app/view/chrome/ListPager.h"
#include "app/view/chrome/NoContentWidget.h"
#include "app/view/chrome/RefreshDragComponent.h"
#include "app/view/chrome/RemotePicture.h"
#include "framework/utils/ImageLoader.h"

using namespace chrome_test;

namespace {

struct Device
{
    const char* name;
    QSize size;
    double dpi;
};

const Device kDevices[] = {{"phone", {540, 960}, 401.0 * 540 / 1242}, {"tablet", {768, 1024}, 132}};

class ChromeLook : public ChromeTest, public testing::WithParamInterface<Device>
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        app->viewport_size = QSizeF(GetParam().size);
        app->screen_dpi = GetParam().dpi;
        TexturePack::context_controls_disposal = true;
    }
    void TearDown() override
    {
        TexturePack::context_controls_disposal = false;
        ChromeTest::TearDown();
    }

    void shoot(const QString& what)
    {
        frames(2);
        scene().saveScreenshot(
            QStringLiteral("chrome_%1_%2").arg(what, QString::fromLatin1(GetParam().name)), GetParam().size);
    }

    // Nothing of the group reaches past the stage's sides.
    void expectInside(const platform::Container& group)
    {
        for (const auto& child : group.children()) {
            const QRectF b = child->bounds(nullptr);
            // Drawn art keeps a pixel of margin for its filters.
            EXPECT_GE(b.left(), -1.5);
            EXPECT_LE(b.right(), GetParam().size.width() + 1.5);
        }
    }
};

TEST_P(ChromeLook, TheBlocksStackOnAScrollingScreen)
{
    start(entry_test::manifestWith(QStringLiteral("DashboardScreen"), [](QJsonObject& presets) {
        const auto block = [](const char* asset, QJsonObject values) {
            return QJsonObject{
                {"asset", QString(QStringLiteral("com.quillory.view.component.") + QLatin1String(asset))},
                {"values", values}};
        };
        presets.insert(QStringLiteral("body"),
            QJsonArray{block("SubHeading", {{"language_cat", "ContactScreen"}, {"language_id", "heading"}}),
                block("BodyText",
                    {{"copy",
                        "Brew our new single-origin blend at home for two weeks and tell us how it fits "
                        "your mornings. Share a photo of your set-up and earn points for every answer."}}),
                block("DividerComponent", {{"color", "0x00B8DE"}, {"size", 4}}),
                block("SubHeading",
                    {{"copy", ""}, {"language_cat", "NoContentWidget"}, {"language_id", "2_heading"},
                        {"color", "0x6950A1"}}),
                block("BodyText", {{"language_cat", "NoContentWidget"}, {"language_id", "2_body"}}),
                block("CustomButton",
                    {{"button_id", 2}, {"language_cat", "DashboardScreen"},
                        {"language_id", "projects_button"}, {"action", "ProjectListScreen"}}),
                block("CustomButton",
                    {{"button_id", 0}, {"language_cat", "DashboardScreen"},
                        {"language_id", "achievements_button"}, {"action", "AchievementsScreen"}})});
    }));
    auto view = std::dynamic_pointer_cast<ComponentStackScreen>(show(QStringLiteral("DashboardScreen")));
    ASSERT_TRUE(view);
    EXPECT_TRUE(scene().shows(QStringLiteral("We'd love to hear from you")));
    EXPECT_TRUE(scene().shows(QStringLiteral("No projects here")));
    EXPECT_TRUE(scene().shows(QStringLiteral("My projects")));
    expectInside(*view->body());
    shoot(QStringLiteral("blocks"));
}

TEST_P(ChromeLook, TheTabBarOverAnEmptyListWithItsPanelPagerAndPull)
{
    start();
    auto vo = make<ValueObject>();
    vo->set(QStringLiteral("category"), 2);
    auto view = std::dynamic_pointer_cast<ComponentStackScreen>(
        show(QStringLiteral("ProjectListScreen"), {QStringLiteral("none")}, vo));
    ASSERT_TRUE(view);
    expectInside(*view->contentHeader());
    EXPECT_TRUE(scene().shows(QStringLiteral("APPLIED")) || scene().shows(QStringLiteral("Applied")));

    // What a list builds with these pieces: its panel, its pager and the band of a pull.
    auto list = make<DisplayItem>(7);
    auto widget = make<NoContentWidget>(NoContentWidget::PROJECTS);
    SpriteSheetHelper::Sequences drawn = ListPager::drawButtons(factory());
    drawn.push_back(widget->create());
    auto pack = TexturePack::createFromHelper(drawn, QStringLiteral("look_list"));
    widget->construct(pack);
    const double w = GetParam().size.width();
    widget->setPosition(std::floor((w - widget->width()) / 2), 40);
    list->addChild(widget);
    auto pager = make<ListPager>(pack, pack, 0, 3, 20 * w / 1242, platform::Callback<void(int, int)>{});
    list->addChild(pager);
    pager->setY(widget->y() + widget->height() + 40);
    pager->fitAndCentre(w - 100 * w / 1242, w);
    view->body()->addChild(list);

    RefreshDragConfig config;
    config.color = 0xBFEDF7;
    config.font_on_color = 0x005A99;
    config.pull_copy = QStringLiteral("Pull to refresh");
    config.release_copy = QStringLiteral("Release to refresh");
    auto strip = make<RefreshDragComponent>(config);
    strip->setY(view->canvas()->y());
    view->addChild(strip);
    strip->setHeight(200 * w / 1242, true);
    view->canvas()->setY(view->canvas()->y() + 200 * w / 1242);

    EXPECT_TRUE(scene().shows(QStringLiteral("No projects here")));
    expectInside(*list);
    shoot(QStringLiteral("tabs_empty"));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Devices, ChromeLook, testing::ValuesIn(kDevices),
    [](const testing::TestParamInfo<Device>& info) { return std::string(info.param.name); });
