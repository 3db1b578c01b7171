// The base of the swipeable bodies that show one category at a time (the help and profile
// bodies). The body follows the category of the screen's value object: it hears
// CategoryChangeEvent there, and a swipe, or a page that closes, moves to another category by
// raising one there, so that the tab bar above follows. A swipe moves one category along,
// never past the first or the last. The subclass says what a category shows.
#pragma once

#include "app/view/chrome/SwipeComponent.h"

class CategoryBody : public SwipeComponent
{
public:
    int category() const { return category_; }

    void disable() override;
    void enable() override;
    bool isDisabled() const override { return disabled_; }

    // What the category shows; null on a page over the screen.
    const platform::Ref<CustomComponent>& content() const { return content_; }

protected:
    CategoryBody(const QJsonObject& values, int lastCategory);
    void construct() override;

    // A category raised on the value object, or asked for without one.
    virtual void onCategoryChange(int category) = 0;
    // Raises the category on the value object; without one the body changes itself.
    void returnTo(int category);
    // Shows the content on the body, disabled while the body is.
    void showContent(platform::Ref<CustomComponent> content);
    void clearContent();

    void onSwipe(int dir) override;
    void removeHandler() override;

    int category_ = 0;

private:
    const int lastCategory_;
    bool disabled_ = false;
    platform::Ref<CustomComponent> content_;
};
