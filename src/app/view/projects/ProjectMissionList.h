// The missions tab of a project's dashboard: one row per mission of the project, in the
// project's order, each drawn as a mission head with a green pressed look. A tap on a row the
// member may open locks the list and opens that mission's screen; a locked row does nothing.
#pragma once

#include "framework/display/components/CustomComponent.h"

class OrvelButton;
class ProjectData;
class ProjectMissionHead;

class ProjectMissionList : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.ProjectMissionList")};
    static inline const QString ACTION{QStringLiteral("review")};
    static inline const QString MISSION_SCREEN{QStringLiteral("MissionScreen")};
    static constexpr quint32 kPressedColor = 0x49B969;
    static constexpr int kOpenDelayFrames = 5;

    // values: "project_id" when no dashboard value object names the project.
    explicit ProjectMissionList(const QJsonObject& values = {});
    void construct() override;

    void disable() override;
    void enable() override;
    bool isDisabled() const override { return disabled_; }

    const platform::Ref<ProjectData>& project() const { return project_; }
    const std::vector<platform::Ref<OrvelButton>>& rows() const { return rows_; }

    // A row's two frames, width wide: the head at rest, then pressed.
    static platform::Ref<SpriteSequence> drawRow(const ProjectMissionHead& head, double width);

private:
    void drawRows();
    void onRow(const platform::Ref<OrvelButton>& row);

    platform::Ref<ProjectData> project_;
    std::vector<platform::Ref<OrvelButton>> rows_;
    bool disabled_ = false;
};
