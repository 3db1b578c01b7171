/*
 * create() lays out the grid, draws the text and grey squares into one picture and records the
 * rectangle of each square. construct() shows that picture and starts the thumbnail batch;
 * arrived() lays a button over a square, and once it finds the batch ended, consolidate() replaces
 * those buttons with ones on repacked art. thumbRects_, fitted_ and buttons_ share the index of
 * the record's images, so create() must run before construct().
 */
#include "app/view/missions/GalleryMissionComponent.h"

#include <cmath>

#include "app/data/ContentComponentData.h"
#include "app/data/ProjectData.h"
#include "app/data/SharePayloads.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/OverlayArt.h"
#include "app/view/chrome/RemotePicture.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/BuildArguments.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/utils/ImageLoader.h"
#include "platform/art/ArtBitmap.h"
#include "platform/art/Clip.h"
#include "platform/scene/Image.h"

using namespace platform;

namespace {

QString thumbSequence(int i)
{
    return QString::number(i) + QStringLiteral("_thumb");
}

} // namespace

Ref<GalleryMissionComponentData> GalleryMissionComponent::record() const
{
    return std::dynamic_pointer_cast<GalleryMissionComponentData>(component_data());
}

QStringList GalleryMissionComponent::thumbUrls() const
{
    QStringList urls;
    if (const auto data = record())
        for (const auto& image : data->images)
            urls << (image ? image->thumb : QString());
    return urls;
}

void GalleryMissionComponent::fitGrid()
{
    const double fontScale = chrome::fontScale();
    const double width = stage_width()
        - getScaled(overlay_art::spacing(&LayoutGlobals::gutter_left)
            + overlay_art::spacing(&LayoutGlobals::gutter_right));
    // The starting side and gap grow with the text size: at a font scale of 1.5 and a view scale
    // of 0.5 they are 150 and, rounded up from 7.5, 8 pixels.
    grid_ = ThumbnailGrid::fit(
        width, getScaled(kStartSide * fontScale), std::ceil(getScaled(kStartGap * fontScale)));
}

Ref<SpriteSequence> GalleryMissionComponent::create()
{
    const auto data = record();
    if (!data)
        return nullptr;
    // A gallery never holds back the submission, whatever the server sent.
    data->required = false;
    fitGrid();

    auto holder = Clip::create(1);
    double top = 0;
    if (auto pair = getTextPairAsClip(data->label, data->body, true)) {
        holder->addChild(pair);
        // Measured in the holder's coordinates, so the grid starts one group gap below the text;
        // without text it starts at 0.
        top = pair->bounds(holder.get()).bottom()
            + getScaled(overlay_art::spacing(&LayoutGlobals::vertical_spacing_in_group));
    }
    // The side is cut to whole pixels and kept at one or more, since an image without a size could
    // not be filled.
    const int side = std::max(1, int(grid_.tile));
    QImage square(side, side, QImage::Format_RGB32);
    square.fill(QColor::fromRgb(kSquareColor));
    // Cleared first, so that a second create() does not append to the old rectangles.
    thumbRects_.clear();
    for (int i = 0; i < data->images.size(); ++i) {
        const QPointF at = grid_.cell(i) + QPointF(0, top);
        auto tile = ArtBitmap::create(square, false);
        tile->moveTo(at.x(), at.y());
        holder->addChild(tile);
        thumbRects_.emplace_back(at, QSizeF(side, side));
    }
    return SpriteSequence::create(holder, 1, 1, std::nullopt, 0);
}

void GalleryMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    if (tp)
        if (auto image = tp->getImage(sequence))
            addChildAt(image, 0);
    const QStringList urls = thumbUrls();
    // Both lists get their full length before the batch starts, as arrived() writes to them by
    // index and may run inside start().
    fitted_.assign(urls.size(), QImage());
    buttons_.assign(urls.size(), nullptr);
    if (urls.isEmpty())
        return;
    batch_ = make<ThumbnailBatch>();
    batch_->onThumb = guarded(this, [this](int i, const QImage& picture) { arrived(i, picture); });
    // Pictures already in the cache arrive inside start(), before the view is on the stage;
    // they are shown all the same.
    batch_->start(urls);
}

void GalleryMissionComponent::arrived(int i, const QImage& bitmap)
{
    // Refuses pictures that come after the view has gone or after the art was repacked, and
    // indices without a square.
    if (gone_ || consolidated_ || i < 0 || i >= int(thumbRects_.size()))
        return;
    const QRectF rect = thumbRects_.at(i);
    QImage fitted = RemotePicture::coverFit(bitmap, rect.size().toSize());
    if (fitted.isNull())
        return;
    fitted_[i] = fitted;
    const QString name = thumbSequence(i);
    auto art = SpriteSequence::createFromBitmapData(Bitmap(fitted));
    art->sequence = name;
    // An earlier pack of this name in the section is dropped before the new one is made.
    TexturePack::deleteTexturePack(section(), name);
    if (const auto pack = TexturePack::createFromHelper({art}, section(), name))
        buttons_[i] = addThumbButton(pack, name, i);
    if (batch_ && batch_->ended() == batch_->size())
        consolidate();
}

Ref<OrvelButton> GalleryMissionComponent::addThumbButton(
    const Ref<TexturePack>& pack, const QString& sequence, int i)
{
    auto button = make<OrvelButton>(pack, guarded(this, [this, i] { open(i); }), sequence);
    button->on_frame = 0;
    button->properties.insert(QStringLiteral("index"), i);
    button->name = sequence;
    button->setPosition(thumbRects_.at(i).x(), thumbRects_.at(i).y());
    addChild(button);
    lockWithView(button);
    return button;
}

void GalleryMissionComponent::consolidate()
{
    consolidated_ = true;
    // The temporary buttons leave the view before their packs are deleted below.
    while (numChildren() > 1)
        removeChildAt(numChildren() - 1);
    SpriteSheetHelper::Sequences art;
    for (int i = 0; i < int(thumbRects_.size()); ++i) {
        TexturePack::deleteTexturePack(section(), thumbSequence(i));
        // A thumbnail that never came gets a clear button over its grey square.
        QImage picture = fitted_[i];
        if (picture.isNull()) {
            picture = QImage(thumbRects_.at(i).size().toSize(), QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
        }
        auto sequence = SpriteSequence::createFromBitmapData(Bitmap(picture));
        sequence->sequence = thumbSequence(i);
        art.push_back(sequence);
    }
    // Lets go of the view's own copies of the pictures; the list keeps its length.
    fitted_.assign(fitted_.size(), QImage());
    dropCachedThumbs();
    optimizeSprites(art);
    // The buttons are made again at the same rectangles and indices, so a tap means the same
    // picture as before.
    for (int i = 0; i < int(thumbRects_.size()); ++i)
        if (const auto pack = getTexturePackBySequence(thumbSequence(i)))
            buttons_[i] = addThumbButton(pack, thumbSequence(i), i);
}

Ref<OrvelButton> GalleryMissionComponent::thumbButton(int i) const
{
    return i >= 0 && i < int(buttons_.size()) ? buttons_[i] : nullptr;
}

void GalleryMissionComponent::open(int i)
{
    if (gone_ || locked())
        return;
    const auto button = thumbButton(i);
    // Locks the view for the wait, so that a second tap is turned away by the locked() test above.
    disable();
    if (button)
        button->setTint(kTappedTint);
    // The delay leaves the tint visible for a moment. The button is held weakly because
    // consolidate() may replace it meanwhile; the record and the manager are looked up only when
    // the wait is over.
    BTween::callOnFrame(kOpenDelayFrames, guarded(this, [this, i, weak = Weak<OrvelButton>(button)] {
        enable();
        if (const auto tapped = weak.lock())
            tapped->setTint(0xFFFFFF);
        const auto data = record();
        const auto manager = screen_manager();
        if (!data || !manager)
            return;
        manager->addCustomUI(MOMENT_OVERLAY,
            BuildArguments::of(
                data->project(), i, Action(), MomentOverlayContext::MISSION_GALLERY, data->images));
    }));
}

// Called after repacking, when the buttons no longer need the cached pictures, and again on
// removal for a view that goes before that point.
void GalleryMissionComponent::dropCachedThumbs()
{
    for (const QString& url : thumbUrls()) {
        if (url.isEmpty())
            continue;
        ImageLoader::clearFromCache(url);
        ImageLoader::killCue(url);
    }
}

void GalleryMissionComponent::removeHandler()
{
    MissionComponent::removeHandler();
    // Set before cancel(), so that a thumbnail reported from here on is refused by arrived().
    gone_ = true;
    if (batch_) {
        batch_->cancel();
        batch_.reset();
    }
    dropCachedThumbs();
    deleteTexturePack();
}
