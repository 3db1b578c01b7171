// What every row of category tabs shares: each tab drawn from one piece of art with its label
// (the selected one in yellow over a pointer), a strip of the bar's colour across the stage
// behind them, and the selected tab disabled on its own look. While the bar is disabled no
// tab answers and the selection keeps its look. A bar says where its tabs stand and what a
// new selection raises.
#pragma once

#include <QStringList>
#include <vector>

#include "framework/display/components/CustomComponent.h"

class OrvelButton;
namespace platform {
class Image;
}

class CategoryTabBar : public CustomComponent
{
public:
    static inline const QString ART{QStringLiteral("mc_messagelist_catbutton")};
    static constexpr int kRestFrame = 1;
    static constexpr int kPressedFrame = 2;
    static constexpr int kSelectedFrame = 3;
    static constexpr quint32 kSelectedLabelColor = 0xFFD200;
    // Design pixels a tab's background reaches past its label where tabs fit their labels.
    static constexpr double kLabelRoom = 40;

    enum class TabWidth
    {
        Art, // every tab as wide as the art, its label centred on the art's label box
        Label, // every tab as wide as its label and kLabelRoom
    };
    struct Look
    {
        quint32 color;
        quint32 pressedColor;
        TabWidth width;
    };

    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    // The selected tab position.
    int category() const { return category_; }
    const std::vector<platform::Ref<OrvelButton>>& tabs() const { return tabs_; }

protected:
    explicit CategoryTabBar(const QJsonObject& values);

    static QString tabName(int position) { return QString::number(position) + QStringLiteral("_but"); }
    // Draws a tab per label and the strip into the bar's section.
    void drawTabs(const QStringList& labels, const Look& look);
    // The strip drawn by drawTabs, null when it could not be drawn.
    platform::Ref<platform::Image> strip();
    // A button on the drawn tab of that position, null when it was not drawn; the bar keeps
    // it among its tabs, and the caller places and adds it.
    platform::Ref<OrvelButton> makeTab(int position);

    // Selects the tab of that position; false while disabled or when it is selected already.
    bool select(int position);
    void applySelection();
    virtual void onTab(int position) = 0;

    int category_ = 0;

private:
    bool disabled_ = false;
    std::vector<platform::Ref<OrvelButton>> tabs_;
};
