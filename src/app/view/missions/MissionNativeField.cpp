/*
 * Puts a native field on an InputTextField at a moment when the screen is not moving. start()
 * keeps the callbacks and picks the moment, attach() does the work once it comes, and stop()
 * undoes the listeners. All listeners are registered with the view as owner, which is how they are
 * found again for removal.
 */
#include "app/view/missions/MissionNativeField.h"

#include "app/view/missions/MissionComponent.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/events/UIEvent.h"
#include "platform/native/NativeTextField.h"

using namespace platform;

namespace {

Ref<OrvelScreen> shownScreen()
{
    const auto manager = DisplayServices::screen_manager.lock();
    return manager ? manager->getCurrentScreen() : nullptr;
}

} // namespace

void MissionNativeField::start(
    MissionComponent& view, const Ref<InputTextField>& field, Action onFocusOut, Action onReady)
{
    // field_ is weak, so the wait does not keep the field alive; attach() looks again whether it
    // is still there.
    field_ = field;
    onFocusOut_ = std::move(onFocusOut);
    onReady_ = std::move(onReady);
    const auto screen = shownScreen();
    if (screen && screen->transitioning()) {
        waiting_ = true;
        screen->addEventListener(UIEvent::SCREEN_TRANSITION_COMPLETE,
            guarded(&view, [this, &view](const Event&) { attach(view); }));
    } else {
        BTween::callOnNextFrame(guarded(&view, [this, &view] { attach(view); }));
    }
}

void MissionNativeField::attach(MissionComponent& view)
{
    // Clearing the flag as it is read makes the removal happen once, here or in stop().
    if (std::exchange(waiting_, false))
        if (const auto screen = shownScreen())
            screen->removeEventListener(UIEvent::SCREEN_TRANSITION_COMPLETE, &view);
    const auto field = field_.lock();
    // A second attach ends here, so focusOut is not connected twice and onReady_ does not run
    // again.
    if (!field || field->native_field())
        return;
    field->addNativeField();
    field->requires_validation = false;
    if (const auto& native = field->native_field())
        native->focusOut.connect(guarded(&view, [this] {
            if (onFocusOut_)
                onFocusOut_();
        }));
    field->hideNativeField();
    if (onReady_)
        onReady_();
}

void MissionNativeField::stop(MissionComponent& view)
{
    if (const auto field = field_.lock(); field && field->native_field())
        field->native_field()->focusOut.disconnect(&view);
    if (std::exchange(waiting_, false))
        if (const auto screen = shownScreen())
            screen->removeEventListener(UIEvent::SCREEN_TRANSITION_COMPLETE, &view);
}
