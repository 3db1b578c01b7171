// The list of help topics: one row per topic of the help store, its heading over a summary
// of at most two lines. A tap highlights the row, loads the topic when its text is not in
// yet and opens it on the article screen. The list is fetched first when the store is
// empty; when that fails the member is taken back a screen.
#pragma once

#include "app/view/help/InfoRowList.h"

class HelpListComponent : public InfoRowList
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.HelpListComponent")};
    static inline const QString ITEM_SCREEN{QStringLiteral("HelpItemScreen")};
    static constexpr double kBodyOverlap = 10;

    explicit HelpListComponent(const QJsonObject& values = {});
    void construct() override;

private:
    void build();
    void onRow(int index) override;
    void openTopic(int index);
};
