// One message to the member, from the inbox in general or from one project. Its text is
// styled text shown with the presets' style sheet; its date is local time. The message
// store that holds it is told when the member reads or deletes it.
#pragma once

#include <QDateTime>
#include <QJsonObject>

#include "platform/base/Callback.h"
#include "platform/base/Object.h"

class IMessageController;

class MessageData : public platform::Object
{
public:
    static inline const QString SENDER{QStringLiteral("Quillory")};

    QString id;
    QString subject;
    QString body;
    QDateTime date;
    QString sender_name;
    // The call-to-action button's address; null without one.
    QString url;
    QString image_url;
    double image_width = 0;
    double image_height = 0;

    // The store that holds the message; set by the store itself.
    platform::Weak<IMessageController> store;

    bool read() const { return read_; }
    // Marking an unread message read tells its store (and so the server); marking one
    // unread stays on the device.
    void set_read(bool value);
    // The stored summary, else the body.
    QString summary() const { return summary_.isEmpty() ? body : summary_; }
    void set_summary(const QString& value) { summary_ = value; }

    void importFromObject(const QJsonObject& item);
    // The list's date: the time of day today, the day's name within the week, else d/MM/yyyy.
    QString getDateText() const;
    // Takes the message off its list; onDelete runs afterwards, found or not.
    virtual void deleteMessage(platform::Action onDelete = {});
    void randomize(bool markAsRead = true);
    QString toString() const;

    // "1/5/2017 1:07:00 PM" as local time; a text without its time or AM/PM part gives
    // midnight of its day, one without a readable day no date.
    static QDateTime parseSendAt(const QString& text);

protected:
    // The member has just read the message.
    virtual void onMarkedRead();

private:
    QString summary_;
    bool read_ = false;
};
