/*
 * Builds a scrolling tab's grid of moment tiles and fills in the pictures as they load. A load
 * ends in an event on the dashboard's value object, and the handler rebuilds the grid from the
 * project's list before starting the thumbnail batch. The moment's index ties everything together:
 * it is stored on the tile, names the texture and matches the batch's position, so the lists must
 * keep the same order. Tiles are swapped in place, first for single pictures and then for packed
 * ones. Once the gallery has left the stage, a flag turns late callbacks away.
 */
#include "app/view/moments/ProjectMomentsGallery.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/controllers/ApplicationController.h"
#include "app/controllers/MomentController.h"
#include "app/controllers/ProjectController.h"
#include "app/data/MomentEvent.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMomentData.h"
#include "app/data/SharePayloads.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/ViewUtils.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/SwipeComponent.h"
#include "app/view/moments/MomentsRefresh.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/ImageLoader.h"
#include "platform/art/ArtLibrary.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

ProjectMomentsGallery::ProjectMomentsGallery(const QJsonObject& values)
    : CustomComponent(values)
{ }

void ProjectMomentsGallery::construct()
{
    CustomComponent::construct();
    // removeHandler() also ends in leave(), which does its work only the first time.
    addEventListener(kRemovedFromStage, guarded(this, [this] { leave(); }));
    const double fontScale = chrome::fontScale();
    grid_ = ThumbnailGrid::fit(
        stage_width(), getScaled(kTileDesign * fontScale), std::ceil(getScaled(fontScale * kGapDesign)));
    const auto board = vo();
    const auto projects = AppStores::projectController();
    if (board && projects)
        project_ = projects->getProjectById(board->project_id);

    // Must come before any build(), which looks up the blank and add textures by their sequence
    // names.
    drawBaseTextures();
    // Registered before loadData(), whose answer reaches the gallery only through this event.
    if (board)
        board->addEventListener(MomentEvent::MOMENT_DATA_UPDATED, guarded(this, [this] { onData(); }));
    showLoading();
    loadData();
    // Passing false reloads the gallery alone; true would call back into the bar's own refresh.
    if (board)
        board->refreshGallery = guarded(this, [this] { refresh(false); });
}

Ref<ProjectDashboardScreenVO> ProjectMomentsGallery::vo() const
{
    return std::dynamic_pointer_cast<ProjectDashboardScreenVO>(value_object());
}

void ProjectMomentsGallery::drawBaseTextures()
{
    const int tile = int(grid_.tile);
    SpriteSheetHelper::Sequences sprites;
    auto blank = SpriteSequence::createQuad(tile, tile, kBlankColor);
    blank->sequence = BLANK_SEQUENCE;
    sprites.push_back(blank);
    // Without this art there is no add texture, and build() then leaves the add tile out.
    if (auto clip = ArtLibrary::shared()->create(ADD_ART)) {
        // Stretched to the tile, as the art is square.
        if (clip->width() > 0 && clip->height() > 0) {
            // Art 200 wide on a tile of 400 gets a scale of 2. The size check above avoids a
            // division by zero.
            clip->setScaleX(grid_.tile / clip->width());
            clip->setScaleY(grid_.tile / clip->height());
        }
        sprites.push_back(chrome::draw(clip, ADD_SEQUENCE, 1, 2, {}, 0));
    }
    optimizeSprites(sprites);
}

void ProjectMomentsGallery::showLoading()
{
    loadingPanel_ = make<Container>();
    const double height = getScaled(chrome::fontScale() * kLoadingDesign);
    loadingPanel_->addChild(make<Quad>(stage_width(), height, 0xFFFFFF));
    if (const auto factory = components())
        if (auto icon = factory->getLoadingIcon(kLoadingIconId)) {
            icon->setPosition(stage_width() / 2, height / 2);
            loadingPanel_->addChild(icon);
        }
    addChild(loadingPanel_);
}

void ProjectMomentsGallery::refresh(bool returnToBlank)
{
    if (gone_)
        return;
    const auto board = vo();
    if (returnToBlank && board && board->refreshBar) {
        // Called through a copy, so the function stays alive even if the call replaces or clears
        // the hook on the value object.
        auto bar = board->refreshBar;
        bar();
    }
    // Cancelled before the grid is rebuilt, so that pictures of the old load do not land on the
    // new placeholders.
    if (batch_)
        batch_->cancel();
    if (returnToBlank)
        build();
    loadData();
}

// --- data ---

void ProjectMomentsGallery::loadData()
{
    const auto p = project();
    if (!p)
        return;
    const auto run = ServiceFlow::executeFlow(ServiceFlowMap::GET_MOMENTS,
        guarded(this,
            [this] {
                if (const auto board = vo())
                    board->dispatchEvent(MomentEvent(MomentEvent::MOMENT_DATA_UPDATED));
            }),
        guarded(this, [this] { build(); }), BuildArguments::of(p->id, QStringLiteral("all")));
    // A run refused at its start never answers: the moments already known stand.
    if (!run)
        build();
}

void ProjectMomentsGallery::onData()
{
    if (gone_ || !stage())
        return;
    // Indices may stand for other moments after a reload, so the textures named after them are
    // freed before new ones are made.
    freePacks();
    if (batch_)
        batch_->cancel();
    // The order matters: replaceTile() needs the tiles standing before thumbnails arrive, and the
    // tap area is measured from the height that build() settles.
    build();
    loadThumbs();
    updateTapArea();
}

// --- the grid ---

void ProjectMomentsGallery::build()
{
    if (gone_)
        return;
    removeChildren();
    loadingPanel_.reset();
    consolidated_ = false;
    // An invisible quad that gives the component its height. It starts 1 high and is sized by
    // placeSpacer() once the tiles are in place.
    spacer_ = make<Quad>(stage_width(), 1, 0xFFFFFF);
    spacer_->setAlpha(0);
    addChild(spacer_);

    tiles_ = make<Container>();
    if (const auto pack = getTexturePackBySequence(ADD_SEQUENCE)) {
        auto add = make<OrvelButton>(pack, guarded(this, [this] { tapAdd(); }), ADD_SEQUENCE);
        add->action = ACTION_ADD_MOMENT;
        add->delayOnState = true;
        tiles_->addChild(add);
    }
    const auto p = project();
    const auto blank = getTexturePackBySequence(BLANK_SEQUENCE);
    // If the project is gone the count is 0, and at most the add tile is shown.
    const int count = p ? int(moments::allMoments(*p).size()) : 0;
    if (blank)
        for (int i = 0; i < count; ++i) {
            auto tile = tileButton(blank, BLANK_SEQUENCE, i);
            // Cell 0 belongs to the add tile, so moment 0 sits in cell 1 and moment 5 in cell 6.
            const QPointF at = grid_.cell(i + 1);
            tile->setPosition(at.x(), at.y());
            tiles_->addChild(tile);
        }
    // The grid's left margin serves as the top margin too.
    const double left = grid_.left(stage_width());
    tiles_->setPosition(left, left);
    addChild(tiles_);
    // Newly made tiles know nothing of a lock set earlier, so it is applied again.
    if (disabled_)
        disable();
    placeSpacer();
}

void ProjectMomentsGallery::placeSpacer()
{
    const QRectF shown = tiles_->bounds(this);
    // The top margin is repeated below the tiles: tiles 900 high at y 20 give 940.
    double height = 2 * tiles_->y() + shown.height();
    const OrvelScreen* screen = ViewUtils::screenAbove(this);
    if (screen) {
        // At least the visible body, so that the tab never ends above the footer.
        const auto header = screen->getComponentBounds(QStringLiteral("content_header"));
        const auto footer = screen->getComponentBounds(QStringLiteral("footer"));
        // A header ending at 200 and a footer starting at 1800 make the tab at least 1600 high.
        if (header && footer)
            height = std::max(height, footer->top() - header->bottom());
    }
    spacer_->setSize(QSizeF(stage_width(), std::max(1.0, height)));
}

Ref<OrvelButton> ProjectMomentsGallery::tileButton(
    const Ref<TexturePack>& pack, const QString& sequence, int index)
{
    auto button = make<OrvelButton>(pack, nullptr, sequence);
    button->on_frame = 0;
    // Stored as an int, since replaceTile() and tapTile() read it back with any_cast<int>, which
    // throws on another type.
    button->properties.insert(INDEX, index);
    // The button holds this handler, so a strong reference inside it would keep the button alive
    // forever.
    const Weak<OrvelButton> weak = button;
    button->onRelease = guarded(this, [this, weak] {
        if (const auto b = weak.lock())
            tapTile(b);
    });
    return button;
}

std::vector<Ref<OrvelButton>> ProjectMomentsGallery::tileButtons() const
{
    std::vector<Ref<OrvelButton>> buttons;
    if (tiles_)
        for (const auto& child : tiles_->children())
            if (auto button = std::dynamic_pointer_cast<OrvelButton>(child))
                if (button->action != ACTION_ADD_MOMENT)
                    buttons.push_back(button);
    return buttons;
}

void ProjectMomentsGallery::replaceTile(int index, const Ref<OrvelButton>& button)
{
    if (!tiles_)
        return;
    for (int i = 0; i < tiles_->numChildren(); ++i) {
        const auto old = std::dynamic_pointer_cast<OrvelButton>(tiles_->children()[i]);
        // Tiles are matched by their stored index, not by child position, which shifts by one when
        // there is no add tile.
        if (!old || old->action == ACTION_ADD_MOMENT || !old->properties.contains(INDEX)
            || std::any_cast<int>(old->properties.value(INDEX)) != index)
            continue;
        button->setPosition(old->x(), old->y());
        // The tint carries over, so a tile tapped just before its picture arrives stays marked
        // until the viewer opens.
        button->setTint(old->tint());
        // The new tile takes the old one's slot and pushes it one further, so the order of
        // children is kept once the old one is removed.
        tiles_->addChildAt(button, i);
        old->removeFromParent();
        if (disabled_)
            button->disable();
        return;
    }
}

// --- thumbnails ---

void ProjectMomentsGallery::loadThumbs()
{
    const auto p = project();
    if (!p || moments::allMoments(*p).empty())
        return;
    QStringList urls;
    // An empty address stands in for a null moment, so that the index passed to onThumb() still
    // matches the project's list.
    for (const auto& moment : moments::allMoments(*p))
        urls << (moment ? moment->thumb : QString());
    if (!batch_) {
        batch_ = make<ThumbnailBatch>();
        batch_->onThumb = guarded(this, [this](int index, const QImage& image) { onThumb(index, image); });
    }
    batch_->start(urls);
}

Ref<SpriteSequence> ProjectMomentsGallery::thumbSequence(int index, const QImage& image) const
{
    const int tile = int(grid_.tile);
    const QImage fitted = RemotePicture::coverFit(image, QSize(tile, tile));
    if (fitted.isNull())
        return nullptr;
    auto sequence = SpriteSequence::createFromBitmapData(Bitmap(fitted));
    // The same string names the sequence and its single-picture pack, so onThumb() can use one
    // name for both.
    sequence->sequence = QString::number(index) + THUMB_SUFFIX;
    return sequence;
}

void ProjectMomentsGallery::onThumb(int index, const QImage& image)
{
    if (gone_)
        return;
    const QString name = QString::number(index) + THUMB_SUFFIX;
    if (auto sequence = thumbSequence(index, image)) {
        deleteTexturePack(name);
        if (auto pack = TexturePack::createFromHelper({sequence}, section(), name))
            replaceTile(index, tileButton(pack, name, index));
    }
    // Checked even when this picture gave no sequence, so an unusable last one does not hold up
    // the packing. A batch of one is left alone, as its texture has nothing to share an atlas
    // with.
    if (batch_ && batch_->arrived() == batch_->size() && batch_->size() >= 2 && stage())
        consolidate();
}

void ProjectMomentsGallery::consolidate()
{
    const auto p = project();
    if (!p)
        return;
    SpriteSheetHelper::Sequences sprites;
    // Remembers which moments were really drawn; the others are skipped below and keep the tile
    // and texture they have.
    std::vector<int> packed;
    for (int i = 0; i < int(moments::allMoments(*p).size()); ++i) {
        const auto& moment = moments::allMoments(*p)[i];
        // A thumbnail no longer in the cache keeps its own texture.
        if (!moment || !ImageLoader::existsInCache(moment->thumb))
            continue;
        if (auto sequence = thumbSequence(i, ImageLoader::retrieveFromCache(moment->thumb))) {
            sprites.push_back(sequence);
            packed.push_back(i);
        }
    }
    if (sprites.empty())
        return;
    optimizeSprites(sprites, PACK_SUFFIX);
    for (int i : packed) {
        const QString name = QString::number(i) + THUMB_SUFFIX;
        // The tile is moved to the atlas before its own texture is deleted, so that the tile on
        // screen is not left drawing from a freed one.
        if (const auto pack = getTexturePackBySequence(name, PACK_SUFFIX))
            replaceTile(i, tileButton(pack, name, i));
        deleteTexturePack(name);
    }
    consolidated_ = true;
}

void ProjectMomentsGallery::freePacks()
{
    // Atlases are looked up as "0_thumbs", "1_thumbs" and so on, and the first number without a
    // pack ends the loop. This relies on the numbering having no gaps.
    for (int n = 0;; ++n) {
        const QString name = QString::number(n) + PACK_SUFFIX;
        if (!getTexturePack(name))
            break;
        deleteTexturePack(name);
    }
    if (const auto p = project())
        for (int i = 0; i < int(moments::allMoments(*p).size()); ++i)
            deleteTexturePack(QString::number(i) + THUMB_SUFFIX);
}

// --- taps ---

void ProjectMomentsGallery::tapAdd()
{
    moments::addMoment(*this, project(), vo(), guarded(this, [this] { refresh(); }));
}

void ProjectMomentsGallery::tapTile(const Ref<OrvelButton>& button)
{
    // The first tap disables the gallery, so this also turns away further taps until the delayed
    // call enables it.
    if (disabled_)
        return;
    const int index = std::any_cast<int>(button->properties.value(INDEX));
    button->setTint(kTappedTint);
    disable();
    const Weak<OrvelButton> weak = button;
    BTween::callOnFrame(kOpenDelayFrames, guarded(this, [this, weak, index] {
        // The tile may have been replaced meanwhile by its thumbnail: tint whichever stands.
        if (const auto b = weak.lock())
            b->setTint(0xFFFFFF);
        // replaceTile() copies the tint to the new tile, which the weak reference does not know,
        // so the tint is cleared on all moment tiles.
        for (const auto& tile : tileButtons())
            tile->setTint(0xFFFFFF);
        enable();
        if (!gone_)
            moments::openViewer(*this, project(), index, vo(), MomentOverlayContext::MOMENTS_GALLERY);
    }));
}

void ProjectMomentsGallery::enable()
{
    CustomComponent::enable();
    // Kept beside the base class's state because build() and replaceTile() consult it for tiles
    // made later.
    disabled_ = false;
    if (tiles_)
        for (const auto& child : tiles_->children())
            if (auto button = std::dynamic_pointer_cast<OrvelButton>(child))
                button->enable();
}

void ProjectMomentsGallery::disable()
{
    CustomComponent::disable();
    disabled_ = true;
    if (tiles_)
        for (const auto& child : tiles_->children())
            if (auto button = std::dynamic_pointer_cast<OrvelButton>(child))
                button->disable();
}

void ProjectMomentsGallery::updateTapArea()
{
    // Only the nearest SwipeComponent above is told; outside of one, nothing happens.
    for (auto* above = parent(); above; above = above->parent())
        if (auto* body = dynamic_cast<SwipeComponent*>(above)) {
            body->updateTapArea(QRectF(0, 0, stage_width(), height()));
            return;
        }
}

void ProjectMomentsGallery::removeHandler()
{
    CustomComponent::removeHandler();
    leave();
}

void ProjectMomentsGallery::leave()
{
    if (gone_)
        return;
    // Set before the cleanup, so that a callback set off by it finds the gallery already gone and
    // returns.
    gone_ = true;
    const auto board = vo();
    if (board)
        board->removeEventListener(MomentEvent::MOMENT_DATA_UPDATED, this);
    if (batch_)
        batch_->cancel();
    deleteTexturePack();
    // The hook is cleared only if it is still this gallery's own; one that another gallery has
    // since put there is left in place.
    if (board && board->refreshGallery.owner().sameOwner(guard()))
        board->refreshGallery = {};
}
