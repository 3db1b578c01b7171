// The inbox's tab bar over the app's art and texts: it starts on all messages, a tap on the
// other tab raises the change on the screen's value object once, and a scroll drag leaves
// the selected tab marked.
#include "MessageViewsSupport.h"

#include "app/controllers/ClassManifest.h"
#include "app/view/chrome/CategoryChangeEvent.h"
#include "app/view/messages/MessageListCategoryComponent.h"
#include "app/view/messages/MessageListComponent.h"
#include "app/view/projects/ProjectMessageList.h"
#include "framework/display/components/OrvelButton.h"

using namespace messages_test;

namespace {

class Inbox : public MessageViews
{
protected:
    Ref<MessageListCategoryComponent> bar()
    {
        auto shown = place<MessageListCategoryComponent>(MessageListCategoryComponent::CLASS_PATH, {}, vo);
        frames(2);
        return shown;
    }

    Ref<ValueObject> vo = make<ValueObject>();
};

} // namespace

TEST_F(Inbox, TheBarStartsOnAllAndRaisesEachChangeOnce)
{
    QList<int> raised;
    vo->addEventListener(CategoryChangeEvent::CHANGE,
        guarded(owner, [&raised](const CategoryChangeEvent& e) { raised << e.category; }));
    const auto shown = bar();
    ASSERT_EQ(shown->tabs().size(), 2u);
    const auto all = shown->tabs()[0];
    const auto unread = shown->tabs()[1];
    EXPECT_EQ(all->name, QStringLiteral("0_but"));
    EXPECT_TRUE(all->isDisabled());
    EXPECT_EQ(all->currentFrame(), 2) << "the selected look";
    EXPECT_FALSE(unread->isDisabled());
    EXPECT_TRUE(scene().shows(QStringLiteral("All")));
    EXPECT_TRUE(scene().shows(QStringLiteral("Unread")));
    // Side by side in the middle of the strip.
    EXPECT_NEAR(unread->bounds(shown.get()).left(), all->bounds(shown.get()).right(), 1);
    EXPECT_NEAR(all->bounds(shown.get()).left(),
        testing_support::TestScene::kWidth - unread->bounds(shown.get()).right(), 1);

    scene().tap(*unread);
    frames(2);
    EXPECT_EQ(raised, QList<int>{1});
    EXPECT_EQ(shown->category(), 1);
    EXPECT_TRUE(unread->isDisabled());
    EXPECT_FALSE(all->isDisabled());
    EXPECT_FALSE(CategoryChangeEvent::categoryOf(*vo)) << "the bar writes no category";
    scene().saveScreenshot(QStringLiteral("inbox_tabs"));

    // While the body scrolls nothing changes, and the selection keeps its look.
    shown->disable();
    scene().tap(*all);
    frames(2);
    EXPECT_EQ(raised, QList<int>{1});
    EXPECT_EQ(unread->currentFrame(), 2);
    shown->enable();
    EXPECT_TRUE(unread->isDisabled());
    EXPECT_FALSE(all->isDisabled());
}

TEST_F(Inbox, TheListShowsEveryMessageNewestFirstOrOnlyTheUnreadOnes)
{
    QJsonObject older = message(1);
    older.insert("send_at", "1/3/2026 9:00:00 AM");
    QJsonObject newer = message(2, {}, true);
    newer.insert("send_at", "1/6/2026 9:00:00 AM");
    messages->importFromArray(QJsonArray{older, newer, message(3)});
    const auto ids = [](const QList<Ref<MessageData>>& list) {
        QStringList out;
        for (const auto& m : list)
            out << m->id;
        return out;
    };
    EXPECT_EQ(ids(MessageListComponent::messagesOf(MessageListComponent::CATEGORY_ALL)),
        (QStringList{"2", "3", "1"}));
    EXPECT_EQ(ids(MessageListComponent::messagesOf(MessageListComponent::CATEGORY_UNREAD)),
        (QStringList{"3", "1"}));
    EXPECT_TRUE(MessageListComponent::messagesOf(7).isEmpty());

    const auto list = place<MessageListComponent>(MessageListComponent::CLASS_PATH, {}, vo);
    frames(2);
    ASSERT_TRUE(list->list());
    EXPECT_EQ(list->list()->messages().size(), 3);

    // Two changes before the first rebuild: both run, in order, and the later one stands.
    vo->dispatchEvent(CategoryChangeEvent(1));
    EXPECT_FALSE(list->list()) << "only the loading line until the rebuild";
    EXPECT_TRUE(scene().shows(QStringLiteral("Loading")));
    vo->dispatchEvent(CategoryChangeEvent(0));
    frames(4);
    ASSERT_TRUE(list->list());
    EXPECT_EQ(list->category(), 0);
    EXPECT_EQ(list->list()->messages().size(), 3);

    // A message read meanwhile is gone from the unread tab the next time it is built.
    messages->getMessageById("3")->set_read(true);
    vo->dispatchEvent(CategoryChangeEvent(1));
    frames(4);
    EXPECT_EQ(ids(list->list()->messages()), QStringList{"1"});
    EXPECT_FALSE(CategoryChangeEvent::categoryOf(*vo));
    list->disable();
    EXPECT_TRUE(list->isDisabled());
    list->enable();
    EXPECT_FALSE(list->isDisabled());
}

TEST_F(Inbox, EveryViewTheMessageScreensNameCanBeMadeByName)
{
    for (const char* name :
        {"MessageListCategoryComponent", "MessageListComponent", "MessageViewComponent", "NewsListComponent"})
        EXPECT_FALSE(ClassManifest::missing().contains(QString::fromLatin1(name))) << name;
    for (const QString& path : {MessageListCategoryComponent::CLASS_PATH, MessageListComponent::CLASS_PATH,
             MessageViewComponent::CLASS_PATH, NewsListComponent::CLASS_PATH})
        EXPECT_TRUE(CustomComponent::createInGroup(path, {}, QStringLiteral("body"), vo))
            << path.toStdString();
}
