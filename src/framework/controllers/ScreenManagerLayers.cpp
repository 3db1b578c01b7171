// The display side of the screen manager: the application container with its status-bar
// offset, the taskbar, the scroll defaults, and the layers of backgrounds, the header, the
// slide menu and the overlays.
#include <cmath>

#include "framework/controllers/ScreenManager.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/core/IOrvelApplication.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/display/menu/OrvelMenu.h"
#include "framework/display/overlay/OrvelUIOverlay.h"
#include "framework/display/screen/OrvelBackground.h"
#include "framework/display/screen/OrvelHeader.h"
#include "framework/settings/ColorPreset.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/scene/Engine.h"

using namespace platform;

namespace {

// Static, so the text is joined once; the header, prompt, picker, web view and custom UI failures
// below all log with it in front.
const QString kPrefix = ScreenManager::CLASS_PATH + QStringLiteral(" :: ");
const QString kTrayLine = QStringLiteral("ScreenManager :: iOS Application tray accounted for.");
const QString kTallPhone = QStringLiteral("1125x2436");
// Desktop windows of these sizes stand in for iOS devices.
const QStringList kIosSizes{QStringLiteral("320x480"), QStringLiteral("640x960"), QStringLiteral("640x1136"),
    QStringLiteral("750x1334"), QStringLiteral("1242x2208"), kTallPhone, QStringLiteral("768x1024"),
    QStringLiteral("1536x2048"), QStringLiteral("2304x3072")};
constexpr double kMinimumTray = 45;
constexpr double kTrayDpiDivisor = 6.5;
constexpr double kTallPhoneTrayDpiDivisor = 5;
constexpr double kScrollHeadDesignWidth = 768;
constexpr double kScrollHeadPixels = 5;

// Without an application this is Qt's default QSizeF, whose sides are -1 rather than 0.
QSizeF viewport()
{
    const auto app = IOrvelApplication::current();
    return app ? app->viewport() : QSizeF();
}

// Falls back to a default-built ScaleGlobals while the globals or their scale are not set, so a
// figure is available at any time.
double screenDpi()
{
    static const ScaleGlobals plain;
    const auto& globals = OrvelGlobals::instance;
    return (globals && globals->scale ? *globals->scale : plain).getScreenDPI();
}

// The native stage's sides, shorter first, as "1242x2208".
QString nativeSizeText()
{
    // Sorting the sides makes the text independent of orientation: a stage of 2208 by 1242 also
    // reads "1242x2208". The entries of kIosSizes must keep the same order to match.
    const QSizeF size = ScreenManager::nativeStageSize();
    const auto shorter = qRound64(std::min(size.width(), size.height()));
    const auto longer = qRound64(std::max(size.width(), size.height()));
    return QString::number(shorter) + QLatin1Char('x') + QString::number(longer);
}

// Finds the JSON a parsed entry came from by position: the third element of entries gives index 2
// and so the third object of list. The entry must point into entries itself, not at a copy, and
// both lists must run in the same order. An index past the end gives an empty object.
template <class Entry>
QJsonObject rawEntryOf(const std::vector<Entry>& entries, const Entry* entry, const QJsonValue& list)
{
    const auto objects = manifest::objects(list);
    const auto index = std::size_t(entry - entries.data());
    return index < objects.size() ? objects[index] : QJsonObject();
}

// A missing section, or one that is not an object, comes back as an empty object, so lookups in it
// simply find nothing.
QJsonObject overlaysSection(const Manifest& manifest)
{
    return manifest.raw.value(QStringLiteral("overlays")).toObject();
}

} // namespace

Ref<Container> ScreenManager::makeLayer(const QString& name)
{
    auto layer = make<Container>();
    layer->name = name;
    return layer;
}

// Must run before the other display methods, which use app_container_ without checking it. The
// container's y set here is also the only record of the tray height: setTaskbarColor and
// getScreenArea read it back from there.
void ScreenManager::initTarget()
{
    app_container_ = make<AppContainer>();
    if (Engine::exists())
        if (const auto root = Engine::instance().root())
            root->addChild(app_container_);

    const auto app = IOrvelApplication::current();
    QString os = app ? app->os() : DeviceOperatingSystem::UNKNOWN;
    const QString size = nativeSizeText();
    if (os == DeviceOperatingSystem::WINDOWS && kIosSizes.contains(size))
        os = DeviceOperatingSystem::IOS;
    // Leaving here keeps the container unshifted and unmasked, which the rest of the class reads
    // as having no tray.
    if (NativeApplicationUtils::isFullScreen() || os != DeviceOperatingSystem::IOS)
        return;

    DebugUtils::log(kTrayLine);
    const double dpi = screenDpi();
    // At 326 dpi this is 326 / 6.5 = 50.2, rounded up to 51. At 163 dpi it would be 26, so the
    // minimum of 45 applies.
    double offset = std::max(kMinimumTray, std::ceil(dpi / kTrayDpiDivisor));
    // The smaller divisor gives a taller tray: at 458 dpi the offset rises from 71 to 92.
    if (size == kTallPhone)
        offset = std::max(offset, std::ceil(dpi / kTallPhoneTrayDpiDivisor));
    app_container_->setY(offset);
    const QSizeF area = viewport();
    // The container now starts lower, so its visible height shrinks by the same amount: a viewport
    // 1334 high with an offset of 51 leaves 1283.
    app_container_->setMask(QRectF(0, 0, area.width(), area.height() - offset));
}

void ScreenManager::initSwipeScrollControlDefaults()
{
    // The head's width grows with the viewport, 5 pixels for each 768 of width, rounded up: 1536
    // gives 10, and 320 gives 3 rather than 2.08.
    SwipeScrollControl::setDefaults({
        {QStringLiteral("scroll_head_color"), double(ColorPreset::SCROLLBAR_COLOR)},
        {QStringLiteral("scroll_head_width"),
            std::ceil(viewport().width() / kScrollHeadDesignWidth * kScrollHeadPixels)},
        {QStringLiteral("scroll_head_position"), 1},
    });
    SwipeScrollControl::log_hook = detached([](const QString& line) { DebugUtils::log(line); });
}

// --- taskbar and area ---

void ScreenManager::setTaskbarColor(quint32 color)
{
    // Without a tray there is no strip to colour, so the call does nothing and no taskbar is made.
    const double offset = app_container_->y();
    if (offset <= 0)
        return;
    // An existing bar is only recoloured; it keeps the size it was made with.
    if (taskbar_) {
        taskbar_->setColor(color);
        return;
    }
    // One pixel taller than the offset, so the bar reaches just under the container's top edge and
    // no gap shows between them. It goes in at index 0 of the root, behind the container.
    taskbar_ = make<Quad>(viewport().width(), offset + 1, color);
    taskbar_->name = QStringLiteral("taskbar");
    if (Engine::exists())
        if (const auto root = Engine::instance().root())
            root->addChildAt(taskbar_, 0);
}

void ScreenManager::removeTaskbar()
{
    if (!taskbar_)
        return;
    // Dropping the reference as well lets the next setTaskbarColor build a new bar instead of
    // recolouring one that is off the display.
    taskbar_->removeFromParent();
    taskbar_.reset();
}

// The area left for screens, in the container's own coordinates, so its origin leaves out the tray
// offset while its height gives it up. With a viewport of 750 by 1334, an offset of 51 and a
// header ending at 100, the result is (0, 100, 750, 1183).
QRectF ScreenManager::getScreenArea() const
{
    const QSizeF area = viewport();
    const double offset = app_container_->y();
    // The header layer outlives its header, so an empty layer has to count as no header.
    if (header_ && header_->numChildren() > 0) {
        const double top = header_->bounds(app_container_.get()).bottom();
        return QRectF(0, top, area.width(), area.height() - top - offset);
    }
    return QRectF(0, 0, area.width(), area.height() - offset);
}

// --- backgrounds ---

Ref<OrvelBackground> ScreenManager::showBackground(int id, bool matchTaskbar)
{
    // Made on first use at index 0, so that backgrounds stay beneath the layers already in the
    // container.
    if (!background_) {
        background_ = makeLayer(QStringLiteral("background"));
        app_container_->addChildAt(background_, 0);
    }
    const auto children = background_->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // A background with another id leaves through its transition, one with the requested id
        // stays, and a child that is no background is dropped at once.
        if (const auto shown = std::dynamic_pointer_cast<OrvelBackground>(*it)) {
            if (shown->id() != id)
                shown->transitionOut();
        } else {
            background_->removeChild(*it);
        }
    }
    // Leaving backgrounds are passed over, so asking for id 3 while an old 3 is still on its way
    // out builds a fresh one instead of reviving it.
    auto current = current_background();
    if (!current || current->id() != id) {
        auto fresh = make<OrvelBackground>(id, matchTaskbar);
        // Index 0 puts the new background under those still leaving, which uncover it as they go.
        background_->addChildAt(fresh, 0);
        return fresh;
    }
    // Only a reused background needs this here; a fresh one was given matchTaskbar when it was
    // made.
    if (matchTaskbar)
        setTaskbarColor(current->color);
    return current;
}

Ref<OrvelBackground> ScreenManager::current_background() const
{
    if (!background_)
        return nullptr;
    // A background on its way out no longer counts, though it still shows.
    for (const auto& child : background_->children())
        if (auto shown = std::dynamic_pointer_cast<OrvelBackground>(child); shown && !shown->leaving())
            return shown;
    return nullptr;
}

// --- header ---

Ref<OrvelHeader> ScreenManager::showHeader(int id, const BuildArguments& args)
{
    if (!header_) {
        header_ = makeLayer(QStringLiteral("header"));
        app_container_->addChild(header_);
    }
    // The old header goes before the new one is looked up, so after a failed call no header is
    // shown and getScreenArea gives the full height again.
    header_->removeChildren();
    const auto& section = manifest().header;
    const HeaderEntry* entry = section ? section->find(id) : nullptr;
    Ref<OrvelHeader> header;
    if (entry) {
        const QJsonObject raw = rawEntryOf(section->view, entry,
            manifest().raw.value(QStringLiteral("header")).toObject().value(QStringLiteral("view")));
        header = HeaderRegistry::create(*entry->templateClass, raw);
    }
    // Reached with no header in two cases: the manifest has no entry for the id, or the registry
    // made nothing for its template class.
    if (!header) {
        DebugUtils::log(kPrefix + QStringLiteral("Error showing header with id '") + QString::number(id)
            + QLatin1Char('\''));
        return nullptr;
    }
    header->build(args);
    header->setPosition(0, 0);
    header_->addChild(header);
    return header;
}

// --- slide menu ---

Ref<OrvelMenu> ScreenManager::addMenu()
{
    // At most one menu exists at a time; a second call returns the one already there.
    if (menu_ && menu_->numChildren() > 0)
        return getMenu();
    // removeMenu leaves an empty layer behind. It is replaced rather than filled again, so that
    // the menu's depth is worked out anew from the layers present now.
    if (menu_) {
        menu_->removeFromParent();
        menu_.reset();
    }
    menu_ = makeLayer(QStringLiteral("menu"));
    // Taking the overlay layer's own index pushes that layer up by one: with overlays at 3, the
    // menu gets 3 and the overlays move to 4, so prompts still cover the menu.
    if (ui_overlay_ && ui_overlay_->parent() == app_container_.get())
        app_container_->addChildAt(menu_, app_container_->childIndex(ui_overlay_.get()));
    else
        app_container_->addChild(menu_);
    auto menu = make<OrvelMenu>();
    menu->setParallaxTargets(background_, header_, screens_);
    menu_->addChild(menu);
    menu->init();
    return menu;
}

void ScreenManager::removeMenu()
{
    // Only the content goes; getMenu treats the empty layer as no menu.
    if (menu_)
        menu_->removeChildren();
}

Ref<OrvelMenu> ScreenManager::getMenu() const
{
    if (!menu_ || menu_->numChildren() == 0)
        return nullptr;
    return std::dynamic_pointer_cast<OrvelMenu>(menu_->childAt(0));
}

// --- overlays ---

bool ScreenManager::hasUIOverlay() const
{
    // The layer stays once made, so its children decide, not its existence.
    return ui_overlay_ && ui_overlay_->numChildren() > 0;
}

Ref<OrvelUIOverlay> ScreenManager::getCurrentUIOverlay() const
{
    if (!hasUIOverlay())
        return nullptr;
    // Overlays stack up in the order they were opened, so the last child is the one on top.
    return std::dynamic_pointer_cast<OrvelUIOverlay>(ui_overlay_->childAt(ui_overlay_->numChildren() - 1));
}

void ScreenManager::prepareOverlayLayer()
{
    if (!ui_overlay_)
        ui_overlay_ = makeLayer(QStringLiteral("ui_overlay"));
    // Added on every call, even when the layer already exists, because showHeader or addMenu may
    // have added theirs since the last overlay.
    app_container_->addChild(ui_overlay_);
}

// The shared last step of every add method below. prepareOverlayLayer must have run, since
// ui_overlay_ is used unchecked. Without a class path, or when the registry makes nothing, it
// returns false, adds nothing and leaves opened unwritten.
bool ScreenManager::openOverlay(const std::optional<QString>& classPath, const QJsonObject& entry,
    const BuildArguments& args, Ref<OrvelUIOverlay>* opened)
{
    if (!classPath)
        return false;
    const auto overlay = OverlayRegistry::create(*classPath, entry);
    if (!overlay)
        return false;
    // Built before it joins the layer, so an overlay is never displayed without its content.
    overlay->build(args);
    overlay->setPosition(0, 0);
    ui_overlay_->addChild(overlay);
    if (opened)
        *opened = overlay;
    return true;
}

bool ScreenManager::addPrompt(const QString& heading, const QString& body, const QStringList& labels,
    Select onSelect, int id, const QRectF& viewPort)
{
    prepareOverlayLayer();
    const auto& overlays = manifest().overlays;
    const PromptEntry* entry = overlays ? overlays->prompt(id) : nullptr;
    // The test of entry has to come first: both the template class and the position worked out by
    // rawEntryOf depend on a real entry.
    const bool opened = entry
        && openOverlay(entry->templateClass,
            rawEntryOf(
                overlays->ui_prompt, entry, overlaysSection(manifest()).value(QStringLiteral("ui_prompt"))),
            BuildArguments::of(heading, body, labels, std::move(onSelect), viewPort));
    if (!opened)
        DebugUtils::log(kPrefix
            + QStringLiteral("Error adding prompt. Has it been set up in the Orvel manifest correctly?"));
    return opened;
}

bool ScreenManager::addLongPicker(const QStringList& options, Select onSelect, const QString& header_copy)
{
    prepareOverlayLayer();
    const auto& overlays = manifest().overlays;
    // The manifest holds a single long picker, not a list by id, so its JSON is read straight by
    // key without matching positions.
    const bool opened = overlays && overlays->ui_longpicker
        && openOverlay(overlays->ui_longpicker->templateClass,
            overlaysSection(manifest()).value(QStringLiteral("ui_longpicker")).toObject(),
            BuildArguments::of(options, std::move(onSelect), header_copy));
    if (!opened)
        DebugUtils::log(kPrefix
            + QStringLiteral(
                "Error adding long picker. Has it been set up in the Orvel manifest correctly?"));
    return opened;
}

bool ScreenManager::addWebView(const QString& url, Action onClose)
{
    prepareOverlayLayer();
    const auto& overlays = manifest().overlays;
    // A missing overlays section and a missing web_view entry end the same way, with a log line
    // and false.
    const bool opened = overlays && overlays->web_view
        && openOverlay(overlays->web_view->templateClass,
            overlaysSection(manifest()).value(QStringLiteral("web_view")).toObject(),
            BuildArguments::of(url, std::move(onClose)));
    if (!opened)
        DebugUtils::log(kPrefix
            + QStringLiteral("Error adding web view. Has it been set up in the Orvel manifest correctly?"));
    return opened;
}

Ref<OrvelUIOverlay> ScreenManager::addCustomUI(const QString& overlay_key, const BuildArguments& args)
{
    prepareOverlayLayer();
    // Custom keys are looked up in the raw JSON, so any key a developer adds to the section can be
    // opened without a parsed member for it.
    const QJsonValue entry = overlaysSection(manifest()).value(overlay_key);
    const QJsonValue path = entry.toObject().value(QStringLiteral("template"));
    Ref<OrvelUIOverlay> overlay;
    // The tests run left to right, so openOverlay is reached only for an object with a non-empty
    // template string. A value that is not an object yields an undefined path.
    if (!entry.isObject() || !path.isString() || path.toString().isEmpty()
        || !openOverlay(path.toString(), entry.toObject(), args, &overlay)) {
        DebugUtils::log(kPrefix + QStringLiteral("Error adding custom UI (") + overlay_key
            + QStringLiteral("). Has it been set up in the Orvel manifest correctly?"));
        return nullptr;
    }
    return overlay;
}
