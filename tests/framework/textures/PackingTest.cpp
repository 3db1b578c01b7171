// Shelf and grid packing, the two naming schemes, tiles, crops and device groups.
#include <QDomDocument>
#include <gmock/gmock.h>

#include "TexturesTestSupport.h"
#include "framework/textures/SpriteSheetHelper.h"
#include "platform/art/Clip.h"
#include "support/FakeApplication.h"

using namespace textures_test;
using platform::Ref;

namespace {

struct Frame
{
    QString name;
    QRect rect;
};

// Reads the atlas's child nodes in document order, so out[i] is the i-th frame written, wherever
// it was placed on the sheet. A missing number reads as 0.
std::vector<Frame> atlasFrames(const QString& xml)
{
    QDomDocument doc;
    doc.setContent(xml);
    // The fallback "absent" tells a missing imagePath from an empty one: the attribute has to be
    // there and hold nothing.
    EXPECT_EQ(
        doc.documentElement().attribute(QStringLiteral("imagePath"), QStringLiteral("absent")), QString());
    std::vector<Frame> out;
    const auto nodes = doc.documentElement().childNodes();
    for (int i = 0; i < nodes.size(); ++i) {
        const QDomElement e = nodes.at(i).toElement();
        out.push_back({e.attribute(QStringLiteral("name")),
            QRect(e.attribute(QStringLiteral("x")).toInt(), e.attribute(QStringLiteral("y")).toInt(),
                e.attribute(QStringLiteral("width")).toInt(),
                e.attribute(QStringLiteral("height")).toInt())});
    }
    return out;
}

// places[i] belongs to sizes[i]. Both follow the order the rectangles are given in, not the order
// they are placed in.
struct ShelfCase
{
    const char* what;
    std::vector<QSize> sizes;
    std::vector<QPoint> places;
    QSize sheet;
};

} // namespace

TEST(ShelfPacking, PlacesLargestFirstWithAOnePixelGap)
{
    // In the second case 20 x 20 goes first, so 10 x 10 starts at 20 + 1 = 21 and the sheet is 21
    // + 10 = 31 wide. In the third the areas are 300, 220 and 180. The first two share a row 11
    // high, so the next row starts at 11 + 1 = 12 and the sheet ends at 12 + 3 = 15. No gap is
    // counted after the last rectangle.
    const std::vector<ShelfCase> cases{
        {"one frame: its row's gap needs a larger side, the sheet does not grow", {{64, 64}}, {{0, 0}},
            {64, 64}},
        {"the smaller one, given first, goes right of the larger", {{10, 10}, {20, 20}}, {{21, 0}, {0, 0}},
            {31, 20}},
        {"a rectangle that moves to a new row has raised the row it leaves", {{30, 10}, {20, 11}, {60, 3}},
            {{0, 0}, {31, 0}, {0, 12}}, {60, 15}},
    };
    for (const auto& c : cases) {
        std::vector<PackRect> rects;
        for (QSize s : c.sizes)
            rects.push_back({0, 0, s.width(), s.height()});
        // greedyArrange writes x and y into rects and returns the sheet's size, so it has to run
        // before the positions are read. The vector keeps its order, which lets the loop compare
        // by index.
        EXPECT_EQ(SpriteSheetHelper::greedyArrange(rects), c.sheet) << c.what;
        for (std::size_t i = 0; i < rects.size(); ++i)
            EXPECT_EQ(QPoint(rects[i].x, rects[i].y), c.places[i]) << c.what << ", rectangle " << i;
    }
}

TEST(GridPacking, TakesTheFirstFreePlaceOnTheGrid)
{
    std::vector<PackRect> rects{{0, 0, 60, 60}, {0, 0, 60, 60}, {0, 0, 10, 10}};
    // Places are tried in steps of 50 down a column. The small rectangle fails at 50, where the
    // first still covers 50 to 60, and at 150, where the second covers 100 to 160. It lands at
    // 200, so the sheet is 200 + 10 = 210 high.
    EXPECT_EQ(SpriteSheetHelper::arrange(rects), QSize(60, 210));
    EXPECT_EQ(QPoint(rects[1].x, rects[1].y), QPoint(0, 100)) << "50 overlaps the first, 100 is free";
    EXPECT_EQ(QPoint(rects[2].x, rects[2].y), QPoint(0, 200))
        << "a column is searched to its end before the next";
}

// Placing goes by area (400, 150, 100), while the atlas and the letter count follow the order
// given. The count does not restart at B: the third frame gets three letters. Across the row, B
// starts at 20 + 1 = 21 and ends at 51, the small A frame starts at 52, and the sheet is 52 + 10 =
// 62 wide.
TEST(Consolidate, NamesFramesByALetterCountOverTheWholeSheet)
{
    auto a = frames(QStringLiteral("A"), {{20, 20}, {10, 10}}, Qt::red);
    a->pool = QStringLiteral("Screen");
    auto b = frames(QStringLiteral("B"), {{30, 5}}, Qt::blue);
    auto helper = SpriteSheetHelper::consolidateSprites({a, b});

    EXPECT_EQ(helper->pool, QStringLiteral("Screen"));
    EXPECT_EQ(helper->sequences(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    const auto placed = atlasFrames(helper->atlas_xml);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].name, QStringLiteral("A_a"));
    EXPECT_EQ(placed[1].name, QStringLiteral("A_aa"));
    EXPECT_EQ(placed[2].name, QStringLiteral("B_aaa"));
    EXPECT_EQ(placed[0].rect, QRect(0, 0, 20, 20));
    EXPECT_EQ(placed[2].rect, QRect(21, 0, 30, 5)) << "150 pixels beat 100";
    EXPECT_EQ(placed[1].rect, QRect(52, 0, 10, 10)) << "placed last, the side grown to fit one row";
    const QImage& sheet = helper->spritesheet.image();
    EXPECT_EQ(sheet.size(), QSize(62, 20));
    EXPECT_EQ(sheet.pixelColor(55, 5), QColor(Qt::red));
    EXPECT_EQ(sheet.pixelColor(40, 2), QColor(Qt::blue));
    EXPECT_EQ(sheet.pixelColor(40, 10).alpha(), 0) << "transparent where no frame lies";
}

TEST(Consolidate, AddingRepacksAndRefusesWhatIsAlreadyThere)
{
    auto a = frames(QStringLiteral("A"), {{20, 20}});
    auto helper = SpriteSheetHelper::consolidateSprites({a});
    platform::TraceCapture log;
    platform::setTraceQuiet(true);
    EXPECT_FALSE(helper->addSpriteSequences({a}));
    EXPECT_TRUE(log.contains(QStringLiteral("SpriteSheetHelper :: Failed to add SpriteSequence to helper as "
                                            "it already exists in this helper object")));

    // Adding B moves A: 40 x 40 is now the largest and takes the corner, so A goes to x = 41 and
    // the sheet becomes 41 + 20 = 61 wide. Frame positions read before an add are out of date
    // after it.
    auto b = frames(QStringLiteral("B"), {{40, 40}});
    b->cell_offset = QPointF(-3, -4);
    ASSERT_TRUE(helper->addSpriteSequences({b}));
    EXPECT_EQ(helper->sequences(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(helper->spritesheet.image().size(), QSize(61, 40));
    EXPECT_EQ(helper->getOffset(QStringLiteral("B")), QPointF(-3, -4));

    const QSize before = helper->spritesheet.image().size();
    // Removing forgets the name and its offset and empties the caller's own sequence, so b cannot
    // be added again without new frames.
    helper->removeSpriteSequences({QStringLiteral("B")});
    EXPECT_EQ(helper->spritesheet.image().size(), before) << "the sheet is not packed again";
    EXPECT_FALSE(helper->getOffset(QStringLiteral("B")).has_value());
    EXPECT_TRUE(b->sprites.empty()) << "removed frames are freed";
    // The quiet flag is global and this test has no fixture to reset it, so it is switched back
    // here for the tests that follow.
    platform::setTraceQuiet(false);
}

// Two cells of 100 fit into 256 and a third does not, so five cells need three rows: 200 x 180.
// Frame 4 is in column 0 of row 2, at y = 2 * 60 = 120. Passing true pads the sheet to the full
// 256 x 256.
TEST(GridSheet, FiveCellsTakeTwoColumnsOnASideOf256)
{
    auto s = frames(QStringLiteral("glow"), {{100, 60}, {100, 60}, {100, 60}, {100, 60}, {100, 60}});
    s->pool = QStringLiteral("Header");
    s->sprites[4].image().fill(Qt::green);
    const QImage sheet = s->getSpriteSheet().image();
    EXPECT_EQ(sheet.size(), QSize(200, 180));
    EXPECT_EQ(sheet.pixelColor(50, 150), QColor(Qt::green)) << "the fifth frame sits at (0, 120)";
    EXPECT_EQ(sheet.pixelColor(150, 150).alpha(), 0);
    EXPECT_EQ(s->getSpriteSheet(true).image().size(), QSize(256, 256));

    auto placed = atlasFrames(s->getAtlasXML());
    ASSERT_EQ(placed.size(), 5u);
    // A frame's name is pool, two underscores, sequence and a four-digit index from 0. With an
    // empty sequence the underscores go too, as checked below.
    EXPECT_EQ(placed[4].name, QStringLiteral("Header__glow0004"));
    EXPECT_EQ(placed[4].rect, QRect(0, 120, 100, 60));
    EXPECT_EQ(placed[1].rect, QRect(100, 0, 100, 60));

    s->sequence.clear();
    EXPECT_EQ(atlasFrames(s->getAtlasXML())[0].name, QStringLiteral("Header0000"));
    s->dispose();
    EXPECT_TRUE(s->getSpriteSheet().isNull()) << "no frames, no sheet";
}

class ArtSequences : public TexturesTest
{
protected:
    // Built with the fixture object, before SetUp runs. Each test gets its own library.
    Ref<platform::ArtLibrary> lib = library();
};

TEST_F(ArtSequences, TilesCoverALargeClipRowByRow)
{
    auto block = lib->create(QStringLiteral("block"));
    struct Expect
    {
        QPointF at;
        QSize size;
    };
    // A 300 x 500 clip cut at 200 gives columns of 200 and 100 and rows of 200, 200 and 100. The
    // last column and row are cut to the clip's edge instead of being padded to a full tile.
    const std::vector<Expect> expected{{{0, 0}, {200, 200}}, {{200, 0}, {100, 200}}, {{0, 200}, {200, 200}},
        {{200, 200}, {100, 200}}, {{0, 400}, {200, 100}}, {{200, 400}, {100, 100}}};
    const auto tiles = SpriteSequence::createTileArray(block, 200);
    ASSERT_EQ(tiles.size(), expected.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->sequence, QString::number(i) + QStringLiteral("_tile"));
        EXPECT_EQ(tiles[i]->cell_offset, expected[i].at) << "tile " << i;
        EXPECT_EQ(QSize(tiles[i]->cell_width, tiles[i]->cell_height), expected[i].size) << "tile " << i;
    }
    EXPECT_EQ(tiles[5]->sprites[0].image().pixelColor(50, 50), QColor(Qt::red));

    // The tile grid starts at the clip's own left edge, not at 0. Moved to x = 10, the clip still
    // takes six tiles, and the second ends at 210 + 100 = 310.
    block->setX(10);
    const auto moved = SpriteSequence::createTileArray(block, 200);
    ASSERT_EQ(moved.size(), 6u);
    EXPECT_EQ(moved[0]->cell_offset.x(), 10);
    EXPECT_EQ(moved[1]->cell_offset.x(), 210);
    EXPECT_EQ(moved[1]->cell_offset.x() + moved[1]->cell_width, 310)
        << "the last tile ends at the clip's edge";
}

TEST_F(ArtSequences, ACropLeavesTheMarginAroundTheArt)
{
    auto block = lib->create(QStringLiteral("block"));
    // The half pixel shows which way the offset is rounded: 20.5 goes down to 20, and one pixel of
    // margin makes 19. The cell is the crop plus a margin on both sides, 40 + 2 by 50 + 2, while
    // source_width and source_height leave the margin out. Art fills cell pixels 1 to 40 across
    // and 1 to 50 down.
    const QRectF crop(20.5, 30, 40, 50);
    auto s = SpriteSequence::create(block, 1, 1, crop, 1);
    EXPECT_EQ(crop, QRectF(20.5, 30, 40, 50));
    EXPECT_EQ(QSize(s->cell_width, s->cell_height), QSize(42, 52));
    EXPECT_EQ(s->cell_offset, QPointF(19, 29));
    EXPECT_EQ(QSize(s->source_width, s->source_height), QSize(40, 50));
    const QImage& cell = s->sprites[0].image();
    EXPECT_EQ(cell.pixelColor(0, 10).alpha(), 0) << "the margin is empty";
    EXPECT_EQ(cell.pixelColor(10, 0).alpha(), 0);
    EXPECT_EQ(cell.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(cell.pixelColor(40, 50), QColor(Qt::red));
    EXPECT_EQ(cell.pixelColor(41, 51).alpha(), 0);
}

TEST_F(ArtSequences, FramesShareOneCellAroundTheUnionOfTheirBounds)
{
    auto lamp = lib->create(QStringLiteral("lamp"));
    // The scale applies to the art's position as well as its size: 40 x 40 at (20, 30) becomes 80
    // x 80 at (40, 60). The margin is added after scaling, so it stays one pixel and the offset is
    // (39, 59).
    lamp->setScale(2);
    auto s = SpriteSequence::create(lamp);
    EXPECT_EQ(s->total_cells, 2);
    EXPECT_EQ(QSize(s->cell_width, s->cell_height), QSize(82, 82)) << "scaled by 2, one pixel of margin";
    EXPECT_EQ(s->cell_offset, QPointF(39, 59));
    EXPECT_EQ(s->sprites[0].image().pixelColor(41, 41), QColor(Qt::green));
    EXPECT_EQ(s->sprites[1].image().pixelColor(41, 41), QColor(Qt::red));
}

TEST_F(ArtSequences, GroupsFitTheLargestTextureOfTheDevice)
{
    auto app = FakeApplication::install();
    // One rectangle 3000 wide separates the device limits: it is too wide for the first two
    // devices in the table and fits the last two.
    const std::vector<PackRect> wide{{0, 0, 3000, 10}};
    struct Case
    {
        QString os, profile;
        bool fits;
    };
    for (const auto& c : {Case{DeviceOperatingSystem::ANDROID, QStringLiteral("standard"), false},
             Case{DeviceOperatingSystem::IOS, QStringLiteral("constrained"), false},
             Case{DeviceOperatingSystem::IOS, QStringLiteral("standard"), true},
             Case{DeviceOperatingSystem::UNKNOWN, QString(), true}}) {
        app->system = c.os;
        EXPECT_EQ(SpriteSheetHelper::checkArrangeSize(wide, c.profile), c.fits) << c.os << " " << c.profile;
    }

    app->system = DeviceOperatingSystem::ANDROID;
    auto small = frames(QStringLiteral("a"), {{100, 100}});
    auto huge = frames(QStringLiteral("b"), {{3000, 10}});
    auto other = frames(QStringLiteral("c"), {{100, 100}});
    // Sequences are added to a group until the next one no longer fits. huge does not fit beside
    // small, so it opens a new group, and other does not fit beside huge, so it opens a third.
    auto groups = SpriteSheetHelper::optimizeListForDevice({small, huge, other});
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0], SpriteSheetHelper::Sequences({small}));
    EXPECT_EQ(groups[1], SpriteSheetHelper::Sequences({huge}));
    EXPECT_EQ(groups[2], SpriteSheetHelper::Sequences({other}))
        << "measuring starts again with the one that broke";

    // With huge first, the group is closed while still empty, so callers must be ready for an
    // empty group at the front. createFromHelper returns null for an empty list.
    groups = SpriteSheetHelper::optimizeListForDevice({huge, small, other});
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_TRUE(groups[0].empty()) << "the first sequence alone does not fit";
    EXPECT_EQ(groups[1], SpriteSheetHelper::Sequences({huge})) << "but still gets a group of its own";
    EXPECT_EQ(groups[2], SpriteSheetHelper::Sequences({small, other}));
    EXPECT_TRUE(SpriteSheetHelper::optimizeListForDevice({}).empty());
}
