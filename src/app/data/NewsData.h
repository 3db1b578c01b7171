// One news item the server publishes to every member. Whether the signed-in member has
// read it comes from the member record's list of read items; the news store keeps both in
// step.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>
#include <optional>

#include "platform/base/Object.h"

class NewsData : public platform::Object
{
public:
    QString id;
    // One line: carriage returns and line feeds are taken out.
    QString heading;
    QString body;
    // Local midnight of the publication day; invalid when the server gave no readable day.
    QDateTime date;
    // Absent when the item has no picture.
    std::optional<QStringList> image_urls;

    bool read() const { return read_; }
    void set_read(bool value) { read_ = value; }

    // "1st January 2024"; the empty text without a date.
    QString date_string() const;

    void importFromObject(const QJsonObject& item);
    // A placeholder item with filler texts, today's date and up to four pictures.
    void randomize(int index);
    QString toString() const;

private:
    bool read_ = false;
};
