/*
 * Keeps two process-wide stores: a list of weak references to the initialised controls, and one
 * JSON object of default settings. init enrols a control here and then has applyDefaults pass the
 * stored values through a table of named setters. The switches and getControls walk the same list,
 * in the order of enrolment. Controls leave it through unregister, and entries whose control has
 * died are pruned along the way.
 */
#include "framework/controllers/ui/SwipeScrollControl.h"

#include <algorithm>
#include <functional>

#include "framework/settings/ColorPreset.h"
#include "platform/base/Loose.h"
#include "platform/base/Trace.h"
#include "platform/scene/Stage.h"

using platform::DisplayObject;
using platform::Ref;
namespace loose = platform::loose;

// The process-wide side of the swipe scroll controls: the registry of initialised controls,
// the defaults every control takes at init, and the switches over all of them.

namespace {

QJsonObject& defaults()
{
    static QJsonObject values;
    return values;
}

const std::vector<std::pair<QString, std::function<void(SwipeScrollControl&, const QJsonValue&)>>>&
settingsByName()
{
    using Control = SwipeScrollControl;
    // Entries are applied in table order, whatever the order in the JSON. Values go through the
    // setters where there is one, so their limits hold: a pixel_sensitivity of 0 ends up as 0.01.
    // Width and colour each rebuild the head, and the position that follows them takes effect when
    // the head is next placed.
    static const std::vector<std::pair<QString, std::function<void(Control&, const QJsonValue&)>>> table{
        {"pixel_sensitivity",
            [](Control& c, const QJsonValue& v) { c.set_pixel_sensitivity(loose::number(v, 1)); }},
        {"pixel_trigger", [](Control& c, const QJsonValue& v) { c.set_pixel_trigger(loose::number(v, 10)); }},
        {"restrict_tap_area",
            [](Control& c, const QJsonValue& v) { c.restrict_tap_area = loose::truth(v, true); }},
        {"restrict_swipe_direction",
            [](Control& c, const QJsonValue& v) { c.set_restrict_swipe_direction(loose::int32(v)); }},
        {"swipe_end_trigger",
            [](Control& c, const QJsonValue& v) { c.set_swipe_end_trigger(loose::number(v, 0.5)); }},
        {"footer_padding", [](Control& c, const QJsonValue& v) { c.footer_padding = loose::number(v); }},
        {"custom_height", [](Control& c, const QJsonValue& v) { c.custom_height = loose::number(v); }},
        {"scroll_head_width",
            [](Control& c, const QJsonValue& v) { c.set_scroll_head_width(loose::int32(v)); }},
        {"scroll_head_color",
            [](Control& c, const QJsonValue& v) {
                // A colour that cannot be parsed becomes 0, which is black.
                c.set_scroll_head_color(ColorPreset::parseColor(v).value_or(0));
            }},
        {"scroll_head_position",
            [](Control& c, const QJsonValue& v) { c.scroll_head_position = loose::number(v, 1); }},
    };
    return table;
}

} // namespace

std::vector<platform::Weak<SwipeScrollControl>>& SwipeScrollControl::registry()
{
    static std::vector<platform::Weak<SwipeScrollControl>> controls;
    return controls;
}

void SwipeScrollControl::pruneRegistry()
{
    std::erase_if(registry(), [](const auto& c) { return c.expired(); });
}

void SwipeScrollControl::enrol()
{
    pruneRegistry();
    auto& controls = registry();
    // A repeated init must not add a second entry, or getControls would return the control twice.
    // A known control also keeps its earlier place in the order.
    const bool known = std::any_of(
        controls.begin(), controls.end(), [&](const auto& c) { return c.lock().get() == this; });
    if (!known)
        controls.push_back(weakSelf<SwipeScrollControl>());
}

void SwipeScrollControl::unregister()
{
    std::erase_if(registry(), [this](const auto& c) {
        auto control = c.lock();
        return !control || control.get() == this;
    });
}

void SwipeScrollControl::applyDefaults()
{
    // Names missing from the defaults leave the control's present setting alone, and names missing
    // from the table are ignored.
    const QJsonObject& values = defaults();
    for (const auto& [name, assign] : settingsByName())
        if (values.contains(name))
            assign(*this, values.value(name));
}

void SwipeScrollControl::setDefaults(const QJsonObject& values)
{
    // Replaces the whole set rather than merging into it. Controls already initialised keep their
    // settings until applyDefaults runs on them again.
    defaults() = values;
}

void SwipeScrollControl::disableAll(const std::vector<Ref<SwipeScrollControl>>& ignore)
{
    pruneRegistry();
    // The loop walks a copy, so it does not depend on the registry staying unchanged meanwhile.
    // Only controls that really change are counted: of five, with one ignored and one already off,
    // it logs 3.
    const auto controls = registry();
    int count = 0;
    for (const auto& weak : controls) {
        auto control = weak.lock();
        if (!control || !control->enabled_
            || std::find(ignore.begin(), ignore.end(), control) != ignore.end())
            continue;
        control->disable();
        ++count;
    }
    log(QStringLiteral("%1 controls disabled").arg(count));
}

void SwipeScrollControl::enableAll()
{
    pruneRegistry();
    // Nothing records who was switched off by disableAll, so this also enables controls that their
    // owner had disabled separately.
    const auto controls = registry();
    for (const auto& weak : controls)
        if (auto control = weak.lock())
            control->enable();
    log(QStringLiteral("%1 controls enabled").arg(controls.size()));
}

std::optional<std::vector<Ref<SwipeScrollControl>>> SwipeScrollControl::getControls(
    const DisplayObject* child)
{
    std::vector<Ref<SwipeScrollControl>> found;
    for (const auto& weak : registry()) {
        auto control = weak.lock();
        if (!control)
            continue;
        if (!child) {
            found.push_back(control);
            continue;
        }
        const auto target = control->target_.lock();
        // Climbs from child to its ancestors and stops at the stage, so a control whose target is
        // the stage itself is not matched. For a cell in a list on a page, controls on the list
        // and on the page are both found, in registry order rather than nearest first.
        for (const DisplayObject* at = child; at && target && !dynamic_cast<const platform::Stage*>(at);
             at = at->parent())
            if (at == target.get()) {
                found.push_back(control);
                break;
            }
    }
    if (found.empty())
        return std::nullopt;
    return found;
}

void SwipeScrollControl::log(const QString& line)
{
    if (log_hook)
        log_hook(line);
    else
        platform::trace(line);
}
