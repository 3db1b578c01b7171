/*
 * Converts between dates, durations and display text. The four parseFrom functions share parse(),
 * each passing a Layout that says in which order the parts stand and how wide they are. The
 * duration functions work in milliseconds and take units from the largest down, handing the
 * remainder on to the next. The current time comes from the platform Clock, so millisecondsUntil()
 * follows that clock too.
 */
#include "framework/utils/DateUtils.h"

#include "framework/utils/StringTools.h"
#include "platform/base/Clock.h"
#include "platform/base/Trace.h"

using namespace platform;

namespace {

// The values also index the array that parse() fills, so they must stay 0 to 2.
enum class Part
{
    Year,
    Month,
    Day,
};

// Where each part of one layout stands in the 8-character form; the 10-character form has a
// separator after each of the first two parts.
struct Layout
{
    const char* name;
    const char* complaint;
    Part order[3];
    // Parallel to order. The third width is not read, as the last part runs to the end of the
    // text.
    int widths[3];
};

const Layout kYMD{"parseFromYYYYMMDD", " is not in the required YYYYMMDD or YYYY-MM-DD format",
    {Part::Year, Part::Month, Part::Day}, {4, 2, 2}};
const Layout kDMY{"parseFromDDMMYYYY", " is not in the required DDMMYYYY or DD-MM-YYYY format",
    {Part::Day, Part::Month, Part::Year}, {2, 2, 4}};
const Layout kMDY{"parseFromMMDDYYYY", " is not in the required MMDDYYYY or MM-DD-YYYY format",
    {Part::Month, Part::Day, Part::Year}, {2, 2, 4}};
const Layout kYDM{"parseFromYYYYDDMM", " is not in the required YYYYDDMM or YYYY-DD-MM format",
    {Part::Year, Part::Day, Part::Month}, {4, 2, 2}};

// A decimal integer from the start of the text: blanks skipped, an optional sign, the digits
// up to the first other character; 0 when it does not begin with a number.
int leadingInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    qint64 value = 0;
    while (i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        // The cap keeps a long run of digits from overflowing and the result within int.
        value = std::min<qint64>(value * 10 + (text.at(i).unicode() - '0'), 1'000'000);
        ++i;
    }
    return int(negative ? -value : value);
}

QDateTime parse(const QString& text, const Layout& layout)
{
    const qsizetype n = text.size();
    if (n != 8 && n != 10) {
        trace(QStringLiteral("DateUtils.") + QLatin1String(layout.name) + QStringLiteral(" :: ") + text
            + QLatin1String(layout.complaint));
        return {};
    }
    // With "2024-03-15" the gap is 1, so the parts start at 0, 5 and 8; with "20240315" they start
    // at 0, 4 and 6. The separator character itself is not checked.
    const int gap = n == 10 ? 1 : 0;
    int values[3] = {};
    qsizetype at = 0;
    for (int i = 0; i < 3; ++i) {
        // The last part runs to the end of the text.
        const qsizetype length = i == 2 ? n - at : layout.widths[i];
        values[int(layout.order[i])] = leadingInteger(QStringView(text).mid(at, length));
        at += length + gap;
    }
    const int year = values[int(Part::Year)];
    // Qt's calendar has no year 0: the year before 1 is -1.
    const QDate first(year > 0 ? year : year - 1, 1, 1);
    // Month and day are added as distances from 1 January, so values out of range roll over
    // instead of failing: "20240230" goes to 1 February plus 29 days, which is 1 March 2024. A
    // part that is no number counts as 0 and steps back one month or day.
    const QDate date = first.addMonths(values[int(Part::Month)] - 1).addDays(values[int(Part::Day)] - 1);
    return QDateTime(date, QTime(0, 0));
}

} // namespace

QDateTime DateUtils::parseFromYYYYMMDD(const QString& date_string, qint64 offset)
{
    const QDateTime date = parse(date_string, kYMD);
    return date.isNull() ? date : date.addMSecs(offset);
}

QDateTime DateUtils::parseFromDDMMYYYY(const QString& date_string)
{
    return parse(date_string, kDMY);
}

QDateTime DateUtils::parseFromMMDDYYYY(const QString& date_string)
{
    return parse(date_string, kMDY);
}

QDateTime DateUtils::parseFromYYYYDDMM(const QString& date_string)
{
    return parse(date_string, kYDM);
}

QString DateUtils::getTimeRemaining(qint64 time_remaining)
{
    QString first = StringTools::getTimeRemaining(double(time_remaining));
    // The wording from StringTools shows which unit leads, so this depends on its texts containing
    // "week" or "day". The remainder must exceed one smaller unit: a week and exactly one day
    // shows the week alone.
    if (first.contains(QLatin1String("week"))) {
        const qint64 rest = time_remaining - (time_remaining / ONE_WEEK) * ONE_WEEK;
        if (rest > ONE_DAY)
            return first + QStringLiteral(", ") + StringTools::getTimeRemaining(double(rest));
    } else if (first.contains(QLatin1String("day"))) {
        const qint64 rest = time_remaining - (time_remaining / ONE_DAY) * ONE_DAY;
        if (rest > ONE_HOUR)
            return first + QStringLiteral(", ") + StringTools::getTimeRemaining(double(rest));
    }
    return first;
}

QString DateUtils::getCountdown(qint64 time_remaining, const QString& format)
{
    struct Unit
    {
        QChar letter;
        qint64 length;
    };
    static const Unit units[] = {
        {QLatin1Char('w'), ONE_WEEK},
        {QLatin1Char('d'), ONE_DAY},
        {QLatin1Char('h'), ONE_HOUR},
        {QLatin1Char('m'), ONE_MINUTE},
        {QLatin1Char('s'), ONE_SECOND},
    };
    const QString letters = format.toLower();
    QStringList parts;
    qint64 left = time_remaining;
    for (const auto& u : units) {
        // Time of a unit left out of the format flows into the next smaller one listed: a day and
        // two hours with "hm" gives "26h". The order comes from the table, not from the format.
        if (!letters.contains(u.letter))
            continue;
        const qint64 count = left / u.length;
        left -= count * u.length;
        if (count == 0)
            continue;
        const QString number = QString::number(count);
        // Counts below 10 are padded except in the first part, and zero counts are skipped: one
        // day and five minutes with "dhm" gives "1d 05m".
        parts << (!parts.isEmpty() && count < 10 ? QLatin1Char('0') + number : number) + u.letter;
    }
    if (!parts.isEmpty())
        return parts.join(QLatin1Char(' '));
    // Must come before letters.back(), which needs a non-empty text.
    if (format.isEmpty())
        return QStringLiteral("-");
    // Names the last letter of the format: 30 seconds with "hm" gives "< 1m".
    return QStringLiteral("< 1") + letters.back();
}

QString DateUtils::getDateString(const QDateTime& date)
{
    const QDateTime local = date.toLocalTime();
    const int hour = local.time().hour();
    // Midnight and noon both show as 12: 00:05 becomes 12:05AM, 12:05 becomes 12:05PM and 13:05
    // becomes 1:05PM.
    const int hour12 = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
    return StringTools::getMonthName(local.date().month() - 1) + QLatin1Char(' ')
        + QString::number(local.date().day()) + QStringLiteral(", ") + QString::number(local.date().year())
        + QLatin1Char(' ') + QString::number(hour12) + QLatin1Char(':')
        + QStringLiteral("%1").arg(local.time().minute(), 2, 10, QLatin1Char('0'))
        + (hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QDateTime DateUtils::now()
{
    return Clock::instance().wallClock();
}

qint64 DateUtils::millisecondsUntil(const QDateTime& when)
{
    // Negative once the moment has passed.
    return now().msecsTo(when);
}
