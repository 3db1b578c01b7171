/*
 * Keeps progress dialogs under the callers' numbers, built on the progress() of each back end, and
 * checks stored alert styles.
 */
#include "platform/device/DialogsExtension.h"

#include <algorithm>

namespace platform {

ActionStyle actionStyleFromNumber(int style)
{
    // 3 gives Destructive; 4 or -1 gives Default.
    return style >= 0 && style <= int(ActionStyle::Destructive) ? ActionStyle(style) : ActionStyle::Default;
}

void DialogsExtension::showProgress(int number, const ProgressRequest& request)
{
    dismissProgress(number);
    numbered_.emplace_back(number, progress(request, nullptr));
}

void DialogsExtension::dismissProgress(int number)
{
    const auto it
        = std::find_if(numbered_.begin(), numbered_.end(), [&](const auto& e) { return e.first == number; });
    if (it == numbered_.end())
        return;
    // Copied out and erased first, since dismiss() may run code that changes numbered_.
    const Ref<ProgressDialog> dialog = it->second;
    numbered_.erase(it);
    dialog->dismiss();
}

bool DialogsExtension::progressShown(int number) const
{
    // A closed dialog may still have its entry, so isOpen() decides.
    return std::any_of(numbered_.begin(), numbered_.end(),
        [&](const auto& e) { return e.first == number && e.second->isOpen(); });
}

} // namespace platform
