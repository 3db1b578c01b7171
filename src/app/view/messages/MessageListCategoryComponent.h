// The inbox's two tabs, all messages and unread ones, across the top of the message list
// screen. A tap on the other tab selects it and raises CategoryChangeEvent on the screen's
// value object, where the list hears it; the bar always starts on the first tab and writes
// no category into the value object, so a return to the inbox shows every message.
//
// The tabs and the strip behind them are drawn once into the component's own section.
#pragma once

#include "app/view/chrome/CategoryTabBar.h"

class MessageListCategoryComponent : public CategoryTabBar
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.MessageListCategoryComponent")};
    static inline const QString CATEGORY{QStringLiteral("MessageListScreen")};
    static constexpr int kTabs = 2;
    static constexpr quint32 kColor = 0x6950A1;
    static constexpr quint32 kPressedColor = 0x45346A;

    explicit MessageListCategoryComponent(const QJsonObject& values = {});
    void construct() override;

private:
    void place();
    void onTab(int position) override;
};
