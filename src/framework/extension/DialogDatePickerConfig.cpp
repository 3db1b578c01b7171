#include "framework/extension/DialogDatePickerConfig.h"

#include "framework/extension/BaseBridge.h"
#include "platform/base/Clock.h"
#include "platform/base/Trace.h"

using namespace platform;

DialogDatePickerConfig::DialogDatePickerConfig()
    : initial_date(Clock::instance().wallClock())
{ }

void DialogDatePickerConfig::setMode(DateMode mode)
{
    if (mode == DateMode::DateAndTime && BaseBridge::onAndroid()) {
        trace(QStringLiteral("com.norvane.extension.DialogDatePickerConfig :: Android cannot pick a date "
                             "and a time together; the picker shows the date"));
        mode_ = DateMode::Date;
        return;
    }
    mode_ = mode;
}
