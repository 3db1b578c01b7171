// What screens, overlays and components ask of the component factory: widget art by
// manifest id, and finished widgets that read their own manifest entry. The framework
// controller makes the one ComponentManager; display items reach it as components().
#pragma once

#include <QString>

#include "framework/display/BuildArguments.h"
#include "platform/base/Callback.h"
#include "platform/base/Object.h"

class SpriteSequence;
class DisplayItem;
class ToggleSwitch;
class InputTextField;
class Pagenator;

class IComponentManager : public platform::Object
{
public:
    // Called with the button's art instance on each frame it is drawn, then the further
    // arguments given to createButton.
    using NewFrameHook
        = platform::Callback<void(platform::Object* art, int frame, const BuildArguments& args)>;

    virtual platform::Ref<SpriteSequence> createButton(int manifest_id, const QString& label = {},
        bool autoScale = true, NewFrameHook onNewFrame = {}, const BuildArguments& args = {})
        = 0;
    virtual platform::Ref<SpriteSequence> createTickbox(int manifest_id, const QString& label) = 0;
    virtual platform::Ref<SpriteSequence> createDropDown(int manifest_id) = 0;
    virtual platform::Ref<DisplayItem> getLoadingIcon(int manifest_id, double asset_scale = 1) = 0;
    // onToggle is called with the switch when it takes a parameter.
    virtual platform::Ref<ToggleSwitch> getToggleSwitch(int manifest_id, bool default_value = true,
        platform::Callback<void(ToggleSwitch&)> onToggle = {}, const QString& label = {})
        = 0;
    virtual platform::Ref<InputTextField> getInputTextField(int manifest_id,
        const QString& inputTextFieldType, const QString& label = {}, const QString& default_value = {})
        = 0;
    virtual platform::Ref<Pagenator> getPagenator(int manifest_id, int default_value = 0, int max_value = 3)
        = 0;
};
