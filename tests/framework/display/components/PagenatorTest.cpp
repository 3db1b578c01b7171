// Page dots: the current page marked, the row rebuilt for a new page count, rows that keep
// the art of their own entry, and a row for an id that no entry has.
#include <gmock/gmock.h>

#include "ComponentsTestSupport.h"
#include "framework/display/components/Pagenator.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Image.h"

using namespace components_test;
using platform::make;
using platform::Ref;

namespace {

// Fixture with two entries whose art differs in background width and dot spacing, so a row that
// took the other entry's art would show it in its measurements.
class PageDots : public ComponentsTest
{
protected:
    void SetUp() override
    {
        ComponentsTest::SetUp();
        // Frames are numbered from 1 in the art and from 0 in currentFrame(). The purple dot of
        // the current page is therefore frame 0, and the grey one frame 1.
        addSymbol(
            "t_dot", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 30" data-frame-count="2">
            <circle cx="15" cy="15" r="15" fill="#6950A1" data-frames="1"/>
            <circle cx="15" cy="15" r="15" fill="#E4E2EA" data-frames="2"/></svg>)");
        // The distance between the two sample dots sets the spacing of the whole row: 150 - 100 =
        // 50 here, and 180 - 100 = 80 in the wide art.
        addSymbol("t_dots", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 100">
            <rect id="bg" width="600" height="100" fill="#F4F2F9"/>
            <use id="dot1" data-symbol="t_dot" x="100" y="35"/>
            <use id="dot2" data-symbol="t_dot" x="150" y="35"/></svg>)");
        addSymbol("t_dots_wide", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 100">
            <rect id="bg" width="900" height="100" fill="#272732"/>
            <use id="dot1" data-symbol="t_dot" x="100" y="35"/>
            <use id="dot2" data-symbol="t_dot" x="180" y="35"/></svg>)");
        manifest = json(R"({"components": {"pagenator": [{"id": 0, "asset": "t_dots"},
                                                          {"id": 1, "asset": "t_dots_wide"}]}})");
    }

    // Reads the row from left to right as one frame number per dot, so {0, 1, 1} means that the
    // first of three pages is current. It relies on the row holding nothing but frame clips.
    static std::vector<int> frames(const Pagenator& p)
    {
        std::vector<int> out;
        out.reserve(p.row()->numChildren());
        for (int i = 0; i < p.row()->numChildren(); ++i)
            out.push_back(
                std::dynamic_pointer_cast<platform::FrameClip>(p.row()->childAt(i))->currentFrame());
        return out;
    }
};

} // namespace

TEST_F(PageDots, TheCurrentPageShowsTheFirstFrameAndAPageOutsideTheRowMarksNone)
{
    auto dots = make<Pagenator>(0, -1, 3);
    ASSERT_TRUE(dots->built());
    EXPECT_EQ(dots->childAt(0), dots->backgroundImage()) << "owners reach the background as the first child";
    EXPECT_EQ(frames(*dots), (std::vector<int>{0, 1, 1})) << "a first page below 0 is held at 0";
    EXPECT_NEAR(dots->row()->childAt(1)->x() - dots->row()->childAt(0)->x(), 50, 0.01);
    // Unlike the first page given to the constructor, a later value is not held to the row. Page 5
    // of 3 leaves all the dots grey.
    dots->setValue(5);
    EXPECT_EQ(frames(*dots), (std::vector<int>{1, 1, 1}));
}

TEST_F(PageDots, ANewPageCountRebuildsTheRowCentredAtTheSameHeight)
{
    auto dots = make<Pagenator>(0, 1, 3);
    // The height and centre line are noted before the rebuild, because they are what the new row
    // is compared with.
    const double y = dots->row()->y();
    const double middle = dots->backgroundImage()->bounds(dots.get()).center().x();
    EXPECT_NEAR(dots->row()->bounds(dots.get()).center().x(), middle, 1);
    dots->setMaxPages(5);
    // The current page outlives the rebuild: page 1 is still marked when the row grows from 3 dots
    // to 5.
    EXPECT_EQ(frames(*dots), (std::vector<int>{1, 0, 1, 1, 1}));
    EXPECT_EQ(dots->row()->y(), y);
    EXPECT_NEAR(dots->row()->bounds(dots.get()).center().x(), middle, 1);
    // With no pages the row object stays in place and only its dots go, so row() can still be
    // used.
    dots->setMaxPages(0);
    EXPECT_EQ(dots->row()->numChildren(), 0);
    EXPECT_EQ(dots->numChildren(), 2) << "the background alone, and an empty row";
}

TEST_F(PageDots, EachRowShowsTheArtOfItsOwnEntryAndFreesItWhenItGoes)
{
    auto narrow = make<Pagenator>(0);
    auto wide = make<Pagenator>(1);
    EXPECT_EQ(narrow->backgroundImage()->width(), 600);
    EXPECT_EQ(wide->backgroundImage()->width(), 900);
    EXPECT_NEAR(wide->row()->childAt(1)->x() - wide->row()->childAt(0)->x(), 80, 0.01);

    // Counted while both rows are alive, so that a drop can only come from the narrow one.
    const int packs = TexturePack::count();
    narrow.reset();
    // Dropping the last reference may only queue the deletion. The flush carries it out, so the
    // count below can be trusted to include it.
    platform::flushDeferredDeletes();
    EXPECT_LT(TexturePack::count(), packs);
    // Freeing one row's packs must not touch the textures another row is drawing.
    EXPECT_TRUE(wide->backgroundImage()->drawnTexture());
}

TEST_F(PageDots, AnUnknownIdIsATraceLineAndARowThatStaysEmpty)
{
    platform::TraceCapture trace;
    auto dots = make<Pagenator>(4, 0, 3);
    EXPECT_TRUE(trace.contains(QStringLiteral("com.norvane.component.Pagenator :: Attempt to create new "
                                              "Pagenator instance with id '4' failed. Check manifest.")));
    EXPECT_EQ(dots->numChildren(), 0);
    // Both setters have to do nothing on a row that was not built, and the value stays 0 instead
    // of becoming 2.
    dots->setValue(2);
    dots->setMaxPages(6);
    EXPECT_EQ(dots->numChildren(), 0);
    EXPECT_EQ(dots->value(), 0);
}
