// Date helpers: time constants in milliseconds, parsers for the fixed-width date texts the
// server sends, remaining-time texts for projects and missions, and the long date-and-time
// text of feed items. No state; dates are local time, durations milliseconds.
//
// "Now" is the clock's wall time (platform::Clock), which tests set by hand.
#pragma once

#include <QDateTime>
#include <QString>

class DateUtils
{
public:
    static constexpr qint64 ONE_SECOND = 1000;
    static constexpr qint64 ONE_MINUTE = 60 * ONE_SECOND;
    static constexpr qint64 ONE_HOUR = 60 * ONE_MINUTE;
    static constexpr qint64 ONE_DAY = 24 * ONE_HOUR;
    static constexpr qint64 ONE_WEEK = 7 * ONE_DAY;

    // Local midnight of the date, moved by offset milliseconds. Eight characters without
    // separators or ten with any one character between the parts; out-of-range parts roll
    // over as the calendar does. Any other length gives a null date and a trace line.
    static QDateTime parseFromYYYYMMDD(const QString& date_string, qint64 offset = 0);
    static QDateTime parseFromDDMMYYYY(const QString& date_string);
    static QDateTime parseFromMMDDYYYY(const QString& date_string);
    static QDateTime parseFromYYYYDDMM(const QString& date_string);

    // One or two units: "1 week, 3 days", "3 days, 5 hours", "1 hour", "Now".
    static QString getTimeRemaining(qint64 time_remaining);
    // Compact: "2w 03d 05h 07m 09s"; format picks the units (letters w, d, h, m, s in any case
    // and order). "< 1h" when nothing is left of them, "-" for an empty format.
    static QString getCountdown(qint64 time_remaining, const QString& format = QStringLiteral("WDHMS"));
    // "March 5, 2017 3:07PM", in local time.
    static QString getDateString(const QDateTime& date);

    // The wall clock, and the milliseconds from it to a moment (negative once it has passed).
    static QDateTime now();
    static qint64 millisecondsUntil(const QDateTime& when);
};
