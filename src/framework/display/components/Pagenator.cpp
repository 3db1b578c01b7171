/*
 * Draws a page indicator from a manifest entry and keeps one dot marked for the current page.
 * construct() has buildParts() turn the symbol into two sequences, one dot and the background, and
 * then lays the row of dots over the background. Later calls work on that row: setValue() only
 * switches frames through redraw(), while setMaxPages() replaces the row and reuses the art
 * already drawn. Until row_ exists, both setters return without storing anything, so a row whose
 * build failed keeps its constructor values.
 */
#include "framework/display/components/Pagenator.h"

#include <algorithm>
#include <cmath>

#include "framework/display/components/ComponentArt.h"
#include "framework/textures/SpriteSequence.h"
#include "platform/base/Trace.h"
#include "platform/scene/FrameClip.h"

using platform::Clip;
using platform::Ref;

namespace {

constexpr int kArtBorder = 1;
const QString kDot = QStringLiteral("dot");

} // namespace

Pagenator::Pagenator(int manifest_id, int default_value, int max_pages)
    : DisplayItem(nextNumber())
    , manifestId_(manifest_id)
    , maxPages_(std::max(max_pages, 0))
{
    value_ = std::clamp(default_value, 0, maxPages_);
}

Pagenator::~Pagenator()
{
    // The art belongs to this row alone, so its section goes with it; nothing else may still show
    // these dots by then.
    TexturePack::deleteTexturePack(section());
}

int Pagenator::nextNumber()
{
    static int counter = 0;
    return counter++;
}

void Pagenator::construct()
{
    DisplayItem::construct();
    if (!buildParts()) {
        platform::trace(QStringLiteral("com.norvane.component.Pagenator :: Attempt to create new Pagenator "
                                       "instance with id '%1' failed. Check manifest.")
                            .arg(manifestId_));
        return;
    }
    background_ = addChild(getTexturePackBySequence(mBackground)->getImage(mBackground));
    background_->setPosition(0, 0);
    buildRow();
    // floor() keeps the row on a whole pixel: a background 41 high with dots 10 high gives 15.5,
    // so y is 15.
    row_->setY(std::floor((background_->height() - dotHeight_) / 2));
    redraw();
}

bool Pagenator::buildParts()
{
    const auto components = ComponentArt::components();
    const AssetEntry* entry = components.pagenatorEntry(manifestId_);
    const auto clip = entry ? ComponentArt::create(entry->asset) : nullptr;
    const auto dot = clip ? clip->find(mDot1) : nullptr;
    if (!dot)
        return false;
    const double fontScale = ComponentArt::scaling().font_scale();
    if (const auto second = clip->find(mDot2)) {
        // The page step is read from the art as the distance between its two dots. Only this
        // distance is needed from the second dot, which is then taken out so that it isn't drawn
        // into the background.
        spacing_ = std::abs(ComponentArt::placeOf(*second).x() - ComponentArt::placeOf(*dot).x()) * fontScale;
        second->removeFromParent();
    }

    dot->setScale(getScaled(fontScale));
    ComponentArt::placeAt(*dot, {});
    dotHeight_ = dot->height();
    // A glow or a shadow paints beyond the dot: the cells make room for it.
    std::optional<QRectF> crop;
    if (!dot->filters.empty()) {
        QRectF area = dot->bounds(clip.get());
        for (const auto& filter : dot->filters) {
            const double reach = platform::filterReach(filter);
            area.adjust(-reach, -reach, reach, reach);
        }
        crop = area;
    }
    // The dot has to leave the symbol before the background is drawn from that same symbol, or it
    // would show there as a fixed dot under the row.
    dot->removeFromParent();
    auto dotClip = std::dynamic_pointer_cast<Clip>(dot);
    if (!dotClip) {
        dotClip = Clip::create();
        dotClip->addChild(dot);
    }
    auto dotArt = SpriteSequence::create(dotClip, 0, 0, crop, kArtBorder);
    dotArt->sequence = kDot;

    clip->setScale(getScaled());
    auto backgroundArt = SpriteSequence::create(clip, 1, 1, std::nullopt, 0);
    backgroundArt->sequence = mBackground;
    optimizeSprites({dotArt, backgroundArt});
    return getTexturePackBySequence(mBackground) && getTexturePackBySequence(kDot);
}

void Pagenator::buildRow()
{
    row_ = addChild(platform::make<platform::Container>());
    const auto pack = getTexturePackBySequence(kDot);
    for (int page = 0; page < maxPages_; ++page) {
        auto dot = row_->addChild(pack->getClip(60, kDot));
        dot->setPosition(getScaled(spacing_) * page, 0);
    }
    // The row is centred by its real width, so this must run after the dots are added.
    row_->setX(std::floor((background_->width() - row_->width()) / 2));
}

void Pagenator::redraw()
{
    if (!row_)
        return;
    for (int i = 0; i < row_->numChildren(); ++i)
        if (auto dot = std::dynamic_pointer_cast<platform::FrameClip>(row_->childAt(i)))
            dot->setCurrentFrame(i == value_ ? 0 : 1);
}

void Pagenator::setValue(int value)
{
    if (!row_)
        return;
    value_ = value;
    redraw();
}

void Pagenator::setMaxPages(int pages)
{
    if (!row_)
        return;
    maxPages_ = pages;
    // buildRow() sets only the x of the new row, so y is carried over by hand. The new dots need
    // redraw() as well, since buildRow() doesn't mark the current page.
    const double y = row_->y();
    removeChild(row_);
    buildRow();
    row_->setY(y);
    redraw();
}
