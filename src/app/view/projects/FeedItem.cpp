/*
 * Shows one project feed entry as a card that exists in full just while it is near the visible
 * part of the list. The list's scroll offset reaches init(), which places the card under its
 * anchor and either builds it or takes it down. Building fits the art to the entry in design
 * units, cuts it into texture tiles and then loads the pictures into the slots that were measured
 * on the way. A tap on a loaded picture opens the viewer, and the Facebook button shares the entry
 * or leads to the social connections. Leaving the stage clears the pictures' cache and loading
 * cues.
 */
#include "app/view/projects/FeedItem.h"

#include <cmath>

#include "app/controllers/AppReach.h"
#include "app/data/ContentComponentData.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectFeedData.h"
#include "app/data/QuilloryUserData.h"
#include "app/data/SharePayloads.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/ViewUtils.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/utils/DateUtils.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/StringTools.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "platform/scene/TouchEvent.h"
#include <cmath>

using namespace platform;

namespace {

const QString kSocialConnectors = QStringLiteral("SocialConnectorsScreen");
const QString kMomentOverlay = QStringLiteral("moment_overlay");
// Runs on across all feeds, so cards get successive numbers in the order they are created.
int cardNumber = 0;
// Width of the card in the art's own units, before getScaled() is applied; a single picture is
// stretched to it.
constexpr double kDesignWidth = 1242;

// Without scaling data the field keeps the font size of the art.
void fontScaled(TextField& field)
{
    if (const auto* scale = view_metrics::scaling())
        scale->applyFontScale(field);
}

// The manager is held weakly elsewhere, so the result can be null and callers have to check it.
Ref<ScreenManager> screens()
{
    return DisplayServices::screen_manager.lock();
}

// Moves every part that stands at or below `from` by dy.
void shiftBelow(Clip& clip, double from, double dy, const ArtNode* except = nullptr)
{
    if (dy == 0)
        return;
    // The half unit absorbs rounding in the measured bounds: with from at 200, a part at 199.6
    // moves and one at 199.4 stays. Direct children are looked at, so a group moves as one piece.
    for (const auto& child : clip.children())
        if (child.get() != except && child->bounds().top() >= from - 0.5)
            child->setY(child->y() + dy);
}

} // namespace

FeedItem::FeedItem(Ref<ProjectFeedData> entry)
    : DisplayItem(cardNumber++)
    , entry_(std::move(entry))
{ }

// The card stays hidden until init() has built it.
void FeedItem::construct()
{
    DisplayItem::construct();
    setVisible(false);
}

// Returns true just on the call that builds the card. It can be called for each scroll position,
// since a card already in the right state is merely repositioned.
bool FeedItem::init(double scroll_y, const Ref<FeedItem>& anchor)
{
    // The first anchor given is kept for good; later ones are ignored. If that card no longer
    // exists, y stays where it was.
    if (!anchored_ && anchor) {
        anchor_ = anchor;
        anchored_ = true;
    }
    // The card removes itself from its parent when it scrolls away, so the parent is remembered
    // here to find the way back.
    if (!home_.lock() && parent())
        home_ = parent()->self<Container>();
    if (const auto above = anchor_.lock())
        setY(above->y() + above->height());
    // On a stage 2000 high, a card 400 high at y 100 with scroll -600 is at -500, wholly above the
    // top, and is taken down. With scroll -300 it is at -200, partly visible, and is built.
    const double shown = y() + scroll_y;
    const bool near = shown > -height() && shown < stage_height();
    if (near && !built_) {
        if (!parent())
            if (const auto home = home_.lock())
                home->addChild(self<FeedItem>());
        build();
        loadImages();
        // Added anew with each build, because leave() removes it when it fires.
        addEventListener(kRemovedFromStage, guarded(this, [this] { leave(); }));
        setVisible(true);
        return true;
    }
    if (!near && built_) {
        // The parts go first and the card after them; the removal from the stage is what sets off
        // leave().
        tearDown();
        removeFromParent();
        setVisible(false);
    }
    return false;
}

// Works in unscaled design units. Stripe, slots and texts must be handled from top to bottom,
// because each step moves the parts beneath it and the next one measures where they ended up.
// Slots measured before the stripe had grown would put the pictures too high. Without an entry the
// art is returned untouched.
Ref<Clip> FeedItem::layoutCard()
{
    auto clip = ArtLibrary::shared()->create(ART);
    if (!clip || !entry_)
        return clip;
    const double fs = chrome::fontScale();
    drawn_ = {};
    layoutStripe(*clip, fs);
    layoutSlots(*clip);
    layoutTexts(*clip, fs);
    tintStripe(*clip);
    return clip;
}

void FeedItem::layoutStripe(Clip& clip, double fs)
{
    // The stripe: avatar, source and date, centred on it at the font's scale.
    const auto stripe = clip.find(QStringLiteral("stripe"));
    const auto icon = clip.find(QStringLiteral("icon"));
    const auto headings = clip.group(QStringLiteral("headings"));
    const auto heading = clip.text(QStringLiteral("heading"));
    const auto date = clip.text(QStringLiteral("date"));
    // Taken before the stripe grows, as the reference for how far the parts below must move.
    const double stripeBottom = stripe ? stripe->bounds().bottom() : 0;
    if (heading) {
        // The room is read before auto-sizing, which may change the field's width. A name too long
        // for the original field is then shortened to fit it.
        const double room = heading->width();
        heading->setText(entry_->source_name);
        fontScaled(*heading);
        heading->setAutoSize(AutoSize::Left);
        StringTools::shortenTextField(*heading, room);
        drawn_.heading = heading->text();
    }
    if (const auto avatar = clip.clip(QStringLiteral("avatar"))) {
        drawn_.avatarFrame = ViewUtils::getAlphaFrame(entry_->source_name);
        avatar->gotoFrame(drawn_.avatarFrame);
    }
    if (date) {
        if (entry_->date_stamp.isEmpty()) {
            date->removeFromParent();
        } else {
            date->setText(DateUtils::getDateString(entry_->date()));
            fontScaled(*date);
            // The heading's height may have changed with the font scale, so the date is set
            // against its new lower edge.
            if (heading)
                date->setY(heading->bounds().bottom());
            drawn_.date = date->text();
        }
    }
    if (stripe) {
        // A stripe 150 high at font scale 1.2 becomes 180, and the parts that began at its lower
        // edge move down by 30. The icon and headings are left out because they are centred on the
        // stripe afterwards.
        stripe->setHeight(stripe->height() * fs);
        const double grown = stripe->bounds().bottom() - stripeBottom;
        for (const auto& child : clip.children())
            if (child != stripe && child != icon && child != headings
                && child->bounds().top() >= stripeBottom - 0.5)
                child->setY(child->y() + grown);
        const double middle = stripe->bounds().center().y();
        if (icon) {
            // The gap is measured before the icon changes size, then grows with the font too: 20
            // at scale 1.2 becomes 24.
            const double gap = headings ? headings->bounds().left() - icon->bounds().right() : 0;
            icon->setScale(icon->scaleX() * fs);
            chrome::placeTop(*icon, middle - icon->height() / 2);
            if (headings)
                chrome::placeLeft(*headings, icon->bounds().right() + gap * fs);
        }
        if (headings)
            chrome::placeTop(*headings, middle - headings->height() / 2);
        if (const auto facebook = clip.find(QStringLiteral("facebook")))
            chrome::placeTop(*facebook, middle - facebook->height() / 2);
    }
}

void FeedItem::layoutSlots(Clip& clip)
{
    // The picture slots: a 2 x 2 grid, one picture across both columns and rows.
    const int count = std::min(kMaxSlots, entry_->image_urls ? int(entry_->image_urls->size()) : 0);
    // Pictures beyond kMaxSlots are not shown, and an entry without a picture list counts as
    // having none.
    Ref<ArtNode> slots[kMaxSlots];
    for (int i = 0; i < kMaxSlots; ++i)
        slots[i] = clip.find(QStringLiteral("img%1").arg(i));
    if (slots[0] && slots[3]) {
        const QRectF first = slots[0]->bounds();
        const QRectF last = slots[3]->bounds();
        const double rowsBottom = last.bottom();
        // Lift is the height given back to the parts below. Say the upper row spans 200 to 800 and
        // the lower 820 to 1420, with the next part at 1440. No pictures lifts by 1220 + 20 =
        // 1240, so that part moves to 200; two pictures lift by 600 + 20 = 620, so it moves to
        // 820. One picture fills both rows, and three need both, so the lift stays 0.
        double lift = 0;
        if (count == 0)
            lift = rowsBottom - first.top() + (slots[2]->bounds().top() - slots[0]->bounds().bottom());
        else if (count <= 2 && count != 1)
            lift = slots[2]->bounds().height() + (slots[2]->bounds().top() - slots[0]->bounds().bottom());
        if (count == 1) {
            slots[0]->setWidth(kDesignWidth);
            slots[0]->setHeight(rowsBottom - first.top());
            chrome::placeLeft(*slots[0], 0);
            chrome::placeTop(*slots[0], first.top());
        }
        // The card may be built many times, so slots from the previous build are dropped first.
        slots_.clear();
        for (int i = 0; i < kMaxSlots; ++i) {
            if (i < count) {
                // A used slot is hidden in the art, and its place is stored in screen units
                // because the pictures go into a layer outside the scaled clip.
                slots[i]->visible = false;
                const QRectF place = slots[i]->bounds();
                slots_.emplace_back(place.x() * getScaled(), place.y() * getScaled(),
                    place.width() * getScaled(), place.height() * getScaled());
            } else {
                slots[i]->removeFromParent();
            }
        }
        // Uses the lower edge measured before any slot was resized or removed.
        shiftBelow(clip, rowsBottom, -lift);
    }
}

void FeedItem::layoutTexts(Clip& clip, double fs)
{
    // Heading, rating and text: each absent part gives up its room to the parts below.
    const auto userHeading = clip.text(QStringLiteral("user_heading"));
    const auto stars = clip.clip(QStringLiteral("stars"));
    const auto body = clip.text(QStringLiteral("body"));
    if (userHeading) {
        const QRectF before = userHeading->bounds();
        if (entry_->heading.isEmpty()) {
            userHeading->removeFromParent();
            // Moving by the distance between the two tops puts the stars exactly where the heading
            // was, with the space between them closed as well. From tops of 1440 and 1520 the
            // shift is 80 up.
            shiftBelow(
                clip, before.bottom(), -(stars ? stars->bounds().top() - before.top() : before.height()));
        } else {
            userHeading->setText(entry_->heading);
            fontScaled(*userHeading);
            // The parts below follow the change in the heading's lower edge, whether it grew or
            // shrank.
            shiftBelow(
                clip, before.bottom(), userHeading->bounds().bottom() - before.bottom(), userHeading.get());
            drawn_.userHeading = userHeading->text();
        }
    }
    if (stars) {
        // Read after the heading step, which may already have moved the stars.
        const QRectF before = stars->bounds();
        // A rating that is zero, negative, infinite or not a number counts as no rating, and the
        // stars give way to the text.
        const bool rated = std::isfinite(entry_->rating) && entry_->rating > 0;
        if (!rated) {
            stars->removeFromParent();
            shiftBelow(
                clip, before.bottom(), -(body ? body->bounds().top() - before.top() : before.height()));
        } else {
            // Frames go in half stars, starting with frame 1 for none: 3.5 gives 7 + 1 = 8, and
            // 4.25 rounds 8.5 up to 9 and gives 10.
            drawn_.starsFrame = int(std::round(entry_->rating * 2)) + 1;
            stars->gotoFrame(drawn_.starsFrame);
            stars->setScale(stars->scaleX() * fs);
            shiftBelow(clip, before.bottom(), stars->bounds().bottom() - before.bottom(), stars.get());
        }
    }
    // The text is handled last, so its removal or growth needs no further shift.
    if (body) {
        if (entry_->copy.isEmpty()) {
            body->removeFromParent();
        } else {
            body->setText(entry_->copy);
            fontScaled(*body);
            drawn_.body = body->text();
        }
    }
}

// A user's post keeps the art's stripe and gets white headings; other entries get the stripe in
// kOwnStripeColor and keep the art's heading colours.
void FeedItem::tintStripe(Clip& clip)
{
    const auto stripe = clip.find(QStringLiteral("stripe"));
    const auto headings = clip.group(QStringLiteral("headings"));
    if (stripe) {
        if (entry_->user_generated) {
            if (headings)
                chrome::tint(*headings, 0xFFFFFF);
        } else {
            chrome::tint(*stripe, kOwnStripeColor);
        }
    }
}

void FeedItem::build()
{
    // Set before anything can fail, so a card whose art is absent isn't tried again on every
    // scroll step.
    built_ = true;
    auto clip = layoutCard();
    if (!clip)
        return;
    SpriteSheetHelper::Sequences sprites;
    std::optional<QPointF> facebookAt;
    if (const auto facebook = clip->clip(FACEBOOK)) {
        // The button is lifted out before the card is cut into tiles, or it would be baked into
        // them and couldn't show its second frame. Its place is read while it is still in the
        // card, then it is moved to the origin so that the offset isn't counted twice.
        const QRectF place = facebook->bounds();
        facebook->removeFromParent();
        facebook->moveTo(0, 0);
        facebook->setScale(getScaled());
        sprites.push_back(chrome::draw(facebook, FACEBOOK, 1, 2));
        facebookAt = place.topLeft() * getScaled();
    }
    clip->setScale(getScaled());
    // Measured after scaling, so that columns and tile positions are in screen units.
    const QRectF whole = clip->bounds();
    const auto tiles = SpriteSequence::createTileArray(clip, kTileSize, TILE_SUFFIX);
    for (const auto& tile : tiles)
        sprites.push_back(tile);
    optimizeSprites(sprites);

    // Tiles run row by row. If the tile size were 512, a card 1080 wide would have 3 columns, and
    // tile 4 would fall in column 1 of row 1, offset by 512 both ways. The minimum of 1 prevents a
    // division by zero when the art has no width.
    const int columns = std::max(1, int(std::ceil(whole.width() / kTileSize)));
    for (int i = 0; i < int(tiles.size()); ++i) {
        const QString name = QString::number(i) + TILE_SUFFIX;
        if (const auto pack = getTexturePackBySequence(name))
            if (auto image = pack->getImage(name)) {
                const int column = i % columns;
                const int row = i / columns;
                image->setPosition(whole.left() + column * kTileSize, whole.top() + row * kTileSize);
                addChild(image);
            }
    }
    // Added after the tiles and before the button, so pictures cover the card but not the button.
    imageLayer_ = make<Container>();
    addChild(imageLayer_);
    if (const auto pack = getTexturePackBySequence(FACEBOOK); pack && facebookAt) {
        facebook_ = make<OrvelButton>(pack, guarded(this, [this] { share(entry_); }), FACEBOOK);
        facebook_->setPosition(facebookAt->x(), facebookAt->y());
        facebook_->setVisible(false);
        addChild(facebook_);
    }
    // The ground is sized from the card before the pictures arrive. It is made on the first build
    // and kept through tearDown(), so later builds only put it back at the bottom.
    const QRectF own = bounds(this);
    if (!ground_) {
        ground_ = make<Quad>(std::max(1.0, own.right()), std::max(1.0, own.bottom()), 0xFFFFFF);
        ground_->setVisible(false);
    }
    addChildAt(ground_, 0);
    // The locked state outlives a teardown, but the button has just been made anew, so it must be
    // locked again.
    if (disabled_)
        disable();
}

void FeedItem::loadImages()
{
    pictures_.clear();
    if (!entry_ || !entry_->image_urls)
        return;
    // Bounded by both lists; slots_ is filled by layoutCard(), so with no slots measured there is
    // nothing to load.
    for (int i = 0; i < int(slots_.size()) && i < int(entry_->image_urls->size()); ++i) {
        const QRectF slot = slots_[std::size_t(i)];
        auto picture = make<RemotePicture>(entry_->image_urls->at(i), slot.size());
        picture->cache_result = false;
        picture->setPosition(slot.x(), slot.y());
        // The picture owns this callback, so a strong reference to itself would keep it alive
        // forever; hence the weak one.
        picture->onLoaded = guarded(this, [this, weak = Weak<RemotePicture>(picture)](bool shown) {
            if (const auto loaded = weak.lock(); loaded && shown)
                onImage(loaded);
        });
        imageLayer_->addChild(picture);
        pictures_.push_back(picture);
    }
}

// Taps are wired up here and not at creation, so a picture that failed to load doesn't react.
void FeedItem::onImage(const Ref<RemotePicture>& picture)
{
    auto fade = BTween::create(picture, kFadeFrames);
    fade->fadeFrom(0);
    fade->start();
    picture->addEventListener(
        kTouch, guarded(this, [this, weak = Weak<RemotePicture>(picture)](const TouchEvent& e) {
            const auto tapped = weak.lock();
            if (!tapped || disabled_ || !e.touch(tapped.get(), Touch::Phase::Ended))
                return;
            if (resting_.contains(tapped.get()))
                return;
            // The picture's address stays in the set until the last timer below removes it, so
            // repeated taps can't queue several viewers. It serves as a key and is not
            // dereferenced there.
            resting_.insert(tapped.get());
            tapped->setTint(kTappedColor);
            BTween::callOnFrame(kUntintFrames, guarded(this, [weak] {
                if (const auto p = weak.lock())
                    p->setTint(0xFFFFFF);
            }));
            BTween::callOnFrame(kOpenFrames, guarded(this, [this] { openViewer(entry_); }));
            BTween::callOnFrame(
                kEnableFrames, guarded(this, [this, key = tapped.get()] { resting_.remove(key); }));
        }));
}

void FeedItem::openViewer(const Ref<ProjectFeedData>& entry)
{
    const auto manager = screens();
    // The check for an empty list matters because first() must not be called on one.
    if (!manager || !entry || !entry->image_urls || entry->image_urls->isEmpty())
        return;
    auto image = make<GalleryMissionComponentImageData>();
    image->image = entry->image_urls->first();
    QList<Ref<GalleryMissionComponentImageData>> images{image};
    manager->addCustomUI(kMomentOverlay,
        BuildArguments::of(entry->project.lock(), 0, Action{}, MomentOverlayContext::FEED_ITEM, images));
}

void FeedItem::share(const Ref<ProjectFeedData>& entry)
{
    if (!entry)
        return;
    const auto member = AppReach::currentMember();
    const auto project = entry->project.lock();
    // A connected member shares at once through the server. Otherwise, including when there is no
    // member, the way leads to the connections screen, after a question if the dialog bridge is
    // ready.
    if (member && member->facebook_connected) {
        ServiceFlow::executeFlow(ServiceFlowMap::REQUEST_SHARE_PROJECT_FEED, {}, {},
            BuildArguments::of(project ? project->id : QString(), entry->id));
        return;
    }
    // Captures nothing and looks the manager up when it runs, so it can be used from a dialog
    // answered after the card has gone.
    const auto openConnectors = [] {
        if (const auto manager = screens())
            manager->addScreenByName(kSocialConnectors);
    };
    if (!DialogBridge::initialized()) {
        openConnectors();
        return;
    }
    DialogAlertConfig config;
    config.title
        = Language::getField(QStringLiteral("MissionScreen"), QStringLiteral("facebook_connect_title"));
    config.message
        = Language::getField(QStringLiteral("MissionScreen"), QStringLiteral("facebook_connect_body"));
    config.addOption(Language::getField(QStringLiteral("global"), QStringLiteral("ok")),
        DialogAlertConfig::STYLE_POSITIVE);
    config.addOption(Language::getField(QStringLiteral("global"), QStringLiteral("cancel")),
        DialogAlertConfig::STYLE_CANCEL);
    DialogBridge::instance()->addAlert(config, detached([openConnectors](int choice) {
        // Options are numbered in the order they were added: 0 is OK and 1 is Cancel, so
        // reordering them means changing this test.
        if (choice == 0)
            openConnectors();
    }));
}

void FeedItem::tearDown()
{
    built_ = false;
    // Loops over a copy, because removing a child changes the list being walked.
    for (const auto& child : std::vector<Ref<DisplayObject>>(children().begin(), children().end()))
        if (child != ground_)
            child->removeFromParent();
    // Dropping these references lets the parts go; the entry and the position stay, so init() can
    // build the card again.
    pictures_.clear();
    imageLayer_.reset();
    facebook_.reset();
}

void FeedItem::leave()
{
    removeEventListener(kRemovedFromStage, this);
    kill();
    // Goes through the entry's whole list, including addresses that had no slot. Both the cached
    // result and the loading cue are dropped, so pictures of a card that has left don't hold up
    // others.
    if (entry_ && entry_->image_urls)
        for (const QString& url : *entry_->image_urls) {
            ImageLoader::clearFromCache(url);
            ImageLoader::killCue(url);
        }
}

// The flag is needed beside the button's own state: the picture taps check it, and build() uses it
// for a button made later.
void FeedItem::disable()
{
    disabled_ = true;
    if (facebook_)
        facebook_->disable();
}

void FeedItem::enable()
{
    disabled_ = false;
    if (facebook_)
        facebook_->enable();
}
