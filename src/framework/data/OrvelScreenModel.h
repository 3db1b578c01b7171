// The base of every screen model: the screen's view (held weakly: the view owns its
// model), its manifest entry, the value object it was opened with, and the background id
// of its presets. populateModel() runs as the last step of construction and reaches the
// concrete model's override, which runs the base's first and then reads its own presets.
//
// Registered with ScreenModelRegistry under its class path.
#pragma once

#include <QJsonValue>
#include <optional>

#include "framework/data/OrvelModel.h"
#include "framework/data/ValueObject.h"
#include "framework/data/manifest/ScreenEntry.h"
#include "platform/base/ClassRegistry.h"

class OrvelScreen;

class OrvelScreenModel : public OrvelModel
{
public:
    explicit OrvelScreenModel(const platform::Ref<OrvelScreen>& view,
        std::optional<ScreenEntry> manifest = std::nullopt, platform::Ref<ValueObject> vo = {});
    void construct() override;

    platform::Ref<OrvelScreen> view() const { return view_.lock(); }
    const std::optional<ScreenEntry>& manifest() const { return manifest_; }
    // The value object given when the screen was opened; may be null.
    const platform::Ref<ValueObject>& vo() const { return vo_; }
    int background = 0;

protected:
    virtual void populateModel();
    QJsonValue getPreset(const QString& name) const;

private:
    platform::Weak<OrvelScreen> view_;
    std::optional<ScreenEntry> manifest_;
    platform::Ref<ValueObject> vo_;
};

using ScreenModelRegistry = platform::ClassRegistry<OrvelScreenModel, const platform::Ref<OrvelScreen>&,
    const std::optional<ScreenEntry>&, const platform::Ref<ValueObject>&>;

namespace screen_presets {
// The value under a dotted path of the entry's presets; undefined when it cannot be followed.
QJsonValue find(const std::optional<ScreenEntry>& entry, const QString& path);
} // namespace screen_presets
