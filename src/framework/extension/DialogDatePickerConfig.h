// A date, time or date-and-time picker for the dialog bridge. Android's picker cannot show
// date and time together, so there the mode falls back to the date.
#pragma once

#include <QDateTime>
#include <QString>

#include "platform/device/DialogsExtension.h"

class DialogDatePickerConfig
{
public:
    DialogDatePickerConfig();

    platform::DateMode mode() const { return mode_; }
    void setMode(platform::DateMode mode);

    // The date shown first; the bridge writes the time of the request into a null one.
    QDateTime initial_date;
    QString title = QStringLiteral("Select a Date");
    QString acceptLabel = QStringLiteral("Accept");
    QString cancelLabel = QStringLiteral("Cancel");
    bool cancelable = false;

private:
    platform::DateMode mode_ = platform::DateMode::Date;
};
