#include "app/view/help/OnboardingListComponent.h"

#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/CategoryChangeEvent.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ViewMetrics.h"
#include "app/view/help/InfoComponent.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/scene/Quad.h"

using namespace platform;

OnboardingListComponent::OnboardingListComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void OnboardingListComponent::construct()
{
    CustomComponent::construct();
    const auto store = AppStores::onboardingController();
    if (store && !store->requires_update()) {
        build();
        return;
    }
    const auto flow = ServiceFlow::executeFlow(ServiceFlowMap::GET_ONBOARDING_COLLECTIONS,
        guarded(this, [this] { build(); }), guarded(this, [this] { triggerLastCategory(); }));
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
    const int category
        = InfoComponent::fallbackFrom(InfoComponent::TOURS, last ? *last : InfoComponent::HELP);
    CategoryChangeEvent::setCategory(*vo, category);
    vo->dispatchEvent(CategoryChangeEvent(category));
}

void OnboardingListComponent::build()
{
    const auto store = AppStores::onboardingController();
    if (!store || !rows_.empty())
        return;
    const double f = chrome::fontScale();
    SpriteSheetHelper::Sequences sprites;
    for (int index = 0; index < store->total_collections(); ++index) {
        const auto collection = store->getCollectionByIndex(index);
        auto clip = ArtLibrary::shared()->create(ART);
        if (!collection || !clip)
            continue;
        const auto heading = clip->text(QStringLiteral("heading"));
        const auto body = clip->text(QStringLiteral("body"));
        const auto bg = clip->find(QStringLiteral("bg"));
        const auto div = clip->find(QStringLiteral("div"));
        const auto arrow = clip->find(QStringLiteral("arrow"));
        if (!heading || !bg || !div || !arrow)
            continue;
        if (body)
            body->removeFromParent();
        heading->setHtmlText(collection->description);
        if (const auto* scale = view_metrics::scaling())
            scale->applyFontScale(*heading);
        bg->setHeight(bg->height() * f);
        chrome::placeTop(*div, bg->bounds().bottom() - div->height());
        const double middle = bg->bounds().center().y();
        chrome::placeTop(*heading, std::floor(middle - heading->height() / 2));
        chrome::placeTop(*arrow, std::floor(middle - arrow->height() / 2));
        clip->setScale(getScaled());
        sprites.push_back(chrome::draw(clip, sequenceOf(index), 0, 0, {}, 0));
    }
    optimizeSprites(sprites);

    double y = 0;
    const double gap = std::ceil(getScaled(kRowGap));
    for (int index = 0;; ++index) {
        const auto pack = getTexturePackBySequence(sequenceOf(index));
        if (!pack)
            break;
        auto row = make<OrvelButton>(pack, guarded(this, [this, index] { onRow(index); }), sequenceOf(index));
        row->delayOnState = true;
        row->setY(index == 0 ? 0 : y + gap);
        y = row->y() + row->height();
        addChild(row);
        rows_.push_back(row);
        if (disabled_)
            row->disable();
    }
}

void OnboardingListComponent::onRow(int index)
{
    if (disabled_ || index >= int(rows_.size()))
        return;
    const auto& row = rows_[std::size_t(index)];
    row->setBrightness(1);
    lit_ = row;
    disable();
    if (highlight_)
        highlight_->removeFromParent();
    highlight_ = make<Quad>(row->width(), row->height(), kHighlightColor);
    highlight_->setPosition(row->x(), row->y());
    highlight_->setTouchable(false);
    addChildAt(highlight_, 0);
    BTween::callOnFrame(kOpenDelayFrames, guarded(this, [this, index] { open(index); }));
}

void OnboardingListComponent::open(int index)
{
    const auto store = AppStores::onboardingController();
    const auto collection = store ? store->getCollectionByIndex(index) : nullptr;
    const auto manager = screen_manager();
    const bool opened = collection && manager
        && manager->addCustomUI(
            OVERLAY, BuildArguments::of(collection, Action(guarded(this, [this] { enable(); }))));
    // No tour to show: the list is free again at once.
    if (!opened)
        enable();
}

void OnboardingListComponent::enable()
{
    CustomComponent::enable();
    disabled_ = false;
    if (const auto row = lit_.lock())
        row->setBrightness(0);
    lit_.reset();
    if (highlight_)
        highlight_->removeFromParent();
    highlight_.reset();
    for (const auto& row : rows_)
        row->enable();
}

void OnboardingListComponent::disable()
{
    CustomComponent::disable();
    disabled_ = true;
    for (const auto& row : rows_)
        row->disable();
}

void OnboardingListComponent::removeHandler()
{
    CustomComponent::removeHandler();
    for (const auto& row : rows_)
        row->setBrightness(0);
}
