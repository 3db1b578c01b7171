// How a mission view's typed answer puts its native field on: once the shown screen stands
// still (at the end of its transition, or on the next frame), hidden behind its replacement
// until the member taps it, and telling the view each time the member leaves it. The view
// holds one beside its field and stops it when it goes.
#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Object.h"

class InputTextField;
class MissionComponent;

class MissionNativeField
{
public:
    // onReady runs once the native field is on.
    void start(MissionComponent& view, const platform::Ref<InputTextField>& field,
        platform::Action onFocusOut, platform::Action onReady = {});
    // No more waiting for the screen, and no more hearing of the field.
    void stop(MissionComponent& view);

private:
    void attach(MissionComponent& view);

    platform::Weak<InputTextField> field_;
    platform::Action onFocusOut_;
    platform::Action onReady_;
    bool waiting_ = false;
};
