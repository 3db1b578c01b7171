// The mission view of a single choice: a drop-down under the component's texts shows the
// chosen option; a tap opens the system's list picker, and the row the member picks is kept
// in the record, saved at once and ticked. A cancelled picker changes nothing.
#pragma once

#include "app/view/missions/MissionComponent.h"

class ListPickerMissionComponentData;
class OrvelButton;

class ListPickerMissionComponent : public MissionComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("ListPickerMissionComponent")};
    static inline const QString ART{QStringLiteral("mc_dropdown2")};
    static inline const QString PACK{QStringLiteral("dropdown")};

    explicit ListPickerMissionComponent(const MissionComponentValues& values);
    using MissionComponent::construct;

    platform::Ref<SpriteSequence> create() override;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;
    QJsonValue result() const override;

    const platform::Ref<OrvelButton>& dropdown() const { return dropdown_; }
    // The chosen option as the drop-down shows it, cut to fit; empty while it asks for a choice.
    const QString& shownLabel() const { return shown_; }

protected:
    // The drop-down of a complete mission stays locked.
    bool buttonsStayLocked() const override;

private:
    void buildDropdown();
    void onTap();
    void onPicked(int row);

    platform::Ref<ListPickerMissionComponentData> record_;
    platform::Ref<OrvelButton> dropdown_;
    QString shown_;
    double dropdownY_ = 0;
};
