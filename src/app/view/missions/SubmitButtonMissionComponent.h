// The last view of a mission: a divider line, an optional text and the submit button, which
// shows "submitted", greyed and off, once the mission is complete. The screen's body takes
// the button's taps over; the view's answer, true, is always sent with the others.
#pragma once

#include "app/view/missions/MissionComponent.h"

class OrvelButton;
class SubmitButtonMissionComponentData;

class SubmitButtonMissionComponent : public MissionComponent
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("SubmitButtonMissionComponent")};
    static inline const QString BODY_TEXT_ART{QStringLiteral("mc_mcomp_bodytext")};
    // The brand pill, as the other buttons of the mission views: the yellow primary pill is
    // drawn for purple screens, and greyed for "submitted" it would fade into the white.
    static constexpr int kButtonId = 2;
    // A longer label is cut to kCutLabelLength characters and "...".
    static constexpr int kLongestLabel = 45;
    static constexpr int kCutLabelLength = 46;

    explicit SubmitButtonMissionComponent(const MissionComponentValues& values);
    using MissionComponent::construct;

    platform::Ref<SpriteSequence> create() override;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;
    QJsonValue result() const override { return true; }

    // The label the button shows: the record's, cut when it is long, else the screen's own.
    static QString buttonLabel(const QString& button_label);

    // The button; the body sets its release handler.
    platform::Ref<OrvelButton> but;

protected:
    void removeHandler() override;

private:
    bool missionComplete() const;
    // The submitted button of a complete mission stays locked.
    bool buttonsStayLocked() const override { return missionComplete(); }
    platform::Ref<SubmitButtonMissionComponentData> record() const;
    platform::Ref<platform::Image> picture_;
};
