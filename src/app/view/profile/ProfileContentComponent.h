// The swipeable body of the profile screen. It shows one category at a time: 0 the survey
// list, 1 the settings, 2 the member's content page, which opens in the web view over the
// screen and, once closed, hands the body back to the category shown before it (or to the
// survey list when the page was the first thing shown).
//
// The category lives in the screen's value object, so a rebuilt screen shows the category
// last chosen; a tab bar on the same screen follows and drives it through
// CategoryChangeEvent on that object.
#pragma once

#include "app/view/chrome/CategoryBody.h"
#include "app/view/chrome/CategoryChangeEvent.h"

class ProfileContentComponent : public CategoryBody
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.ProfileContentComponent")};
    static constexpr int SURVEYS = 0;
    static constexpr int SETTINGS = 1;
    static constexpr int CONTENT_PAGE = 2;

    explicit ProfileContentComponent(const QJsonObject& values = {});
    void construct() override;

    // A different category switches the body; the same one changes nothing.
    void set_category(int category);

    // How many times the body was built.
    int builds() const { return builds_; }

private:
    void onCategoryChange(int category) override { set_category(category); }
    void build(int previous);
    void openContentPage(int previous);
    void keepScrollWithinBody();

    int builds_ = 0;
};
