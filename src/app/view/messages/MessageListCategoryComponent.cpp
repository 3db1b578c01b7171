/*
 * Draws the tab art, places the strip and the tabs, and then applies the selection, in that order,
 * since each step works on what the one before made. Afterwards a tap reaches onTab, which passes
 * a changed selection on as an event.
 */
#include "app/view/messages/MessageListCategoryComponent.h"

#include <cmath>

#include "app/view/chrome/CategoryChangeEvent.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/settings/Language.h"
#include "platform/scene/Image.h"

using namespace platform;

MessageListCategoryComponent::MessageListCategoryComponent(const QJsonObject& values)
    : CategoryTabBar(values)
{ }

void MessageListCategoryComponent::construct()
{
    CategoryTabBar::construct();
    QStringList labels;
    // Label keys count from 1, so categories 0 and 1 read cat1 and cat2.
    for (int category = 0; category < kTabs; ++category)
        labels << Language::getField(CATEGORY, QStringLiteral("cat") + QString::number(category + 1));
    drawTabs(labels, {kColor, kPressedColor, TabWidth::Art});
    place();
    applySelection();
}

void MessageListCategoryComponent::place()
{
    double stripWidth = stage_width();
    if (const auto bar = strip()) {
        addChild(bar);
        stripWidth = bar->width();
    }
    for (int category = 0; category < kTabs; ++category) {
        const auto tab = makeTab(category);
        if (!tab)
            break;
        addChild(tab);
    }
    if (tabs().empty())
        return;
    const double tabWidth = tabs().front()->bounds(this).width();
    // The tabs are centred as a group: two tabs of 200 on a strip of 640 start at 120 and 320.
    double x = std::floor((stripWidth - double(tabs().size()) * tabWidth) / 2);
    for (const auto& tab : tabs()) {
        const QRectF own = tab->bounds(this);
        tab->setPosition(tab->x() + x - own.x(), tab->y() - own.y());
        x += own.width();
    }
}

void MessageListCategoryComponent::onTab(int position)
{
    // A refused selection raises no event, so the list isn't rebuilt for it.
    if (!select(position))
        return;
    if (const auto& vo = value_object())
        vo->dispatchEvent(CategoryChangeEvent(position));
}
