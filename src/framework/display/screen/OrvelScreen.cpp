/*
 * Carries a screen from its arrival on the stage to its removal, and turns its manifest presets
 * into a background, a header and groups of components. Arrival is handled once: background,
 * header and build callback run in that order, and the entry then ends in finishEntry, which
 * clears the transition mark and reports to the screen manager. The manager is looked up afresh by
 * the methods that need it, and they cope with its absence. A Back key press passes through
 * onBackKey to the stored callback, which addHeader points at the open menu or the header's
 * button.
 */
#include "framework/display/screen/OrvelScreen.h"

#include <cmath>

#include "framework/animation/BTween.h"
#include "framework/controllers/OrvelScreenController.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/core/IOrvelApplication.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/data/OrvelScreenModel.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/CustomComponent.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/menu/OrvelMenu.h"
#include "framework/display/menu/OrvelMenuState.h"
#include "framework/display/screen/OrvelBackground.h"
#include "framework/display/screen/OrvelHeader.h"
#include "framework/events/UIEvent.h"
#include "framework/extension/Analytics.h"
#include "framework/settings/ColorPreset.h"
#include "framework/settings/Language.h"
#include "framework/utils/DebugUtils.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/base/Loose.h"
#include "platform/base/Trace.h"
#include "platform/native/AppLifecycle.h"
#include "platform/scene/Image.h"

using namespace platform;

namespace {

const QString kPrefix = OrvelScreen::CLASS_PATH + QStringLiteral(" :: ");
constexpr int kDefaultEntryFrames = 10;
constexpr int kMinimumEntryFrames = 2;
constexpr int kBuiltEntryDelayFrames = 2;
const QString kTraceRule(44, QLatin1Char('-'));
// Closes a slide menu that is out; false when it is closed already.
bool closeOpenMenu(OrvelMenu& menu)
{
    if (menu.state() == OrvelMenuState::CLOSED)
        return false;
    menu.closeMenu();
    return true;
}

void triggerBackButton(OrvelHeader& header)
{
    if (const auto button = header.getBackButton())
        button->triggerTouch();
}

// A missing or zero setting gives the default of 10 frames. Other values are raised to at least 2,
// so 1 becomes 2 and 25 stays 25.
int entryFrames()
{
    const auto& globals = OrvelGlobals::instance;
    if (globals && globals->screen_transition && globals->screen_transition->transition_frames != 0)
        return std::max(kMinimumEntryFrames, globals->screen_transition->transition_frames);
    return kDefaultEntryFrames;
}

} // namespace

OrvelScreen::OrvelScreen(int manifest_id, Action build, Action transitionComplete)
    : id_(manifest_id)
    , valueObject_(make<ValueObject>())
    , build_(std::move(build))
    , transitionComplete_(std::move(transitionComplete))
{
    if (id_ < 0)
        return;
    // The entry is looked up only here and copied. If the manager is not there yet, manifest_
    // stays empty for good, and addHeader and the component groups then do nothing.
    if (const auto manager = DisplayServices::screen_manager.lock())
        if (const auto& screens = manager->manifest().screens)
            if (const ScreenEntry* entry = screens->byId(id_))
                manifest_ = *entry;
}

void OrvelScreen::construct()
{
    DisplayItem::construct();
    addEventListener(kAddedToStage, guarded(this, [this] { onAddedToStage(); }));
}

void OrvelScreen::setValueObject(Ref<ValueObject> valueObject)
{
    if (valueObject)
        valueObject_ = std::move(valueObject);
}

void OrvelScreen::setTransitioning(bool value)
{
    // A screen still at x = 320 ignores the call. finishEntry writes the member directly and so is
    // not bound by this test.
    if (x() == 0 && y() == 0)
        transitioning_ = value;
}

void OrvelScreen::set_factory_payload(const OrvelFactoryPayload& payload)
{
    payload_ = payload;
    payload_.view.reset();
}

// --- arrival ---

void OrvelScreen::onAddedToStage()
{
    if (arrived_)
        return;
    // Set before any listener or callback runs, so that a later arrival cannot build the screen a
    // second time.
    arrived_ = true;
    removeEventListener(kAddedToStage, this);
    addEventListener(kRemovedFromStage, guarded(this, [this] { onRemove(); }));
    dispatchEvent(UIEvent(UIEvent::SCREEN_ADDED));
    // The build callback comes last, when background_ and header_ are set and getCanvasArea can
    // allow for the header. Without a build callback, neither is added here.
    if (build_) {
        addBackground();
        addHeader();
        build_();
    }
    const auto app = IOrvelApplication::current();
    // Debug mode lists the texture packs instead of recording the screen view.
    if (app && app->debugMode()) {
        trace(kTraceRule);
        TexturePack::traceAllTexturePacks();
        trace(kTraceRule);
    } else if (const auto manager = screen_manager()) {
        Analytics::trackScreen(manager->getCurrentScreenName());
    }
    runEntry();
}

void OrvelScreen::runEntry()
{
    // A screen placed off the origin or fully transparent is moved to (0, 0) and faded to alpha 1.
    // One at (0, 0) with alpha 0.5 does not qualify: it takes a frame delay below and keeps its
    // alpha.
    if (x() != 0 || y() != 0 || alpha() == 0) {
        auto entry = BTween::create(self<OrvelScreen>(), entryFrames(), BTween::EASE_OUT);
        entry->moveTo(0, 0);
        entry->fadeTo(1);
        entry->onComplete = guarded(this, [this] { finishEntry(); });
        entry->start();
    } else if (build_) {
        // Without a tween the finish still waits for a later frame, so it does not run inside the
        // arrival handler. A built screen waits two frames.
        BTween::callOnFrame(kBuiltEntryDelayFrames, guarded(this, [this] { finishEntry(); }));
    } else {
        BTween::callOnNextFrame(guarded(this, [this] { finishEntry(); }));
    }
}

void OrvelScreen::finishEntry()
{
    // Cleared first, so that listeners and callbacks already see a settled screen. The manager
    // hears twice: screenTransitionComplete before the screen's own callback, screenArrived after
    // it.
    transitioning_ = false;
    dispatchEvent(UIEvent(UIEvent::SCREEN_TRANSITION_COMPLETE));
    const auto manager = screen_manager();
    if (manager)
        manager->screenTransitionComplete(*this);
    transitionComplete_();
    if (manager)
        manager->screenArrived(*this);
}

void OrvelScreen::onRemove()
{
    if (removed_)
        return;
    removed_ = true;
    removeEventListener(kRemovedFromStage, this);
    // The key signal belongs to the application, not to the screen, so the connection has to be
    // dropped when the screen goes.
    listenForBackKey(false);
    kill();
    dispatchEvent(UIEvent(UIEvent::SCREEN_REMOVED));
    // The mark is still set when the screen goes before its entry has finished, or when it was
    // marked as being replaced. Only then is screenLeft called.
    if (transitioning_)
        if (const auto manager = screen_manager())
            manager->screenLeft(*this);
}

// --- background and header ---

void OrvelScreen::addBackground()
{
    const auto manager = screen_manager();
    if (!manager)
        return;
    const QJsonValue id = getPreset(QStringLiteral("background"));
    if (id.isDouble())
        background_ = manager->showBackground(loose::int32(id));

    // The preset may be a boolean, a number or a string. True, 1 and "1" take the background's
    // colour; false, 0, "0" and an empty string remove the band; other strings are read as a
    // colour. A missing preset, or a number such as 2, leaves the band alone.
    const QJsonValue taskbar = getPreset(QStringLiteral("taskbar"));
    const auto asNumber = taskbar.isString() ? loose::maybeNumber(taskbar) : std::optional<double>();
    const bool one = (taskbar.isBool() && taskbar.toBool()) || (taskbar.isDouble() && taskbar.toDouble() == 1)
        || (asNumber && *asNumber == 1);
    const bool zero = (taskbar.isBool() && !taskbar.toBool())
        || (taskbar.isDouble() && taskbar.toDouble() == 0) || (asNumber && *asNumber == 0)
        || (taskbar.isString() && taskbar.toString().isEmpty());
    if (one) {
        // Without a background there is no colour to take; the band is left as it is.
        if (background_)
            manager->setTaskbarColor(background_->color);
    } else if (zero) {
        manager->removeTaskbar();
    } else if (taskbar.isString()) {
        // A string that yields no colour falls back to 0.
        manager->setTaskbarColor(ColorPreset::parseColor(taskbar).value_or(0));
    }
}

void OrvelScreen::addHeader(const QString& label)
{
    if (!manifest_ || !manifest_->presets.header)
        return;
    const auto manager = screen_manager();
    if (!manager)
        return;
    const HeaderPreset& preset = *manifest_->presets.header;
    const int type = preset.type.value_or(0);
    // An explicit label is shown as given; otherwise the preset's label is looked up as a language
    // field of the current screen.
    const QString heading
        = label.isEmpty() ? Language::getField(manager->getCurrentScreenName(), preset.label) : label;

    // Callbacks stay empty when the preset does not ask for the button or there is no controller,
    // and an empty callback means no button.
    Action onMenu, onBack, onLogo;
    if (const auto controller = getController()) {
        if (preset.showLogo)
            onLogo = guarded(controller, [c = controller.get()] { c->navHome(); });
        if (preset.showBackButton)
            onBack = guarded(controller, [c = controller.get()] { c->navBack(); });
        if (preset.showMenuButton)
            onMenu = guarded(controller, [c = controller.get()] { c->openMenu(); });
    }
    // The order is fixed by what headers expect: heading, menu, back, logo.
    header_ = manager->showHeader(type, BuildArguments::of(heading, onMenu, onBack, onLogo));
    // This replaces a Back key callback set earlier, so a screen with its own action must set it
    // after addHeader. The call is virtual, so a subclass's override is used.
    setOnAndroidBackButton(guarded(this, [this] { localAndroidBackButton(); }));
}

// --- the Back key ---

void OrvelScreen::setOnAndroidBackButton(Action callback)
{
    const auto app = IOrvelApplication::current();
    if (app && app->os() == DeviceOperatingSystem::IOS)
        return;
    onBack_ = std::move(callback);
    // An empty callback disconnects the screen from the key.
    listenForBackKey(bool(onBack_));
}

void OrvelScreen::listenForBackKey(bool listen)
{
    auto& backPressed = AppLifecycle::instance().backPressed;
    if (listen)
        backPressed.connect(guarded(this, [this](BackKey& key) { onBackKey(key); }));
    else
        backPressed.disconnect(this);
}

void OrvelScreen::onBackKey(BackKey& key)
{
    if (!stage() || !onBack_ || key.prevented)
        return;
    // An open overlay takes the key; the screen below it must not act as well.
    if (const auto manager = screen_manager(); manager && manager->hasUIOverlay())
        return;
    // The key is marked as handled before the callback runs, and stays so even when the callback
    // finds no menu to close and no back button to press.
    key.preventDefault();
    onBack_();
}

void OrvelScreen::localAndroidBackButton()
{
    // Closing the menu uses up this press; the header's button is reached only by a press made
    // with the menu closed.
    if (const auto manager = screen_manager())
        if (const auto menu = manager->getMenu(); menu && closeOpenMenu(*menu))
            return;
    if (header_)
        triggerBackButton(*header_);
}

// --- presets ---

QJsonValue OrvelScreen::getPreset(const QString& name) const
{
    return screen_presets::find(manifest_, name);
}

Ref<Object> OrvelScreen::getLibraryItem(const QString& preset_name) const
{
    const QJsonValue value = getPreset(preset_name);
    const QString name = value.isString() ? value.toString() : QString();
    Ref<Object> item;
    // A dot decides the kind: a dotted name is created as a registered class, any other as a
    // library symbol. A preset that is not a string gives an empty name and ends in the trace
    // below.
    if (name.contains(QLatin1Char('.')))
        item = LibraryItemRegistry::create(name);
    else if (!name.isEmpty())
        item = ArtLibrary::shared()->create(name);
    if (!item)
        trace(kPrefix + QStringLiteral("getLibraryItem failed to retrieve '") + preset_name
            + QStringLiteral("' as a library item. Please check manifest"));
    return item;
}

// --- canvas ---

QRectF OrvelScreen::getCanvasArea() const
{
    const auto manager = screen_manager();
    // Without a manager the whole stage is the starting area.
    QRectF area = manager ? manager->getScreenArea() : QRectF(0, 0, stage_width(), stage_height());
    const auto& globals = OrvelGlobals::instance;
    if (!globals || !globals->layout)
        return area;
    const LayoutGlobals& layout = *globals->layout;
    const double left = getScaled(layout.gutter_left);
    const double top = getScaled(layout.gutter_top);
    // Gutters on both sides come off the size. If left and right scale to 20 and 30, an area 640
    // wide at x = 0 becomes 590 wide at x = 20. The height also loses the footer pad.
    return QRectF(area.x() + left, area.y() + top,
        area.width() - getScaled(layout.gutter_left + layout.gutter_right),
        area.height() - getScaled(layout.gutter_top + layout.gutter_bottom) - iPhoneXFooterPad());
}

Ref<Container> OrvelScreen::getCanvas()
{
    const QRectF area = getCanvasArea();
    auto canvas = addChild(make<Container>());
    canvas->setPosition(area.x(), area.y());
    // The mask is in the canvas's own coordinates, so it starts at (0, 0) and not at the area's
    // corner.
    canvas->setMask(QRectF(0, 0, area.width(), area.height()));
    return canvas;
}

// --- component groups ---

void OrvelScreen::createSimpleComponents(const QString& group_name, SpriteSheetHelper::Sequences& sprites)
{
    if (!manifest_)
        return;
    for (const ComponentPreset& item : manifest_->presets.group(group_name)) {
        if (!item.asset.isSymbol())
            continue;
        auto art = ArtLibrary::shared()->create(item.asset.text);
        if (!art)
            continue;
        art->setScaleX(getScaled());
        art->setScaleY(getScaled());
        Ref<Clip> drawn = art;
        // Art with a single frame goes into a holder, which puts its scale inside the drawn clip.
        // Art with more frames is passed on as it is.
        if (art->totalFrames() <= 1) {
            drawn = Clip::create();
            drawn->addChild(art);
        }
        auto sequence = SpriteSequence::create(drawn, 0, 0, std::nullopt, 1);
        // addComponents finds the texture pack by this same name, so the sequences must be packed
        // before it runs.
        sequence->sequence = item.asset.text;
        sprites.push_back(sequence);
    }
}

bool OrvelScreen::addComponents(const QString& group_name, const Ref<Container>& target)
{
    if (!target || !manifest_)
        return false;
    // A target filled by several calls is listed once. The list holds weak references and does not
    // keep a container alive.
    const bool known = std::any_of(
        groups_.begin(), groups_.end(), [&](const Weak<Container>& group) { return group.lock() == target; });
    if (!known)
        groups_.push_back(target);
    // getComponentBounds searches by this name, so filling the same target from another group
    // renames it.
    target->name = group_name;

    const auto model = getModel();
    const Ref<ValueObject> shared = model ? model->vo() : nullptr;
    bool added = false;
    for (const ComponentPreset& item : manifest_->presets.group(group_name)) {
        Ref<DisplayObject> made;
        if (item.asset.isClassPath()) {
            made = CustomComponent::createInGroup(item.asset.text, item.values, group_name, shared);
            if (!made)
                DebugUtils::log(kPrefix + QStringLiteral("no component is registered as '") + item.asset.text
                    + QStringLiteral("' (group '") + group_name + QStringLiteral("'); skipped"));
        } else if (const auto pack = getTexturePackBySequence(item.asset.text)) {
            // A symbol whose pack is not found is skipped without a log line, unlike a class that
            // is not registered.
            made = pack->getImage(item.asset.text);
        }
        if (!made)
            continue;
        // The target's height is read before the item is added, which places it under the previous
        // ones: after items 40 and 30 high, the third sits at y = 70.
        made->setPosition(0, target->height());
        target->addChild(made);
        added = true;
    }
    return added;
}

std::optional<QRectF> OrvelScreen::getComponentBounds(const QString& group_name) const
{
    for (const auto& weak : groups_) {
        const auto group = weak.lock();
        // Groups that are destroyed or detached are passed over. The bounds are in this screen's
        // coordinates.
        if (group && group->name == group_name && group->parent())
            return group->bounds(this);
    }
    return std::nullopt;
}

void OrvelScreen::disableComponents(const Ref<Container>& target)
{
    if (!target)
        return;
    // Only direct children that are custom components are affected; plain images in the group are
    // passed over.
    for (const auto& child : target->children())
        if (auto* component = dynamic_cast<CustomComponent*>(child.get()))
            component->disable();
}

void OrvelScreen::enableComponents(const Ref<Container>& target)
{
    if (!target)
        return;
    for (const auto& child : target->children())
        if (auto* component = dynamic_cast<CustomComponent*>(child.get()))
            component->enable();
}
