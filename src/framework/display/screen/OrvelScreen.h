// The base of every screen view. The screen manager creates it by the class path of its
// screens.views entry with the entry's id, hands it the factory payload (its model and
// controller) and the value object, and adds it to the screens layer. On reaching the
// stage it shows the background and header of its presets, runs the subclass's build
// callback, records the screen view and runs its entry tween; on leaving it frees its
// texture section. It owns its model and controller; they hold it weakly.
//
// A screen class hands its build and transition-complete steps to this constructor:
//   LoginScreen(int id) : OrvelScreen(id, &LoginScreen::build, &LoginScreen::addFields) { }
// and is registered with ScreenViewRegistry under its class path.
#pragma once

#include <QJsonValue>
#include <QRectF>
#include <optional>

#include "framework/data/OrvelFactoryPayload.h"
#include "framework/data/ValueObject.h"
#include "framework/data/manifest/ScreenEntry.h"
#include "framework/display/DisplayItem.h"
#include "platform/base/ClassRegistry.h"

namespace platform {
struct BackKey;
}
class OrvelBackground;
class OrvelHeader;
class OrvelScreenController;
class OrvelScreenModel;

class OrvelScreen : public DisplayItem
{
public:
    explicit OrvelScreen(
        int manifest_id = -1, platform::Action build = {}, platform::Action transitionComplete = {});
    // The steps as member functions of the screen class. (A callback guarded by the screen
    // cannot be made before the base is constructed.)
    template <class Self>
    OrvelScreen(int manifest_id, void (Self::*build)(), void (Self::*transitionComplete)() = nullptr)
        : OrvelScreen(manifest_id)
    {
        if (build)
            build_ = platform::guarded(this, [this, build] { (static_cast<Self*>(this)->*build)(); });
        if (transitionComplete)
            transitionComplete_ = platform::guarded(
                this, [this, transitionComplete] { (static_cast<Self*>(this)->*transitionComplete)(); });
    }
    void construct() override;

    // Shows the header of the presets; a label replaces the one the presets name. Each call
    // replaces the header shown.
    void addHeader(const QString& label = {});

    int id() const { return id_; }
    // None when the id is negative or no entry has it.
    const std::optional<ScreenEntry>& manifest() const { return manifest_; }

    const platform::Ref<ValueObject>& valueObject() const { return valueObject_; }
    // Null is ignored: the view always holds a value object.
    void setValueObject(platform::Ref<ValueObject> valueObject);

    // The Back key's action while the screen is on the stage. Never set on iOS.
    const platform::Action& onAndroidBackButton() const { return onBack_; }
    void setOnAndroidBackButton(platform::Action callback);

    // True while the screen enters or is being replaced. Setting it takes effect only while
    // the screen rests at (0, 0), so a screen still sliding in keeps its mark.
    bool transitioning() const { return transitioning_; }
    void setTransitioning(bool value);

    // The payload keeps the model and controller; the view itself is not held by it.
    void set_factory_payload(const OrvelFactoryPayload& payload);

    const platform::Ref<OrvelBackground>& background() const { return background_; }
    const platform::Ref<OrvelHeader>& header() const { return header_; }

    // The area below the header inside the layout gutters, in the container's coordinates.
    QRectF getCanvasArea() const;
    // The bounds of the first group container of that name that still has a parent.
    std::optional<QRectF> getComponentBounds(const QString& group_name) const;

    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.display.screen.OrvelScreen")};

protected:
    platform::Ref<OrvelScreenModel> getModel() const { return payload_.model; }
    platform::Ref<OrvelScreenController> getController() const { return payload_.controller; }

    // Closes an open slide menu, else works the header's back button.
    virtual void localAndroidBackButton();
    void addBackground();
    // Runs once when the screen leaves the stage; an override runs the base's first.
    virtual void onRemove();

    // The presets' value under a dotted path ("header.label"); undefined when the path
    // cannot be followed.
    QJsonValue getPreset(const QString& name) const;
    // A new instance of what the preset names: a library symbol (a Clip) or a class
    // registered with LibraryItemRegistry. Null, with a trace line, when that fails.
    platform::Ref<platform::Object> getLibraryItem(const QString& preset_name) const;
    // A new child container at the canvas area, masked to it.
    platform::Ref<platform::Container> getCanvas();

    // Draws the group's library symbols, scaled, into sequences named after the asset.
    void createSimpleComponents(const QString& group_name, SpriteSheetHelper::Sequences& sprites);
    // Stacks the group's items downwards in target; true when any was added.
    bool addComponents(const QString& group_name, const platform::Ref<platform::Container>& target);
    void disableComponents(const platform::Ref<platform::Container>& target = {});
    void enableComponents(const platform::Ref<platform::Container>& target);

    // Filled by subclasses before optimizeSprites.
    SpriteSheetHelper::Sequences sprite_sequences;

private:
    void onAddedToStage();
    void runEntry();
    void finishEntry();
    void onBackKey(platform::BackKey& key);
    void listenForBackKey(bool listen);

    int id_ = -1;
    std::optional<ScreenEntry> manifest_;
    platform::Ref<ValueObject> valueObject_;
    platform::Action build_;
    platform::Action transitionComplete_;
    bool transitioning_ = true;
    bool arrived_ = false;
    bool removed_ = false;
    platform::Action onBack_;
    OrvelFactoryPayload payload_;
    platform::Ref<OrvelBackground> background_;
    platform::Ref<OrvelHeader> header_;
    std::vector<platform::Weak<platform::Container>> groups_;
};

using ScreenViewRegistry = platform::ClassRegistry<OrvelScreen, int>;
// Classes that screens make from a preset by class path, without arguments.
using LibraryItemRegistry = platform::ClassRegistry<platform::Object>;
