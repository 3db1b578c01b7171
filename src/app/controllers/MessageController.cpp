/*
 * Sorts imported messages into the inbox held here and the lists held by each project, and counts
 * over both. allMessages() gathers the two afresh on each call, and the global counts, the lookup
 * by id and the sorted list are built on it. Changes are made first, then raise() sends an event
 * with the new totals, and the server is told last. The project store is held weakly: once it is
 * gone, the inbox alone is counted.
 */
#include "app/controllers/MessageController.h"

#include <QSet>
#include <algorithm>
#include <utility>

#include "app/data/MessageEvent.h"
#include "app/data/ProjectMessageData.h"
#include "framework/services/remote/ServiceFlow.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

// Missing, null, 0 and empty all mean the inbox in general.
QString projectIdOf(const QJsonObject& item)
{
    // Both the number 0 and the text "0" end up as an empty id, so the caller has one test for the
    // inbox.
    const QString id = loose::text(item.value(QStringLiteral("project_id")));
    return id == QStringLiteral("0") ? QString() : id;
}

} // namespace

MessageController::MessageController(const Ref<IProjectController>& projects)
    : projects_(projects)
{ }

void MessageController::construct()
{
    // The placeholders have to exist before the indicators are updated, since the event is raised
    // only when something unread is counted.
    randomize();
    updateIndicators();
}

void MessageController::randomize()
{
    inbox_.clear();
    for (int i = 0; i < kPlaceholderMessages; ++i) {
        auto message = make<MessageData>();
        // The first placeholder is made with false and the other 49 with true; their ids run from
        // "1" to "50".
        message->randomize(i > 0);
        message->id = QString::number(i + 1);
        message->store = weakSelf<IMessageController>();
        inbox_.append(message);
    }
}

void MessageController::importFromArray(const QJsonArray& items)
{
    const auto projects = projects_.lock();
    // Built aside and swapped in at the end, so the old inbox stays whole during the import and is
    // then replaced, not added to.
    Messages inbox;
    QSet<ProjectData*> addressed;
    for (const QJsonValue entry : items) {
        if (!entry.isObject())
            continue;
        const QJsonObject item = entry.toObject();
        const QString projectId = projectIdOf(item);
        if (projectId.isEmpty()) {
            auto message = make<MessageData>();
            message->store = weakSelf<IMessageController>();
            message->importFromObject(item);
            inbox.append(message);
            continue;
        }
        const auto project = projects ? projects->getProjectById(projectId) : nullptr;
        // A message for a project the store does not know is dropped, so projects have to be
        // imported before their messages.
        if (!project)
            continue;
        // A project's old list is emptied at its first message in this import only. With messages
        // for projects 7, 7 and 9, the second one joins the first in 7. A project that no message
        // names keeps the list it had.
        if (!addressed.contains(project.get())) {
            addressed.insert(project.get());
            project->messages.emplace();
        }
        auto message = make<ProjectMessageData>();
        message->store = weakSelf<IMessageController>();
        message->project_data = project;
        message->importFromObject(item);
        project->messages->append(message);
    }
    inbox_ = std::move(inbox);
    updateIndicators();
}

IMessageController::Messages MessageController::allMessages() const
{
    // A copy of the list but not of the messages: appending leaves inbox_ alone, while the Refs
    // still point to the same objects.
    Messages all = inbox_;
    const auto projects = projects_.lock();
    if (!projects)
        return all;
    const int total = projects->getTotalProjects();
    for (int i = 0; i < total; ++i) {
        const auto project = projects->getProjectByIndex(i);
        if (project && project->messages)
            for (const auto& message : *project->messages)
                all.append(message);
    }
    return all;
}

int MessageController::getTotalUnread(bool global) const
{
    const Messages counted = global ? allMessages() : inbox_;
    return int(std::count_if(counted.begin(), counted.end(), [](const auto& m) { return !m->read(); }));
}

int MessageController::getTotalMessages(bool global) const
{
    return int(global ? allMessages().size() : inbox_.size());
}

Ref<MessageData> MessageController::getMessageByIndex(int index) const
{
    // Counts positions in the inbox as stored; getGlobalByIndex() counts in the sorted list of all
    // messages, so one index can mean two different messages there.
    return index >= 0 && index < inbox_.size() ? inbox_[index] : nullptr;
}

Ref<MessageData> MessageController::getMessageById(const QString& id) const
{
    for (const auto& message : allMessages())
        if (message->id == id)
            return message;
    return nullptr;
}

void MessageController::markAsRead(const Ref<MessageData>& message)
{
    if (!message)
        return;
    // A project's message has already raised its project's event; an inbox message from
    // an earlier import is no longer counted, so the badges have nothing to redraw.
    if (std::dynamic_pointer_cast<ProjectMessageData>(message) || allMessages().contains(message))
        raise(MessageEvent::MESSAGE_READ);
    // The server is told even when no event was raised. The message goes alone here; the added
    // true in deleteMessage() marks a deletion.
    ServiceFlow::executeFlow(ACTION_MESSAGE_FLOW, {}, {}, BuildArguments::of(message));
}

void MessageController::deleteMessage(const Ref<MessageData>& message)
{
    // A project's message is not in the inbox and is left alone, and a second call for the same
    // message does nothing, so the server hears of a deletion once.
    if (!message || !inbox_.contains(message))
        return;
    // Removed before the event, whose counts would otherwise still include it.
    inbox_.removeAll(message);
    raise(MessageEvent::MESSAGE_DELETED);
    ServiceFlow::executeFlow(ACTION_MESSAGE_FLOW, {}, {}, BuildArguments::of(message, true));
}

Ref<MessageData> MessageController::getGlobalByIndex(int index) const
{
    // Gathers and sorts everything for a single item; a loop does better to take
    // getGlobalMessages() once.
    const Messages all = getGlobalMessages();
    return index >= 0 && index < all.size() ? all[index] : nullptr;
}

IMessageController::Messages MessageController::getGlobalMessages() const
{
    Messages all = allMessages();
    // The sort is stable, so messages with equal dates keep the store order, the inbox before the
    // projects.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->date > b->date; });
    return all;
}

void MessageController::updateIndicators()
{
    if (getTotalUnread() > 0)
        raise(MessageEvent::NEW_MESSAGE);
}

void MessageController::raise(const QString& type)
{
    dispatchEvent(MessageEvent(type, getTotalMessages(), getTotalUnread()));
}

QString MessageController::toString() const
{
    QStringList lines{QStringLiteral("[MessageController inbox:%1 total:%2 unread:%3]")
                          .arg(inbox_.size())
                          .arg(getTotalMessages())
                          .arg(getTotalUnread())};
    for (const auto& message : inbox_)
        lines << message->toString();
    return lines.join(u'\n');
}
