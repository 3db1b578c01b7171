// The message store as the rest of the app sees it; it raises MessageEvent with counts
// over every message, the inbox's and the projects'.
#pragma once

#include <QJsonArray>
#include <QList>

#include "app/data/MessageData.h"
#include "platform/base/EventDispatcher.h"

class IMessageController : public platform::EventDispatcher
{
public:
    using Messages = QList<platform::Ref<MessageData>>;

    virtual void importFromArray(const QJsonArray& items) = 0;
    // Over every message (global), or over the inbox alone.
    virtual int getTotalUnread(bool global = true) const = 0;
    virtual int getTotalMessages(bool global = true) const = 0;
    virtual platform::Ref<MessageData> getMessageByIndex(int index) const = 0;
    // The inbox first, then each project's messages in the project store's order.
    virtual platform::Ref<MessageData> getMessageById(const QString& id) const = 0;
    // The member has read the message: the badges hear of it, then the server.
    virtual void markAsRead(const platform::Ref<MessageData>& message) = 0;
    // Deletes a message of the inbox, here and on the server.
    virtual void deleteMessage(const platform::Ref<MessageData>& message) = 0;
    virtual platform::Ref<MessageData> getGlobalByIndex(int index) const = 0;
    // A new list of every message, newest first.
    virtual Messages getGlobalMessages() const = 0;
    // Raises "newMessage" while any message is unread.
    virtual void updateIndicators() = 0;
    virtual QString toString() const = 0;
};
