// The server sends a day ("2017-03-01" or "20170301") and, apart, a time of day ("09:30").
// Projects and missions join the two the same way.
#pragma once

#include <QDateTime>
#include <QString>

// The milliseconds of "HH:MM" from midnight; seconds and anything after them are ignored,
// and a part that is not a number counts 0.
qint64 timeOfDayOffset(const QString& time);

// Local midnight of the day plus the time of day, or plus no_time_offset when the time is
// empty; null when the day is not in one of the two forms.
QDateTime serverDateTime(const QString& day, const QString& time, qint64 no_time_offset = 0);
