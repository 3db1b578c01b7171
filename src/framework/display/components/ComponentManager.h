// The component factory: turns the manifest's components section into widgets. Buttons,
// tick boxes and drop-downs come back as drawn art (a SpriteSequence, the label already
// set) that the caller names, packs into its own section and builds the widget from;
// loading icons, toggle switches, input fields and page dots come back finished and read
// their own entries.
//
// The framework controller makes the one instance, right after the screen manager, and
// display items reach it as components(). It is never shown and keeps no state: every call
// reads the manifest afresh.
#pragma once

#include "framework/display/DisplayItem.h"
#include "framework/display/components/IComponentManager.h"

namespace platform {
class TextField;
}

class ComponentManager : public IComponentManager
{
public:
    ComponentManager();

    platform::Ref<SpriteSequence> createButton(int manifest_id, const QString& label = {},
        bool autoScale = true, NewFrameHook onNewFrame = {}, const BuildArguments& args = {}) override;
    platform::Ref<SpriteSequence> createTickbox(int manifest_id, const QString& label) override;
    platform::Ref<SpriteSequence> createDropDown(int manifest_id) override;
    platform::Ref<DisplayItem> getLoadingIcon(int manifest_id, double asset_scale = 1) override;
    platform::Ref<ToggleSwitch> getToggleSwitch(int manifest_id, bool default_value = true,
        platform::Callback<void(ToggleSwitch&)> onToggle = {}, const QString& label = {}) override;
    platform::Ref<InputTextField> getInputTextField(int manifest_id, const QString& inputTextFieldType,
        const QString& label = {}, const QString& default_value = {}) override;
    platform::Ref<Pagenator> getPagenator(int manifest_id, int default_value = 0, int max_value = 3) override;

    // The link text of a tick-box label: what follows the last "<u>" up to the next "</u>".
    // The tags are found without regard to case but split as written, so a label that
    // underlines in capitals is a link as a whole. Empty without an underlined part.
    static QString linkOf(const QString& label);

private:
    // Only for the scaling helpers; never on the stage.
    class Scaling;
    platform::Ref<Scaling> scaling_;
};
