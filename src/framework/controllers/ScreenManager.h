// The screen system: builds each screen from its manifest entry (view, model and controller
// by class path), shows it with a transition, keeps the navigation history with its back
// rule, and announces each step with a UIEvent ("screenTransitionStarted", "screenRemoved",
// "screenAdded", "screenTransitionComplete"). Its display side holds the application
// container with its status-bar offset, the taskbar, and the layers it fills: backgrounds,
// screens, the header, the slide menu and the overlays.
//
// The framework controller makes the one manager once the display root exists and owns it
// for the run; display items reach it through DisplayServices.
//
// One navigation runs at a time: from the call until the new screen's entry has finished.
// A navigation asked for meanwhile waits for that moment, and only the latest one asked for
// runs; the call that waits returns null.
#pragma once

#include <QJsonObject>
#include <QRectF>
#include <QStringList>
#include <optional>
#include <vector>

#include "framework/controllers/ScreenTemplate.h"
#include "framework/data/OrvelFactoryPayload.h"
#include "framework/data/ValueObject.h"
#include "framework/data/manifest/Manifest.h"
#include "framework/display/AppContainer.h"
#include "framework/display/BuildArguments.h"
#include "platform/base/Callback.h"
#include "platform/base/EventDispatcher.h"
#include "platform/scene/Quad.h"

class OrvelBackground;
class OrvelHeader;
class OrvelMenu;
class OrvelScreen;
class OrvelUIOverlay;

class ScreenManager : public platform::EventDispatcher
{
public:
    struct HistoryEntry
    {
        int id = 0;
        // The very object the screen was shown with; null for an entry seeded without one.
        platform::Ref<ValueObject> valueObject;
    };
    using Transitions = std::optional<QStringList>;
    using Select = platform::Callback<void(int)>;

    // Reads the application's manifest, or the document given (tests, tools).
    explicit ScreenManager(std::optional<QJsonObject> manifest = std::nullopt);
    void construct() override;

    // --- navigation ---
    // Null when refused (no such screen, or it is on top of the history already) or when the
    // navigation waits for the one under way.
    platform::Ref<OrvelScreen> addScreenByName(const QString& name, Transitions transitions = std::nullopt,
        platform::Ref<ValueObject> valueObject = {});
    platform::Ref<OrvelScreen> addScreenByPayload(
        std::optional<OrvelFactoryPayload> payload, Transitions transitions = std::nullopt);
    // Back; null with fewer than two history entries.
    platform::Ref<OrvelScreen> addLastScreen(
        Transitions transitions = std::nullopt, const platform::Ref<ValueObject>& valueObject = {});
    void reloadCurrentScreen(const platform::Ref<ValueObject>& vo = {});
    // Pushes an entry that the next Back leads to.
    void setLastScreen(const QString& screen_name, platform::Ref<ValueObject> value_object = {});
    void clearScreenHistory();

    // The view in the screens layer: the outgoing one during its tween, null until the new
    // one is placed, then the new one.
    platform::Ref<OrvelScreen> getCurrentScreen() const;
    // Manifest names of the top entry and the one below it; null when there is none.
    QString getCurrentScreenName() const;
    QString getLastScreenName() const;
    // Null before the first navigation.
    const std::optional<std::vector<HistoryEntry>>& screen_history() const { return history_; }
    // True from a navigation's call until its screen's entry has finished.
    bool navigating() const { return navigating_; }

    void declareCustomTemplate(ScreenTemplate template_class);
    QString getAllTemplateManifests() const;
    QString getTemplateManifest(const QString& screen_name) const;

    // The screen factory: null when no screens.views entry has the id.
    std::optional<OrvelFactoryPayload> getFactoryPayload(
        int id, const platform::Ref<ValueObject>& valueObject);

    // --- the display side ---
    const platform::Ref<AppContainer>& getApplicationContainer() const { return app_container_; }
    // Only while the container is offset below a status bar.
    void setTaskbarColor(quint32 color);
    void removeTaskbar();
    const platform::Ref<platform::Quad>& taskbar_background() const { return taskbar_; }
    // The area below the header, in the container's coordinates.
    QRectF getScreenArea() const;

    platform::Ref<OrvelBackground> showBackground(int id, bool matchTaskbar = false);
    // The layer's top child: while an older background fades out, that older one.
    platform::Ref<OrvelBackground> current_background() const;

    // The arguments after the id go to the header's build(): for the screen base the heading
    // (QString), then the menu, back and logo callbacks (platform::Action, empty when unwanted).
    platform::Ref<OrvelHeader> showHeader(int id, const BuildArguments& args = {});

    platform::Ref<OrvelMenu> addMenu();
    void removeMenu();
    platform::Ref<OrvelMenu> getMenu() const;

    bool hasUIOverlay() const;
    platform::Ref<OrvelUIOverlay> getCurrentUIOverlay() const;
    // build() receives (heading, body, labels: QStringList, onSelect: Select, viewPort: QRectF,
    // a null rectangle for none).
    bool addPrompt(const QString& heading, const QString& body, const QStringList& labels,
        Select onSelect = {}, int id = 0, const QRectF& viewPort = {});
    // build() receives (options: QStringList, onSelect: Select, header_copy: QString).
    bool addLongPicker(const QStringList& options, Select onSelect, const QString& header_copy = {});
    // build() receives (url: QString, onClose: platform::Action).
    bool addWebView(const QString& url, platform::Action onClose = {});
    // build() receives the arguments as given.
    platform::Ref<OrvelUIOverlay> addCustomUI(const QString& overlay_key, const BuildArguments& args = {});

    // The layers; null until created.
    const platform::Ref<platform::Container>& screens() const { return screens_; }
    const platform::Ref<platform::Container>& background_layer() const { return background_; }
    const platform::Ref<platform::Container>& header_layer() const { return header_; }
    const platform::Ref<platform::Container>& menu_layer() const { return menu_; }
    const platform::Ref<platform::Container>& ui_overlay_layer() const { return ui_overlay_; }

    const Manifest& manifest() const;
    // The native stage's size (the viewport when there is no native stage, as in tests).
    static QSizeF nativeStageSize();

    // The screen base reports the end of its entry: first to dispatch "screenTransitionComplete"
    // on the manager, then, once its own callback has run, to end the navigation and start
    // the one that waited for it.
    void screenTransitionComplete(OrvelScreen& view);
    void screenArrived(OrvelScreen& view);
    // A screen that leaves the stage before its entry has ended ends its navigation as well,
    // so that the navigations after it are not held up for good.
    void screenLeft(OrvelScreen& view);

    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.controllers.ScreenManager")};
    static constexpr qint64 kReloadLoopMs = 3000;
    // The history keeps this many entries at most: a push beyond drops the oldest, so that
    // going round the same screens all day holds on to a bounded number of value objects,
    // while Back still retraces the last steps.
    static constexpr std::size_t kHistoryBound = 32;

private:
    void initTarget();
    void initSwipeScrollControlDefaults();
    void replaceWithNewScreen(const platform::Ref<OrvelScreen>& view);
    void addNewScreen(const platform::Ref<OrvelScreen>& view);
    void checkReloadLoop();
    void pushHistory(HistoryEntry entry);
    // Holds the request for when the navigation under way has finished; true when it did.
    bool deferWhileNavigating(platform::Action request);
    void finishNavigation(const OrvelScreen& view);
    const ScreenEntry* entryById(int id) const;
    QString nameOf(int id) const;
    QStringList forwardTransitions() const;
    QStringList backTransitions() const;
    int transitionFrames() const;
    void prepareOverlayLayer();
    bool openOverlay(const std::optional<QString>& classPath, const QJsonObject& entry,
        const BuildArguments& args, platform::Ref<OrvelUIOverlay>* opened = nullptr);
    platform::Ref<platform::Container> makeLayer(const QString& name);

    std::optional<QJsonObject> document_;
    mutable std::optional<Manifest> manifest_;

    platform::Ref<AppContainer> app_container_;
    platform::Ref<platform::Quad> taskbar_;
    platform::Ref<platform::Container> background_;
    platform::Ref<platform::Container> screens_;
    platform::Ref<platform::Container> header_;
    platform::Ref<platform::Container> menu_;
    platform::Ref<platform::Container> ui_overlay_;

    std::optional<std::vector<HistoryEntry>> history_;
    std::vector<ScreenTemplate> screen_templates_;
    qint64 last_reload_ = 0;

    bool navigating_ = false;
    platform::Weak<OrvelScreen> arriving_;
    platform::Action pending_;
};
