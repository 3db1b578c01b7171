// The mission view of a multiple choice: one tick box per option under the component's
// texts. Each toggle is kept in the record and saves the ticked labels at once; an option
// whose behaviour is "deactivate-all" stands alone, clearing the others when ticked and
// being cleared when another is.
#pragma once

#include <QStringList>
#include <vector>

#include "app/view/missions/MissionComponent.h"

class MultiSelectMissionComponentData;
class TickBox;

class MultiSelectMissionComponent : public MissionComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("MultiSelectMissionComponent")};
    static constexpr int kTickBoxId = 2;
    static inline const QString BOX_SUFFIX{QStringLiteral("_box")};

    explicit MultiSelectMissionComponent(const MissionComponentValues& values);
    using MissionComponent::construct;

    platform::Ref<SpriteSequence> create() override;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;
    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }
    QJsonValue result() const override;

    // The ticked labels in option order.
    QStringList chosenLabels() const;
    const std::vector<platform::Ref<TickBox>>& boxes() const { return boxes_; }

private:
    void onToggle(TickBox& box);
    void applyBehaviour(int tapped);
    void untick(int option);
    bool anyTicked() const;

    platform::Ref<MultiSelectMissionComponentData> record_;
    std::vector<platform::Ref<TickBox>> boxes_;
    bool disabled_ = false;
};
