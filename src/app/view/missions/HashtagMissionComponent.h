// The mission view of a hashtag to use: a button under the component's texts puts the
// hashtag on the clipboard, saves that it was copied and, once the member has read the
// alert that says so, ticks the view. The button works in every state of the mission; it locks only while the
// body scrolls under the finger.
#pragma once

#include "app/view/missions/MissionComponent.h"

class HashtagMissionComponentData;
class OrvelButton;

class HashtagMissionComponent : public MissionComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("HashtagMissionComponent")};

    explicit HashtagMissionComponent(const MissionComponentValues& values);
    using MissionComponent::construct;

    platform::Ref<SpriteSequence> create() override;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;
    QJsonValue result() const override;

    const platform::Ref<OrvelButton>& button() const { return button_; }

private:
    void onTap();

    platform::Ref<HashtagMissionComponentData> record_;
    platform::Ref<OrvelButton> button_;
};
