// What a date picker of the dialog bridge gives back: the date in date and date-and-time
// modes, the time in time and date-and-time modes, as the dialog extension reports them.
#pragma once

#include <QDate>
#include <QTime>

struct DialogDatePickerPayload
{
    QDate date; // null in time mode
    QTime time; // null in date mode
    // Milliseconds since the epoch of the choice, in local time; 0 in date mode.
    qint64 timestamp = 0;
};
