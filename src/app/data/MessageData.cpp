/*
 * Reads a message from JSON, words its date for the list and passes reading and deleting on to the
 * store. importFromObject replaces the body and the read state on each call, but keeps the id,
 * subject, summary and date when their keys are not given. It writes read_ directly, so importing
 * a read message notifies nobody; set_read does that through onMarkedRead, which a subclass may
 * override. The store is held weakly, and without it the notifications are skipped.
 */
#include "app/data/MessageData.h"

#include <QRandomGenerator>

#include "app/controllers/IMessageController.h"
#include "framework/utils/DateUtils.h"
#include "framework/utils/StringTools.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

constexpr int kNoonHour = 12;
constexpr int kPlaceholderDays = 10;
constexpr int kPlaceholderParagraphs = 20;
constexpr int kPlaceholderParagraphLength = 300;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QDateTime MessageData::parseSendAt(const QString& text)
{
    const QStringList parts = text.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    const QStringList day = parts[0].split(u'/');
    if (day.size() != 3)
        return {};
    // The text has the month first: "1/5/2017" is 5 January, so the parts go in as year 2, month
    // 0, day 1.
    const QDate date(day[2].toInt(), day[0].toInt(), day[1].toInt());
    if (!date.isValid())
        return {};
    QDateTime when(date, QTime(0, 0));
    if (parts.size() < 3)
        return when;
    const QStringList clock = parts[1].split(u':');
    int hours = clock.value(0).toInt();
    const QString half = parts[2].toUpper();
    // Converts to the 24-hour clock: 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
    if (half == QStringLiteral("AM") && hours == kNoonHour)
        hours = 0;
    else if (half == QStringLiteral("PM") && hours != kNoonHour)
        hours += kNoonHour;
    // Missing or unreadable minutes and seconds count as 0, so "1:07" works without seconds. An
    // out-of-range time falls back to midnight of the day.
    const QTime time(hours, clock.value(1).toInt(), clock.value(2).toInt());
    return time.isValid() ? QDateTime(date, time) : when;
}

void MessageData::importFromObject(const QJsonObject& item)
{
    const auto given = [&item](const char* key) { return loose::given(item, QString::fromLatin1(key)); };
    if (given("id"))
        id = loose::text(item.value(QStringLiteral("id")));
    if (given("title"))
        subject = loose::text(item.value(QStringLiteral("title")));
    body = loose::text(item.value(QStringLiteral("content")))
               .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (given("summary"))
        summary_ = loose::text(item.value(QStringLiteral("summary")));
    if (given("send_at"))
        date = parseSendAt(loose::text(item.value(QStringLiteral("send_at"))));
    sender_name = SENDER;
    if (const QString address = loose::text(item.value(QStringLiteral("url"))); !address.isEmpty())
        url = address;
    if (item.value(QStringLiteral("image")).isObject()) {
        const QJsonObject image = item.value(QStringLiteral("image")).toObject();
        if (const QString address = loose::text(image.value(QStringLiteral("url"))); !address.isEmpty())
            image_url = address;
        // A zero width or height does not overwrite the stored one.
        if (const double width = loose::number(image.value(QStringLiteral("width"))); width != 0)
            image_width = width;
        if (const double height = loose::number(image.value(QStringLiteral("height"))); height != 0)
            image_height = height;
    }
    // Any status but the exact "READ", a missing one included, makes the message unread.
    read_ = loose::text(item.value(QStringLiteral("status"))) == QStringLiteral("READ");
}

void MessageData::set_read(bool value)
{
    // Only the step from unread to read calls the hook, so setting it twice notifies once. The
    // flag is stored first, so the store already finds the message read.
    const bool newlyRead = value && !read_;
    read_ = value;
    if (newlyRead)
        onMarkedRead();
}

void MessageData::onMarkedRead()
{
    if (const auto holder = store.lock())
        holder->markAsRead(self<MessageData>());
}

void MessageData::deleteMessage(Action onDelete)
{
    if (const auto holder = store.lock())
        holder->deleteMessage(self<MessageData>());
    if (onDelete)
        onDelete.fireOnce();
}

QString MessageData::getDateText() const
{
    if (!date.isValid())
        return {};
    const QDateTime now = DateUtils::now();
    const qint64 age = date.msecsTo(now);
    // Both tests are needed: last evening is less than a day old but on another day, and the same
    // day number a month ago is too old.
    if (age < DateUtils::ONE_DAY && date.date().day() == now.date().day()) {
        const int hour = date.time().hour();
        // Hours 0 and 12 both show as 12. A time of 13:07 reads "01:07 PM".
        const int shown = hour % kNoonHour == 0 ? kNoonHour : hour % kNoonHour;
        return twoDigits(shown) + u':' + twoDigits(date.time().minute()) + u' '
            + (hour < kNoonHour ? QStringLiteral("AM") : QStringLiteral("PM"));
    }
    // A message from last Monday evening, seen on Monday noon, is under a week old, but "Monday"
    // would read as today, so it gets the full date. Qt numbers Sunday 7, which the remainder
    // turns into 0.
    if (age < DateUtils::ONE_WEEK && date.date().dayOfWeek() != now.date().dayOfWeek())
        return StringTools::getDayName(date.date().dayOfWeek() % 7);
    // The day comes first here, unlike in send_at, and only the month is padded: 5 January 2017
    // reads "5/01/2017".
    return QString::number(date.date().day()) + u'/' + twoDigits(date.date().month()) + u'/'
        + QString::number(date.date().year());
}

void MessageData::randomize(bool markAsRead)
{
    subject = QStringLiteral("Global Subject");
    QStringList paragraphs;
    for (int i = 0; i < kPlaceholderParagraphs; ++i)
        paragraphs << StringTools::generateLoremIpsum(kPlaceholderParagraphLength);
    body = paragraphs.join(QStringLiteral("\n\n"));
    const qint64 back = QRandomGenerator::global()->bounded(qint64(kPlaceholderDays) * DateUtils::ONE_DAY);
    date = DateUtils::now().addMSecs(-back);
    sender_name = SENDER;
    read_ = markAsRead;
}

QString MessageData::toString() const
{
    // The texts go into one arg call, which replaces all places in a single pass; with chained
    // calls a "%2" inside a subject would be filled in as well.
    return QStringLiteral("{id:%1, subject:%2, date:%3, sender_name:%4, url:%5, image_url:%6, read:%7}")
        .arg(id, subject, date.toString(Qt::ISODate), sender_name, url, image_url,
            read_ ? QStringLiteral("true") : QStringLiteral("false"));
}
