// The swipeable body of the info screen. It shows one category at a time: 0 the help
// topics, 1 the contact form (signed-in), 2 the terms page, which opens in the web view
// over the screen and, once closed, hands the body back to the category shown before it,
// 3 the list of guided tours. The tab bar above follows and drives it through
// CategoryChangeEvent on the screen's value object, where `category` and `last_category`
// are kept.
#pragma once

#include "app/view/chrome/CategoryBody.h"
#include "app/view/chrome/CategoryChangeEvent.h"

class InfoComponent : public CategoryBody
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

    int last_category() const { return last_category_; }

    // Where a body that cannot show its category goes instead: the category shown before,
    // unless that is the terms page or the asking category itself, whose return would lead
    // back here; then the help topics.
    static int fallbackFrom(int asking, int last);

private:
    void onCategoryChange(int category) override;
    void show();
    void openTerms();
    void scrollToTop();
    void writeBack();

    int last_category_ = HELP;
};
