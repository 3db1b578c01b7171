// The row of category tabs across a list screen. A tap selects a tab, writes it to the
// screen's value object as its category and raises CategoryChangeEvent there, so that the
// body rebuilds; a change the body raises itself (a swipe) moves the selection. On the
// project list the tabs stand for the status categories in swipe order, so the bar
// converts between tab positions and categories there.
//
// The tabs are drawn once into the component's own section; the bar listens to the value
// object weakly and stops when it leaves the stage.
#pragma once

#include "app/view/chrome/CategoryTabBar.h"

class InfoCategoryComponent : public CategoryTabBar
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.InfoCategoryComponent")};
    static constexpr quint32 kDefaultColor = 0x6950A1;
    static constexpr quint32 kPressedColor = 0xCCCCCC;

    explicit InfoCategoryComponent(const QJsonObject& values = {});
    void construct() override;

    const QStringList& labels() const { return labels_; }
    quint32 color() const { return color_; }
    const platform::Ref<platform::Container>& row() const { return row_; }

protected:
    void removeHandler() override;

private:
    void readLabels();
    void chooseStartingTab();
    int firstFilledTab() const;
    void place();
    void onTab(int position) override;
    void onChange(const class CategoryChangeEvent& event);
    void listen(bool on);

    QStringList labels_;
    quint32 color_ = kDefaultColor;
    platform::Ref<platform::Container> row_;
};
