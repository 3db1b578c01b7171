#include "app/view/chrome/MenuIndicator.h"

#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/data/AchievementEvent.h"
#include "app/data/MessageEvent.h"
#include "app/data/NewsEvent.h"
#include "app/data/ProjectData.h"
#include "app/view/chrome/ChromeArt.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/menu/OrvelMenu.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"

using namespace platform;

namespace {

// Each class counts its own instances from 0.
template <class T> int nextNumber()
{
    static int counter = 0;
    return counter++;
}

const QStringList kMessageEvents{
    MessageEvent::NEW_MESSAGE, MessageEvent::MESSAGE_READ, MessageEvent::MESSAGE_DELETED};
const QStringList kNewsEvents{NewsEvent::NEW_ITEM, NewsEvent::ITEM_READ};

// The badge's bubble grows sideways to hold a long number.
void fitBubble(ArtContainer& clip, TextField& label)
{
    const auto bubble = clip.find(QStringLiteral("bg"));
    if (!bubble)
        return;
    const QRectF round = bubble->bounds();
    const double needed = label.textWidth() + round.height() * 0.6;
    if (needed <= round.width())
        return;
    const double centre = round.center().x();
    bubble->setWidth(needed);
    bubble->setX(bubble->x() + centre - bubble->bounds().center().x());
}

} // namespace

// --- the base ---

MenuIndicator::MenuIndicator(int suffix)
    : DisplayItem(suffix)
{ }

void MenuIndicator::construct()
{
    DisplayItem::construct();
}

void MenuIndicator::set_current_value(const QString& value)
{
    if (current_value_ && *current_value_ == value)
        return;
    current_value_ = value;
    create(value);
}

double MenuIndicator::artScale() const
{
    if (const auto manager = screen_manager())
        if (const auto menu = manager->getMenu())
            if (const auto scale = menu->menu_scale(); scale && *scale != 0)
                return *scale;
    return getScaled(chrome::fontScale());
}

void MenuIndicator::clear()
{
    removeChildren();
    image_.reset();
    deleteTexturePack();
}

void MenuIndicator::create(const QString& value)
{
    clear();
    if (value != QLatin1String("0")) {
        if (auto clip = ArtLibrary::shared()->create(ART)) {
            if (const auto label = clip->text(QStringLiteral("label"))) {
                label->setAutoSize(AutoSize::Center);
                label->setText(value);
                fitBubble(*clip, *label);
            }
            clip->setScale(artScale());
            optimizeSprites({chrome::draw(clip, SEQUENCE, 1, 1)});
            if (const auto pack = getTexturePackBySequence(SEQUENCE))
                image_ = pack->getImage(SEQUENCE);
            if (image_)
                placeImage();
        }
    }
    ensureRemovalHook();
}

void MenuIndicator::placeImage()
{
    addImage(image_);
}

void MenuIndicator::addImage(const Ref<DisplayObject>& image)
{
    if (image)
        addChild(image);
}

void MenuIndicator::showInitial(int count)
{
    if (count != 0)
        create(QString::number(int(Trig::lim(count, 0, kMaxInitial))));
    ensureRemovalHook();
}

void MenuIndicator::ensureRemovalHook()
{
    if (hooked_)
        return;
    hooked_ = true;
    addEventListener(kRemovedFromStage, guarded(this, [this] {
        if (removed_)
            return;
        removed_ = true;
        removeHandler();
    }));
}

void MenuIndicator::removeHandler()
{
    removeEventListener(kRemovedFromStage, this);
    if (const auto source = source_.lock())
        source->removeEventListeners(this);
    image_.reset();
    kill();
}

// --- messages ---

MessagesMenuIndicator::MessagesMenuIndicator()
    : MenuIndicator(nextNumber<MessagesMenuIndicator>())
{ }

MessagesMenuIndicator::MessagesMenuIndicator(int suffix)
    : MenuIndicator(suffix)
{ }

void MessagesMenuIndicator::construct()
{
    MenuIndicator::construct();
    const auto store = AppStores::messageController();
    if (!store) {
        showInitial(0);
        return;
    }
    source_ = store;
    for (const QString& type : kMessageEvents)
        store->addEventListener(type, guarded(this, [this](const MessageEvent& event) {
            create(QString::number(event.total_unread_messages));
        }));
    showInitial(store->getTotalUnread());
}

// --- news ---

NewsMenuIndicator::NewsMenuIndicator()
    : MenuIndicator(nextNumber<NewsMenuIndicator>())
{ }

NewsMenuIndicator::NewsMenuIndicator(int suffix)
    : MenuIndicator(suffix)
{ }

void NewsMenuIndicator::construct()
{
    MenuIndicator::construct();
    const auto store = AppStores::newsController();
    if (!store) {
        showInitial(0);
        return;
    }
    source_ = store;
    for (const QString& type : kNewsEvents)
        store->addEventListener(type, guarded(this, [this](const NewsEvent& event) {
            create(QString::number(event.total_unread_items));
        }));
    showInitial(store->getTotalUnread());
}

// --- achievements ---

AchievementsMenuIndicator::AchievementsMenuIndicator()
    : MenuIndicator(nextNumber<AchievementsMenuIndicator>())
{ }

void AchievementsMenuIndicator::construct()
{
    MenuIndicator::construct();
    if (const auto store = AppStores::achievementController()) {
        source_ = store;
        store->addEventListener(
            AchievementEvent::NEW_ACHIEVEMENT, guarded(this, [this] { set_current_value(countText()); }));
    }
    set_current_value(countText());
}

QString AchievementsMenuIndicator::countText() const
{
    const auto store = AppStores::achievementController();
    // A store not yet filled counts one tier.
    const int achieved = store ? store->getTotalAchieved() : 0;
    const int total = store ? store->getTotalAchievements() : 1;
    return QString::number(achieved) + QLatin1Char('/') + QString::number(total);
}

void AchievementsMenuIndicator::create(const QString& value)
{
    clear();
    ++draws_;
    const QStringList parts = value.split(QLatin1Char('/'));
    const double achieved = parts.value(0).toDouble();
    const double total = parts.value(1).toDouble();
    // An empty tier list (0/0) shows an empty gauge.
    const double p = total > 0 ? Trig::lim(achieved / total, 0, 1) : 0;

    auto clip = ArtLibrary::shared()->create(BAR_ART);
    if (clip) {
        const auto label = clip->text(QStringLiteral("label"));
        const auto bar = clip->find(QStringLiteral("bar"));
        const auto masker = clip->find(QStringLiteral("masker"));
        const auto heart = clip->find(QStringLiteral("heart"));
        if (label && bar && masker && heart) {
            label->setAutoSize(AutoSize::Left);
            label->setText(value);
            const QRectF track = masker->bounds();
            chrome::placeLeft(*bar, track.left() + p * track.width() - bar->width());
            const double end = bar->bounds().right();
            Layout drawn;
            drawn.barEnd = end;
            if (p < 0.5) {
                chrome::placeLeft(*label, end + kGap);
                chrome::tint(*label, kTint);
                drawn.labelTinted = true;
                chrome::placeLeft(*heart, end - kGap - heart->width());
                chrome::untint(*heart);
            } else {
                chrome::placeLeft(*label, end - kGap - label->width());
                chrome::untint(*label);
                chrome::placeLeft(*heart, end + kGap);
                chrome::tint(*heart, kTint);
                drawn.heartTinted = true;
            }
            // The heart stays on the gauge: from beyond its right end to its left, and from
            // before its left end to its right.
            if (heart->bounds().left() > kHeartRight) {
                chrome::untint(*heart);
                drawn.heartTinted = false;
                chrome::placeLeft(*heart, kHeartLeft);
            }
            if (heart->bounds().left() < kHeartLeft) {
                chrome::tint(*heart, kTint);
                drawn.heartTinted = true;
                chrome::placeLeft(*heart, kHeartRight);
            }
            drawn.labelX = label->bounds().left();
            drawn.heartX = heart->bounds().left();
            layout_ = drawn;
        }
        clip->setScale(artScale());
        optimizeSprites({chrome::draw(clip, SEQUENCE, 1, 1)});
        if (const auto pack = getTexturePackBySequence(SEQUENCE))
            if (auto image = pack->getImage(SEQUENCE))
                addImage(image);
    }
    ensureRemovalHook();
}

// --- the footer's and the tabs' badges ---

namespace {

// Pivots the image at a point of its own bounds, given as fractions of its size.
void pivotAt(DisplayObject& image, double fx, double fy)
{
    const QRectF own = image.bounds(&image);
    image.setPivot(own.x() + std::floor(own.width() * fx), own.y() + std::floor(own.height() * fy));
}

} // namespace

MessagesFooterIndicator::MessagesFooterIndicator()
    : MessagesMenuIndicator(nextNumber<MessagesFooterIndicator>())
{ }

void MessagesFooterIndicator::construct()
{
    MessagesMenuIndicator::construct();
    setTouchable(false);
}

void MessagesFooterIndicator::placeImage()
{
    pivotAt(*image(), 0.5, 0);
    addImage(image());
}

NewsFooterIndicator::NewsFooterIndicator()
    : NewsMenuIndicator(nextNumber<NewsFooterIndicator>())
{ }

void NewsFooterIndicator::construct()
{
    NewsMenuIndicator::construct();
    setTouchable(false);
}

void NewsFooterIndicator::placeImage()
{
    pivotAt(*image(), 0.5, 0);
    addImage(image());
}

MessagesTopTabIndicator::MessagesTopTabIndicator(const Ref<ProjectData>& project)
    : MenuIndicator(nextNumber<MessagesTopTabIndicator>())
    , project_(project)
    , hasProject_(project != nullptr)
{ }

void MessagesTopTabIndicator::construct()
{
    MenuIndicator::construct();
    setTouchable(false);
    Ref<EventDispatcher> source;
    int unread = 0;
    if (hasProject_) {
        const auto project = project_.lock();
        source = project;
        unread = project ? project->total_messages_unread() : 0;
    } else if (const auto store = AppStores::messageController()) {
        source = store;
        unread = store->getTotalUnread();
    }
    if (source) {
        source_ = source;
        for (const QString& type : kMessageEvents)
            source->addEventListener(type, guarded(this, [this](const MessageEvent& event) {
                create(QString::number(event.total_unread_messages));
            }));
    }
    showInitial(unread);
}

void MessagesTopTabIndicator::placeImage()
{
    pivotAt(*image(), 0.5, 0.5);
    addImage(image());
}

void MessagesTopTabIndicator::removeHandler()
{
    MenuIndicator::removeHandler();
}
