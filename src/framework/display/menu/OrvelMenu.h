// The slide menu: a panel of navigation buttons that slides in from the left or the right
// edge, built from the manifest's menu object. While it is out the screen behind is
// dimmed, the background, header and screens layers move aside by a quarter of the
// panel's width, the other scroll controls and the native text fields rest, and a tap
// beside the panel closes it. A chosen button's action goes to the menu's controller once
// the panel has closed.
//
// The screen manager makes it without arguments in its menu layer, hands it the layers
// that move with it, then init(); it owns it until removeMenu(). Leaving the stage puts
// everything it moved, rested or hid back and frees the packs of its section.
#pragma once

#include <QJsonObject>
#include <optional>
#include <vector>

#include "framework/data/manifest/MenuSection.h"
#include "framework/display/DisplayItem.h"
#include "framework/display/menu/OrvelMenuState.h"
#include "platform/base/Callback.h"
#include "platform/base/ClassRegistry.h"
#include "platform/scene/TouchEvent.h"

namespace platform {
class Clip;
class NativeTextField;
class Quad;
} // namespace platform
class BTween;
class OrvelMenuController;
class SwipeScrollControl;

class OrvelMenu : public DisplayItem
{
public:
    static constexpr int kSlideFrames = 10;
    // A released button shows its pressed frame this long before the menu closes.
    static constexpr int kChooseDelayFrames = 10;

    // Reads the menu object of the application's manifest.
    OrvelMenu();
    explicit OrvelMenu(const QJsonObject& menu);
    void construct() override;

    // Draws and packs the art, builds the panel closed and invisible.
    void init();
    // Layers not yet created are passed as null.
    void setParallaxTargets(const platform::Ref<platform::DisplayObject>& background,
        const platform::Ref<platform::DisplayObject>& header,
        const platform::Ref<platform::DisplayObject>& screens);

    // Closes the menu and then hands the action to the controller; dropped unless open.
    void chooseAction(const QString& action);
    virtual void openMenu(platform::Action onComplete = {});
    virtual void closeMenu(platform::Action onComplete = {});

    const QString& state() const { return state_; }
    // The scale of the menu's art: the last button's, else the library footer's, else the
    // library header's; unset without any of them. Views built into the menu scale alike.
    std::optional<double> menu_scale() const { return menuScale_; }

    // What the tests and the controller read.
    platform::Ref<platform::Container> panel() const { return panel_; }
    platform::Ref<platform::Container> body() const { return body_; }

protected:
    virtual void removeHandler();
    virtual void buttonHandler(const platform::Touch& touch);
    virtual void onOpen(const platform::Action& onComplete = {});
    virtual void onClosed(const platform::Action& onComplete = {});

private:
    void drawArt();
    double fitScale(platform::Clip& clip) const;
    void drawButtons(SpriteSheetHelper::Sequences& sequences);
    platform::Ref<SpriteSequence> drawLibraryPart(const AssetName& asset, const QString& sequence);
    void buildPanel();
    double panelWidth() const;
    void addHeader();
    void addButtons();
    void addFooter();
    platform::Ref<platform::DisplayObject> makePart(const AssetName& asset, const QString& sequence);

    double closedX() const;
    double openX() const;
    void parallax(double progress);
    void slide(double toX, const QString& transition, bool opening, platform::Action onComplete);
    void dropRunningTween();
    void addScrollControl();
    void killScrollControl();
    void setBodyButtonsEnabled(bool enabled);
    void setHeaderPartsEnabled(bool enabled);
    void hideNativeFields();
    void showRememberedNativeFields();
    void dimmerTouched(const platform::TouchEvent& event);

    MenuSection menu_;
    QJsonObject menuObject_;
    platform::Ref<OrvelMenuController> controller_;
    QString state_ = OrvelMenuState::CLOSED;
    std::optional<double> menuScale_;
    std::vector<platform::Weak<platform::DisplayObject>> parallaxTargets_;
    std::optional<std::vector<platform::Weak<platform::NativeTextField>>> hiddenFields_;
    platform::Ref<SwipeScrollControl> scroll_;
    platform::Ref<BTween> tween_;

    platform::Ref<platform::Quad> dimmer_;
    platform::Ref<platform::Container> panel_;
    platform::Ref<platform::Quad> panelBackground_;
    platform::Ref<platform::Container> content_;
    platform::Ref<platform::Container> header_;
    platform::Ref<platform::Container> body_;
    platform::Ref<platform::Container> footer_;
    bool removed_ = false;
};

// The display objects the manifest places in the menu by class path (menu headers and
// footers, button badges), created without arguments.
using MenuViewRegistry = platform::ClassRegistry<platform::DisplayObject>;
