// The registry of packs, reading frames by prefix, art shown from a pack, and packs that
// come back after a lost GPU context.
#include <gmock/gmock.h>

#include "TexturesTestSupport.h"
#include "platform/art/Clip.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Image.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/TextureAtlas.h"

using namespace textures_test;
using platform::make;
using platform::Ref;
using testing_support::scene;

namespace {

// Returns the new pack even when the registry refuses it, so a test has to use count() or
// getTexturePack() to learn whether it went in.
Ref<TexturePack> registered(const QString& pool, const QString& sequence)
{
    auto pack = make<TexturePack>();
    pack->pool = pool;
    pack->sequence = sequence;
    TexturePack::addTexturePack(pack);
    return pack;
}

class Packs : public TexturesTest
{
protected:
    // Collects from the fixture's construction to the end of the test. A contains() check can
    // therefore match a line from any earlier step, and a check for absence covers the whole test
    // so far.
    platform::TraceCapture log;
};

} // namespace

TEST_F(Packs, TheRegistryKeepsOnePackPerPoolAndSequence)
{
    auto bare = registered(QStringLiteral("p"), {});
    auto x = registered(QStringLiteral("p"), QStringLiteral("x"));
    // The two refused packs are kept in variables but change nothing in the registry: lookups
    // still return bare and x, and the count stays at 2.
    auto refused = registered(QStringLiteral("p"), {});
    auto twin = registered(QStringLiteral("p"), QStringLiteral("x"));
    EXPECT_EQ(TexturePack::count(), 2) << "an empty sequence finds any pack of its pool, and x is taken";
    EXPECT_EQ(TexturePack::getTexturePack(QStringLiteral("p")), bare);
    EXPECT_EQ(TexturePack::getTexturePack(QStringLiteral("p"), QStringLiteral("x")), x);
    EXPECT_EQ(TexturePack::getTexturePack(QStringLiteral("p"), QStringLiteral("z")), nullptr);

    auto q1 = registered(QStringLiteral("q"), QStringLiteral("x"));
    registered(QStringLiteral("q"), QStringLiteral("y"));
    EXPECT_EQ(TexturePack::getTexturePack(QStringLiteral("q")), q1)
        << "no empty sequence: the first of the pool";

    // A delete with a sequence removes that one pack, so y becomes the pool's first. A delete
    // without one removes both bare and x, which leaves y as the single pack counted.
    TexturePack::deleteTexturePack(QStringLiteral("q"), QStringLiteral("x"));
    EXPECT_EQ(TexturePack::getTexturePack(QStringLiteral("q"))->sequence, QStringLiteral("y"));
    TexturePack::deleteTexturePack(QStringLiteral("p"));
    EXPECT_EQ(TexturePack::count(), 1) << "the empty sequence deletes the whole pool";

    EXPECT_EQ(TexturePack::traceAllTexturePacks(QStringLiteral("p")), 0);
    EXPECT_FALSE(log.contains(QStringLiteral("TEXTURE PACK")));
}

TEST_F(Packs, ManySequencesAreReadByPrefix)
{
    auto btn = frames(QStringLiteral("btn"), {{20, 20}, {20, 20}}, Qt::red);
    btn->cell_offset = QPointF(-10, -5);
    auto btn2 = frames(QStringLiteral("btn2"), {{30, 10}}, Qt::blue);
    auto pack
        = TexturePack::createFromHelper({btn, btn2}, QStringLiteral("Menu"), QStringLiteral("0_assets"));
    ASSERT_TRUE(pack);
    EXPECT_TRUE(pack->isHelper());
    EXPECT_EQ(TexturePack::getTexturePack(QStringLiteral("Menu"), QStringLiteral("0_assets")), pack);
    // createFromHelper changes the sequences it is given: it sets their pool and empties their
    // frames. They cannot be used to build a second pack.
    EXPECT_EQ(btn->pool, QStringLiteral("Menu"));
    EXPECT_TRUE(btn->sprites.empty()) << "frames are freed once uploaded";

    // Frames are found by the start of their name, so asking for btn returns its own two and the
    // one of btn2. Sequence names within a pack should not begin one another.
    EXPECT_EQ(pack->getTextures(QStringLiteral("btn")).size(), 3u) << "btn begins btn2";
    EXPECT_EQ(pack->getTextures(QStringLiteral("btn2")).size(), 1u);
    EXPECT_EQ(pack->getOffset(QStringLiteral("btn")), QPointF(-10, -5));
    EXPECT_FALSE(pack->getOffset(QStringLiteral("bt")).has_value()) << "offsets need the exact name";
#ifndef NDEBUG
    // Reported in debug builds only; release builds stay quiet.
    EXPECT_TRUE(log.contains(QStringLiteral("the sequence \"btn\" begins the name of \"btn2\"")));
#endif

    auto image = pack->getImage(QStringLiteral("btn2"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->name, QStringLiteral("Menu_0_assets"));
    EXPECT_EQ(image->size(), QSizeF(30, 10));
    // The pivot is the offset with its sign turned round: a cell offset of -10 puts the pivot at x
    // = 10.
    EXPECT_EQ(pack->getImage(QStringLiteral("btn"), false, 1)->pivotX(), 10);

    // Frames count from 0 and btn2 has one, so index 1 gives null and a trace line, not an
    // exception.
    EXPECT_EQ(pack->getImage(QStringLiteral("btn2"), false, 1), nullptr);
    EXPECT_TRUE(log.contains(QStringLiteral("TexturePack - getImage :: The requested frame (1) or helper "
                                            "sequence (btn2) does not exist in this dojo")));

    EXPECT_EQ(TexturePack::traceAllTexturePacks(QStringLiteral("Menu")), 1);
    // Two 20 x 20 frames share the first row, 20 + 1 + 20 = 41 wide. The 30 x 10 frame goes below
    // at y = 21, so the sheet is 31 high.
    EXPECT_TRUE(
        log.contains(QStringLiteral("TEXTURE PACK - POOL: Menu , SEQ: 0_assets , DIMENSIONS: 41 x 31")));

    EXPECT_EQ(TexturePack::createFromHelper({}, QStringLiteral("Menu")), nullptr);
    EXPECT_TRUE(log.contains(QStringLiteral(
        "Orvel - TexturePack :: createFromHelper - Error creating as sprite_sequences array was empty")));
}

TEST_F(Packs, KillFreesTheSheetAloneOrEverything)
{
    // Must be set before the pack is made, since it decides whether the sheet is kept after
    // upload. TearDown sets it back to false.
    TexturePack::context_controls_disposal = true;
    auto pack = TexturePack::createFromHelper({frames(QStringLiteral("a"), {{8, 8}})}, QStringLiteral("k"));
    EXPECT_FALSE(pack->spritesheet().isNull()) << "a restorable pack keeps its sheet";
    // kill(true) drops the sheet and the helper but leaves texture and atlas, so images can still
    // be made. Without the argument those go too.
    pack->kill(true);
    EXPECT_TRUE(pack->spritesheet().isNull());
    EXPECT_FALSE(pack->isHelper());
    ASSERT_TRUE(pack->texture && pack->atlas);
    EXPECT_FALSE(pack->texture->disposed());
    EXPECT_TRUE(pack->getImage(QStringLiteral("a")));
    pack->kill();
    EXPECT_FALSE(pack->texture || pack->atlas);
}

TEST_F(Packs, ABitmapPackShowsItsWholeTexture)
{
    platform::Bitmap photo(50, 30);
    photo.image().fill(Qt::blue);
    auto pack = make<TexturePack>();
    pack->fromBitmapData(photo);
    EXPECT_FALSE(pack->atlas);
    EXPECT_TRUE(pack->spritesheet().isNull()) << "not kept without being asked";
    auto image = pack->getImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSizeF(50, 30));
    EXPECT_EQ(QPointF(image->pivotX(), image->pivotY()), QPointF(0, 0));

    // With true the pixels go into a render texture and texture stays null, so code that reads
    // texture must allow for such packs.
    auto drawable = make<TexturePack>();
    drawable->fromBitmapData(photo, true);
    EXPECT_FALSE(drawable->texture);
    ASSERT_TRUE(drawable->render_texture);
    EXPECT_EQ(drawable->render_texture->bitmap()->image().pixelColor(25, 15), QColor(Qt::blue));
}

TEST_F(Packs, ArtFromAPackShowsAtItsRegistrationPoint)
{
    auto lib = library();
    auto pack = TexturePack::createFromClip(lib->create(QStringLiteral("lamp")), QStringLiteral("Lamp"));
    // The art stands at (20, 30) and the cell has a one-pixel margin, which gives (19, 29).
    // source_width stays at the art's own 40.
    EXPECT_EQ(pack->offset, QPointF(19, 29));
    EXPECT_EQ(pack->source_width, 40);
    EXPECT_EQ(pack->getImage(QStringLiteral("Other")), nullptr)
        << "one sequence's frames begin with its pool";
    ASSERT_EQ(pack->getTextures().size(), 2u);

    // Index 1 is the lamp's second frame, the red one. Standing at (100, 200), its art covers 120
    // to 160 across and 230 to 270 down, so the samples below lie 2 pixels inside two corners and
    // 3 pixels outside one.
    auto image = scene().root().addChild(pack->getImage({}, false, 1));
    image->setPosition(100, 200);
    auto clip = scene().root().addChild(pack->getClip(12));
    clip->setPosition(200, 200);
    scene().stepFrames(2);
    EXPECT_TRUE(log.contains(QStringLiteral("Texture Upload Complete")));
    // The art's (20, 30) corner lands 20 and 30 pixels from where the picture stands.
    EXPECT_LE(colourDistance(stagePixel({122, 232}), 0xFF0000), 30);
    EXPECT_LE(colourDistance(stagePixel({158, 268}), 0xFF0000), 30);
    EXPECT_LE(colourDistance(stagePixel({117, 227}), 0xFFFFFF), 30) << "nothing above and left of the art";
    EXPECT_LE(colourDistance(stagePixel({240, 250}), 0x00FF00), 30) << "the clip shows frame 1";

    // The image and the clip stay in the scene after their pack is gone, and drawing them must
    // still work. The sample is the middle of the image's art, where the white stage now shows.
    TexturePack::deleteTexturePack(QStringLiteral("Lamp"));
    scene().stepFrames(1);
    EXPECT_LE(colourDistance(stagePixel({140, 250}), 0xFFFFFF), 30) << "a deleted pack's images draw nothing";
}

TEST_F(Packs, RestorablePacksComeBackAfterALostContext)
{
    auto lib = library();
    // Shows the lamp's green first frame at (x, 100). Its middle is at (x + 40, 150), which gives
    // the sample points 40 and 190.
    auto show = [&](const QString& pool, double x) {
        auto pack = TexturePack::createFromClip(lib->create(QStringLiteral("lamp")), pool);
        scene().root().addChild(pack->getImage())->setPosition(x, 100);
        return pack;
    };
    // Made while the flag is still false, so this pack gives up its sheet after upload. The order
    // of these lines is what makes the two packs differ.
    auto dropped = show(QStringLiteral("Dropped"), 0);
    TexturePack::context_controls_disposal = true;
    auto kept = show(QStringLiteral("Kept"), 150);
    scene().stepFrames(2);
    // Both must be visible before the context is lost, or a white pixel afterwards would prove
    // nothing.
    ASSERT_LE(colourDistance(stagePixel({40, 150}), 0x00FF00), 30);
    ASSERT_LE(colourDistance(stagePixel({190, 150}), 0x00FF00), 30);

    scene().engine().loseContext();
    scene().stepFrames(3);
    EXPECT_LE(colourDistance(stagePixel({190, 150}), 0x00FF00), 30) << "the kept sheet is uploaded again";
    EXPECT_LE(colourDistance(stagePixel({40, 150}), 0xFFFFFF), 30) << "a pack that dropped its sheet cannot";
    EXPECT_TRUE(dropped->spritesheet().isNull());
    EXPECT_FALSE(kept->spritesheet().isNull());
}
