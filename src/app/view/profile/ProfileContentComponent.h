// The swipeable body of the profile screen. It shows one category at a time: 0 the survey
// list, 1 the settings, 2 the member's content page, which opens in the web view over the
// screen and, once closed, hands the body back to the category shown before it (or to the
// survey list when the page was the first thing shown).
//
// The category lives in the screen's value object, so a rebuilt screen shows the category
// last chosen; a tab bar on the same screen follows and drives it through
// CategoryChangeEvent on that object.
#pragma once

#include "app/view/chrome/CategoryChangeEvent.h"
#include "app/view/chrome/SwipeComponent.h"

class ProfileContentComponent : public SwipeComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.ProfileContentComponent")};
    static constexpr int SURVEYS = 0;
    static constexpr int SETTINGS = 1;
    static constexpr int CONTENT_PAGE = 2;

    explicit ProfileContentComponent(const QJsonObject& values = {});
    void construct() override;

    int category() const { return category_; }
    // A different category switches the body; the same one changes nothing.
    void set_category(int category);

    void disable() override;
    void enable() override;

    // The survey list or the settings view; null on the other categories.
    const platform::Ref<CustomComponent>& content() const { return content_; }
    // How many times the body was built.
    int builds() const { return builds_; }

protected:
    void onSwipe(int dir) override;
    void removeHandler() override;

private:
    void build(int previous);
    void openContentPage(int previous);
    void returnTo(int category);
    void keepScrollWithinBody();

    int category_ = 0;
    int builds_ = 0;
    bool disabled_ = false;
    platform::Ref<CustomComponent> content_;
};
