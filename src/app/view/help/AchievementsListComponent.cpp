/*
 * Draws each achievement group into a tile, packs the drawings into textures and stands the
 * resulting images in rows. The work runs in one pass of construct(): tiles are drawn first,
 * optimizeSprites() turns them into texture packs, and only then can the images be fetched by
 * sequence name, measured and placed. With no groups, a panel takes the tiles' way through the
 * same packing.
 */
#include "app/view/help/AchievementsListComponent.h"

#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/NoContentWidget.h"
#include "app/view/help/AchievementClip.h"
#include "framework/animation/BTween.h"
#include "framework/utils/Trig.h"
#include "platform/scene/Image.h"

using namespace platform;

AchievementsListComponent::AchievementsListComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void AchievementsListComponent::construct()
{
    CustomComponent::construct();
    const auto store = AppStores::achievementController();
    if (!store)
        return;
    const int pool = int(AchievementClip::COLOURS.size());
    // The modulo keeps a forced start inside the pool: with six colours, 8 starts at position 2.
    int position = forced_start >= 0 ? forced_start % pool : Trig::randBetween(0, pool - 1);
    const double width = stage_width();
    SpriteSheetHelper::Sequences sprites;
    for (int index = 0; index < store->getTotalAchievementGroups(); ++index) {
        const quint32 colour = AchievementClip::COLOURS[std::size_t(position)];
        position = (position + 1) % pool;
        AchievementClip tile(AchievementGroup(*store, index), colour);
        const auto& art = tile.art();
        if (!art)
            continue;
        colours_.push_back(colour);
        art->setScale(getScaled(chrome::fontScale()));
        // Art narrower than a third of the stage is widened to a third, anything else becomes a
        // half. On a stage 640 wide, art of 200 becomes 213 after rounding and art of 250 becomes
        // 320.
        art->setWidth(art->width() < width / 3 ? width / 3 : std::floor(width / 2));
        // Setting the width changed only the horizontal scale; copying it keeps the proportions.
        art->setScaleY(art->scaleX());
        art->setWidth(std::round(art->width()));
        art->setHeight(std::round(art->height()));
        sprites.push_back(chrome::draw(art, sequenceOf(index), 1, 1, {}, 0));
    }
    if (store->getTotalAchievementGroups() == 0) {
        empty_ = make<NoContentWidget>(NoContentWidget::ACHIEVEMENTS);
        if (auto panel = empty_->create())
            sprites.push_back(panel);
    }
    optimizeSprites(sprites);
    if (empty_)
        showEmpty();

    std::vector<QSizeF> sizes;
    for (int index = 0;; ++index) {
        const auto pack = getTexturePackBySequence(sequenceOf(index));
        auto image = pack ? pack->getImage(sequenceOf(index)) : nullptr;
        if (!image)
            break;
        image->setTouchable(false);
        sizes.push_back(QSizeF(image->width(), image->height()));
        tiles_.push_back(image);
    }
    const auto origins = tileOrigins(width, sizes);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i]->setPosition(origins[i].x(), origins[i].y());
        addChild(tiles_[i]);
    }
}

std::vector<QPointF> AchievementsListComponent::tileOrigins(
    double stage_width, const std::vector<QSizeF>& sizes)
{
    std::vector<QPointF> origins;
    if (sizes.empty())
        return origins;
    // Rounding to the nearest count makes up for rounded tile widths: on a stage 641 wide a third
    // is 214, and 641 / 214 = 2.995 must still give three columns. The inner maximum prevents a
    // division by zero.
    const int columns = std::max(1, int(std::lround(stage_width / std::max(1.0, sizes.front().width()))));
    double x = 0;
    double y = 0;
    int column = 0;
    for (const QSizeF& size : sizes) {
        origins.emplace_back(x, y);
        x += size.width();
        if (++column >= columns) {
            column = 0;
            x = 0;
            y += size.height();
        }
    }
    return origins;
}

void AchievementsListComponent::showEmpty()
{
    // The panel takes its images from the pack, so this works only after optimizeSprites().
    empty_->construct(getTexturePackBySequence(NoContentWidget::SEQUENCE));
    addChild(empty_);
    empty_->setX(std::floor((stage_width() - empty_->width()) / 2));
    empty_->centreBetweenGroups(0);
    // The screen places its groups after building them: placed again once they stand.
    BTween::callOnNextFrame(guarded(this, [this] { empty_->centreBetweenGroups(0); }));
}
