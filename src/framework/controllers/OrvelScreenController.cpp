/*
 * Gives screens their navigation calls and button locking without owning a view, a model or the
 * manager. Each call locks the weak reference it needs and does nothing, or returns null, when
 * that object is gone. Navigation is handed to ScreenManager, which builds and shows the screen.
 */
#include "framework/controllers/OrvelScreenController.h"

#include "framework/controllers/ScreenManager.h"
#include "framework/data/OrvelScreenModel.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/menu/OrvelMenu.h"
#include "framework/display/screen/OrvelScreen.h"

using namespace platform;

namespace {

enum class Lock
{
    Disable,
    Enable,
};

// Walks the tree depth-first and toggles the buttons at its leaves. A null target fails both
// casts, so a call made after the view has gone changes nothing.
void lockButtons(DisplayObject* target, Lock lock)
{
    auto* container = dynamic_cast<Container*>(target);
    if (!container) {
        if (auto* button = dynamic_cast<OrvelButton*>(target)) {
            if (lock == Lock::Disable)
                button->disable(false);
            else
                button->enable();
        }
        return;
    }
    // The list is copied, so the loop keeps its own sequence if toggling a button changes the
    // container.
    const auto children = container->children();
    for (const auto& child : children)
        lockButtons(child.get(), lock);
}

} // namespace

OrvelScreenController::OrvelScreenController(const Ref<OrvelScreenModel>& model, const Ref<OrvelScreen>& view,
    std::optional<ScreenEntry> manifest, const Ref<ValueObject>& /*value_object: the model keeps it*/)
    : model_(model)
    , view_(view)
    , manifest_(std::move(manifest))
{ }

Ref<ScreenManager> OrvelScreenController::screen_manager() const
{
    return DisplayServices::screen_manager.lock();
}

QJsonValue OrvelScreenController::getPreset(const QString& name) const
{
    return screen_presets::find(manifest_, name);
}

void OrvelScreenController::disableButtons(DisplayObject* target)
{
    // Holding the locked reference keeps the view alive for the whole walk.
    const auto view = view_.lock();
    lockButtons(target ? target : view.get(), Lock::Disable);
}

void OrvelScreenController::enableButtons(DisplayObject* target)
{
    const auto view = view_.lock();
    lockButtons(target ? target : view.get(), Lock::Enable);
}

void OrvelScreenController::navBack()
{
    const auto view = view_.lock();
    const auto manager = screen_manager();
    if (!manager || (view && view->transitioning()) || manager->hasUIOverlay())
        return;
    manager->addLastScreen();
}

// Null can also mean that the manager has deferred the request, so it is no proof of failure.
Ref<OrvelScreen> OrvelScreenController::navTo(
    const QString& screen_name, std::optional<QStringList> transitions, Ref<ValueObject> value_object)
{
    const auto manager = screen_manager();
    return manager ? manager->addScreenByName(screen_name, std::move(transitions), std::move(value_object))
                   : nullptr;
}

void OrvelScreenController::navHome() { }

void OrvelScreenController::openMenu()
{
    if (const auto manager = screen_manager())
        if (const auto menu = manager->getMenu())
            menu->openMenu();
}
