// A solid bar across the stage between stacked blocks: its colour and its thickness in
// design pixels come from the manifest, kept to the same physical length on any screen.
#pragma once

#include "framework/display/components/CustomComponent.h"

namespace platform {
class Quad;
}

class DividerComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.DividerComponent")};
    static constexpr quint32 kDefaultColor = 0xFFFFFF;
    static constexpr double kDefaultSize = 5;

    explicit DividerComponent(const QJsonObject& values = {});
    void construct() override;

    const platform::Ref<platform::Quad>& bar() const { return bar_; }

private:
    platform::Ref<platform::Quad> bar_;
};
