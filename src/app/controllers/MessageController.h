// The member's messages for the whole run: the inbox in general, and each project's
// messages handed to that project. It counts what is unread for the badges, and tells the
// server when the member reads a message or deletes one of the inbox. Made once at
// start-up, with the project store that holds the projects.
#pragma once

#include "app/controllers/IMessageController.h"
#include "app/controllers/ProjectController.h"

class MessageController : public IMessageController
{
public:
    static constexpr int kPlaceholderMessages = 50;
    // Tells the server of a read or a deletion, in the background and without callbacks:
    // started with the message (a Ref<MessageData>) and, for a deletion, true.
    static inline const QString ACTION_MESSAGE_FLOW{QStringLiteral("actionMessage")};

    explicit MessageController(const platform::Ref<IProjectController>& projects = {});
    void construct() override;

    void importFromArray(const QJsonArray& items) override;
    int getTotalUnread(bool global = true) const override;
    int getTotalMessages(bool global = true) const override;
    platform::Ref<MessageData> getMessageByIndex(int index) const override;
    platform::Ref<MessageData> getMessageById(const QString& id) const override;
    void markAsRead(const platform::Ref<MessageData>& message) override;
    void deleteMessage(const platform::Ref<MessageData>& message) override;
    platform::Ref<MessageData> getGlobalByIndex(int index) const override;
    Messages getGlobalMessages() const override;
    void updateIndicators() override;
    QString toString() const override;

    // Fills the inbox with placeholders until the first import.
    void randomize();

private:
    // Inbox and project messages in store order, unsorted.
    Messages allMessages() const;
    void raise(const QString& type);

    platform::Weak<IProjectController> projects_;
    Messages inbox_;
};
