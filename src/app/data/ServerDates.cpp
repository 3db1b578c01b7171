/*
 * Joins the server's separate day and time into one local date-time by passing the time to the
 * date parser as an offset.
 */
#include "app/data/ServerDates.h"

#include <QStringList>

#include "framework/utils/DateUtils.h"

qint64 timeOfDayOffset(const QString& time)
{
    const QStringList parts = time.split(u':');
    const qint64 hours = parts.value(0).trimmed().toInt();
    const qint64 minutes = parts.value(1).trimmed().toInt();
    // "09:30" gives 9 hours plus 30 minutes, 34,200,000 milliseconds.
    return hours * DateUtils::ONE_HOUR + minutes * DateUtils::ONE_MINUTE;
}

QDateTime serverDateTime(const QString& day, const QString& time, qint64 no_time_offset)
{
    if (day.size() != 8 && day.size() != 10)
        return {};
    return DateUtils::parseFromYYYYMMDD(day, time.isEmpty() ? no_time_offset : timeOfDayOffset(time));
}
