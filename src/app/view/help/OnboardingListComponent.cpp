/*
 * Fills the list of tours and runs a tour's overlay from a tapped row. Construction ends in one of
 * two ways: build() stacks the rows, or triggerLastCategory() sends the info body elsewhere
 * through the shared value object. After a tap the list stays disabled until enable() runs, either
 * as the overlay's close action or straight away when no overlay opened.
 */
#include "app/view/help/OnboardingListComponent.h"

#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/CategoryChangeEvent.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/help/InfoComponent.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/services/remote/ServiceFlow.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"

using namespace platform;

OnboardingListComponent::OnboardingListComponent(const QJsonObject& values)
    : InfoRowList(values)
{ }

void OnboardingListComponent::construct()
{
    InfoRowList::construct();
    const auto store = AppStores::onboardingController();
    if (store && !store->requires_update()) {
        build();
        return;
    }
    const auto flow = ServiceFlow::executeFlow(ServiceFlowMap::GET_ONBOARDING_COLLECTIONS,
        guarded(this, [this] { build(); }), guarded(this, [this] { triggerLastCategory(); }));
    // A request that was sent reports through the two callbacks above, so what follows is for one
    // that was not sent.
    if (flow)
        return;
    // Not sent (another request runs): the tours known so far, else the category before.
    if (store && store->total_collections() > 0)
        build();
    else
        BTween::callOnNextFrame(guarded(this, [this] { triggerLastCategory(); }));
}

void OnboardingListComponent::triggerLastCategory()
{
    const auto& vo = value_object();
    if (!vo)
        return;
    const int* last = vo->get<int>(InfoComponent::LAST_CATEGORY);
    // A previous category of 1 leads back to the contact form; 2, 3 or a missing value leads to
    // the help topics.
    const int category
        = InfoComponent::fallbackFrom(InfoComponent::TOURS, last ? *last : InfoComponent::HELP);
    // The value is stored before the event goes out, so a listener that reads the object finds the
    // new category.
    CategoryChangeEvent::setCategory(*vo, category);
    vo->dispatchEvent(CategoryChangeEvent(category));
}

void OnboardingListComponent::build()
{
    const auto store = AppStores::onboardingController();
    if (!store || hasRows())
        return;
    SpriteSheetHelper::Sequences sprites;
    for (int index = 0; index < store->total_collections(); ++index) {
        const auto collection = store->getCollectionByIndex(index);
        const auto art = collection ? rowArt(collection->description) : std::nullopt;
        if (!art)
            continue;
        // A tour has a single text, so the unused field is taken out before the art is drawn and
        // the heading is centred alone.
        if (art->body)
            art->body->removeFromParent();
        chrome::placeTop(
            *art->heading, std::floor(art->bg->bounds().center().y() - art->heading->height() / 2));
        addRow(*art, index, sprites);
    }
    stackRows(sprites);
}

void OnboardingListComponent::onRow(int index)
{
    if (isDisabled() || index >= int(rows().size()))
        return;
    lightRow(index);
    BTween::callOnFrame(kOpenDelayFrames, guarded(this, [this, index] { open(index); }));
}

void OnboardingListComponent::open(int index)
{
    const auto store = AppStores::onboardingController();
    const auto collection = store ? store->getCollectionByIndex(index) : nullptr;
    const auto manager = screen_manager();
    // The order of the arguments matters: the overlay reads the collection at position 0 and the
    // close action at position 1.
    const bool opened = collection && manager
        && manager->addCustomUI(
            OVERLAY, BuildArguments::of(collection, Action(guarded(this, [this] { enable(); }))));
    // No tour to show: the list is free again at once.
    if (!opened)
        enable();
}

void OnboardingListComponent::enable()
{
    // Unlike in the base list, enabling also removes the highlight, so the overlay needs just this
    // one call on closing.
    clearHighlight();
    InfoRowList::enable();
}
