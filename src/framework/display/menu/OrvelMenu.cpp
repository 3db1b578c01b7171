/*
 * Turns the manifest's menu object into a panel that slides over a dimmed stage. init() first
 * draws the art into named texture sequences, then looks the same names up again to build header,
 * buttons and footer, so the two passes have to agree on names. Afterwards state_ steers
 * everything: openMenu() and closeMenu() each start one tween, whose completion enters onOpen() or
 * onClosed(), and those settle touch, scrolling and native fields. A button's action waits for the
 * closing slide to end before the controller gets it.
 */
#include "framework/display/menu/OrvelMenu.h"

#include <cmath>

#include "framework/animation/BTween.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/core/Orvel.h"
#include "framework/core/OrvelApplication.h"
#include "framework/display/components/CustomComponent.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/menu/OrvelMenuController.h"
#include "framework/settings/ColorPreset.h"
#include "framework/settings/Language.h"
#include "framework/utils/DebugUtils.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/base/Trace.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using platform::Ref;

namespace {

const QString kLanguageCategory = QStringLiteral("menu");
// Follows the index of a manifest entry, as in "0_button". drawButtons() and addButtons() both
// build this name, so a change to one has to reach the other.
const QString kButtonSuffix = QStringLiteral("_button");
const QString kHeaderSequence = QStringLiteral("header");
const QString kFooterSequence = QStringLiteral("footer");
const QString kIcon = QStringLiteral("icon");

// Art keeps its physical size on every screen but never drops below half its design size,
// nor grows wider than this share of the stage.
constexpr double kMinArtScale = 0.5;
// Caps the art in fitScale() and the panel in panelWidth() alike, which keeps the buttons and the
// background behind them to the same limit.
constexpr double kMaxStageShare = 0.8;
// Without button art the panel is this wide, in millimetres.
constexpr double kDefaultPanelMm = 45;
constexpr double kLabelPad = 5;
constexpr double kParallaxShare = 0.25;
constexpr double kScrollSensitivity = 0.4;
constexpr double kScrollTriggerMm = 5;
constexpr int kPressedFrame = 1;

// Gives an empty object when there is no core, application or manifest yet, so the default
// constructor works without them and reads an empty menu.
QJsonObject applicationMenu()
{
    const auto core = Orvel::core;
    const auto application = core ? core->application() : nullptr;
    if (!application || !application->manifest())
        return {};
    return application->manifest()->value(QLatin1String("menu")).toObject();
}

// The body holds badges beside its buttons; the cast leaves those out. The result is a copy, so
// the callers don't walk the live child list.
std::vector<Ref<OrvelButton>> buttonsOf(const platform::Container& container)
{
    std::vector<Ref<OrvelButton>> buttons;
    for (const auto& child : container.children())
        if (auto button = std::dynamic_pointer_cast<OrvelButton>(child))
            buttons.push_back(button);
    return buttons;
}

} // namespace

OrvelMenu::OrvelMenu()
    : OrvelMenu(applicationMenu())
{ }

OrvelMenu::OrvelMenu(const QJsonObject& menu)
    : menu_(MenuSection::read(menu))
    , menuObject_(menu)
{ }

// A registered controller named by the manifest comes first. The fallback covers both a manifest
// that names none and a name for which the registry gives null, so controller_ is set afterwards
// in either case.
void OrvelMenu::construct()
{
    DisplayItem::construct();
    if (menu_.controller)
        controller_ = MenuControllerRegistry::create(*menu_.controller);
    if (!controller_)
        controller_ = platform::make<OrvelMenuController>(self<OrvelMenu>(), menuObject_);
}

// The art has to be packed before the panel is built, because makePart() and addButtons() fetch
// their textures by sequence name and leave out what they can't find.
void OrvelMenu::init()
{
    drawArt();
    buildPanel();
    addEventListener(kRemovedFromStage, platform::guarded(this, [this] { removeHandler(); }));
}

// The layers are held weakly: the menu doesn't keep them alive, and parallax() passes over a null
// or vanished one.
void OrvelMenu::setParallaxTargets(const Ref<platform::DisplayObject>& background,
    const Ref<platform::DisplayObject>& header, const Ref<platform::DisplayObject>& screens)
{
    parallaxTargets_ = {background, header, screens};
}

// --- the art ---

double OrvelMenu::fitScale(platform::Clip& clip) const
{
    // The width decides and the height follows. A clip 300 wide at a metric scale of 1.5 would be
    // 450; on a stage 500 wide it is cut to 400, so scaleX becomes 1.33 and scaleY copies it. Both
    // sizes are rounded up to whole units, the height last, since copying the scale would undo it.
    clip.setScale(std::max(getMetricScaled(), kMinArtScale));
    clip.setWidth(std::ceil(std::min(clip.width(), kMaxStageShare * stage_width())));
    clip.setScaleY(clip.scaleX());
    clip.setHeight(std::ceil(clip.height()));
    return clip.scaleX();
}

// The order settles menuScale_: each button overwrites it, while the footer and then the header
// set it only if it is still unset.
void OrvelMenu::drawArt()
{
    SpriteSheetHelper::Sequences sequences;
    drawButtons(sequences);
    if (auto footer = drawLibraryPart(menu_.footer.value_or(AssetName{}), kFooterSequence))
        sequences.push_back(footer);
    if (auto header = drawLibraryPart(menu_.header.value_or(AssetName{}), kHeaderSequence))
        sequences.push_back(header);
    if (!sequences.empty())
        optimizeSprites(sequences);
    platform::trace(QStringLiteral("OrvelMenu :: Slide menu has been created"));
}

void OrvelMenu::drawButtons(SpriteSheetHelper::Sequences& sequences)
{
    const auto& library = platform::ArtLibrary::shared();
    for (int i = 0; i < int(menu_.buttons.size()); ++i) {
        const MenuButtonEntry& item = menu_.buttons.at(i);
        const auto clip = item.asset.empty() ? nullptr : library->create(item.asset.text);
        // An entry without drawable art adds no sequence, so addButtons() later finds no pack for
        // its index and passes over it too.
        if (!clip)
            continue;
        if (item.icon)
            if (const auto icon = clip->clip(kIcon))
                icon->gotoFrame(*item.icon);
        for (const auto& child : clip->children()) {
            // Only the first text field among the clip's direct children gets the translated text;
            // the loop stops there.
            if (const auto label = std::dynamic_pointer_cast<platform::TextField>(child)) {
                label->setHtmlText(Language::getField(kLanguageCategory, item.language_id));
                // The field is widened to its text before fitScale() measures the clip, so a long
                // translation counts towards the width that is capped.
                label->setWidth(label->textWidth() + kLabelPad);
                break;
            }
        }
        menuScale_ = fitScale(*clip);
        auto sequence = SpriteSequence::create(clip, 0, 0, {}, 0);
        // The name carries the entry's own index, not a count of drawn buttons. If entry 1 has no
        // art, the sequences are "0_button" and "2_button", and entry 2 still finds its own
        // action.
        sequence->sequence = QString::number(i) + kButtonSuffix;
        sequences.push_back(sequence);
    }
}

Ref<SpriteSequence> OrvelMenu::drawLibraryPart(const AssetName& asset, const QString& sequenceName)
{
    // Parts given by class path aren't drawn here; makePart() creates them through the registry.
    if (!asset.isSymbol())
        return nullptr;
    const auto clip = platform::ArtLibrary::shared()->create(asset.text);
    if (!clip)
        return nullptr;
    const double scale = fitScale(*clip);
    if (!menuScale_)
        menuScale_ = scale;
    auto sequence = SpriteSequence::create(clip, 1, 1, {}, 0);
    sequence->sequence = sequenceName;
    return sequence;
}

// --- the panel ---

void OrvelMenu::buildPanel()
{
    // The dimmer is added before the panel and so lies beneath it. It covers the whole stage to
    // catch taps beside the panel.
    dimmer_
        = addChild(platform::make<platform::Quad>(stage_width(), stage_height(), ColorPreset::OVERLAY_COLOR));
    dimmer_->setAlpha(0);
    dimmer_->addEventListener(
        kTouch, platform::guarded(this, [this](const platform::TouchEvent& e) { dimmerTouched(e); }));

    panel_ = addChild(platform::make<platform::Container>());
    panelBackground_
        = panel_->addChild(platform::make<platform::Quad>(panelWidth(), stage_height(), menu_.background));
    content_ = panel_->addChild(platform::make<platform::Container>());

    header_ = content_->addChild(platform::make<platform::Container>());
    addHeader();
    body_ = content_->addChild(platform::make<platform::Container>());
    // Header, body and footer are stacked by measuring what is already there, so each has to be
    // filled before the next is placed. An empty header leaves the body at 0, and an empty body
    // puts the footer at the body's own top.
    body_->setY(header_->numChildren() ? header_->bounds(content_.get()).bottom() : 0);
    addButtons();
    footer_ = content_->addChild(platform::make<platform::Container>());
    footer_->setY(body_->numChildren() ? body_->bounds(content_.get()).bottom() : body_->y());
    addFooter();
    // Short content has its footer pushed down to the stage's bottom edge. With a stage of 800 and
    // content 600 high whose footer starts at 500, the footer moves to 500 + 800 - 600 = 700 and
    // ends at 800.
    if ((menu_.footer && !menu_.footer->empty()) && content_->height() < stage_height())
        footer_->setY(footer_->y() + stage_height() - content_->height());

    // The closed place depends on the panel's width, so it is set once all the parts are in.
    state_ = OrvelMenuState::CLOSED;
    panel_->setTouchable(false);
    panel_->setX(closedX());
    setVisible(false);
}

double OrvelMenu::panelWidth() const
{
    // A fresh clip of the first button's art is made just to be measured: it gets the same minimum
    // scale and the same cap as the drawn buttons. Without such art the default width in
    // millimetres applies, limited by the whole stage instead of the share.
    if (!menu_.buttons.empty() && !menu_.buttons.front().asset.empty()) {
        if (const auto clip = platform::ArtLibrary::shared()->create(menu_.buttons.front().asset.text)) {
            clip->setScaleX(std::max(getMetricScaled(), kMinArtScale));
            if (clip->width() > kMaxStageShare * stage_width())
                clip->setWidth(kMaxStageShare * stage_width());
            return std::ceil(clip->width());
        }
    }
    return std::min(double(getMetricPixels(kDefaultPanelMm)), stage_width());
}

Ref<platform::DisplayObject> OrvelMenu::makePart(const AssetName& asset, const QString& sequence)
{
    // A class path gives a new view from the registry, a symbol gives the image drawArt() packed
    // under this sequence name. The result is null for an empty asset, an unregistered class or
    // art that wasn't drawn, and the callers then add nothing.
    if (asset.isClassPath()) {
        auto made = MenuViewRegistry::create(asset.text);
        if (!made)
            DebugUtils::log(QStringLiteral("OrvelMenu :: no view is registered as '") + asset.text
                + QStringLiteral("'; skipped"));
        return made;
    }
    if (!asset.isSymbol())
        return nullptr;
    const auto pack = getTexturePackBySequence(sequence);
    return pack ? pack->getImage(sequence) : nullptr;
}

void OrvelMenu::addHeader()
{
    if (auto part = makePart(menu_.header.value_or(AssetName{}), kHeaderSequence))
        header_->addChild(part);
}

void OrvelMenu::addButtons()
{
    for (int i = 0; i < int(menu_.buttons.size()); ++i) {
        const QString sequence = QString::number(i) + kButtonSuffix;
        const auto pack = getTexturePackBySequence(sequence);
        if (!pack)
            continue;
        auto button = platform::make<OrvelButton>(pack,
            platform::guarded(this, [this](const platform::Touch& touch) { buttonHandler(touch); }),
            sequence);
        // Each button starts where the body's content ends so far: buttons 80 high land at 0, 80
        // and 160.
        button->setPosition(0, body_->numChildren() ? body_->bounds(body_.get()).bottom() : 0);
        button->action = menu_.buttons.at(i).action;
        body_->addChild(button);
    }
    for (int i = 0; i < int(menu_.buttons.size()); ++i) {
        const auto& overlay = menu_.buttons.at(i).overlay;
        if (!overlay || i >= body_->numChildren())
            continue;
        const auto button = std::dynamic_pointer_cast<OrvelButton>(body_->childAt(i));
        if (!button)
            continue;
        auto badge = MenuViewRegistry::create(*overlay);
        if (!badge)
            DebugUtils::log(QStringLiteral("OrvelMenu :: no view is registered as '") + *overlay
                + QStringLiteral("'; skipped"));
        if (badge) {
            // Badges are added after the buttons, so they lie on top and don't disturb the
            // stacking above. They take no touches, which lets a tap on a badge reach the button
            // under it.
            const QPointF corner = button->bounds(body_.get()).topLeft();
            badge->setPosition(corner.x(), corner.y());
            badge->setTouchable(false);
            body_->addChild(badge);
        }
    }
}

void OrvelMenu::addFooter()
{
    if (auto part = makePart(menu_.footer.value_or(AssetName{}), kFooterSequence))
        footer_->addChild(part);
}

// --- sliding ---

double OrvelMenu::closedX() const
{
    // Closed, the panel rests one unit beyond the stage edge; open, it overlaps that edge by one
    // unit. For a panel 300 wide on a stage of 800, left goes from -301 to -1 and right from 801
    // to 501. With no side set both places are 0 and the panel doesn't travel.
    switch (menu_.align) {
    case MenuSection::Side::Left:
        return -panel_->width() - 1;
    case MenuSection::Side::Right:
        return stage_width() + 1;
    case MenuSection::Side::Unset:
        break;
    }
    return 0;
}

double OrvelMenu::openX() const
{
    switch (menu_.align) {
    case MenuSection::Side::Left:
        return -1;
    case MenuSection::Side::Right:
        return stage_width() - panel_->width() + 1;
    case MenuSection::Side::Unset:
        break;
    }
    return 0;
}

// Progress runs from 0, closed, to 1, fully out. A panel 300 wide moves the layers by up to 75, to
// the right for a left-hand menu and to the left otherwise. The x is set outright, not added to,
// so a layer's resting place is x = 0.
void OrvelMenu::parallax(double progress)
{
    if (menu_.align == MenuSection::Side::Unset || !panel_)
        return;
    const double shift = progress * panel_->width() * kParallaxShare;
    for (const auto& weak : parallaxTargets_)
        if (const auto target = weak.lock())
            target->setX(menu_.align == MenuSection::Side::Left ? shift : -shift);
}

void OrvelMenu::openMenu(platform::Action onComplete)
{
    setVisible(true);
    if (state_ == OrvelMenuState::OPEN || state_ == OrvelMenuState::OPENING)
        return;
    // Reopening in mid-close must not call hideNativeFields() again: the fields are still hidden
    // from the first opening, and a second pass would start a new, empty list and lose the ones to
    // bring back.
    if (state_ == OrvelMenuState::CLOSING)
        dropRunningTween();
    else
        hideNativeFields();
    SwipeScrollControl::disableAll(scroll_ ? std::vector{scroll_} : std::vector<Ref<SwipeScrollControl>>{});
    slide(openX(), BTween::EASE_OUT, true, std::move(onComplete));
    state_ = OrvelMenuState::OPENING;
}

void OrvelMenu::closeMenu(platform::Action onComplete)
{
    // Scrolling and panel touches stop before the state is looked at, so they are off even when
    // the call has nothing else to do. In that case onComplete is not kept.
    killScrollControl();
    panel_->setTouchable(false);
    if (state_ == OrvelMenuState::CLOSED || state_ == OrvelMenuState::CLOSING)
        return;
    if (state_ == OrvelMenuState::OPENING)
        dropRunningTween();
    slide(closedX(), BTween::EASE_IN, false, std::move(onComplete));
    state_ = OrvelMenuState::CLOSING;
}

// Starts from wherever the panel stands, so a slide that reverses another continues from its
// position. The state is left to the callers.
void OrvelMenu::slide(double toX, const QString& transition, bool opening, platform::Action onComplete)
{
    tween_ = BTween::create(panel_, kSlideFrames, transition);
    tween_->moveTo(toX, 0);
    // The tween stores this callback, so capturing it strongly would make it own itself and never
    // be freed.
    const platform::Weak<BTween> tween = tween_;
    tween_->onTween = platform::guarded(this, [this, tween, opening] {
        const auto running = tween.lock();
        if (!running)
            return;
        // Turns the tween's own progress into how far the menu is out: a closing slide at 0.25
        // gives 0.75, so the dimming and the layers fade back.
        const double p = opening ? running->progress() : 1 - running->progress();
        dimmer_->setAlpha(p * ColorPreset::OVERLAY_ALPHA);
        parallax(p);
    });
    tween_->onComplete = platform::guarded(this, [this, opening, onComplete = std::move(onComplete)] {
        // Cleared before the handlers run, because their onComplete may open or close the menu
        // again and store a new tween here.
        tween_.reset();
        if (opening)
            onOpen(onComplete);
        else
            onClosed(onComplete);
    });
    tween_->start();
}

void OrvelMenu::dropRunningTween()
{
    if (tween_)
        BTween::removeFromCue(tween_);
    tween_.reset();
}

// Sets the exact end values of dimming and layers, then lets the panel take touches, which it
// doesn't while sliding. The caller's callback comes last, when the menu is fully usable.
void OrvelMenu::onOpen(const platform::Action& onComplete)
{
    state_ = OrvelMenuState::OPEN;
    dimmer_->setAlpha(ColorPreset::OVERLAY_ALPHA);
    parallax(1);
    panel_->setTouchable(true);
    addScrollControl();
    onComplete();
}

void OrvelMenu::onClosed(const platform::Action& onComplete)
{
    state_ = OrvelMenuState::CLOSED;
    dimmer_->setAlpha(0);
    parallax(0);
    setVisible(false);
    // The next opening starts at the top of the content again, with the buttons that
    // buttonHandler() disabled working once more.
    content_->setY(0);
    setBodyButtonsEnabled(true);
    SwipeScrollControl::enableAll();
    showRememberedNativeFields();
    // Runs after the scroll controls and native fields are back, so a chosen action finds the
    // screen behind in its normal condition.
    onComplete();
}

// --- scrolling a panel taller than the stage ---

void OrvelMenu::addScrollControl()
{
    // The background is exactly as high as the stage, so a higher panel means that the content
    // overflows. Without that there is nothing to scroll.
    if (panel_->height() <= stage_height())
        return;
    scroll_ = platform::make<SwipeScrollControl>(
        kScrollSensitivity, getMetricPixels(kScrollTriggerMm), SwipeScrollControl::SCROLL_CONTROL_TYPE);
    scroll_->init(content_, panelBackground_->bounds(panel_.get()));
    scroll_->onScroll = platform::guarded(this, [this] {
        // Keeps the content covering the stage. With a stage of 800 and content of 1000, y stays
        // between -200 and 0; the height check above keeps the lower bound below the upper one, as
        // std::clamp requires.
        content_->setY(std::clamp(content_->y(), stage_height() - content_->height(), 0.0));
        // Buttons and header parts are off while a finger drags the list, so lifting it doesn't
        // count as a tap; the release handler turns them on again.
        if (scroll_ && scroll_->touching()) {
            setBodyButtonsEnabled(false);
            setHeaderPartsEnabled(false);
        }
    });
    scroll_->onScrollRelease = platform::guarded(this, [this] {
        setBodyButtonsEnabled(true);
        setHeaderPartsEnabled(true);
    });
    SwipeScrollControl::disableAll({scroll_});
    for (const auto& button : buttonsOf(*body_))
        button->delayOnState = true;
}

void OrvelMenu::killScrollControl()
{
    if (scroll_)
        scroll_->kill();
    scroll_.reset();
}

void OrvelMenu::setBodyButtonsEnabled(bool enabled)
{
    for (const auto& button : buttonsOf(*body_)) {
        if (enabled)
            button->enable();
        else
            button->disable();
    }
}

// Affects parts that are CustomComponents; a header drawn as a plain image has nothing to switch.
void OrvelMenu::setHeaderPartsEnabled(bool enabled)
{
    for (const auto& child : header_->children()) {
        if (const auto part = std::dynamic_pointer_cast<CustomComponent>(child)) {
            if (enabled)
                part->enable();
            else
                part->disable();
        }
    }
}

// --- touches ---

void OrvelMenu::dimmerTouched(const platform::TouchEvent& event)
{
    // The touch has to end on the dimmer and outside the panel, both measured in stage
    // coordinates. The second test matters during a slide, when the untouchable panel lets taps
    // through to the dimmer behind it.
    const platform::Touch* touch = event.touch(dimmer_.get(), platform::Touch::Phase::Ended);
    if (touch && !panel_->bounds(nullptr).contains(touch->global))
        closeMenu();
}

void OrvelMenu::buttonHandler(const platform::Touch& touch)
{
    const auto released = std::dynamic_pointer_cast<OrvelButton>(touch.target.lock());
    // All buttons go off at once, so no second choice can be made during the delay before the menu
    // closes.
    setBodyButtonsEnabled(false);
    if (!released)
        return;
    released->setCurrentFrame(kPressedFrame);
    BTween::callOnFrame(kChooseDelayFrames,
        platform::guarded(this, [this, action = released->action] { chooseAction(action); }));
}

void OrvelMenu::chooseAction(const QString& action)
{
    // The menu may have begun to close during that delay, for example by a tap beside the panel;
    // the choice is then dropped.
    if (state_ != OrvelMenuState::OPEN)
        return;
    closeMenu(platform::guarded(this, [this, action] {
        // A local reference keeps the controller alive through onMenu(), even if the action takes
        // the menu off the stage.
        const auto controller = controller_;
        controller->onMenu(action);
    }));
}

void OrvelMenu::removeHandler()
{
    // Guards against a second run, since taking the menu apart can lead back here.
    if (removed_)
        return;
    removed_ = true;
    platform::trace(QStringLiteral("OrvelMenu :: Slide menu has been disposed"));
    removeEventListener(kRemovedFromStage, this);
    // A menu taken away while it is out puts back what it moved aside, rested and hid.
    dropRunningTween();
    killScrollControl();
    // The parallax reset reads the panel's width, so it comes before kill(). A menu that is
    // already closed did all this in onClosed().
    if (state_ != OrvelMenuState::CLOSED) {
        parallax(0);
        SwipeScrollControl::enableAll();
        showRememberedNativeFields();
        state_ = OrvelMenuState::CLOSED;
    }
    kill();
}
