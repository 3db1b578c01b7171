/*
 * Lays the stored media out as a grid of buttons with an add cell behind the last one, and
 * rebuilds the whole grid when the files change. create draws the art and starts the pictures,
 * then construct places the cells; refresh runs the two again in that order. Cells are found by
 * names made from their index, which is how a late picture finds its placeholder and a tap its
 * file. Subclasses supply the files, the maximum, the art names and what a tap does.
 */
#include "app/view/missions/MediaUploadMissionComponent.h"

#include <cmath>

#include "app/data/ProjectMissionData.h"
#include "app/data/UploadComponentData.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/OverlayArt.h"
#include "app/view/chrome/RemotePicture.h"
#include "framework/display/components/OrvelButton.h"
#include "platform/art/ArtBitmap.h"
#include "platform/art/ArtLibrary.h"
#include "platform/scene/Container.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

QString imageSequence(int n)
{
    return QString::number(n) + QStringLiteral("_img");
}

QString placeholderName(int n)
{
    return QString::number(n) + QStringLiteral("_quad");
}

QString pendingName(int n)
{
    return QString::number(n) + QStringLiteral("_pending");
}

QString cellAction(int n)
{
    return QString::number(n) + QStringLiteral("_image");
}

// The index of a cell's action "n_image"; -1 for any other action.
int indexOfAction(const QString& action)
{
    // "12_image" gives 12. "_image" has no number in front and gives -1, as does "x_image", whose
    // prefix does not parse.
    if (action.indexOf(QStringLiteral("_image")) < 1)
        return -1;
    bool ok = false;
    const int n = action.left(action.indexOf(u'_')).toInt(&ok);
    return ok ? n : -1;
}

} // namespace

Ref<SpriteSequence> MediaUploadMissionComponent::create()
{
    // On a rebuild the cells leave the scene before the texture packs they are drawn from are
    // deleted.
    if (images_) {
        images_->removeChildren();
        tiles_->removeChildren();
        deleteTexturePack();
    }
    // From here on, pictures started for an earlier build are turned away by pictureArrived.
    ++buildNumber_;
    SpriteSheetHelper::Sequences art;
    // Drawn even when the grid is full and will not show it, because drawAddCell also measures the
    // cell size that layOut works with.
    if (auto add = drawAddCell())
        art.push_back(add);
    if (auto pending = drawPending())
        art.push_back(pending);
    const QStringList files = entries();
    // Files beyond the maximum are left out: 7 files with a maximum of 5 show 5. A negative
    // maximum counts as 0.
    const int shown = std::min<int>(int(files.size()), std::max(0, maxCells()));
    for (int n = 0; n < shown; ++n)
        if (auto picture = startPicture(n, files.at(n))) {
            picture->sequence = imageSequence(n);
            art.push_back(picture);
        }
    optimizeSprites(art);
    // The text pair is handed out once. A rebuild leaves it standing and renews only the grid.
    if (textPairGiven_)
        return nullptr;
    textPairGiven_ = true;
    const auto record = media();
    return createTextPair(record ? record->heading : QString(), record ? record->body : QString());
}

Ref<SpriteSequence> MediaUploadMissionComponent::drawAddCell()
{
    auto clip = ArtLibrary::shared()->create(addArt());
    if (!clip)
        return nullptr;
    auto drawn = overlay_art::draw(clip, getScaled(chrome::fontScale()), ADD_SEQUENCE, 1, 1, 2);
    cell_width_ = int(std::round(clip->width()));
    cell_height_ = int(std::round(clip->height()));
    return drawn;
}

Ref<SpriteSequence> MediaUploadMissionComponent::drawPending() const
{
    auto clip = ArtLibrary::shared()->create(pendingArt());
    return clip ? overlay_art::draw(clip, getScaled(chrome::fontScale()), PENDING_SEQUENCE, 1, 1, 1)
                : nullptr;
}

void MediaUploadMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    // A null pack marks a rebuild: refresh passes nullptr, and the containers of the first build
    // are emptied and filled again.
    const bool firstBuild = tp != nullptr;
    if (firstBuild) {
        textpair = textPairFrames(tp, sequence);
        if (textpair) {
            textpair->setCurrentFrame(0);
            textpair->setPosition(0, 0);
            addChild(textpair);
        }
        // Measured before the containers are added, so the grid starts below the text pair, or at
        // 0 without one. tiles_ is added first and shares the position, which puts the pending
        // tiles behind the cells.
        const double top = numChildren() > 0 ? height() + spacing() : 0;
        tiles_ = addChild(make<Container>());
        tiles_->setY(top);
        images_ = addChild(make<Container>());
        images_->name = QStringLiteral("images");
        images_->setY(top);
    } else if (images_) {
        images_->removeChildren();
        tiles_->removeChildren();
    }
    layOut();
    const bool answered = !entries().isEmpty();
    if (!firstBuild)
        announceResize();
    handleSuccess(answered, !firstBuild);
    // Comes after layOut, since the buttons to be locked are new on each build.
    if (missionComplete())
        disable();
}

void MediaUploadMissionComponent::refresh()
{
    // Nothing to rebuild before the first construct or after removal.
    if (gone_ || !images_)
        return;
    xpos_ = ypos_ = 0;
    create();
    construct(nullptr, {});
}

void MediaUploadMissionComponent::stored()
{
    undim();
    refresh();
}

void MediaUploadMissionComponent::layOut()
{
    if (!images_)
        return;
    xpos_ = ypos_ = 0;
    const int limit = std::max(0, maxCells());
    const int shown = std::min<int>(int(entries().size()), limit);
    for (int n = 0; n < shown; ++n) {
        const QString name = imageSequence(n);
        // A picture can sit in two places: in a pack of its own, as pictureArrived makes it, or
        // among the art create packed, found by its sequence. If neither has it, the cell gets a
        // placeholder.
        auto pack = TexturePack::getTexturePack(section(), name);
        if (!pack || pack->getTextures(name).empty())
            pack = getTexturePackBySequence(name);
        if (pack) {
            placeCell(images_->addChild(makeButton(pack, name, cellAction(n))));
        } else {
            auto quad = make<Quad>(cell_width_, cell_height_, kPlaceholderColor);
            quad->name = placeholderName(n);
            // The rounded tile of the pending art stands in for the quad's square.
            const auto pending = getTexturePackBySequence(PENDING_SEQUENCE);
            if (auto tile = pending ? pending->getImage(PENDING_SEQUENCE) : nullptr) {
                // The quad turns invisible but stays in images_, because its name and position
                // mark the cell that pictureArrived will fill.
                quad->setAlpha(0);
                tile->name = pendingName(n);
                tile->setPosition(xpos_, ypos_);
                tiles_->addChild(tile);
            }
            placeCell(images_->addChild(quad));
        }
    }
    // A full grid has no add cell.
    if (shown >= limit)
        return;
    if (const auto pack = getTexturePackBySequence(ADD_SEQUENCE)) {
        auto add = images_->addChild(makeButton(pack, ADD_SEQUENCE, ADD_SEQUENCE));
        add->setPosition(xpos_, ypos_);
    }
}

void MediaUploadMissionComponent::placeCell(const Ref<DisplayObject>& cell)
{
    cell->setPosition(xpos_, ypos_);
    xpos_ += cell_width_ + spacing();
    // Wraps when the next cell would not fit. With cells of 300, gaps of 20 and a row of 1000,
    // cells stand at 0, 320 and 640; the next would start at 960 and end at 1260, so it opens a
    // new row.
    if (xpos_ + cell_width_ > rowWidth()) {
        xpos_ = 0;
        ypos_ += cell_height_ + spacing();
    }
}

Ref<OrvelButton> MediaUploadMissionComponent::makeButton(
    const Ref<TexturePack>& pack, const QString& sequence, const QString& action)
{
    auto button = make<OrvelButton>(pack, guarded(this, [this, action] { tapped(action); }), sequence);
    button->action = action;
    button->name = action;
    lockWithView(button);
    return button;
}

void MediaUploadMissionComponent::tapped(const QString& action)
{
    if (gone_)
        return;
    if (action == ADD_SEQUENCE) {
        onAddTapped();
        return;
    }
    if (const int n = indexOfAction(action); n >= 0)
        onCellTapped(n);
}

void MediaUploadMissionComponent::pictureArrived(int build_number, int n, const QImage& bitmap)
{
    // A picture is dropped if the view has gone, the grid was rebuilt since the load began, or the
    // load brought no image. In the last case the placeholder stays.
    if (gone_ || build_number != buildNumber_ || bitmap.isNull() || !images_)
        return;
    const auto placeholder = images_->childByName(placeholderName(n));
    if (!placeholder)
        return;
    const QString name = imageSequence(n);
    auto art = drawCellArt(bitmap, cellSize(), name);
    if (!art)
        return;
    // An older pack of this name goes first, so the lookup in layOut finds the new picture.
    TexturePack::deleteTexturePack(section(), name);
    const auto pack = TexturePack::createFromHelper({art}, section(), name);
    if (!pack)
        return;
    auto button = makeButton(pack, name, cellAction(n));
    button->setPosition(placeholder->x(), placeholder->y());
    // The button takes the placeholder's index and so keeps the order of the cells; the index has
    // to be read before the placeholder is removed.
    images_->addChildAt(button, images_->childIndex(placeholder.get()));
    images_->removeChild(placeholder);
    if (const auto tile = tiles_->childByName(pendingName(n)))
        tiles_->removeChild(tile);
    // This button was made after construct locked the others, so a complete mission has to lock it
    // here.
    if (missionComplete())
        button->disable();
}

Ref<SpriteSequence> MediaUploadMissionComponent::drawCellArt(
    const QImage& bitmap, QSize cell, const QString& sequence)
{
    const QImage fitted = RemotePicture::coverFit(bitmap, cell);
    if (fitted.isNull())
        return nullptr;
    auto clip = ArtLibrary::shared()->create(CELL_ART);
    // Without the cell art an empty clip of two frames stands in, so the normal and the pressed
    // picture can both still be drawn.
    if (!clip)
        clip = Clip::create(2);
    auto picture = ArtBitmap::create(fitted);
    clip->addChild(picture);
    if (auto mask = ArtLibrary::shared()->create(CELL_MASK_ART)) {
        mask->setWidth(cell.width());
        mask->setHeight(cell.height());
        mask->moveTo(0, 0);
        clip->addChild(mask);
        picture->setMask(mask);
    }
    // Both frames draw the same bitmap, and the callback sets its tint for each: frame 2 is the
    // pressed look, and any other frame clears the tint so that it does not carry over.
    auto drawn = SpriteSequence::create(
        clip, 1, 2, QRectF(QPointF(0, 0), QSizeF(cell)), 0, detached([clip, picture] {
            if (clip->currentFrame() == 2)
                picture->setTint(QColor::fromRgb(kPressedTint), kPressedTintStrength);
            else
                picture->setTint(QColor(Qt::white), 0);
        }));
    if (drawn)
        drawn->sequence = sequence;
    return drawn;
}

Ref<OrvelButton> MediaUploadMissionComponent::addCell() const
{
    return images_ ? std::dynamic_pointer_cast<OrvelButton>(images_->childByName(ADD_SEQUENCE)) : nullptr;
}

Ref<OrvelButton> MediaUploadMissionComponent::cell(int n) const
{
    // Null while the cell is still a placeholder, which goes by another name.
    return images_ ? std::dynamic_pointer_cast<OrvelButton>(images_->childByName(cellAction(n))) : nullptr;
}

Ref<Quad> MediaUploadMissionComponent::placeholder(int n) const
{
    return images_ ? std::dynamic_pointer_cast<Quad>(images_->childByName(placeholderName(n))) : nullptr;
}

Ref<DisplayObject> MediaUploadMissionComponent::pendingTile(int n) const
{
    return tiles_ ? tiles_->childByName(pendingName(n)) : nullptr;
}

void MediaUploadMissionComponent::dim()
{
    // The flag pairs each overlay with one removal, so repeated calls neither stack overlays nor
    // remove one that is not there.
    if (dimmed_)
        return;
    dimmed_ = true;
    addQuadOverlay();
}

void MediaUploadMissionComponent::undim()
{
    if (!dimmed_)
        return;
    dimmed_ = false;
    removeQuadOverlay();
}

void MediaUploadMissionComponent::removeHandler()
{
    MissionComponent::removeHandler();
    // From now on refresh, taps and late pictures do nothing.
    gone_ = true;
    // The camera or gallery may still be open; the app must not stay covered without the view.
    undim();
}

bool MediaUploadMissionComponent::missionComplete() const
{
    const auto owner = mission();
    return owner && owner->complete();
}

double MediaUploadMissionComponent::spacing() const
{
    // The gap grows with the device's text size, as the cell art does, while rowWidth does not.
    // Larger text can therefore mean fewer cells in a row.
    return getScaled(overlay_art::spacing(&LayoutGlobals::vertical_spacing_in_group) * chrome::fontScale());
}

double MediaUploadMissionComponent::rowWidth() const
{
    return stage_width()
        - getScaled(overlay_art::spacing(&LayoutGlobals::gutter_left)
            + overlay_art::spacing(&LayoutGlobals::gutter_right));
}
