/*
 * Draws list rows from shared art, packs them into textures and stacks them as buttons, and keeps
 * the state of the tapped row. A subclass calls rowArt() and addRow() for each entry, then
 * stackRows() once for the whole batch. From then on taps arrive in onRow() with the row's index,
 * and lightRow() marks the row and blocks the list until enable() is called.
 */
#include "app/view/help/InfoRowList.h"

#include <cmath>

#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/display/components/OrvelButton.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/scene/Quad.h"

using namespace platform;

InfoRowList::InfoRowList(const QJsonObject& values)
    : CustomComponent(values)
{ }

std::optional<InfoRowList::RowArt> InfoRowList::rowArt(const QString& heading)
{
    auto clip = ArtLibrary::shared()->create(ART);
    if (!clip)
        return std::nullopt;
    RowArt art{clip, clip->text(QStringLiteral("heading")), clip->text(QStringLiteral("body")),
        clip->find(QStringLiteral("bg")), clip->find(QStringLiteral("arrow"))};
    const auto div = clip->find(QStringLiteral("div"));
    if (!art.heading || !art.bg || !div || !art.arrow)
        return std::nullopt;
    art.heading->setHtmlText(heading);
    if (const auto* scale = view_metrics::scaling())
        scale->applyFontScale(*art.heading);
    // The background has to grow before the divider is placed on its lower edge: 60 high at a font
    // scale of 1.5 becomes 90, and a divider 2 high then starts at 88.
    art.bg->setHeight(art.bg->height() * chrome::fontScale());
    chrome::placeTop(*div, art.bg->bounds().bottom() - div->height());
    return art;
}

void InfoRowList::addRow(const RowArt& art, int index, SpriteSheetHelper::Sequences& sprites)
{
    chrome::placeTop(*art.arrow, std::floor(art.bg->bounds().center().y() - art.arrow->height() / 2));
    art.clip->setScale(getScaled());
    sprites.push_back(chrome::draw(art.clip, sequenceOf(index), 0, 0, {}, 0));
}

void InfoRowList::stackRows(const SpriteSheetHelper::Sequences& sprites)
{
    optimizeSprites(sprites);
    double y = 0;
    const double gap = std::ceil(getScaled(kRowGap));
    // Rows are looked up by index until one is missing, so an entry skipped while drawing ends the
    // list there. This keeps a button's place in rows_ equal to its index.
    for (int index = 0;; ++index) {
        const auto pack = getTexturePackBySequence(sequenceOf(index));
        if (!pack)
            break;
        auto row = make<OrvelButton>(pack, guarded(this, [this, index] { onRow(index); }), sequenceOf(index));
        row->delayOnState = true;
        // With rows 60 high and a gap of 2, the tops are 0, 62 and 124.
        row->setY(index == 0 ? 0 : y + gap);
        y = row->y() + row->height();
        addChild(row);
        rows_.push_back(row);
        // Rows can be built after the list was disabled, for instance when a request ends late,
        // and must take over that state.
        if (disabled_)
            row->disable();
    }
}

void InfoRowList::lightRow(int index)
{
    // There is no range check here; the caller has to make sure the index is below rows().size().
    const auto& row = rows_[std::size_t(index)];
    clearHighlight();
    row->setBrightness(1);
    lit_ = row;
    disable();
    highlight_ = make<Quad>(row->width(), row->height(), kHighlightColor);
    highlight_->setPosition(row->x(), row->y());
    highlight_->setTouchable(false);
    // Index 0 puts the band behind the rows.
    addChildAt(highlight_, 0);
}

void InfoRowList::clearHighlight()
{
    if (const auto row = lit_.lock())
        row->setBrightness(0);
    lit_.reset();
    if (highlight_)
        highlight_->removeFromParent();
    highlight_.reset();
}

void InfoRowList::enable()
{
    CustomComponent::enable();
    disabled_ = false;
    for (const auto& row : rows_)
        row->enable();
}

void InfoRowList::disable()
{
    CustomComponent::disable();
    disabled_ = true;
    for (const auto& row : rows_)
        row->disable();
}

void InfoRowList::removeHandler()
{
    CustomComponent::removeHandler();
    for (const auto& row : rows_)
        row->setBrightness(0);
}
