// The inbox's two tabs, all messages and unread ones, across the top of the message list
// screen. A tap on the other tab selects it and raises CategoryChangeEvent on the screen's
// value object, where the list hears it; the bar always starts on the first tab and writes
// no category into the value object, so a return to the inbox shows every message.
//
// The tabs and the strip behind them are drawn once into the component's own section.
#pragma once

#include <vector>

#include "framework/display/components/CustomComponent.h"

class OrvelButton;

class MessageListCategoryComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.MessageListCategoryComponent")};
    static inline const QString ART{QStringLiteral("mc_messagelist_catbutton")};
    static inline const QString CATEGORY{QStringLiteral("MessageListScreen")};
    static constexpr int kTabs = 2;
    static constexpr int kRestFrame = 1;
    static constexpr int kPressedFrame = 2;
    static constexpr int kSelectedFrame = 3;
    static constexpr quint32 kColor = 0x6950A1;
    static constexpr quint32 kPressedColor = 0x45346A;
    static constexpr quint32 kSelectedLabelColor = 0xFFD200;

    explicit MessageListCategoryComponent(const QJsonObject& values = {});
    void construct() override;

    void disable() override;
    void enable() override;
    bool isDisabled() const override { return disabled_; }

    int category() const { return category_; }
    const std::vector<platform::Ref<OrvelButton>>& tabs() const { return tabs_; }

private:
    void draw();
    void place();
    void handleState();
    void onTab(const QString& name);

    int category_ = 0;
    bool disabled_ = false;
    std::vector<platform::Ref<OrvelButton>> tabs_;
};
