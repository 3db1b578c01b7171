// The list of guided tours, one row per tour by its description, the tips category of the
// info body. A tap lights the row and opens the tour in its overlay; the rows are free again
// once it closes. The tours are fetched first when the store is stale; when that fails the
// body goes back to the category shown before (never to the terms page, whose closing would
// lead straight back here).
#pragma once

#include <vector>

#include "framework/display/components/CustomComponent.h"

class OrvelButton;
namespace platform {
class Quad;
}

class OnboardingListComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.OnboardingListComponent")};
    static inline const QString ART{QStringLiteral("mc_helplistcomponent")};
    static inline const QString OVERLAY{QStringLiteral("onboarding_overlay")};
    static constexpr quint32 kHighlightColor = 0x6950A1;
    static constexpr int kOpenDelayFrames = 5;
    static constexpr double kRowGap = 2;

    explicit OnboardingListComponent(const QJsonObject& values = {});
    void construct() override;

    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    static QString sequenceOf(int index) { return QString::number(index) + QStringLiteral("_line"); }
    const std::vector<platform::Ref<OrvelButton>>& rows() const { return rows_; }
    const platform::Ref<platform::Quad>& highlight() const { return highlight_; }

protected:
    void removeHandler() override;

private:
    void build();
    void triggerLastCategory();
    void onRow(int index);
    void open(int index);

    std::vector<platform::Ref<OrvelButton>> rows_;
    platform::Ref<platform::Quad> highlight_;
    platform::Weak<OrvelButton> lit_;
    bool disabled_ = false;
};
