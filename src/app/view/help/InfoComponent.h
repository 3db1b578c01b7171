// The swipeable body of the info screen. It shows one category at a time: 0 the help
// topics, 1 the contact form (signed-in), 2 the terms page, which opens in the web view
// over the screen and, once closed, hands the body back to the category shown before it,
// 3 the list of guided tours. The tab bar above follows and drives it through
// CategoryChangeEvent on the screen's value object, where `category` and `last_category`
// are kept.
#pragma once

#include "app/view/chrome/CategoryChangeEvent.h"
#include "app/view/chrome/SwipeComponent.h"

class InfoComponent : public SwipeComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.InfoComponent")};
    static inline const QString CONTACT_FORM{
        QStringLiteral("com.quillory.view.component.ContactFormComponent")};
    static inline const QString ONBOARDING_LIST{
        QStringLiteral("com.quillory.view.component.OnboardingListComponent")};
    static inline const QString LAST_CATEGORY{QStringLiteral("last_category")};
    static constexpr int HELP = 0;
    static constexpr int CONTACT = 1;
    static constexpr int TERMS = 2;
    static constexpr int TOURS = 3;

    explicit InfoComponent(const QJsonObject& values = {});
    void construct() override;

    int category() const { return category_; }
    int last_category() const { return last_category_; }

    void disable() override;
    void enable() override;
    bool isDisabled() const override { return disabled_; }

    // The help list, the contact form or the tours list; null on the terms.
    const platform::Ref<CustomComponent>& content() const { return content_; }

    // Where a body that cannot show its category goes instead: the category shown before,
    // unless that is the terms page or the asking category itself, whose return would lead
    // back here; then the help topics.
    static int fallbackFrom(int asking, int last);

protected:
    void onSwipe(int dir) override;
    void removeHandler() override;

private:
    void onCategoryChange(int category);
    void show();
    void openTerms();
    void returnTo(int category);
    void scrollToTop();
    void writeBack();

    int category_ = HELP;
    int last_category_ = HELP;
    bool disabled_ = false;
    platform::Ref<CustomComponent> content_;
};
