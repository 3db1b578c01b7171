/*
 * Turns a filled clip into a column of tile images and keeps its links as data, so that taps still
 * work once the text is only pictures. construct() scales the clip, reads the links, cuts and
 * packs the tiles and adds their images; onTouch() then tests the place of a tap against the
 * links.
 */
#include "app/view/chrome/TiledRichText.h"

#include "framework/textures/SpriteSequence.h"
#include "framework/utils/HyperlinkUtils.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/TouchEvent.h"

using namespace platform;

TiledRichText::TiledRichText(
    const Ref<Clip>& art, const Ref<TextField>& links_field, double scale, QString suffix, int tile_size)
    : field_(links_field)
    , scale_(scale)
    , suffix_(std::move(suffix))
    , tileSize_(std::max(1, tile_size))
{
    // The clip is drawn inside a holder, so that its own scale and place count.
    holder_ = Clip::create();
    if (art)
        holder_->addChild(art);
}

void TiledRichText::construct()
{
    CustomComponent::construct();
    if (holder_->children().empty())
        return;
    const auto art = std::static_pointer_cast<Clip>(holder_->children().front());
    // The factor multiplies the scale the art already has: art at 0.5 with scale_ 2 stands at 1.
    // It is applied before the links are read and the tiles cut, so both start from the same size.
    art->setScaleX(art->scaleX() * scale_);
    art->setScaleY(art->scaleY() * scale_);
    if (field_)
        links_ = HyperlinkUtils::getHyperlinks(field_);

    auto cut = SpriteSequence::createTileArray(holder_, tileSize_, suffix_);
    QStringList names;
    for (const auto& tile : cut)
        names << tile->sequence;
    optimizeSprites(
        SpriteSheetHelper::Sequences(cut.begin(), cut.end()), suffix_ + QStringLiteral("_assets"));
    // Each tile is pivoted at its place in the clip, so all of them stand at (0, 0).
    for (const QString& name : names)
        if (const auto pack = getTexturePackBySequence(name, suffix_ + QStringLiteral("_assets")))
            if (auto image = pack->getImage(name)) {
                tiles_.push_back(image);
                addChild(image);
            }
    if (!links_.isEmpty())
        addEventListener(kTouch, guarded(this, [this](const TouchEvent& e) { onTouch(e); }));
}

Ref<Image> TiledRichText::getImage(const QString& sequence) const
{
    const auto pack = getTexturePackBySequence(sequence, suffix_ + QStringLiteral("_assets"));
    return pack ? pack->getImage(sequence) : nullptr;
}

// Where links overlap, the first in the list wins. The pointer leads into links_, so it must not
// outlive the component.
const HyperlinkData* TiledRichText::linkAt(QPointF point) const
{
    for (const HyperlinkData& link : links_)
        if (link.checkTrigger(point))
            return &link;
    return nullptr;
}

void TiledRichText::onTouch(const TouchEvent& event)
{
    if (!linksEnabled_)
        return;
    // Only the first ended touch that hits a link opens it, so two fingers lifted together open
    // one page at most.
    for (const Touch* touch : event.touches(this, Touch::Phase::Ended)) {
        const QPointF local = touch->location(this);
        if (!bounds(this).contains(local))
            continue;
        if (const HyperlinkData* link = linkAt(local)) {
            link->open();
            return;
        }
    }
}
