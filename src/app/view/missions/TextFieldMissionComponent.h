// The mission view of a typed answer, one line or an area: the member types into a native
// field under the component's texts, and each time the member leaves the field the text is
// kept in the record, saved on the server and ticked when it holds something.
#pragma once

#include "app/view/missions/MissionComponent.h"
#include "app/view/missions/MissionNativeField.h"

class InputTextField;
class TextFieldMissionComponentData;

class TextFieldMissionComponent : public MissionComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("TextFieldMissionComponent")};
    static constexpr int kLineFieldId = 6;
    static constexpr int kAreaFieldId = 7;

    explicit TextFieldMissionComponent(const MissionComponentValues& values);
    using MissionComponent::construct;

    platform::Ref<SpriteSequence> create() override;
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override;
    void enable() override;
    void disable() override;
    QJsonValue result() const override;

    const platform::Ref<InputTextField>& field() const { return field_; }

protected:
    void removeHandler() override;

private:
    void onFocusOut();
    bool scrolledAboveTop() const;

    platform::Ref<TextFieldMissionComponentData> record_;
    platform::Ref<InputTextField> field_;
    MissionNativeField nativeField_;
};
