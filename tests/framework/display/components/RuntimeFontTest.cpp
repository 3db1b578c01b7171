/*
 * Registers bitmap fonts from an art symbol or a text field and reads back the rows of glyph
 * images built from them. Registering draws the given characters into a texture pack stored under
 * the font's id, and asking for a text looks up one glyph per character and sets them side by
 * side. Fonts and packs live in shared registries, so the fixture empties both after each test.
 * Several tests also check the trace, because a failed request returns nothing and the message is
 * what tells the reasons apart.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "support/TestScene.h"

#include "framework/display/components/RuntimeFont.h"
#include "framework/textures/TexturePack.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/base/Trace.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"

using namespace platform;
using namespace testing_support;

namespace {

// The same string is the font's id and the name of its texture pack in RuntimeFont::POOL.
const QString kFont = QStringLiteral("points");
// A fragment of the lookup error, used to check that this message is absent.
const QString kNotRegistered = QStringLiteral("is not currently registered");

class RuntimeFonts : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        setTraceQuiet(true);
        // The text field in this symbol supplies the look of the glyphs for the tests that
        // register from a symbol.
        ArtLibrary::shared()->addSymbol(QStringLiteral("mc_points_font"),
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="80">
                 <text id="label" x="0" y="50" font-family="Quicksand" font-size="48" font-weight="bold"
                       fill="#fff">0</text></svg>)");
    }
    void TearDown() override
    {
        // Runs before the base class takes the scene down. A font left registered would make the
        // next test's registration under the same id fail as taken.
        RuntimeFont::disposeAllFonts();
        TexturePack::deleteAllTexturePacks();
        setTraceQuiet(false);
        SceneTest::TearDown();
    }

    // A field outside any parent, for tests that register from a live text field instead of a
    // symbol.
    static Ref<TextField> digitField()
    {
        TextFormat format;
        format.font = QStringLiteral("Manrope");
        format.size = 40;
        return TextField::create(100, 60, format);
    }
};

TEST_F(RuntimeFonts, ATextIsARowOfTintedGlyphsSetApartByTheSpacing)
{
    RuntimeFont::registerFromSymbol(
        QStringLiteral("+0123456789"), QStringLiteral("mc_points_font"), kFont, 4);
    const auto row = RuntimeFont::getTextField(kFont, QStringLiteral("+250"), 0xFFD200);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->numChildren(), 4);
    EXPECT_EQ(RuntimeFont::getTextValue(*row), QStringLiteral("+250"));
    // Glyph names count from 1 while child indices count from 0, so the child at index 1 is char2.
    EXPECT_EQ(row->childAt(1)->name, QStringLiteral("char2"));
    EXPECT_EQ(row->childAt(0)->x(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(row->childAt(i)->tint(), 0xFFD200u);
    // Checks the order alone, since the exact positions depend on the width of each glyph.
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(row->childAt(i)->x(), row->childAt(i - 1)->x()) << "glyph " << i;
    ASSERT_TRUE(RuntimeFont::getFont(kFont));
    EXPECT_EQ(RuntimeFont::getFont(kFont)->char_spacing, 4);
}

TEST_F(RuntimeFonts, ATakenIdKeepsTheFirstFont)
{
    RuntimeFont::registerFromSymbol(QStringLiteral("012"), QStringLiteral("mc_points_font"), kFont, 2);
    TraceCapture trace;
    // Characters and spacing both differ from the first font, so the two checks at the end would
    // show even a partial overwrite.
    RuntimeFont::registerFromTextField(QStringLiteral("ABC"), digitField(), kFont, 9);
    EXPECT_TRUE(trace.contains(
        QStringLiteral("RuntimeFont :: Error - a font using the id 'points' has already been registered.")));
    EXPECT_FALSE(trace.contains(kNotRegistered)) << "the check itself writes nothing";
    EXPECT_EQ(RuntimeFont::getFont(kFont)->characters, QStringLiteral("012"));
    EXPECT_EQ(RuntimeFont::getFont(kFont)->char_spacing, 2);
}

TEST_F(RuntimeFonts, MissingFontsAndCharactersGiveNothing)
{
    {
        // This capture sits in its own block so that it ends before the second one starts. No font
        // exists yet, and in that state a lookup does write a message.
        TraceCapture trace;
        EXPECT_FALSE(RuntimeFont::getTextField(kFont, QStringLiteral("1")));
        EXPECT_TRUE(trace.contains(
            QStringLiteral("RuntimeFont :: Error - font 'points' is not currently registered")));
    }
    RuntimeFont::registerFromTextField(QStringLiteral("0123456789"), digitField(), kFont);
    TraceCapture trace;
    EXPECT_FALSE(RuntimeFont::getTextField(QStringLiteral("other"), QStringLiteral("1")));
    EXPECT_TRUE(trace.lines().isEmpty()) << "fonts exist, so an unknown id is silent";
    // One unregistered character fails the whole text. The row is not returned with just the 1 and
    // the 2.
    EXPECT_FALSE(RuntimeFont::getTextField(kFont, QStringLiteral("12x")));
    EXPECT_TRUE(trace.contains(QStringLiteral(
        "RuntimeFont :: Error - the requested character 'x' has not been registered as part of the font")));
}

TEST_F(RuntimeFonts, ACharacterShowsItsOwnGlyphEvenWhenAnotherCodeBeginsWithItsCode)
{
    // S is 83, the euro sign 8364.
    RuntimeFont::registerFromTextField(QStringLiteral("S\u20AC"), digitField(), kFont);
    const auto row = RuntimeFont::getTextField(kFont, QStringLiteral("S"));
    ASSERT_TRUE(row);
    const auto pack = TexturePack::getTexturePack(RuntimeFont::POOL, kFont);
    ASSERT_TRUE(pack);
    // Glyph textures are found by a name prefix made of the character code and an underscore.
    // Without the underscore, 83 would also match 8364 and an S could come out as the euro sign.
    const auto euro = pack->getTextures(QStringLiteral("8364_"));
    const auto s = pack->getTextures(QStringLiteral("83_"));
    ASSERT_EQ(s.size(), 1u);
    ASSERT_EQ(euro.size(), 1u);
    EXPECT_EQ(row->childAt(0)->drawnTexture(), s.front().get());
}

TEST_F(RuntimeFonts, AFieldGoesBackToItsParentAndFontsCanBeRemovedOnce)
{
    auto holder = ArtContainer::create();
    auto field = digitField();
    holder->addChild(field);
    RuntimeFont::registerFromTextField(QStringLiteral("12"), field, kFont);
    EXPECT_EQ(field->parent(), holder);
    // The field is set to each character in turn while the glyphs are drawn, so it ends on the
    // last one. Its earlier text is not put back, but its place in the parent is.
    EXPECT_EQ(field->text(), QStringLiteral("2"));

    EXPECT_TRUE(RuntimeFont::removeFont(kFont));
    // The return value says whether a font was there to remove, so a second call is harmless and
    // gives false.
    EXPECT_FALSE(RuntimeFont::removeFont(kFont));
    // Removing the font has to take its texture pack along.
    EXPECT_FALSE(TexturePack::getTexturePack(RuntimeFont::POOL, kFont));
}

} // namespace
