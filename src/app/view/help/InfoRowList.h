// What the info body's two lists share (help topics and guided tours): each row drawn from
// one piece of art, the rows stacked with a small gap, and the tapped row lit, with a band
// behind it, while the list waits on what the tap opens. A list fills its rows from its
// store and says what a tap does.
#pragma once

#include <optional>
#include <vector>

#include "framework/display/components/CustomComponent.h"

class OrvelButton;
namespace platform {
class Clip;
class ArtNode;
class Quad;
class TextField;
} // namespace platform

class InfoRowList : public CustomComponent
{
public:
    static inline const QString ART{QStringLiteral("mc_helplistcomponent")};
    static constexpr quint32 kHighlightColor = 0x6950A1;
    static constexpr int kOpenDelayFrames = 5;
    static constexpr double kRowGap = 2;

    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    static QString sequenceOf(int index) { return QString::number(index) + QStringLiteral("_line"); }
    const std::vector<platform::Ref<OrvelButton>>& rows() const { return rows_; }
    // The tapped row's highlight, null while no row is highlighted.
    const platform::Ref<platform::Quad>& highlight() const { return highlight_; }

protected:
    // One row's art, its heading scaled to the device's text size and its background grown
    // with it; the body, which a list fills and scales itself, is null where the art has none.
    struct RowArt
    {
        platform::Ref<platform::Clip> clip;
        platform::Ref<platform::TextField> heading;
        platform::Ref<platform::TextField> body;
        platform::Ref<platform::ArtNode> bg;
        platform::Ref<platform::ArtNode> arrow;
    };

    explicit InfoRowList(const QJsonObject& values);
    void removeHandler() override;

    // The art with its heading set; nothing when the art is missing or lacks a part every
    // row needs.
    static std::optional<RowArt> rowArt(const QString& heading);
    // Centres the arrow on the row and draws it as the row of that index.
    void addRow(const RowArt& art, int index, SpriteSheetHelper::Sequences& sprites);
    // Packs the drawn rows and stacks one button per row, top to bottom.
    void stackRows(const SpriteSheetHelper::Sequences& sprites);
    bool hasRows() const { return !rows_.empty(); }

    // Lights the row, lays the band behind it and disables the list.
    void lightRow(int index);
    void clearHighlight();
    virtual void onRow(int index) = 0;

private:
    std::vector<platform::Ref<OrvelButton>> rows_;
    platform::Ref<platform::Quad> highlight_;
    platform::Weak<OrvelButton> lit_;
    bool disabled_ = false;
};
