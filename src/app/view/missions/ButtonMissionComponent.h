// The mission view of a button that takes the member somewhere in the app: a tap saves
// that it was used, ticks the view and, twenty frames later, follows the app's own link that
// the record describes. With both a label and a body the button stands under a text pair
// and the view is done once it was used; without, the bare button always counts as done.
#pragma once

#include "app/view/missions/MissionComponent.h"

class ButtonMissionComponentData;
class OrvelButton;

class ButtonMissionComponent : public MissionComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("ButtonMissionComponent")};
    // The brand pill: the yellow primary pill is drawn for purple screens, and this one stands
    // on white.
    static constexpr int kButtonId = 2;
    static inline const QString SEQUENCE{QStringLiteral("button")};
    static inline const QString DEFAULT_LABEL{QStringLiteral("LET'S GO!")};
    // The link goes after the tap's tick, and the button comes back one frame later, so one
    // tap sends one link.
    static constexpr int kLinkDelayFrames = 20;
    static constexpr int kReenableDelayFrames = 21;

    explicit ButtonMissionComponent(const MissionComponentValues& values);
    using MissionComponent::construct;

    platform::Ref<SpriteSequence> create() override;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;
    QJsonValue result() const override;

    // The app's own link for the record: its action, its values (neither encoded) and the
    // mission as its origin.
    static QString deepLink(const ButtonMissionComponentData& record);

    const platform::Ref<OrvelButton>& button() const { return button_; }
    bool hasTextPair() const { return withTextPair_; }

private:
    void onTap();

    platform::Ref<ButtonMissionComponentData> record_;
    platform::Ref<OrvelButton> button_;
    bool withTextPair_ = false;
};
