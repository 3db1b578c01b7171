// The display tree on its own: events of joining and leaving, bounds, sizes, hits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Container.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "support/QtPrinters.h"
#include "support/TestScene.h"

using namespace platform;
using testing::ElementsAre;
using testing_support::scene;

namespace {

// Gives the tests a log of tree events as text, on top of the scene fixture.
class DisplayTree : public testing_support::SceneTest
{
protected:
    // Records "<name> <event>" for the four tree events on object.
    void record(const Ref<DisplayObject>& object, QStringList& log)
    {
        // An entry ends in "+" if the object has a stage at the moment its listener runs and in
        // "-" if not, as in "leaf removedFromStage+". Events whose target is another object are
        // passed over, so one that travels through a parent is logged once. The log is held by
        // reference and must outlive the listeners.
        for (const QString& type : {DisplayObject::kAdded, DisplayObject::kRemoved,
                 DisplayObject::kAddedToStage, DisplayObject::kRemovedFromStage})
            object->addEventListener(
                type, guarded(object, [object = object.get(), type, &log](const Event& e) {
                    if (e.target == object)
                        log.append(object->name % QLatin1Char(' ') % type
                            % QLatin1String(object->stage() ? "+" : "-"));
                }));
    }
};

TEST_F(DisplayTree, StageEventsRunOverTheSubtreeAndLeaveWhileStillAttached)
{
    auto group = make<Container>();
    group->name = QStringLiteral("group");
    auto leaf = group->addChild(make<Quad>(10, 10));
    leaf->name = QStringLiteral("leaf");
    QStringList log;
    record(group, log);
    record(leaf, log);

    scene().root().addChild(group);
    // The parent hears of the stage before its child. The leaf gets no "added", since its own
    // parent has not changed.
    EXPECT_THAT(log, ElementsAre("group added+", "group addedToStage+", "leaf addedToStage+"));

    log.clear();
    auto other = scene().root().addChild(make<Quad>(1, 1));
    // Three ways to reorder: a swap, a new index, and adding a child again to the parent it
    // already has. The last must not count as leaving and joining.
    scene().root().swapChildren(group.get(), other.get());
    scene().root().setChildIndex(group.get(), 0);
    scene().root().addChild(group);
    EXPECT_THAT(log, ElementsAre()) << "reordering raises nothing";

    group->removeFromParent();
    // "+": the objects are still on the stage while they hear that they leave it.
    EXPECT_THAT(log, ElementsAre("group removed+", "group removedFromStage+", "leaf removedFromStage+"));
    // The stage is gone for the leaf too once the removal is over, although it still sits in the
    // group.
    EXPECT_EQ(leaf->stage(), nullptr);
}

TEST_F(DisplayTree, BoundsUniteEveryChildButNotTheMask)
{
    auto group = make<Container>();
    group->setPosition(100, 50);
    auto a = group->addChild(make<Quad>(10, 10));
    auto hidden = group->addChild(make<Quad>(10, 10));
    hidden->setPosition(30, 0);
    hidden->setVisible(false);
    auto clear = group->addChild(make<Quad>(10, 10));
    clear->setPosition(0, 40);
    clear->setAlpha(0);
    group->setMask(QRectF(0, 0, 5, 5));
    // The children reach to x = 40 (30 + 10) and y = 50 (40 + 10). The invisible one and the one
    // with alpha 0 both count, and the 5x5 mask cuts nothing off.
    EXPECT_EQ(group->bounds(group.get()), QRectF(0, 0, 40, 50));
    EXPECT_EQ(group->width(), 40);

    // Scale 2 with a half turn takes a local point (x, y) to (100 - 2x, 50 - 2y). The far corner
    // (40, 50) lands on (20, -50), which becomes the left and top edge, and the width is 2 * 40 =
    // 80.
    group->setScale(2);
    group->setRotation(M_PI);
    scene().root().addChild(group);
    EXPECT_NEAR(group->bounds(nullptr).left(), 20, 1e-9);
    EXPECT_NEAR(group->bounds(nullptr).top(), -50, 1e-9);
    EXPECT_NEAR(group->width(), 80, 1e-9);

    // Going from 80 to 40 halves scaleX to 1 and leaves scaleY alone. The local point x = 10 then
    // lies at 100 - 10 = 90.
    group->setWidth(40);
    EXPECT_NEAR(group->scaleX(), 1, 1e-9);
    EXPECT_NEAR(group->scaleY(), 2, 1e-9);
    EXPECT_NEAR(a->localToGlobal(QPointF(10, 0)).x(), 90, 1e-9);
}

TEST_F(DisplayTree, PivotSkewAndCoordinatesRoundTrip)
{
    auto quad = scene().root().addChild(make<Quad>(20, 10));
    // The pivot is the local point that sits at the position, so the left edge is at 50 - 10 = 40
    // and the top at 50 - 5 = 45.
    quad->setPivot(10, 5);
    quad->setPosition(50, 50);
    EXPECT_EQ(quad->bounds(nullptr), QRectF(40, 45, 20, 10));
    quad->setSkewX(0.3);
    quad->setRotation(0.7);
    const QPointF local(3, 4);
    const QPointF back = quad->globalToLocal(quad->localToGlobal(local));
    EXPECT_NEAR(back.x(), local.x(), 1e-9);
    EXPECT_NEAR(back.y(), local.y(), 1e-9);
    // Three half turns come back as one. The sign is left open, as pi and -pi are the same angle
    // and rounding may give either.
    quad->setRotation(3 * M_PI);
    EXPECT_NEAR(std::abs(quad->rotation()), M_PI, 1e-9);
}

TEST_F(DisplayTree, NumberPropertiesByName)
{
    auto quad = make<Quad>(10, 20);
    for (const char* name : {"x", "y", "scaleX", "scaleY", "rotation", "alpha", "pivotX", "pivotY", "skewX",
             "skewY", "brightness"}) {
        // Both calls return whether the name is known, so a misspelt one fails here and does not
        // pass unnoticed.
        ASSERT_TRUE(quad->setNumberProperty(QString::fromLatin1(name), 0.25)) << name;
        double value = 0;
        ASSERT_TRUE(quad->numberProperty(QString::fromLatin1(name), value)) << name;
        EXPECT_NEAR(value, 0.25, 1e-9) << name;
    }
    // The loop has left 0.25 in the scale, rotation and skew, which would change the height
    // measured next. With them cleared the quad is 20 high, so a height of 40 needs scaleY 2.
    quad->setScale(1);
    quad->setRotation(0);
    quad->setSkewX(0);
    quad->setSkewY(0);
    ASSERT_TRUE(quad->setNumberProperty(QStringLiteral("height"), 40));
    EXPECT_NEAR(quad->scaleY(), 2, 1e-9);
    double unused = 0;
    EXPECT_FALSE(quad->numberProperty(QStringLiteral("colour"), unused));
}

TEST_F(DisplayTree, HitRules)
{
    // The point (10, 10) lies in both quads, with the group in front. Whatever takes "top" out of
    // the running should therefore let the hit fall through to "below", and (200, 200) lies
    // outside both.
    auto& root = scene().root();
    auto below = root.addChild(make<Quad>(100, 100));
    below->name = QStringLiteral("below");
    auto group = root.addChild(make<Container>());
    auto top = group->addChild(make<Quad>(50, 50));
    top->name = QStringLiteral("top");
    Stage& stage = scene().stage();

    struct Case
    {
        const char* setup;
        std::function<void()> apply;
        QPointF at;
        DisplayObject* expected;
    };
    const std::vector<Case> cases{
        {"topmost first", [] {}, {10, 10}, top.get()},
        {"alpha 0 still hits", [&] { top->setAlpha(0); }, {10, 10}, top.get()},
        {"invisible does not", [&] { top->setVisible(false); }, {10, 10}, below.get()},
        {"untouchable subtree does not", [&] { group->setTouchable(false); }, {10, 10}, below.get()},
        {"a mask clips hits", [&] { group->setMask(QRectF(0, 0, 5, 5)); }, {10, 10}, below.get()},
        {"inside the mask", [&] { group->setMask(QRectF(0, 0, 20, 20)); }, {10, 10}, top.get()},
        {"a touch group is one target", [&] { group->touchGroup = true; }, {10, 10}, group.get()},
        {"empty space is the stage's", [] {}, {200, 200}, &stage},
    };
    for (const auto& c : cases) {
        // The cases share one tree, so all that a case may change is put back before the next is
        // applied.
        top->setAlpha(1);
        top->setVisible(true);
        group->setTouchable(true);
        group->setMask(std::nullopt);
        group->touchGroup = false;
        c.apply();
        EXPECT_EQ(stage.hitTest(c.at), c.expected) << c.setup;
    }
}

TEST_F(DisplayTree, RemovingAndDisposingChildren)
{
    auto group = scene().root().addChild(make<Container>());
    // Holds a reference to each quad, so that they can still be examined after they leave the
    // group.
    std::vector<Ref<Quad>> quads;
    for (int i = 0; i < 5; ++i) {
        quads.push_back(group->addChild(make<Quad>(1, 1)));
        quads.back()->name = QString::number(i);
    }
    EXPECT_EQ(group->childByName(QStringLiteral("3")), quads[3]);
    // Both indices are included: quads 1 and 2 go and are disposed of. That leaves 0, 3 and 4,
    // with quad 3 moved up to index 1.
    group->removeChildren(1, 2, true);
    EXPECT_EQ(group->numChildren(), 3);
    EXPECT_TRUE(quads[1]->disposed());
    EXPECT_EQ(quads[1]->parent(), nullptr);
    EXPECT_EQ(group->childIndex(quads[3].get()), 1);
    // Quad 4 is already a child of the group, so it moves to the front.
    group->addChildAt(quads[4], 0);
    EXPECT_EQ(group->childAt(0), quads[4]);
    // The quad is a grandchild of the root, so contains() must look below the direct children.
    EXPECT_TRUE(scene().root().contains(quads[4].get()));
    // Without arguments it takes out all children and does not dispose of them, so they can be
    // used again.
    group->removeChildren();
    EXPECT_EQ(group->numChildren(), 0);
    EXPECT_FALSE(quads[0]->disposed());
}

} // namespace
