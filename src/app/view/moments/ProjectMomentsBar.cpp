/*
 * Builds and tears down a sideways-dragged row holding an add button, squares for the project's
 * moments and blanks that fill the remaining width. Each build first draws the textures and then
 * assembles the strip from the sequences that exist, so a picture not yet in the cache appears as
 * a blank until a later build. A rebuild keeps the background, the strip and the hold on the
 * points font, and replaces only the strip's children. The value object's refreshBar hook and the
 * app's activation both lead to refresh, which loads the data again. Teardown goes through leave,
 * which runs once behind gone_ and has little to undo unless shown_ was set.
 */
#include "app/view/moments/ProjectMomentsBar.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "app/data/MomentEvent.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMomentData.h"
#include "app/data/SharePayloads.h"
#include "app/screens/ProjectDashboardScreen.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/ThumbnailGrid.h"
#include "app/view/moments/MomentsRefresh.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/controllers/ui/DragControl.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/components/RuntimeFont.h"
#include "framework/events/UIEvent.h"
#include "framework/settings/Language.h"
#include "framework/utils/ImageLoader.h"
#include "platform/art/ArtBitmap.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/native/AppLifecycle.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "platform/scene/TextBox.h"

using namespace platform;

namespace {

// The badge's pieces, in the art's units.
constexpr double kBadgeDrop = 5;
// Space between the first icon and the second label; kBadgeIconGap is the smaller space between a
// label and the icon that follows it.
constexpr double kBadgeLabelGap = 10;
constexpr double kBadgeIconGap = 5;
constexpr double kThumbDesign = 260;
constexpr double kGapDesign = 10;
constexpr double kPointsSpacing = -3;

// The bars that hold the points font. A reload builds the new dashboard's bar before the old
// one leaves: the font goes with the last of them, not from under the new one.
int& pointsFontHolders()
{
    // Counts bars, not registrations. With one bar up, a reload takes it to 2, the old bar's
    // leaving to 1 with the font kept, and the last bar's leaving to 0, when the font is removed.
    static int holders = 0;
    return holders;
}

} // namespace

ProjectMomentsBar::ProjectMomentsBar(const QJsonObject& values)
    : CustomComponent(values)
{ }

void ProjectMomentsBar::construct()
{
    CustomComponent::construct();
    const double fontScale = chrome::fontScale();
    // Both sizes are rounded up to whole pixels, so the int casts made later for textures and
    // picture squares lose nothing.
    gap_ = std::ceil(getScaled(fontScale * kGapDesign));
    thumb_ = std::ceil(getScaled(fontScale * kThumbDesign));
    // Removal from the stage and removeHandler both end in leave; whichever comes second returns
    // at gone_.
    addEventListener(kRemovedFromStage, guarded(this, [this] { leave(); }));

    const auto board = vo();
    const auto projects = AppStores::projectController();
    if (board && projects)
        project_ = projects->getProjectById(board->project_id);
    const auto p = project();
    // Returning here leaves shown_ false: no hook, stage listener or font hold exists, and refresh
    // stays without effect.
    if (!board || !p || !p->sharing_enabled || p->hide_moments_bar)
        return;
    shown_ = true;

    board->addEventListener(MomentEvent::MOMENT_BAR_DATA_UPDATED, guarded(this, [this] { onData(); }));
    // Has to come before the drag control is set up, because the first build creates strip_.
    build();
    drag_ = make<DragControl>();
    drag_->init(strip_, kDragSpeed, nullptr, getMetricPixels(kDragStartMm));
    drag_->set_momentum(kDragMomentum);
    drag_->lockY = true;
    // The bar may leave before the next frame, after leave has already removed its stage
    // listeners. Without the gone_ test, checkDrag would be registered with nothing left to remove
    // it.
    BTween::callOnNextFrame(guarded(this, [this] {
        if (!gone_)
            Engine::instance().stage().addEventListener(kEnterFrame, guarded(this, [this] { checkDrag(); }));
    }));
    loadData();
    if (const auto manager = screen_manager())
        manager->addEventListener(
            UIEvent::SCREEN_TRANSITION_COMPLETE, guarded(this, [this] { onTransitionComplete(); }));
    setMask(QRectF(0, 0, stage_width(), height()));
    // This is the hook refreshAll calls when the viewer closes without asking for a full reload.
    board->refreshBar = guarded(this, [this] { refresh(); });
}

Ref<ProjectDashboardScreenVO> ProjectMomentsBar::vo() const
{
    return std::dynamic_pointer_cast<ProjectDashboardScreenVO>(value_object());
}

void ProjectMomentsBar::refresh()
{
    if (shown_ && !gone_)
        loadData();
}

// --- building ---

void ProjectMomentsBar::build()
{
    // The textures come first: everything added to the strip below is looked up by its sequence
    // name.
    drawTextures();
    if (!built_) {
        built_ = true;
        background_ = make<Quad>(stage_width(), thumb_ + 2 * gap_, 0xFFFFFF);
        addChild(background_);
        strip_ = make<Container>();
        strip_->setPosition(getScaled(chrome::gutterLeft()), gap_);
        addChild(strip_);
        const double fontScale = chrome::fontScale();
        // Another bar may have registered the font already. This bar counts as a holder either
        // way, so that the other's leaving does not take the font away.
        if (!RuntimeFont::getFont(POINTS_FONT))
            RuntimeFont::registerFromSymbol(POINTS_CHARS, POINTS_ART, POINTS_FONT,
                getScaled(fontScale * kPointsSpacing), getScaled(fontScale));
        ++pointsFontHolders();
        holdsFont_ = true;
    } else {
        clearStrip();
        strip_->removeChildren();
        addButton_.reset();
    }

    if (const auto pack = getTexturePackBySequence(ADD_SEQUENCE)) {
        addButton_ = make<OrvelButton>(pack, guarded(this, [this] { tapAdd(); }), ADD_SEQUENCE);
        addButton_->delayOnState = true;
        // Centres the button in the height of a thumbnail, on a whole pixel: with a thumbnail of
        // 260 and a button of 201, y is floor(59 / 2) = 29.
        addButton_->setY(std::floor(
            (std::ceil(getScaled(chrome::fontScale() * kThumbDesign)) - addButton_->height()) / 2));
        strip_->addChild(addButton_);
        // Each build makes new buttons, so the disabled state has to be applied again;
        // addThumbButton does the same.
        if (disabled_)
            addButton_->disable();
    }

    const auto p = project();
    const int count = p ? int(moments::barMoments(*p).size()) : 0;
    if (count > 0) {
        for (int i = 0; i < count; ++i) {
            // The first square stands one gutter right of the add button, or one gutter from the
            // strip's start without it. Each later one stands gap_ after whatever is rightmost so
            // far.
            const double x = i == 0
                ? (addButton_ ? addButton_->bounds(strip_).right() : 0) + getScaled(chrome::gutterLeft())
                : stripEnd() + gap_;
            if (getTexturePackBySequence(QString::number(i) + THUMB_SUFFIX))
                addThumbButton(i, x);
            else if (!addPlaceholder(x))
                break;
        }
        // Blanks are added until the row reaches its limit. Each one moves stripEnd on by a gap
        // and a square; if the blank's texture is missing nothing moves, and the break is what
        // ends the loop.
        while (stripEnd() < rowLimit())
            if (!addPlaceholder(stripEnd() + gap_))
                break;
    } else {
        showEmpty();
    }
    // Comes after all the squares, since the area takes its size from the strip's bounds.
    addDragArea();
    // Left to the next frame because build may be running inside construct, while adjust needs the
    // chain of parents up to the screen.
    BTween::callOnNextFrame(guarded(this, [this] { adjust(); }));
}

void ProjectMomentsBar::drawTextures()
{
    SpriteSheetHelper::Sequences sprites;
    if (auto clip = ArtLibrary::shared()->create(ADD_ART)) {
        if (const auto top = clip->text(QStringLiteral("label")))
            top->setText(Language::getField(CATEGORY, QStringLiteral("add_moment_button_top")));
        if (const auto bottom = clip->text(QStringLiteral("label2")))
            bottom->setText(Language::getField(CATEGORY, QStringLiteral("add_moment_button_bottom")));
        const double height = clip->height();
        // Scales the art to the height of a thumbnail, so art 130 high with a thumb_ of 260 is
        // doubled. The test avoids dividing by zero for art without height.
        if (height > 0)
            clip->setScale(thumb_ / height);
        sprites.push_back(chrome::draw(clip, ADD_SEQUENCE, 1, 2, {}, 0));
    }
    auto blank = SpriteSequence::createQuad(int(thumb_), int(thumb_), kBlankColor);
    blank->sequence = BLANK_SEQUENCE;
    sprites.push_back(blank);

    // Thumbnails already in the cache are drawn now: the rebuild after a batch, or a bar
    // made again while its pictures are still cached.
    if (const auto p = project())
        for (int i = 0; i < int(moments::barMoments(*p).size()); ++i) {
            // The index is the moment's place in the list, and skipped moments keep theirs. If
            // only the third is not cached, sequences exist for 0, 1 and 3, and build puts a blank
            // in the third place.
            const auto& moment = moments::barMoments(*p)[i];
            if (!moment || !ImageLoader::existsInCache(moment->thumb))
                continue;
            const QImage image = ImageLoader::retrieveFromCache(moment->thumb);
            if (!image.isNull())
                for (auto& sequence : thumbSequence(i, image))
                    sprites.push_back(sequence);
        }
    optimizeSprites(sprites);
}

SpriteSheetHelper::Sequences ProjectMomentsBar::thumbSequence(int index, const QImage& image)
{
    // An index past the end of the current list gives an empty result, which callers can append
    // without a special case.
    const auto p = project();
    if (!p || index >= int(moments::barMoments(*p).size()))
        return {};
    const auto& moment = moments::barMoments(*p)[index];
    const QSize square{int(thumb_), int(thumb_)};
    auto holder = Clip::create();
    holder->addChild(ArtBitmap::create(RemotePicture::coverFit(image, square)));
    double bottom = thumb_;
    double pictureHeight = thumb_;
    if (moment && moment->show_points())
        if (auto badge = ArtLibrary::shared()->create(SHARES_ART)) {
            const auto label = badge->text(QStringLiteral("label"));
            const auto icon = badge->find(QStringLiteral("icon"));
            const auto label2 = badge->text(QStringLiteral("label2"));
            const auto icon2 = badge->find(QStringLiteral("icon2"));
            // The badge is laid out from left to right, each piece placed from the right edge of
            // the one before, so a text must be set and autosized before its bounds are read. A
            // first label ending at 40 puts the icon at 45; an icon ending at 65 puts the second
            // label at 75.
            if (label) {
                label->setText(QString::number(moment->share_points->total_shares()));
                label->setWordWrap(false);
                label->setAutoSize(AutoSize::Left);
            }
            if (label && icon)
                chrome::placeLeft(*icon, label->bounds().right() + kBadgeIconGap);
            if (label2) {
                label2->setText(QString::number(moment->share_points->total_points()));
                label2->setWordWrap(false);
                label2->setAutoSize(AutoSize::Left);
                if (icon)
                    chrome::placeLeft(*label2, icon->bounds().right() + kBadgeLabelGap);
            }
            if (label2 && icon2)
                chrome::placeLeft(*icon2, label2->bounds().right() + kBadgeIconGap);
            const double scale = getScaled(chrome::fontScale());
            badge->setScale(scale);
            // Measured after scaling, because the bounds may not start at the badge's origin. With
            // a thumbnail of 260 and a badge 200 wide whose left edge is at 4, the shift is 30 - 4
            // = 26, which centres what is drawn.
            const QRectF drawn = badge->bounds();
            badge->setX(badge->x() + (thumb_ - drawn.width()) / 2 - drawn.left());
            badge->setY(badge->y() + thumb_ + getScaled(chrome::fontScale() * kBadgeDrop) - drawn.top());
            holder->addChild(badge);
            bottom = badge->bounds().bottom();
            // The picture is made taller to take in the badge below the square and a gap; without
            // a badge it stays square.
            pictureHeight = std::ceil(bottom + gap_);
        }
    auto sequence = SpriteSequence::create(holder, 1, 1, QRectF(0, 0, thumb_, pictureHeight), 0);
    // build and addThumbButton find the thumbnail by this name, so all three must form it alike.
    sequence->sequence = QString::number(index) + THUMB_SUFFIX;
    // Room for the strip's offset of one gap at the top and another gap below the badge: a bottom
    // of 300 with a gap of 10 asks for 320. The background only grows here, so the tallest badge
    // decides.
    if (bottom > thumb_ && background_) {
        const double wanted = std::ceil(bottom + 2 * gap_);
        if (wanted > background_->size().height())
            background_->setSize(QSizeF(stage_width(), wanted));
    }
    return {sequence};
}

void ProjectMomentsBar::clearStrip()
{
    waiting_.clear();
    if (emptyText_) {
        emptyText_->removeFromParent();
        emptyText_.reset();
    }
}

double ProjectMomentsBar::stripEnd() const
{
    double end = 0;
    // Fully transparent children do not count, which keeps the drag area from passing for the end
    // of the row. An empty strip gives 0.
    for (const auto& child : strip_->children())
        if (child->alpha() > 0)
            end = std::max(end, child->bounds(strip_).right());
    return end;
}

double ProjectMomentsBar::rowLimit() const
{
    return stage_width() - getScaled(chrome::gutterLeft() + gap_);
}

Ref<Image> ProjectMomentsBar::addPlaceholder(double x)
{
    const auto pack = getTexturePackBySequence(BLANK_SEQUENCE);
    auto image = pack ? pack->getImage(BLANK_SEQUENCE) : nullptr;
    // A null result tells build to stop adding blanks.
    if (!image)
        return nullptr;
    image->setPosition(x, 0);
    image->setTouchable(false);
    strip_->addChild(image);
    return image;
}

Ref<OrvelButton> ProjectMomentsBar::addThumbButton(int index, double x)
{
    const QString name = QString::number(index) + THUMB_SUFFIX;
    // A pack registered under the thumbnail's own name is preferred; otherwise the one that
    // contains the sequence serves.
    auto pack = getTexturePack(name);
    if (!pack)
        pack = getTexturePackBySequence(name);
    if (!pack)
        return nullptr;
    auto button = make<OrvelButton>(pack, nullptr, name);
    button->on_frame = 0;
    button->properties.insert(INDEX, index);
    // The button owns this callback, so a strong reference to itself inside it would keep the
    // button alive for good.
    const Weak<OrvelButton> weak = button;
    button->onRelease = guarded(this, [this, weak] {
        if (const auto b = weak.lock())
            tapThumb(b);
    });
    button->setPosition(x, 0);
    strip_->addChild(button);
    if (disabled_)
        button->disable();
    return button;
}

void ProjectMomentsBar::addDragArea()
{
    // Lowest in the strip, so that a drag can start between the thumbnails too.
    const QRectF area = strip_->bounds(strip_);
    // At least 1 by 1, so that an empty strip still gives the quad a valid size. Alpha 0 hides it
    // and also keeps it out of stripEnd.
    auto quad = make<Quad>(std::max(1.0, area.right()), std::max(1.0, area.bottom()), 0xFFFFFF);
    quad->setAlpha(0);
    strip_->addChildAt(quad, 0);
}

std::vector<Ref<OrvelButton>> ProjectMomentsBar::thumbButtons() const
{
    std::vector<Ref<OrvelButton>> buttons;
    if (strip_)
        for (const auto& child : strip_->children())
            if (auto button = std::dynamic_pointer_cast<OrvelButton>(child))
                if (button != addButton_)
                    buttons.push_back(button);
    return buttons;
}

int ProjectMomentsBar::placeholders() const
{
    int count = 0;
    if (strip_)
        for (const auto& child : strip_->children())
            if (std::dynamic_pointer_cast<Image>(child) && !std::dynamic_pointer_cast<OrvelButton>(child))
                ++count;
    return count;
}

void ProjectMomentsBar::adjust()
{
    // Looks for the dashboard screen at any depth above the bar; when there is none, nothing is
    // laid out again.
    for (auto* above = parent(); above; above = above->parent())
        if (auto* screen = dynamic_cast<ProjectDashboardScreen*>(above)) {
            screen->adjustComponents();
            return;
        }
}

void ProjectMomentsBar::onTransitionComplete()
{
    // Needed once only, so the listener goes first, even when the bar has already left.
    if (const auto manager = screen_manager())
        manager->removeEventListener(UIEvent::SCREEN_TRANSITION_COMPLETE, this);
    if (gone_)
        return;
    // Connected only now, so an activation during the transition does not load the data a second
    // time. From here on, each return to the app refreshes the bar until leave disconnects it.
    AppLifecycle::instance().activated.connect(guarded(this, [this] { refresh(); }));
}

void ProjectMomentsBar::removeHandler()
{
    CustomComponent::removeHandler();
    leave();
}

void ProjectMomentsBar::leave()
{
    if (gone_)
        return;
    // Set before anything is undone, so that a second call, a refresh or the callback waiting for
    // the next frame finds the bar gone.
    gone_ = true;
    // A bar that was never shown registered nothing beyond its removal listener, so there is
    // nothing to undo.
    if (!shown_)
        return;
    const auto board = vo();
    if (board)
        board->removeEventListener(MomentEvent::MOMENT_BAR_DATA_UPDATED, this);
    Engine::instance().stage().removeEventListener(kEnterFrame, this);
    if (drag_)
        drag_->kill();
    if (const auto p = project())
        for (const auto& moment : moments::barMoments(*p))
            if (moment)
                ImageLoader::clearFromCache(moment->thumb);
    if (batch_)
        batch_->cancel();
    if (const auto manager = screen_manager())
        manager->removeEventListener(UIEvent::SCREEN_TRANSITION_COMPLETE, this);
    AppLifecycle::instance().activated.disconnect(this);
    // holdsFont_ ties the decrement to this bar's own increment, so the count cannot fall for a
    // bar that never took the font.
    if (holdsFont_ && --pointsFontHolders() == 0)
        RuntimeFont::removeFont(POINTS_FONT);
    holdsFont_ = false;
    deleteTexturePack();
    // A reload uses the same value object, and the new bar may already have put its own hook
    // there. Only a hook that still belongs to this bar is cleared; clearing it regardless would
    // cut the new bar off from refreshes.
    if (board && board->refreshBar.owner().sameOwner(guard()))
        board->refreshBar = {};
}
