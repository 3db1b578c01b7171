// One help topic: its line of the help list first, then, once the topic has been opened,
// its full text and picture.
#pragma once

#include <QJsonObject>

#include "platform/base/Object.h"

class HelpData : public platform::Object
{
public:
    static constexpr int kSummaryFromBodyLength = 98;

    QString id;
    QString heading;
    QString thumb;
    // The name the app opens the topic by; null when the server gave none.
    QString tag;
    QString body;
    QString image;

    // The stored summary, else the start of the body, else the empty text.
    QString summary() const;
    void set_summary(const QString& value) { summary_ = value; }

    // A line of the list reply.
    void importFromObject(const QJsonObject& item);
    // The topic's own reply.
    void importItem(const QJsonObject& reply);

private:
    QString summary_;
};
