/*
 * Passes each tick of the shared clock on as an ENTER_FRAME event.
 */
#include "framework/display/NativeStage.h"

#include "platform/base/Clock.h"

using namespace platform;

void NativeStage::construct()
{
    Clock::instance().frameTick.connect(guarded(this, [this] { dispatchEventWith(ENTER_FRAME); }));
}
