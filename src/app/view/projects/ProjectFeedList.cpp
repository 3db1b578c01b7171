/*
 * Builds a column of cards from a project's feed, or a panel when there is nothing to show, and
 * then revisits the cards on each frame as the screen scrolls. construct() makes all the cards
 * once and stores them in cards_, which keeps them alive while they are out of the display list.
 * follow() passes each card the scroll offset and the card above it, then updates the swipe area
 * from the lowest card present.
 */
#include "app/view/projects/ProjectFeedList.h"

#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/view/chrome/NoContentWidget.h"
#include "app/view/chrome/SwipeComponent.h"
#include "app/view/chrome/ViewMetrics.h"
#include "app/view/projects/FeedItem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

using namespace platform;

ProjectFeedList::ProjectFeedList(const QJsonObject& values)
    : CustomComponent(values)
{ }

void ProjectFeedList::construct()
{
    CustomComponent::construct();
    if (const auto store = AppStores::projectController())
        project_ = store->getProjectById(ProjectDashboardScreenVO::projectIdOf(values(), value_object()));

    auto spacer = make<Quad>(std::max(1.0, stage_width()), 1, 0xFFFFFF);
    spacer->setVisible(false);
    addChild(spacer);
    // An unknown project is treated like an empty feed. This path returns before the frame
    // listener is added, as there are no cards to follow.
    if (!project_ || project_->feed.isEmpty()) {
        empty_ = make<NoContentWidget>(NoContentWidget::FEED);
        if (auto panel = empty_->create())
            optimizeSprites({panel});
        empty_->construct(getTexturePackBySequence(NoContentWidget::SEQUENCE));
        addChild(empty_);
        empty_->setX(std::floor((stage_width() - empty_->width()) / 2));
        empty_->setY(
            spacer->height() + getScaled(view_metrics::spacing(&LayoutGlobals::vertical_spacing_in_group)));
        return;
    }
    Ref<FeedItem> above;
    for (const auto& entry : project_->feed) {
        auto card = make<FeedItem>(entry);
        // The bottom is measured before the card is added, so the card doesn't count towards its
        // own position.
        card->setY(bounds(this).bottom());
        addChild(card);
        // A card whose init() returns false leaves the display list but stays in cards_, so
        // follow() can offer it a new offset later.
        if (!card->init(0, above))
            card->removeFromParent();
        cards_.push_back(card);
        above = card;
    }
    following_ = true;
    Engine::instance().stage().addEventListener(kEnterFrame, guarded(this, [this] { follow(); }));
}

void ProjectFeedList::follow()
{
    if (!following_)
        return;
    // Off the stage the list takes itself off the frame event, and nothing here starts it again.
    if (!stage()) {
        following_ = false;
        Engine::instance().stage().removeEventListener(kEnterFrame, this);
        return;
    }
    const auto* body = parent() ? parent()->parent() : nullptr;
    const double offset = body ? body->y() : 0;
    Ref<FeedItem> above;
    Ref<FeedItem> lowest;
    for (const auto& card : cards_) {
        card->init(offset, above);
        // Cards outside the list are skipped, so the swipe area covers only what is present.
        if (card->parent() == this && (!lowest || card->y() > lowest->y()))
            lowest = card;
        above = card;
    }
    if (auto* dashboard = dynamic_cast<SwipeComponent*>(parent())) {
        const double bottom = lowest ? lowest->y() + lowest->height() : 0;
        // The area starts at the visible top and ends at the lowest card's bottom. With an offset
        // of -200 and a bottom of 1500, it starts at 200 and is 1300 high.
        tapArea_ = QRectF(0, -offset, stage_width(), bottom + offset);
        dashboard->updateTapArea(tapArea_);
    }
}

void ProjectFeedList::disable()
{
    disabled_ = true;
    for (const auto& card : cards_)
        if (card->parent() == this)
            card->disable();
}

void ProjectFeedList::enable()
{
    disabled_ = false;
    for (const auto& card : cards_)
        if (card->parent() == this)
            card->enable();
}

void ProjectFeedList::removeHandler()
{
    CustomComponent::removeHandler();
    following_ = false;
    // The listener sits on the engine's stage, not on this list, so it has to be removed by hand.
    // The engine may already be gone at shutdown.
    if (Engine::exists())
        Engine::instance().stage().removeEventListener(kEnterFrame, this);
}
