// The pieces every list and card shares: the picture from an address with its spinner, the
// two-line cut, the pager and its page slide, rich text with links in tiles, and the
// thumbnail grid with its batches of loads.
#include "ChromeTestSupport.h"
#include "ScriptedImageSource.h"

#include "app/view/chrome/ListPager.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/TextCut.h"
#include "app/view/chrome/ThumbnailGrid.h"
#include "app/view/chrome/TiledRichText.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/ImageSource.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/media/ImageFetch.h"
#include "platform/scene/Image.h"
#include "platform/scene/TextBox.h"

using namespace chrome_test;

namespace {

QImage picture(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The image source, the load queue and the cache are all reached through static calls, so they
// outlive a single test. This fixture puts its own source in before the test and empties all three
// after it, or a picture left by one test would show up as cached in the next.
class ViewHelpers : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        // Set before start(), so that a load begun while the app comes up already goes to the
        // scripted source.
        ImageSource::setCurrent(source);
        start();
    }
    void TearDown() override
    {
        // The reverse of the set-up: waiting loads end and the cache is emptied while the scripted
        // source is still current, then the source is taken out, and the base fixture goes last.
        ImageLoader::killCue();
        ImageLoader::clearFromCache();
        ImageSource::setCurrent(nullptr);
        ChromeTest::TearDown();
    }
    // The test keeps its own reference, because it decides when each load is answered and with
    // what. A null picture as the answer means the load failed.
    std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
};

const QString kPhoto = QStringLiteral("https://pics.quillory.example/roast.jpg");

TEST_F(ViewHelpers, ThePicturesSpinnerEndsWithTheLoadHoweverItEnds)
{
    // Three ways for a load to end: a picture comes, the source answers with a null picture, or
    // the queue is killed and the source never answers. Only the first may leave the box Shown.
    const struct
    {
        const char* name;
        std::function<void(ScriptedSource&)> end;
        RemotePicture::State state;
    } cases[] = {
        {"arrives", [](ScriptedSource& s) { s.answer(kPhoto, picture(300, 100, Qt::red)); },
            RemotePicture::State::Shown},
        {"fails", [](ScriptedSource& s) { s.answer(kPhoto, {}); }, RemotePicture::State::Empty},
        {"is cancelled", [](ScriptedSource&) { ImageLoader::killCue(); }, RemotePicture::State::Empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves its picture in the cache under the same address and box. Without
        // this, the next pass would start out Shown and have no spinner to check.
        ImageLoader::clearFromCache();
        auto shown = make<RemotePicture>(kPhoto, QSizeF(200, 120));
        std::vector<bool> loaded;
        shown->onLoaded = platform::guarded(owner, [&](bool ok) { loaded.push_back(ok); });
        scene().root().addChild(shown);
        ASSERT_TRUE(shown->spinner());
        EXPECT_EQ(shown->spinner()->parent(), shown.get());
        frames(3);
        c.end(*source);
        EXPECT_EQ(shown->spinner(), nullptr);
        EXPECT_EQ(shown->state(), c.state);
        // Comparing the whole list checks the count as well as the value: one call per load, true
        // for an arrival and false for a failure or a cancellation. A missing or a second call
        // would fail here.
        EXPECT_EQ(loaded, std::vector<bool>{c.state == RemotePicture::State::Shown});
        // Either way the box keeps its size.
        EXPECT_EQ(shown->height(), 120);
        EXPECT_EQ(shown->width(), 200);
        // Taken out so that the next pass has just its own picture in the scene.
        shown->removeFromParent();
    }

    // A cached picture shows at once, without a spinner.
    auto first = make<RemotePicture>(kPhoto, QSizeF(100, 100));
    scene().root().addChild(first);
    frames(3);
    source->answer(kPhoto, picture(30, 30, Qt::red));
    auto again = make<RemotePicture>(kPhoto, QSizeF(100, 100));
    // This one is not added to the scene and no frame has run since it was made, so the cache must
    // have been consulted by the time make returns. It needs the same 100 by 100 box as the first.
    EXPECT_EQ(again->spinner(), nullptr);
    EXPECT_EQ(again->state(), RemotePicture::State::Shown);
}

TEST_F(ViewHelpers, TheCacheKeepsThePictureAsItsBoxShowsItNotAsItCame)
{
    ImageLoader::clearFromCache();
    auto card = make<RemotePicture>(kPhoto, QSizeF(200, 100));
    scene().root().addChild(card);
    frames(3);
    source->answer(kPhoto, picture(1200, 900, Qt::red));
    ASSERT_EQ(card->state(), RemotePicture::State::Shown);
    // The bare address and the picture's cacheKey() are different keys. Nothing lies under the
    // address, while the key holds the 200 by 100 result of the 1200 by 900 download.
    EXPECT_FALSE(ImageLoader::existsInCache(kPhoto)) << "the large original is not kept";
    EXPECT_EQ(ImageLoader::retrieveFromCache(card->cacheKey()).size(), QSize(200, 100));

    // The same box shows it again at once; another box loads it anew and fits it to itself.
    auto again = make<RemotePicture>(kPhoto, QSizeF(200, 100));
    EXPECT_EQ(again->state(), RemotePicture::State::Shown);
    auto header = make<RemotePicture>(kPhoto, QSizeF(600, 300));
    scene().root().addChild(header);
    EXPECT_EQ(header->state(), RemotePicture::State::Loading);
    frames(3);
    // answer() tells whether a load was still waiting for the address. True here proves that the
    // second box asked the source again and did not stretch the 200 by 100 copy.
    ASSERT_TRUE(source->answer(kPhoto, picture(1200, 900, Qt::red)));
    EXPECT_EQ(header->picture()->texture()->width(), 600);

    // Clearing the address drops what every box kept of it.
    ImageLoader::clearFromCache(kPhoto);
    // The address given to clearFromCache is not itself a key in the cache, yet the entries of
    // both box sizes have to go with it.
    EXPECT_FALSE(ImageLoader::existsInCache(card->cacheKey()));
    EXPECT_FALSE(ImageLoader::existsInCache(header->cacheKey()));
}

TEST_F(ViewHelpers, APictureThatLeavesWhileLoadingIgnoresTheLateArrival)
{
    auto shown = make<RemotePicture>(kPhoto, QSizeF(200, 120));
    int loaded = 0;
    shown->onLoaded = platform::guarded(owner, [&] { ++loaded; });
    scene().root().addChild(shown);
    frames(3);
    shown->removeFromParent();
    EXPECT_EQ(shown->spinner(), nullptr);
    // Leaving the scene drops the request itself, so no load is left for the source to answer.
    EXPECT_FALSE(source->answer(kPhoto, picture(10, 10, Qt::red))) << "the load was abandoned";
    // Not even a call for a failure: a picture that was removed stays silent, unlike one whose
    // load was cancelled through killCue, which reports false.
    EXPECT_EQ(loaded, 0);
}

TEST(CoverFit, ThePictureCoversTheBoxCentredAndCropped)
{
    // Red edges and a green middle third: a wide picture in a square keeps its middle.
    QImage wide = picture(300, 100, Qt::red);
    for (int x = 100; x < 200; ++x)
        for (int y = 0; y < 100; ++y)
            wide.setPixelColor(x, y, Qt::green);
    // To cover 50 by 50, the 300 by 100 picture is scaled by the larger ratio, 50/100, to 150 by
    // 50, and 50 columns are cropped from each side. The green columns 100 to 199 become 50 to 99,
    // which is just what remains. The probes sit at 2 and 47, not on the edge, where scaling may
    // blend in some red.
    const QImage square = RemotePicture::coverFit(wide, QSize(50, 50));
    ASSERT_EQ(square.size(), QSize(50, 50));
    EXPECT_EQ(square.pixelColor(2, 25), QColor(Qt::green));
    EXPECT_EQ(square.pixelColor(47, 25), QColor(Qt::green));
    // A tall one in a wide box keeps its whole width.
    EXPECT_EQ(RemotePicture::coverFit(picture(100, 400, Qt::blue), QSize(200, 100)).size(), QSize(200, 100));
    // widthFit crops nothing: the height follows the width, 300 * 100 / 400 = 75.
    EXPECT_EQ(RemotePicture::widthFit(picture(400, 300, Qt::blue), 100).size(), QSize(100, 75));
    // A null picture stays null and does not turn into a blank one of the box's size, so a failed
    // load can still be told from a picture.
    EXPECT_TRUE(RemotePicture::coverFit({}, QSize(10, 10)).isNull());
}

TEST_F(ViewHelpers, TheLineCutEndsInAnEllipsisWithinItsLinesAndAlwaysEnds)
{
    auto field = platform::TextField::create(300, 50);
    field->setText(
        QStringLiteral("Brew our new single-origin blend at home for two weeks and tell us how it fits "
                       "your mornings, your afternoons and the quiet hour after dinner."));
    // Makes sure there is something to cut; with a text that fits, the checks below would prove
    // nothing.
    ASSERT_GT(field->numLines(), 2);
    // The cut changes the field's own text and returns whether it had to. Called without a count,
    // it allows two lines.
    EXPECT_TRUE(text_cut::cutToLines(*field));
    EXPECT_LE(field->numLines(), 2);
    EXPECT_TRUE(field->text().endsWith(QStringLiteral("...")));

    // Smiles are two UTF-16 units each: the cut never keeps half of one.
    QString smiles;
    // Eighty smiles make 160 units without a space, so the cut cannot fall back on a word's end
    // and has to fall between two smiles.
    for (int i = 0; i < 80; ++i)
        smiles += QString::fromUtf8("\xF0\x9F\x98\x80");
    field->setText(smiles);
    EXPECT_TRUE(text_cut::cutToLines(*field));
    // The three dots come off first. What is left must be an even number of units and must not end
    // in the first half of a pair; an empty rest would pass too.
    const QString kept = field->text().chopped(3);
    EXPECT_EQ(kept.size() % 2, 0);
    EXPECT_FALSE(kept.isEmpty() ? false : kept.back().isHighSurrogate());

    // Too narrow for even the ellipsis on two lines: it still ends.
    auto narrow = platform::TextField::create(2, 50);
    narrow->setText(QStringLiteral("a b c d e f g h i j k l m n o p"));
    text_cut::cutToLines(*narrow);
    // Here the line limit cannot be met, so the loop needs a second way to stop: once no letters
    // are left, the bare ellipsis stays.
    EXPECT_EQ(narrow->text(), QStringLiteral("..."));

    auto shortOne = platform::TextField::create(300, 50);
    shortOne->setText(QStringLiteral("Short"));
    // False means that the text fitted and was left as it was, with no ellipsis added.
    EXPECT_FALSE(text_cut::cutToLines(*shortOne));
    EXPECT_EQ(shortOne->text(), QStringLiteral("Short"));

    // The text has four units and a cut at three would split the smile, so the cut steps back to
    // two.
    EXPECT_EQ(text_cut::safeLeft(QString::fromUtf8("ab\xF0\x9F\x98\x80"), 3), QStringLiteral("ab"));
    EXPECT_EQ(text_cut::safeLeft(QStringLiteral("abc"), 9), QStringLiteral("abc"));
    // Plain QString::left returns the whole string for a negative length; safeLeft returns
    // nothing.
    EXPECT_EQ(text_cut::safeLeft(QStringLiteral("abc"), -1), QString());
}

TEST(Pages, CountsAndRangesOfAPagedList)
{
    // The count rounds up: 5 entries at 5 a page fill one page, and a sixth opens the second. An
    // empty list has no page at all.
    EXPECT_EQ(ListPager::pageCount(5, 5), 1);
    EXPECT_EQ(ListPager::pageCount(6, 5), 2);
    EXPECT_EQ(ListPager::pageCount(20, 20), 1);
    EXPECT_EQ(ListPager::pageCount(21, 20), 2);
    EXPECT_EQ(ListPager::pageCount(0, 5), 0);
    // A page size of zero counts as one entry a page, which avoids a division by zero.
    EXPECT_EQ(ListPager::pageCount(3, 0), 3);
    // Pages count from zero and the end of the range is exclusive: page 1 at 20 a page holds just
    // entry 20 of 21.
    EXPECT_EQ(ListPager::pageRange(1, 21, 20), std::make_pair(20, 21));
    // Page 4 at 5 a page would start at entry 20. Both ends are held to the count of 6, so a loop
    // over the range runs zero times.
    EXPECT_EQ(ListPager::pageRange(4, 6, 5), std::make_pair(6, 6)) << "a page past the end lists nothing";
}

class Pager : public ViewHelpers
{
protected:
    // Builds a pager on the given page, counted from zero, with a gap of 20 between its buttons,
    // and adds it to the scene. What its buttons ask for lands in turns.
    Ref<ListPager> pagerOn(int page, int pages)
    {
        const auto drawn = ListPager::drawButtons(factory());
        EXPECT_EQ(drawn.size(), 2u);
        pack = TexturePack::createFromHelper(drawn, QStringLiteral("test_pager"));
        auto pager = make<ListPager>(
            pack, pack, page, pages, 20, platform::guarded(owner, [this](int to, int direction) {
                turns.push_back({to, direction});
            }));
        scene().root().addChild(pager);
        return pager;
    }
    Ref<TexturePack> pack;
    // The page asked for and the slide direction, in the order of the taps.
    std::vector<std::pair<int, int>> turns;
};

TEST_F(Pager, AButtonThatLeadsNowhereIsFadedAndStaysOff)
{
    auto pager = pagerOn(0, 2);
    frames(1);
    EXPECT_TRUE(scene().shows(QStringLiteral("PREV")));
    EXPECT_TRUE(scene().shows(QStringLiteral("NEXT")));
    // lastButton is the way back, PREV, and page 0 has nothing before it.
    EXPECT_TRUE(pager->lastButton()->isDisabled());
    EXPECT_DOUBLE_EQ(pager->lastButton()->alpha(), 0.25);
    EXPECT_FALSE(pager->nextButton()->isDisabled());
    EXPECT_NEAR(pager->nextButton()->x(), pager->lastButton()->width() + 20, 0.5);

    // Switching the whole pager off and on again must not wake a button that is off because of its
    // page. Screens that lock their input for a while depend on this.
    pager->disable();
    pager->enable();
    EXPECT_TRUE(pager->lastButton()->isDisabled());
    EXPECT_FALSE(pager->nextButton()->isDisabled());

    pager->fitAndCentre(scaled(1142), scaled(1242));
    scene().tap(*pager->nextButton());
    frames(2);
    // NEXT on page 0 asks for page 1. The direction is -1 because the list leaves to the left, the
    // same sign that slidePage takes.
    EXPECT_EQ(turns, (std::vector<std::pair<int, int>>{{1, -1}}));

    // The first pager is still in the scene, so the checks from here on speak to this one directly
    // and do not tap.
    auto last = pagerOn(1, 2);
    EXPECT_TRUE(last->nextButton()->isDisabled());
    EXPECT_DOUBLE_EQ(last->nextButton()->alpha(), 0.25);
    last->disable();
    last->enable();
    EXPECT_TRUE(last->nextButton()->isDisabled()) << "NEXT stays off on the last page";

    // The first number is the widest the pager may be, the second the space it is centred in, so
    // its middle belongs at 360 / 2 = 180.
    last->fitAndCentre(100, 360);
    EXPECT_LE(last->width(), 100.5);
    EXPECT_NEAR(last->x() + last->width() / 2, 180, 1);
}

TEST_F(Pager, APageChangeSlidesOutRebuildsAndSlidesBack)
{
    // The frames that one half of the slide takes. The change has two such halves, out and back
    // in, with the rebuild between them.
    const int steps = screens_test::tweenSteps(ListPager::kSlideFrames);
    auto list = make<platform::Container>();
    list->addChild(make<platform::Quad>(100, 100));
    scene().root().addChild(list);
    const double width = testing_support::TestScene::kWidth;
    int rebuilt = 0;
    bool done = false;
    // With -1 the list goes out to the left, jumps to +width, is rebuilt there and slides back to
    // 0. Rebuilding any earlier would swap the entries in plain sight.
    ListPager::slidePage(list, -1, width,
        platform::guarded(owner,
            [&] {
                ++rebuilt;
                EXPECT_EQ(list->x(), width) << "rebuilt out of sight, on the other side";
            }),
        platform::guarded(owner, [&] { done = true; }));
    // The label is a child of the list and moves with it. At x = width inside the list, it stands
    // at -width + width = 0 in the scene when the list is fully out.
    bool loadingInList = false;
    for (const auto& child : list->children())
        if (auto text = std::dynamic_pointer_cast<platform::TextBox>(child))
            loadingInList = text->text() == QStringLiteral("Loading") && text->x() == width;
    EXPECT_TRUE(loadingInList) << "on the side that comes into sight while the list is away";
    frames(steps);
    EXPECT_EQ(rebuilt, 1);
    frames(steps);
    EXPECT_TRUE(done);
    // The list has to end exactly at its old place, or each page change would shift it a little.
    EXPECT_EQ(list->x(), 0);
}

TEST_F(ViewHelpers, ALinkInTiledTextOpensByTheRuleForOutsideAddresses)
{
    // An ordinary link opens in the app's web view, one with target="_blank" in the system's
    // browser, and a file address in neither.
    const struct
    {
        const char* html;
        QList<QUrl> webView;
        QList<QUrl> system;
    } cases[] = {
        {R"(<a href="https://quillory.example/terms">Terms</a> apply to every project.)",
            {QUrl("https://quillory.example/terms")}, {}},
        {R"(<a href="https://quillory.example/shop" target="_blank">Shop</a> for the beans.)", {},
            {QUrl("https://quillory.example/shop")}},
        {R"(<a href="file:///etc/passwd">Notes</a> nobody should open.)", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        // Both lists belong to the fixture and gather over the whole test, so each case starts
        // them empty.
        webViewOpened.clear();
        systemOpened.clear();
        auto clip = platform::Clip::create();
        auto field = platform::TextField::create(600, 100);
        field->setHtmlText(QString::fromUtf8(c.html));
        clip->addChild(field);
        auto text = make<TiledRichText>(clip, field, 0.5);
        scene().root().addChild(text);
        frames(1);
        // Character 1 is the second letter of the link's word. Its box is in the field's own
        // coordinates, and the text is shown at half size, so the tap point is halved as well.
        const QRectF first = field->charBoundaries(1);
        scene().tap(QPointF(first.center().x() * 0.5, first.center().y() * 0.5));
        frames(2);
        EXPECT_EQ(webViewOpened, c.webView);
        EXPECT_EQ(systemOpened, c.system);
        // The next case puts its text in the same spot, and the tap must not reach this one.
        text->removeFromParent();
    }
}

TEST_F(ViewHelpers, TallTextIsCutIntoTilesWithoutASeamAndDisabledTextFollowsNoLink)
{
    auto clip = platform::Clip::create();
    auto field = platform::TextField::create(300, 100);
    QString html = QStringLiteral(R"(<a href="https://quillory.example/a">Start</a> )");
    for (int i = 0; i < 40; ++i)
        html += QStringLiteral("A line about the morning roast and how it tastes. ");
    field->setHtmlText(html);
    // The field was made 100 high. It has to grow with its text before the height is read and the
    // tiles are cut.
    field->setAutoSize(platform::AutoSize::Left);
    clip->addChild(field);
    const double tall = field->height();
    ASSERT_GT(tall, 600);
    auto text = make<TiledRichText>(clip, field, 1, QStringLiteral("_tile"), 256);
    scene().root().addChild(text);
    // No tile may be higher than 256, so a text 700 high, for example, needs at least ceil(700 /
    // 256) = 3 of them.
    EXPECT_GE(text->tiles().size(), std::size_t(std::ceil(tall / 256)));
    double covered = 0;
    // The lowest edge of any tile must meet the height of the text rounded up, so that the last
    // line is not lost.
    for (const auto& tile : text->tiles())
        covered = std::max(covered, tile->bounds(text.get()).bottom());
    EXPECT_NEAR(covered, std::ceil(tall), 1);
    ASSERT_EQ(text->links().size(), 1);

    // The same point is tapped twice, first disabled and then enabled. The second tap proves that
    // the first one did hit the link.
    text->disable();
    const QRectF first = field->charBoundaries(1);
    scene().tap(first.center());
    frames(2);
    EXPECT_TRUE(webViewOpened.isEmpty());
    text->enable();
    scene().tap(first.center());
    frames(2);
    EXPECT_EQ(webViewOpened.size(), 1);
}

TEST(Grid, TheColumnsTilesAndGapsShareTheWidth)
{
    // Three tiles of 401 and two gaps of 9 make 1221. The 21 left over are split on both sides,
    // and left() gives the whole number 10. From one cell to the next it is 401 + 9 = 410, so cell
    // 2 starts at 820.
    const ThumbnailGrid grid = ThumbnailGrid::fit(1242, 400, 10);
    EXPECT_EQ(grid.columns, 3);
    EXPECT_EQ(grid.tile, 401);
    EXPECT_EQ(grid.gap, 9);
    EXPECT_EQ(grid.cell(3), QPointF(0, 410)) << "the fourth tile starts the second row";
    EXPECT_EQ(grid.cell(2), QPointF(820, 0));
    EXPECT_EQ(grid.rows(4), 2);
    // Four tiles take two rows: 2 * 401 + 9 = 811. No gap follows the last row or column.
    EXPECT_EQ(grid.size(4), QSizeF(1221, 811));
    EXPECT_EQ(grid.left(1242), 10);
    // A width of 100 has no room for a tile of 400. Without the lower limit there would be zero
    // columns to divide by.
    EXPECT_EQ(ThumbnailGrid::fit(100, 400, 10).columns, 1) << "at least one column";
}

TEST_F(ViewHelpers, ANewBatchCountsOnlyItsOwnLoads)
{
    ThumbnailBatch batch;
    std::vector<int> thumbs;
    int finished = 0;
    // The index is the place of the address in the list given to start(), not the order of
    // arrival.
    batch.onThumb = platform::guarded(owner, [&](int i, const QImage&) { thumbs.push_back(i); });
    batch.onFinished = platform::guarded(owner, [&] { ++finished; });

    batch.start({QStringLiteral("https://pics.quillory.example/a.jpg"),
        QStringLiteral("https://pics.quillory.example/b.jpg")});
    // A refresh while the first batch still loads: the old loads end without counting.
    batch.start({QStringLiteral("https://pics.quillory.example/c.jpg"),
        QStringLiteral("https://pics.quillory.example/d.jpg")});
    // Starting again gave up the loads of a and b, so no one waits for this answer, and neither of
    // them counts towards the new batch.
    EXPECT_FALSE(
        source->answer(QStringLiteral("https://pics.quillory.example/a.jpg"), picture(4, 4, Qt::red)));
    EXPECT_EQ(batch.ended(), 0);
    EXPECT_EQ(finished, 0);

    source->answer(QStringLiteral("https://pics.quillory.example/d.jpg"), picture(4, 4, Qt::red));
    // d is the second address and comes first, so it reports index 1 while c is still out.
    EXPECT_EQ(thumbs, std::vector<int>{1});
    EXPECT_EQ(finished, 0);
    source->answer(QStringLiteral("https://pics.quillory.example/c.jpg"), {});
    EXPECT_EQ(finished, 1) << "a failed thumbnail still ends the batch";
    // ended() counts failures too and arrived() only pictures, so c brings the batch to its end
    // without adding to the arrivals.
    EXPECT_EQ(batch.arrived(), 1);

    // Cancellations from outside end the loads of the batch too.
    batch.start({QStringLiteral("https://pics.quillory.example/e.jpg")});
    ImageLoader::killCue();
    // Two in all: one from the batch of c and d, one from this batch. The first batch, replaced
    // while loading, reported nothing.
    EXPECT_EQ(finished, 2);
}

} // namespace
