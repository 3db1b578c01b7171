/*
 * Lets several SingleInstance objects in one process stand for separate starts of the program. One
 * listens under a name, the others hand their link over to it or try to take the name, and
 * received brings the links to a Receiver. The order matters: handOver() fails until listen() has
 * succeeded under the same name.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QUuid>

#include "NativeTestApp.h"
#include "platform/native/SingleInstance.h"

using namespace platform;

namespace {

struct Receiver : Object
{
    QStringList links;
};

QString uniqueName()
{
    // A fresh name for each call keeps a test apart from a running app, from other tests and from
    // parallel runs.
    return QStringLiteral("quillory-test-") + QUuid::createUuid().toString(QUuid::Id128);
}

struct SingleInstanceTest : ::testing::Test
{
    void SetUp() override { ensureNativeTestApp(); }
};

} // namespace

TEST_F(SingleInstanceTest, ASecondStartHandsItsLinkToTheRunningOne)
{
    const QString name = uniqueName();
    SingleInstance running(name);
    ASSERT_FALSE(running.handOver("quillory:nobody-listens")) << "no app runs yet under this name";
    ASSERT_TRUE(running.listen());

    auto receiver = make<Receiver>();
    running.received.connect(guarded(receiver, [r = receiver.get()](const QString& l) { r->links << l; }));

    SingleInstance second(name);
    EXPECT_TRUE(second.handOver("quillory://?action=navTo&screen=message&message_id=7"));
    SingleInstance third(name);
    // An empty link still counts as a delivery, so the receiver must end up with two entries.
    EXPECT_TRUE(third.handOver(QString())); // no link: bring the app to the front

    // The links arrive through the event loop, so the test has to keep it running until both are
    // in.
    ASSERT_TRUE(waitUntil([&] { return receiver->links.size() == 2; })) << receiver->links.join(", ");
    EXPECT_EQ(
        receiver->links, (QStringList{"quillory://?action=navTo&screen=message&message_id=7", QString()}));
}

TEST_F(SingleInstanceTest, TheNameBelongsToOneRunAndOthersAreKeptApart)
{
    const QString name = uniqueName();
    SingleInstance first(name);
    ASSERT_TRUE(first.listen());
    SingleInstance rival(name);
    EXPECT_FALSE(rival.listen()) << "a live run keeps its name";
    // The rival's failed attempt must not take the name away from its holder.
    EXPECT_TRUE(first.listening());

    SingleInstance elsewhere(uniqueName());
    EXPECT_FALSE(elsewhere.handOver("quillory:x")) << "another name reaches no one";

    // A slash at the end makes no difference, so both spellings of a folder lead to the same
    // running app.
    EXPECT_EQ(SingleInstance::serverNameFor("/tmp/a"), SingleInstance::serverNameFor("/tmp/a/"));
    EXPECT_NE(SingleInstance::serverNameFor("/tmp/a"), SingleInstance::serverNameFor("/tmp/b"));
}
