// Raised by the message store over all messages, and by a project over its own: a message
// was read or deleted, or unread ones are waiting. The counts are taken when it is raised.
#pragma once

#include "platform/base/EventDispatcher.h"

class MessageEvent : public platform::Event
{
public:
    static inline const QString NEW_MESSAGE{QStringLiteral("newMessage")};
    static inline const QString MESSAGE_READ{QStringLiteral("messageRead")};
    static inline const QString MESSAGE_DELETED{QStringLiteral("messageDeleted")};

    MessageEvent(QString type, int total_messages, int total_unread_messages)
        : Event(std::move(type))
        , total_messages(total_messages)
        , total_unread_messages(total_unread_messages)
    { }

    int total_messages = 0;
    int total_unread_messages = 0;
};
