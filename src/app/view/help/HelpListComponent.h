// The list of help topics: one row per topic of the help store, its heading over a summary
// of at most two lines. A tap highlights the row, loads the topic when its text is not in
// yet and opens it on the article screen. The list is fetched first when the store is
// empty; when that fails the member is taken back a screen.
#pragma once

#include <vector>

#include "framework/display/components/CustomComponent.h"

class OrvelButton;
namespace platform {
class Quad;
}

class HelpListComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.HelpListComponent")};
    static inline const QString ART{QStringLiteral("mc_helplistcomponent")};
    static inline const QString ITEM_SCREEN{QStringLiteral("HelpItemScreen")};
    static constexpr quint32 kHighlightColor = 0x6950A1;
    static constexpr int kOpenDelayFrames = 5;
    static constexpr double kBodyOverlap = 10;
    static constexpr double kRowGap = 2;

    explicit HelpListComponent(const QJsonObject& values = {});
    void construct() override;

    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    static QString sequenceOf(int index) { return QString::number(index) + QStringLiteral("_line"); }
    const std::vector<platform::Ref<OrvelButton>>& rows() const { return rows_; }
    // The tapped row's highlight, null while no row is highlighted.
    const platform::Ref<platform::Quad>& highlight() const { return highlight_; }

protected:
    void removeHandler() override;

private:
    void build();
    void onRow(int index);
    void openTopic(int index);
    void clearHighlight();

    std::vector<platform::Ref<OrvelButton>> rows_;
    platform::Ref<platform::Quad> highlight_;
    platform::Weak<OrvelButton> lit_;
    bool disabled_ = false;
};
