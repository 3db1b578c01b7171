/*
 * Checks how the message store keeps one inbox and the messages of each project, and who hears
 * about a change. The fixture first gives the project store its projects and then hands it to the
 * message store, because an import looks up the project of each message there. Listeners turn
 * store events into short strings and a recorded flow catches what would go to the server, so a
 * test acts on a message and then compares both. Tests clear the recorded events after an import,
 * so that only their own action is counted.
 */
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include "app/AppTestSupport.h"
#include "app/controllers/MessageController.h"
#include "app/controllers/ProjectController.h"
#include "app/data/MessageEvent.h"
#include "app/data/ProjectMessageData.h"
#include "framework/utils/DateUtils.h"

using namespace platform;
using namespace app_test;

namespace {

// The stand-in server's messages, their send times made real as its replies make them.
QJsonArray sampleMessages()
{
    // The path is joined at compile time from the QUILLORY_DEMO_DATA literal. A file that does not
    // open fails the test here but does not stop it; the function then returns an empty array.
    QFile file(QStringLiteral(QUILLORY_DEMO_DATA "/messages.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll()).replace("{media}", "https://demo.example/media");
    static const QRegularExpression sent(QStringLiteral(R"(@sent\((-?\d+),(\d{1,2}):(\d{2})\))"));
    // Each pass replaces the first token left and searches again from the start of the text, since
    // a replacement changes the offsets behind it. It ends because a formatted date never matches
    // the pattern. With today at June 3, 2024, "@sent(-2,9:05)" becomes "6/1/2024 9:05:00 AM".
    for (auto m = sent.match(text); m.hasMatch(); m = sent.match(text)) {
        const QDateTime when(DateUtils::now().date().addDays(m.captured(1).toInt()),
            QTime(m.captured(2).toInt(), m.captured(3).toInt()));
        // The C locale keeps AM and PM in English whatever the machine's language, so the text has
        // the same form as the send times written out in the tests.
        text.replace(
            m.capturedStart(), m.capturedLength(), QLocale::c().toString(when, "M/d/yyyy h:mm:ss AP"));
    }
    return QJsonDocument::fromJson(text.toUtf8()).array();
}

QStringList idsOf(const IMessageController::Messages& messages)
{
    QStringList ids;
    for (const auto& message : messages)
        ids << message->id;
    return ids;
}

struct Messages : AppTest
{
    void SetUp() override
    {
        AppTest::SetUp();
        // The member runs projects 101, 102 and 104; 103 is not theirs.
        projects->importFromAPI(object(R"({"active": [{"id": 101, "name": "Morning Ritual"},
            {"id": 102, "name": "Kestrel Run"}, {"id": 104, "name": "Lantern"}]})"));
        for (const QString& type :
            {MessageEvent::NEW_MESSAGE, MessageEvent::MESSAGE_READ, MessageEvent::MESSAGE_DELETED})
            store->addEventListener(type, guarded(owner, [this](const MessageEvent& e) {
                // An event reads as type, unread count and total: "newMessage 4/8" means four
                // unread among eight messages.
                events << QStringLiteral("%1 %2/%3")
                              .arg(e.type)
                              .arg(e.total_unread_messages)
                              .arg(e.total_messages);
            }));
    }
    Ref<ProjectData> project(const char* id) { return projects->getProjectById(QString::fromLatin1(id)); }
    Ref<MessageData> message(const char* id) { return store->getMessageById(QString::fromLatin1(id)); }

    // Must stay above the store, which takes it in its constructor; members are built in the order
    // they are declared.
    Ref<ProjectController> projects = make<ProjectController>();
    Ref<MessageController> store = make<MessageController>(projects);
    RecordedFlow action{MessageController::ACTION_MESSAGE_FLOW};
    QStringList events;
};

TEST_F(Messages, PlaceholdersWaitForTheFirstImport)
{
    EXPECT_EQ(store->getTotalMessages(false), MessageController::kPlaceholderMessages);
    EXPECT_EQ(store->getTotalUnread(), 1);
    EXPECT_EQ(store->getMessageByIndex(0)->id, QStringLiteral("1"));
    // Placeholder ids run one ahead of the index, so index 49 holds id 50.
    EXPECT_EQ(store->getMessageByIndex(49)->id, QStringLiteral("50"));
}

TEST_F(Messages, AnImportFillsTheInboxAndHandsEachProjectItsOwn)
{
    // Lantern had a message of its own before; this reply names none of its messages.
    store->importFromArray(array(R"([{"id": 390, "project_id": "104", "title": "Lantern news",
        "send_at": "6/1/2024 9:00:00 AM"}])"));
    events.clear();

    store->importFromArray(sampleMessages());
    // The eight messages are four of the inbox, two of project 101, 404 of project 102 and 390 of
    // project 104. 390 comes last because of its fixed send time in 2024.
    EXPECT_EQ(idsOf(store->getGlobalMessages()),
        QStringList({"401", "402", "403", "404", "405", "407", "408", "390"}))
        << "newest first; the message of project 103 is dropped";
    EXPECT_EQ(store->getTotalMessages(false), 4);
    EXPECT_EQ(store->getMessageByIndex(1)->id, QStringLiteral("405")) << "the inbox keeps the reply's order";
    // The inbox holds indexes 0 to 3. An index past either end gives null instead of failing.
    EXPECT_FALSE(store->getMessageByIndex(4));
    EXPECT_FALSE(store->getMessageByIndex(-1));
    EXPECT_EQ(store->getGlobalByIndex(7)->id, QStringLiteral("390"));
    EXPECT_FALSE(store->getGlobalByIndex(8));
    EXPECT_FALSE(message("406"));

    ASSERT_TRUE(project("101")->messages);
    EXPECT_EQ(project("101")->messages->size(), 2);
    EXPECT_EQ(project("101")->total_messages_unread(), 1);
    EXPECT_EQ(project("104")->messages->size(), 1) << "a project the reply leaves out keeps its messages";
    const auto kestrel = std::dynamic_pointer_cast<ProjectMessageData>(message("404"));
    ASSERT_TRUE(kestrel);
    // The message holds its project weakly, so the pointer has to be locked before it can be
    // compared.
    EXPECT_EQ(kestrel->project_data.lock(), project("102"));

    EXPECT_EQ(store->getTotalUnread(false), 1);
    EXPECT_EQ(store->getTotalUnread(), 4);
    // A whole import raises a single event, with the counts of inbox and projects together.
    EXPECT_EQ(events, QStringList({"newMessage 4/8"}));
}

TEST_F(Messages, ReadingAMessageTellsTheBadgesAndTheServerOnce)
{
    store->importFromArray(sampleMessages());
    int projectReads = 0;
    project("101")->addEventListener(MessageEvent::MESSAGE_READ, guarded(owner, [&](const MessageEvent& e) {
        ++projectReads;
        EXPECT_EQ(e.total_unread_messages, 0);
        EXPECT_EQ(e.total_messages, 2);
    }));
    events.clear();

    message("401")->set_read(true);
    message("401")->set_read(true);
    message("402")->set_read(true);
    // The sample starts with three unread of seven. Reading 401 leaves two, repeating it raises
    // nothing, and reading 402 leaves one.
    EXPECT_EQ(events, QStringList({"messageRead 2/7", "messageRead 1/7"}));
    // Only 402 belongs to project 101, so reading 401 does not reach this listener.
    EXPECT_EQ(projectReads, 1);
    ASSERT_EQ(action.count(), 2);
    EXPECT_EQ(action.values(0).value<Ref<MessageData>>(0), message("401"));
    EXPECT_FALSE(action.values(0).value<bool>(1)) << "a read, not a deletion";
    EXPECT_EQ(action.values(1).value<Ref<MessageData>>(0), message("402"));

    // Marking a message unread again stays on the device.
    message("401")->set_read(false);
    EXPECT_EQ(action.count(), 2);
    EXPECT_EQ(events.size(), 2);
    // The unread count still rises from one to two, although no event announces it.
    EXPECT_EQ(store->getTotalUnread(), 2);
}

TEST_F(Messages, AnInboxMessageIsDeletedOnTheServerAProjectsOnlyHere)
{
    store->importFromArray(sampleMessages());
    QStringList projectEvents;
    project("101")->addEventListener(
        MessageEvent::MESSAGE_DELETED, guarded(owner, [&](const MessageEvent& e) {
            projectEvents << QStringLiteral("%1/%2").arg(e.total_unread_messages).arg(e.total_messages);
        }));
    events.clear();
    int done = 0;
    const auto count = guarded(owner, [&done] { ++done; });

    // Holding the reference keeps the message usable after the store has let it go, which the last
    // deletion below depends on.
    const auto welcome = message("401");
    welcome->deleteMessage(count);
    EXPECT_FALSE(message("401"));
    EXPECT_EQ(events, QStringList({"messageDeleted 2/6"}));
    ASSERT_EQ(action.count(), 1);
    EXPECT_EQ(action.values(0).value<Ref<MessageData>>(0), welcome);
    EXPECT_TRUE(action.values(0).value<bool>(1));

    const auto beans = message("402");
    beans->deleteMessage(count);
    beans->deleteMessage(count);
    EXPECT_EQ(idsOf(store->getGlobalMessages()), QStringList({"403", "404", "405", "407", "408"}));
    // 402 was the one unread message of the project's two, so none unread and one message remain.
    EXPECT_EQ(projectEvents, QStringList({"0/1"})) << "once, with the project's own counts";
    EXPECT_EQ(events.size(), 1) << "the store raises nothing for a project's message";
    EXPECT_EQ(action.count(), 1) << "the server is not told";
    // One call for 401 and two for 402, the second of which found nothing to delete.
    EXPECT_EQ(done, 3) << "the caller hears back, found or not";

    welcome->deleteMessage(count);
    EXPECT_EQ(action.count(), 1) << "a message no longer held is not deleted twice";
}

} // namespace
