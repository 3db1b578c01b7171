#include "framework/display/components/InputTextField.h"

std::optional<InputTextField::Registry>& InputTextField::registry()
{
    static std::optional<Registry> fields;
    return fields;
}

void InputTextField::hideAllInstances()
{
    if (!registry())
        return;
    for (const auto& weak : *registry())
        if (const auto field = weak.lock(); field && field->native_)
            field->native_->setVisible(false);
}
