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
#include "app/view/chrome/ThumbnailGrid.h"
#include "app/view/chrome/TiledRichText.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/ImageSource.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/media/ImageFetch.h"
#include "platform/scene/Quad.h"
#include "support/LookDevices.h"
#include <QPainter>

using namespace chrome_test;

namespace {

using testing_support::Device;
using testing_support::kDevices;

// Every case runs once per entry of kDevices. Positions and sizes in the cases therefore derive
// from GetParam().size and not from the fixed TestScene::kWidth that the other chrome tests use.
class ChromeLook : public ChromeTest, public testing::WithParamInterface<Device>
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        // Size and density are set before a test body calls start(), so the screens are laid out
        // for this device from the beginning.
        app->viewport_size = QSizeF(GetParam().size);
        app->screen_dpi = GetParam().dpi;
        // This flag is static and outlives the fixture. TearDown sets it back to false so that it
        // does not carry over into tests of other fixtures in the same process.
        TexturePack::context_controls_disposal = true;
    }
    void TearDown() override
    {
        TexturePack::context_controls_disposal = false;
        ChromeTest::TearDown();
    }

    // Two frames run first, so that what the test has just changed is drawn. The device's name is
    // part of the file name, so one device's picture does not overwrite another's.
    void shoot(const QString& what)
    {
        frames(2);
        scene().saveScreenshot(
            QStringLiteral("chrome_%1_%2").arg(what, QString::fromLatin1(GetParam().name)), GetParam().size);
    }

    // Nothing of the group reaches past the stage's sides.
    void expectInside(const platform::Container& group)
    {
        // Looks at direct children only; deeper ones count as far as their parent's bounds include
        // them. An empty group passes, and heights are not checked, because a scrolling screen may
        // run past the bottom.
        for (const auto& child : group.children()) {
            const QRectF b = child->bounds(nullptr);
            // Drawn art keeps a pixel of margin for its filters.
            EXPECT_GE(b.left(), -1.5);
            // On the 540 wide stage a right edge may lie at 541.5 at most.
            EXPECT_LE(b.right(), GetParam().size.width() + 1.5);
        }
    }
};

TEST_P(ChromeLook, TheBlocksStackOnAScrollingScreen)
{
    start(entry_test::manifestWith(QStringLiteral("DashboardScreen"), [](QJsonObject& presets) {
        // Builds one entry of a screen's body: "BodyText" becomes the class path
        // com.quillory.view.component.BodyText, with its values beside it.
        const auto block = [](const char* asset, QJsonObject values) {
            return QJsonObject{
                {"asset", QString(QStringLiteral("com.quillory.view.component.") + QLatin1String(asset))},
                {"values", values}};
        };
        // Inserting under an existing key replaces its value, so the screen shows these seven
        // blocks in place of the body the manifest gives it.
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
    // None of these three texts stands in the presets above, which give only a category and an id.
    // They appear only if the lookup in the app's texts works.
    EXPECT_TRUE(scene().shows(QStringLiteral("We'd love to hear from you")));
    EXPECT_TRUE(scene().shows(QStringLiteral("No projects here")));
    EXPECT_TRUE(scene().shows(QStringLiteral("My projects")));
    expectInside(*view->body());
    shoot(QStringLiteral("blocks"));
}

TEST_P(ChromeLook, TheHeadingOfAScreenBeforeSignIn)
{
    // The manifest is used unedited here, so the heading is the screen's own and is measured in
    // the content header, not in the body.
    start();
    auto view = std::dynamic_pointer_cast<ComponentStackScreen>(show(QStringLiteral("ContactScreen")));
    ASSERT_TRUE(view);
    EXPECT_TRUE(scene().shows(QStringLiteral("We'd love to hear from you")));
    expectInside(*view->contentHeader());
    shoot(QStringLiteral("preauth"));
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
    // Either spelling passes, so the check does not depend on whether the tab's label is drawn in
    // capitals.
    EXPECT_TRUE(scene().shows(QStringLiteral("APPLIED")) || scene().shows(QStringLiteral("Applied")));

    // What a list builds with these pieces: its panel, its pager and the band of a pull.
    auto list = make<DisplayItem>(7);
    auto widget = make<NoContentWidget>(NoContentWidget::PROJECTS);
    // The pager's buttons and the panel's art are collected in one list and packed into a single
    // texture pack. The pack has to exist before the panel is constructed and the pager is made,
    // since both take their pictures from it.
    SpriteSheetHelper::Sequences drawn = ListPager::drawButtons(factory());
    drawn.push_back(widget->create());
    auto pack = TexturePack::createFromHelper(drawn, QStringLiteral("look_list"));
    widget->construct(pack);
    const double w = GetParam().size.width();
    // The panel's width is read only after construct(). Rounding down keeps it on a whole pixel: a
    // panel 301 wide on a 540 stage gives 119.5 and stands at 119.
    widget->setPosition(std::floor((w - widget->width()) / 2), 40);
    list->addChild(widget);
    // Design sizes are given for a width of 1242 and scaled by w / 1242, so 20 becomes about 8.7
    // on a 540 wide stage. The callback is empty because nothing turns a page here.
    auto pager = make<ListPager>(pack, pack, 0, 3, 20 * w / 1242, platform::Callback<void(int, int)>{});
    list->addChild(pager);
    pager->setY(widget->y() + widget->height() + 40);
    // Leaves 50 design pixels free on each side: at 540 the pager may take 540 - 43.5 = 496.5 and
    // is centred in the full width.
    pager->fitAndCentre(w - 100 * w / 1242, w);
    view->body()->addChild(list);

    RefreshDragConfig config;
    config.color = 0xBFEDF7;
    config.font_on_color = 0x005A99;
    config.pull_copy = QStringLiteral("Pull to refresh");
    config.release_copy = QStringLiteral("Release to refresh");
    auto strip = make<RefreshDragComponent>(config);
    // The band takes the canvas's place before the canvas is moved. The canvas then goes down by
    // the band's height, 200 design pixels or about 87 at 540, so the two meet without
    // overlapping.
    strip->setY(view->canvas()->y());
    view->addChild(strip);
    strip->setHeight(200 * w / 1242, true);
    view->canvas()->setY(view->canvas()->y() + 200 * w / 1242);

    EXPECT_TRUE(scene().shows(QStringLiteral("No projects here")));
    expectInside(*list);
    shoot(QStringLiteral("tabs_empty"));
}

// Every picture asked for arrives at once: a warm gradient with a pale disc.
struct GradientSource : ImageSource
{
    // Paints the picture at once but only queues it with its callback. The caller hears nothing
    // until deliver(), which lets a test see the loading state first.
    Close open(const QUrl& url, Done done, Progress) override
    {
        QImage image(640, 400, QImage::Format_RGB32);
        QPainter paint(&image);
        QLinearGradient fill(0, 0, 640, 400);
        // Addresses with "trail" get the cool colours, so the thumbnails can be told from the
        // large picture in the screenshot.
        const bool cool = url.path().contains(QStringLiteral("trail"));
        fill.setColorAt(0, cool ? QColor(0x2EC4C6) : QColor(0xFFB347));
        fill.setColorAt(1, cool ? QColor(0x1565A8) : QColor(0xF05139));
        paint.fillRect(image.rect(), fill);
        paint.setBrush(QColor(255, 255, 255, 70));
        paint.setPen(Qt::NoPen);
        paint.drawEllipse(QPointF(440, 200), 150, 150);
        paint.end();
        // A "slow" address is never queued, so its load gets no answer and stays in the loading
        // state for good.
        if (!url.path().contains(QStringLiteral("slow")))
            arrivals.push_back({std::move(done), image});
        return [] {};
    }
    void deliver()
    {
        // The list is moved out before any callback fires. A callback that opens another picture
        // then adds to a fresh list instead of the one being walked, and that picture waits for
        // the next deliver().
        auto now = std::move(arrivals);
        arrivals.clear();
        for (auto& [done, image] : now) {
            platform::FetchedImage result;
            result.image = image;
            done.fireOnce(result);
        }
    }
    std::vector<std::pair<Done, QImage>> arrivals;
};

TEST_P(ChromeLook, APictureLoadingAndShownWithRichTextAndAGridOfThumbnails)
{
    // Set before start() and before any picture is made, so that no load goes to another source.
    auto source = std::make_shared<GradientSource>();
    ImageSource::setCurrent(source);
    start();
    const double w = GetParam().size.width();
    const double s = w / 1242;
    auto page = make<platform::Container>();
    scene().root().addChild(page);

    // Standing at 50 * s with a width of w - 100 * s, the picture leaves equal margins: about 21.7
    // on each side of a 540 stage.
    auto shown = make<RemotePicture>(
        QStringLiteral("https://pics.quillory.example/roast.jpg"), QSizeF(w - 100 * s, 500 * s));
    shown->setPosition(50 * s, 40 * s);
    page->addChild(shown);
    auto waiting = make<RemotePicture>(
        QStringLiteral("https://pics.quillory.example/slow.jpg"), QSizeF(w - 100 * s, 300 * s));
    waiting->setPosition(50 * s, 560 * s);
    page->addChild(waiting);

    // The text is laid out at design size and scaled by s when it is tiled. Its 1142 is 1242 less
    // two margins of 50, so it comes out as wide as the pictures above.
    auto clip = platform::Clip::create();
    auto field = platform::TextField::create(1142, 100);
    platform::TextFormat format;
    format.font = QStringLiteral("Manrope");
    format.size = 42;
    format.color = QColor(0x666666);
    field->setDefaultFormat(format);
    field->setAutoSize(platform::AutoSize::Left);
    field->setHtmlText(QStringLiteral(
        "Brew our new single-origin blend at home for two weeks and tell us how it fits your mornings. "
        "Read the <a href=\"https://quillory.example/terms\"><font color=\"#FF8732\">project "
        "terms</font></a> "
        "before you start."));
    clip->addChild(field);
    auto text = make<TiledRichText>(clip, field, s);
    text->setPosition(50 * s, 900 * s);
    page->addChild(text);

    // The last argument is rounded up to a whole pixel: at 540, 10 * s is 4.35 and becomes 5.
    const ThumbnailGrid grid = ThumbnailGrid::fit(w, 400 * s, std::ceil(10 * s));
    auto tiles = make<platform::Container>();
    tiles->setPosition(grid.left(w), 1120 * s);
    // Each of the five cells gets a blank tile, and cells 0, 2 and 4 get a picture added after it
    // and so drawn on top. The screenshot thus shows bare and filled tiles side by side.
    for (int i = 0; i < 5; ++i) {
        const QPointF at = grid.cell(i);
        auto blank = make<platform::Quad>(grid.tile, grid.tile, 0xF0F0F0);
        blank->setPosition(at.x(), at.y());
        tiles->addChild(blank);
        if (i % 2 == 0) {
            auto thumb
                = make<RemotePicture>(QStringLiteral("https://pics.quillory.example/trail%1.jpg").arg(i),
                    QSizeF(grid.tile, grid.tile));
            thumb->setPosition(at.x(), at.y());
            tiles->addChild(thumb);
        }
    }
    page->addChild(tiles);
    // deliver() answers only the loads already opened, so the pictures get a few frames to ask for
    // theirs first.
    frames(4);
    source->deliver();
    frames(2);

    EXPECT_EQ(shown->state(), RemotePicture::State::Shown);
    EXPECT_EQ(waiting->state(), RemotePicture::State::Loading);
    EXPECT_TRUE(waiting->spinner());
    // The text holds one anchor with a font tag nested inside, which must still count as a single
    // link.
    EXPECT_EQ(text->links().size(), 1);
    expectInside(*page);
    shoot(QStringLiteral("pictures"));
    // The queue, the cache and the current source are shared by the whole process. The next
    // device's run asks for the same addresses, so the unanswered load and the kept pictures are
    // dropped here to let it begin from nothing.
    ImageLoader::killCue();
    ImageLoader::clearFromCache();
    ImageSource::setCurrent(nullptr);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Devices, ChromeLook, testing::ValuesIn(kDevices), testing_support::deviceName);
