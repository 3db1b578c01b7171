// Symbols from files: named children, frames, nested symbols, editing, failure.
#include "ArtTestSupport.h"
#include "platform/art/ArtShape.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/base/Trace.h"

using namespace platform;
using art_test::ArtTest;

namespace {

// Checks what a library hands out: instances built from one parsed symbol, children found by name,
// frames that move them, and failure on bad input. The test framework builds a new fixture object
// for each test, so a symbol added or a parse counted in one test is never seen by the next. The
// library member is destroyed before the base destructor flushes the deferred deletes.
class ArtLibraryTest : public ArtTest
{
protected:
    Ref<ArtLibrary> library = art_test::fixtureLibrary();
};

TEST_F(ArtLibraryTest, ParsesAFileOnceAndItsInstancesAreIndependent)
{
    auto a = library->create("test_card");
    const int parsed = library->parseCount(); // the card and its nested badge
    // The count was read before this second create, so an unchanged count below means that b was
    // made without another parse.
    auto b = library->create("test_card");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(parsed, 2);
    EXPECT_EQ(library->parseCount(), parsed);

    a->text("label1")->setText("Changed");
    a->find("swatch")->setX(77);
    a->find("bg")->visible = false;
    a->clip("badge")->gotoFrame(1);

    // b is read only after all four edits to a, so state shared between the two instances would
    // show here.
    EXPECT_EQ(b->text("label1")->text(), "Heading");
    EXPECT_EQ(b->find("swatch")->x(), 0);
    EXPECT_TRUE(b->find("bg")->visible);
    EXPECT_EQ(b->clip("badge")->currentFrame(), 2);
}

TEST_F(ArtLibraryTest, FindsChildrenByNameByPathAndByKind)
{
    auto card = library->create("test_card");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->child("swatch"), nullptr) << "swatch is not a direct child";
    EXPECT_EQ(card->find("swatch"), card->find("panel/swatch"));
    // The equality above would also hold if both lookups gave null; this line rules that out.
    EXPECT_NE(card->find("swatch"), nullptr);
    EXPECT_EQ(card->find("panel/nothing"), nullptr);
    EXPECT_EQ(card->text("swatch"), nullptr) << "a shape is no text field";
    EXPECT_EQ(card->find("badge/label"), card->clip("badge")->text("label"));

    QStringList fields;
    for (const auto& f : card->textFields())
        fields << f->name;
    // The last entry is the badge's own label, so the list reaches into nested clips, after the
    // card's own fields.
    EXPECT_EQ(fields, QStringList({"label1", "label2", "label"}));
    EXPECT_EQ(card->text("label2")->text(), "Body text");
    EXPECT_EQ(card->text("label2")->boxWidth(), 400);
}

TEST_F(ArtLibraryTest, FramesShowTheirChildrenPlaceKeyedOnesAndKeepEdits)
{
    auto card = library->create("test_card");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->totalFrames(), 3);
    auto star = card->find("star");
    auto slider = card->find("slider");
    auto badge = card->clip("badge");

    card->text("label1")->setText("Kept");
    card->find("swatch")->setTint(QColor(0, 255, 0), 0.5);
    card->find("bg")->visible = false;

    struct Step
    {
        int frame;
        bool star;
        double sliderX;
    };
    // The walk ends by going from 3 back to 1. The star must vanish again and the slider return
    // from 100 to 0, so a frame's state depends on its number and not on the frames passed before
    // it.
    for (const Step& s : {Step{1, false, 0}, Step{2, true, 50}, Step{3, true, 100}, Step{1, false, 0}}) {
        card->gotoFrame(s.frame);
        EXPECT_EQ(star->onFrame(), s.star) << "frame " << s.frame;
        EXPECT_DOUBLE_EQ(slider->x(), s.sliderX) << "frame " << s.frame;
        EXPECT_EQ(badge->currentFrame(), 2) << "the nested clip keeps its own frame";
    }
    // These three edits were made before the walk, so each has been through all four frame
    // changes.
    EXPECT_EQ(card->text("label1")->text(), "Kept");
    EXPECT_FALSE(card->find("swatch")->colorTransform.isIdentity());
    EXPECT_FALSE(card->find("bg")->visible);

    // A move made on one frame rides along with the keyed motion.
    card->gotoFrame(2);
    slider->setY(30);
    card->gotoFrame(3);
    // On frame 2 the slider stood at x 50 and was given y 30 by hand. On frame 3 the keyed x
    // becomes 100 while the hand-made y stays.
    EXPECT_DOUBLE_EQ(slider->x(), 100);
    EXPECT_DOUBLE_EQ(slider->y(), 30);

    // Frame-absent children do not count in the bounds; the nested frame decides its own.
    card->gotoFrame(1);
    // The card is on frame 1 here but the badge is still on its own frame 2, and that is the frame
    // which decides between the two dots.
    EXPECT_FALSE(badge->find("dot_on")->onFrame());
    EXPECT_TRUE(badge->find("dot_off")->onFrame());
    badge->gotoFrame(9);
    EXPECT_EQ(badge->currentFrame(), 2) << "clamped to the last frame";
}

TEST_F(ArtLibraryTest, ANestedSymbolKeepsItsPlaceInItsKeyedFrames)
{
    // The place comes from x and y, and the key for frame 2 is added to it: 140 + 20 gives 160,
    // with x still 440. A key that replaced the place would put the badge at 0, 20.
    library->addSymbol("keyed_use",
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 600 300' data-frame-count='2'>"
        "<use id='badge' data-symbol='test_badge' x='440' y='140' data-transform-2='translate(0,20)'/>"
        "</svg>");
    auto clip = library->create("keyed_use");
    ASSERT_TRUE(clip);
    auto badge = clip->clip("badge");
    EXPECT_DOUBLE_EQ(badge->x(), 440);
    EXPECT_DOUBLE_EQ(badge->y(), 140);
    clip->gotoFrame(2);
    EXPECT_DOUBLE_EQ(badge->x(), 440);
    EXPECT_DOUBLE_EQ(badge->y(), 160);
}

TEST_F(ArtLibraryTest, ChildrenMoveBetweenGroupsAndRunTimeShapesJoinThem)
{
    auto card = library->create("test_card");
    ASSERT_TRUE(card);
    auto panel = card->group("panel");
    auto label = card->text("label1");
    // Bounds are taken in the card's coordinates both times, so the two can be compared although
    // the label's parent changes in between.
    const QRectF before = label->bounds(card.get());
    EXPECT_DOUBLE_EQ(panel->width(), 200);

    panel->addChild(label);
    EXPECT_EQ(label->parent(), panel);
    EXPECT_EQ(card->child("label1"), nullptr);
    const QRectF after = label->bounds(card.get());
    EXPECT_DOUBLE_EQ(after.x(), before.x() + 20) << "the panel's translation now applies";

    panel->addChild(ArtShape::circle(400, 40, 20, Qt::red));
    // The circle's right edge is 400 + 20 = 420 inside the panel, and the panel itself stands 20
    // to the right.
    EXPECT_DOUBLE_EQ(panel->bounds().right(), 20 + 420);

    panel->setWidth(panel->width() / 2);
    // Writing a container's width changes its scale. Half of the current width gives 0.5, whatever
    // the label and the circle have added to it.
    EXPECT_DOUBLE_EQ(panel->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(card->find("swatch")->bounds(card.get()).width(), 50);
    EXPECT_DOUBLE_EQ(card->find("swatch")->bounds(panel.get()).width(), 100);

    // Tweens reach the same properties by name.
    ASSERT_TRUE(panel->setNumberProperty("x", 60));
    // The swatch stands at 0 in the panel, so its left edge is 0 * 0.5 + 60 = 60 in the card.
    EXPECT_DOUBLE_EQ(card->find("swatch")->bounds(card.get()).x(), 60);
    double read = 0;
    ASSERT_TRUE(panel->numberProperty("width", read));
    EXPECT_DOUBLE_EQ(read, panel->width());
    EXPECT_FALSE(panel->setNumberProperty("colour", 1));

    card->find("swatch")->removeFromParent();
    EXPECT_EQ(card->find("swatch"), nullptr);
}

TEST_F(ArtLibraryTest, DamagedOrMissingSymbolsFailCleanly)
{
    setTraceQuiet(true);
    struct Case
    {
        const char* name;
        QByteArray svg;
    };
    // The binary case states its length of 11 because it ends in three zero bytes; without it the
    // array would stop at the first of them.
    const Case cases[] = {
        {"truncated", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect x=\"0\""},
        {"not_svg", "<html><body>hello</body></html>"},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)},
        {"empty", ""},
    };
    for (const Case& c : cases)
        library->addSymbol(c.name, c.svg);

    for (const char* name : {"damaged", "truncated", "not_svg", "binary", "empty", "nowhere"}) {
        // A new capture for each name keeps the count to one create call. Captured lines arrive
        // even while the trace is quiet.
        TraceCapture capture;
        EXPECT_EQ(library->create(name), nullptr) << name;
        ASSERT_EQ(capture.lines().size(), 1) << name;
        EXPECT_TRUE(capture.contains(name)) << capture.lines().join("\n").toStdString();
    }
    // A failed parse is remembered, not retried.
    const int parsed = library->parseCount();
    EXPECT_EQ(library->create("damaged"), nullptr);
    EXPECT_EQ(library->parseCount(), parsed);
    setTraceQuiet(false);
}

} // namespace
