// The text-entry widget's registry of live fields, as the views that cover the screen use
// it: every field, its native field, and hiding them all.
#pragma once

#include <optional>
#include <vector>

#include "framework/display/DisplayItem.h"
#include "platform/native/NativeTextField.h"

class InputTextField : public DisplayItem
{
public:
    using Registry = std::vector<platform::Weak<InputTextField>>;

    const platform::Ref<platform::NativeTextField>& native_field() const { return native_; }

    static void hideAllInstances();
    static const std::optional<Registry>& getAllInstances() { return registry(); }

private:
    static std::optional<Registry>& registry();

    platform::Ref<platform::NativeTextField> native_;
};
