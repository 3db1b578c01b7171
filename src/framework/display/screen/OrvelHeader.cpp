/*
 * Walks the display tree below a target and disables or enables the buttons it finds, starting
 * from the header itself when the target is null. The base class builds nothing and has no back
 * button, so subclasses supply both.
 */
#include "framework/display/screen/OrvelHeader.h"

#include <functional>

#include "framework/display/components/OrvelButton.h"

namespace {

void forEachButton(platform::DisplayObject* target, const std::function<void(OrvelButton&)>& fn)
{
    if (auto* button = dynamic_cast<OrvelButton*>(target)) {
        fn(*button);
        // The walk stops at a button, so one nested inside another button is not reached.
        return;
    }
    auto* container = dynamic_cast<platform::Container*>(target);
    if (!container)
        return;
    // A copy: a button's callback may rebuild the header.
    const auto children = container->children();
    for (const auto& child : children)
        forEachButton(child.get(), fn);
}

} // namespace

OrvelHeader::OrvelHeader(const QJsonObject& /*manifest*/) { }

void OrvelHeader::build(const BuildArguments& /*args*/) { }

platform::Ref<OrvelButton> OrvelHeader::getBackButton()
{
    return nullptr;
}

void OrvelHeader::disableButtons(platform::DisplayObject* target)
{
    forEachButton(target ? target : this, [](OrvelButton& button) { button.disable(); });
}

void OrvelHeader::enableButtons(platform::DisplayObject* target)
{
    forEachButton(target ? target : this, [](OrvelButton& button) { button.enable(); });
}
