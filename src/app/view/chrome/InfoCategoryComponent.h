// The row of category tabs across a list screen. A tap selects a tab, writes it to the
// screen's value object as its category and raises CategoryChangeEvent there, so that the
// body rebuilds; a change the body raises itself (a swipe) moves the selection. On the
// project list the tabs stand for the status categories in swipe order, so the bar
// converts between tab positions and categories there.
//
// The tabs are drawn once into the component's own section; the bar listens to the value
// object weakly and stops when it leaves the stage.
#pragma once

#include <QStringList>
#include <vector>

#include "framework/display/components/CustomComponent.h"

class OrvelButton;

class InfoCategoryComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.InfoCategoryComponent")};
    static inline const QString ART{QStringLiteral("mc_messagelist_catbutton")};
    static constexpr quint32 kDefaultColor = 0x6950A1;
    static constexpr quint32 kPressedColor = 0xCCCCCC;
    static constexpr quint32 kSelectedLabelColor = 0xFFD200;
    // Design pixels the background reaches past the label.
    static constexpr double kLabelRoom = 40;

    explicit InfoCategoryComponent(const QJsonObject& values = {});
    void construct() override;

    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    // The selected tab position.
    int category() const { return category_; }
    const QStringList& labels() const { return labels_; }
    quint32 color() const { return color_; }
    const std::vector<platform::Ref<OrvelButton>>& tabs() const { return tabs_; }
    const platform::Ref<platform::Container>& row() const { return row_; }

protected:
    void removeHandler() override;

private:
    void readLabels();
    void chooseStartingTab();
    int firstFilledTab() const;
    void draw();
    void place();
    void applySelection();
    void onTab(int position);
    void onChange(const class CategoryChangeEvent& event);
    void listen(bool on);

    int category_ = 0;
    bool disabled_ = false;
    QStringList labels_;
    quint32 color_ = kDefaultColor;
    platform::Ref<platform::Container> row_;
    std::vector<platform::Ref<OrvelButton>> tabs_;
};
