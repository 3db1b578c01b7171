// Rich text of any length shown from pictures: the filled clip is drawn into tiles of at
// most 2048 pixels a side, stacked without a seam, and a tap that ends on a link of the
// text opens it by the rule for outside addresses (the app's web view for web addresses
// that ask for the same window, the system for the rest, nowhere for local files and
// scripts). Project descriptions, mission and help texts use it.
//
// The component keeps the clip, whose text field the links point into, and its tiles in
// its own section; both go when it leaves the stage.
//
//   auto text = make<TiledRichText>(clip, clip->text("label2"), getScaled() * fontScale);
//   text->setX(gutter);
//   addChild(text);
#pragma once

#include <QList>

#include "framework/data/HyperlinkData.h"
#include "framework/display/components/CustomComponent.h"

namespace platform {
class Clip;
class Image;
class TouchEvent;
} // namespace platform

class TiledRichText : public CustomComponent
{
public:
    static constexpr int kTileSize = 2048;

    // links_field: the field whose anchors are followed; none for text without links.
    TiledRichText(const platform::Ref<platform::Clip>& art,
        const platform::Ref<platform::TextField>& links_field, double scale,
        QString suffix = QStringLiteral("_tile"), int tile_size = kTileSize);
    void construct() override;

    // Lists disable their components while they scroll; a tap then follows no link.
    void enable() override { linksEnabled_ = true; }
    void disable() override { linksEnabled_ = false; }
    bool isDisabled() const override { return !linksEnabled_; }

    const QList<HyperlinkData>& links() const { return links_; }
    const std::vector<platform::Ref<platform::Image>>& tiles() const { return tiles_; }
    // A new image of one of the tiles' sequences ("0_tile"); null when there is none.
    platform::Ref<platform::Image> getImage(const QString& sequence) const;
    // The link under a point in the component's coordinates; null when there is none.
    const HyperlinkData* linkAt(QPointF point) const;

private:
    void onTouch(const platform::TouchEvent& event);

    platform::Ref<platform::Clip> holder_;
    platform::Ref<platform::TextField> field_;
    double scale_;
    QString suffix_;
    int tileSize_;
    bool linksEnabled_ = true;
    QList<HyperlinkData> links_;
    std::vector<platform::Ref<platform::Image>> tiles_;
};
