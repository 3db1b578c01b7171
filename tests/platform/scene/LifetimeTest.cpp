// Views that go away inside their own handlers while work they started is still pending.
#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/TextBox.h"
#include "platform/scene/TouchEvent.h"
#include "support/TestScene.h"

using namespace platform;
using testing_support::scene;

namespace {

// Stands in for a request: it holds itself until it answers, whatever became of the view.
class PendingRequest : public Object
{
public:
    void start(Callback<void(int)> onReply)
    {
        onReply_ = std::move(onReply);
        self_ = self();
        timer_ = Clock::instance().after(500, detached([keep = self<PendingRequest>()] { keep->finish(); }));
    }
    static inline int replies = 0;

private:
    void finish()
    {
        ++replies;
        onReply_.fireOnce(200);
        self_.reset();
    }
    Callback<void(int)> onReply_;
    Ref<Object> self_;
    std::shared_ptr<Timer> timer_;
};

// A card that closes itself when tapped, leaving a delayed call and a request behind.
class ClosingCard : public Container
{
public:
    void construct() override
    {
        auto back = addChild(make<Quad>(100, 60, 0x336699));
        addChild(make<TextBox>(100, 60, QStringLiteral("CLOSE"), 16, 0xFFFFFF));
        touchGroup = true;
        addEventListener(kTouch, guarded(this, [this](const TouchEvent& e) {
            if (e.touch(this, Touch::Phase::Ended))
                close();
        }));
    }
    static inline int lateCalls = 0;
    static inline int lateReplies = 0;

private:
    void close()
    {
        make<PendingRequest>()->start(guarded(this, [](int) { ++lateReplies; }));
        Clock::instance().after(100, guarded(this, [] { ++lateCalls; }));
        removeFromParent(true); // the last reference goes here, inside the handler
        // The object is still whole until the end of the turn.
        name = QStringLiteral("closed");
    }
};

TEST(Lifetime, AViewRemovedInsideItsOwnTapIsFreedAndItsCallbacksDropped)
{
    scene().reset();
    PendingRequest::replies = ClosingCard::lateCalls = ClosingCard::lateReplies = 0;
    const int before = liveObjectCount();
    scene().root().addChild(make<ClosingCard>());
    scene().stepFrames(1);
    ASSERT_TRUE(scene().tapText(QStringLiteral("CLOSE")));
    EXPECT_FALSE(scene().shows(QStringLiteral("CLOSE")));

    scene().advance(1000);
    scene().stepFrames(2);
    EXPECT_EQ(PendingRequest::replies, 1) << "the request ran to its end";
    EXPECT_EQ(ClosingCard::lateReplies, 0);
    EXPECT_EQ(ClosingCard::lateCalls, 0);
    EXPECT_EQ(liveObjectCount(), before);
}

} // namespace
