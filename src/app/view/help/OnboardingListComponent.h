// The list of guided tours, one row per tour by its description, the tips category of the
// info body. A tap lights the row and opens the tour in its overlay; the rows are free again
// once it closes. The tours are fetched first when the store is stale; when that fails the
// body goes back to the category shown before (never to the terms page, whose closing would
// lead straight back here).
#pragma once

#include "app/view/help/InfoRowList.h"

class OnboardingListComponent : public InfoRowList
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.OnboardingListComponent")};
    static inline const QString OVERLAY{QStringLiteral("onboarding_overlay")};

    explicit OnboardingListComponent(const QJsonObject& values = {});
    void construct() override;

    // The tour's overlay has closed (or none opened): the row goes dark and the list is free.
    void enable() override;

private:
    void build();
    void triggerLastCategory();
    void onRow(int index) override;
    void open(int index);
};
