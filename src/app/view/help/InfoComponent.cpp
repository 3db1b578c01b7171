/*
 * Switches the info body between its four categories and keeps the shown and the previous one on
 * the screen's value object. A change runs in a fixed order: remember the old category, clamp the
 * new one, write both back, then rebuild the content. The content relies on that order, because
 * the tours list reads the previous category from the same object when it has to give up.
 */
#include "app/view/help/InfoComponent.h"

#include "app/controllers/AppStores.h"
#include "app/view/help/HelpListComponent.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/utils/OutsideLinks.h"

using namespace platform;

InfoComponent::InfoComponent(const QJsonObject& values)
    : CategoryBody(values, TOURS)
{ }

void InfoComponent::construct()
{
    CategoryBody::construct();
    if (const auto& vo = value_object()) {
        const auto shown = CategoryChangeEvent::categoryOf(*vo);
        category_ = shown && *shown >= HELP && *shown <= TOURS ? *shown : HELP;
    }
    writeBack();
    show();
}

int InfoComponent::fallbackFrom(int asking, int last)
{
    // Asked from the terms page (2) with the contact form (1) before it, this gives 1. Asked from
    // the tours (3) with 2 or 3 before, it gives 0, as does a value out of range such as 9.
    return last == TERMS || last == asking || last < HELP || last > TOURS ? HELP : last;
}

void InfoComponent::writeBack()
{
    const auto& vo = value_object();
    if (!vo)
        return;
    CategoryChangeEvent::setCategory(*vo, category_);
    vo->set(LAST_CATEGORY, last_category_);
}

void InfoComponent::onCategoryChange(int category)
{
    SwipeScrollControl::disableAll();
    last_category_ = category_;
    category_ = category >= HELP && category <= TOURS ? category : HELP;
    writeBack();
    show();
    // Scrolling stays off until the frame after the content was swapped. The callback uses nothing
    // of this object.
    BTween::callOnNextFrame(detached([] { SwipeScrollControl::enableAll(); }));
}

void InfoComponent::show()
{
    clearContent();
    scrollToTop();
    switch (category_) {
    case HELP:
        showContent(make<HelpListComponent>());
        break;
    case CONTACT:
        // Without values: the signed-in form, with its own send button.
        showContent(CustomComponent::createInGroup(CONTACT_FORM, {}, {}, nullptr));
        break;
    case TERMS:
        openTerms();
        break;
    case TOURS:
        showContent(CustomComponent::createInGroup(ONBOARDING_LIST, values(), {}, value_object()));
        break;
    default:
        break;
    }
    updateTapArea();
}

void InfoComponent::openTerms()
{
    const auto presets = AppStores::presetController();
    const QString terms = presets ? OutsideLinks::clean(presets->terms_url) : QString();
    const auto manager = screen_manager();
    // Taken now for the deferred return below; the web view's callback works it out afresh when it
    // runs.
    const int back = fallbackFrom(TERMS, last_category_);
    if (!terms.isEmpty() && OutsideLinks::destinationOf(terms) == LinkDestination::WebView && manager
        && manager->addWebView(
            terms, guarded(this, [this] { returnTo(fallbackFrom(TERMS, last_category_)); })))
        return;
    // No page to show: the body goes back at once rather than stand empty.
    BTween::callOnNextFrame(guarded(this, [this, back] { returnTo(back); }));
}

void InfoComponent::scrollToTop()
{
    if (const auto holder = parent())
        holder->setY(0);
}
