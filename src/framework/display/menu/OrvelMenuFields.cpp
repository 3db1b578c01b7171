// The menu's hold on the native text fields, apart from the art: the text fields of the
// scene and the native ones share names that one file cannot hold both of.
#include "framework/display/components/InputTextField.h"
#include "framework/display/menu/OrvelMenu.h"
#include "platform/native/NativeTextField.h"

// Native fields float above the scene: they rest while the menu is out, and exactly those
// that were showing come back.
void OrvelMenu::hideNativeFields()
{
    hiddenFields_.emplace();
    if (const auto& fields = InputTextField::getAllInstances())
        for (const auto& weak : *fields)
            if (const auto field = weak.lock();
                field && field->native_field() && field->native_field()->visible())
                hiddenFields_->push_back(field->native_field());
    InputTextField::hideAllInstances();
}

void OrvelMenu::showRememberedNativeFields()
{
    if (!hiddenFields_)
        return;
    for (const auto& weak : *hiddenFields_)
        if (const auto native = weak.lock())
            native->setVisible(true);
    hiddenFields_.reset();
}
