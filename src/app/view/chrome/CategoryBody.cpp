/*
 * Ties a swipeable body to the category held on the screen's value object. A finished swipe goes
 * through returnTo, which writes the category and raises the event; the listener added in
 * construct then passes it to the subclass's onCategoryChange. That override must update
 * category_, since nothing here does and the next swipe counts from it.
 */
#include "app/view/chrome/CategoryBody.h"

#include "app/view/chrome/CategoryChangeEvent.h"

using namespace platform;

CategoryBody::CategoryBody(const QJsonObject& values, int lastCategory)
    : SwipeComponent(values)
    , lastCategory_(lastCategory)
{ }

void CategoryBody::construct()
{
    SwipeComponent::construct();
    if (const auto& vo = value_object())
        vo->addEventListener(CategoryChangeEvent::CHANGE,
            guarded(this, [this](const CategoryChangeEvent& e) { onCategoryChange(e.category); }));
}

void CategoryBody::returnTo(int category)
{
    const auto& vo = value_object();
    if (!vo) {
        onCategoryChange(category);
        return;
    }
    // Written before the event goes out, so that a listener reading the value object already finds
    // the new category.
    CategoryChangeEvent::setCategory(*vo, category);
    vo->dispatchEvent(CategoryChangeEvent(category));
}

void CategoryBody::showContent(Ref<CustomComponent> content)
{
    content_ = std::move(content);
    if (!content_)
        return;
    // Earlier content is not taken off here; clearContent does that and has to run first when
    // content is replaced.
    addChild(content_);
    if (disabled_)
        content_->disable();
}

void CategoryBody::clearContent()
{
    removeChildren();
    content_.reset();
}

void CategoryBody::onSwipe(int dir)
{
    // A positive dir goes back: from category 2, dir 1 leads to 1 and dir -1 to 3.
    const int target = category_ - dir;
    if (target < 0 || target > lastCategory_)
        return;
    // Swiping stays off until the slide ends, so a second swipe cannot start from the old
    // category.
    disableSwipe();
    swipeOut(dir * stage_width(), guarded(this, [this, dir, target] {
        // The body left by one side, so it is put a stage width off the other before the new
        // category is shown.
        setX(-dir * stage_width());
        enableSwipe();
        returnTo(target);
    }));
}

void CategoryBody::disable()
{
    SwipeComponent::disable();
    disabled_ = true;
    if (content_)
        content_->disable();
}

void CategoryBody::enable()
{
    SwipeComponent::enable();
    disabled_ = false;
    if (content_)
        content_->enable();
}

void CategoryBody::removeHandler()
{
    SwipeComponent::removeHandler();
    if (const auto& vo = value_object())
        vo->removeEventListener(CategoryChangeEvent::CHANGE, this);
}
