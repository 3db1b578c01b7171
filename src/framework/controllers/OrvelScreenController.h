// The base of every screen controller: what the header's buttons and the screen's flows
// call - back, forward by name, home, the slide menu - and the locking of the screen's
// buttons while a remote flow runs. It keeps the view and model weakly (the view owns both).
//
// Registered with ScreenControllerRegistry under its class path.
#pragma once

#include <QJsonValue>
#include <QStringList>
#include <optional>

#include "framework/data/ValueObject.h"
#include "framework/data/manifest/ScreenEntry.h"
#include "platform/base/ClassRegistry.h"

namespace platform {
class DisplayObject;
}
class OrvelScreen;
class OrvelScreenModel;
class ScreenManager;

class OrvelScreenController : public platform::Object
{
public:
    OrvelScreenController(const platform::Ref<OrvelScreenModel>& model,
        const platform::Ref<OrvelScreen>& view, std::optional<ScreenEntry> manifest = std::nullopt,
        const platform::Ref<ValueObject>& value_object = {});

    platform::Ref<OrvelScreen> view() const { return view_.lock(); }
    platform::Ref<OrvelScreenModel> model() const { return model_.lock(); }
    const std::optional<ScreenEntry>& manifest() const { return manifest_; }
    platform::Ref<ScreenManager> screen_manager() const;

    // Every button below target (the view when none), depth-first; disabling does not fade.
    void disableButtons(platform::DisplayObject* target = nullptr);
    void enableButtons(platform::DisplayObject* target = nullptr);

    // Back, unless the view is still moving or an overlay is open.
    virtual void navBack();
    virtual platform::Ref<OrvelScreen> navTo(const QString& screen_name,
        std::optional<QStringList> transitions = std::nullopt, platform::Ref<ValueObject> value_object = {});
    // The header's logo calls it; screens that have a home override it.
    virtual void navHome();
    void openMenu();

protected:
    QJsonValue getPreset(const QString& name) const;

private:
    platform::Weak<OrvelScreenModel> model_;
    platform::Weak<OrvelScreen> view_;
    std::optional<ScreenEntry> manifest_;
};

using ScreenControllerRegistry = platform::ClassRegistry<OrvelScreenController,
    const platform::Ref<OrvelScreenModel>&, const platform::Ref<OrvelScreen>&,
    const std::optional<ScreenEntry>&, const platform::Ref<ValueObject>&>;
