// The strip at the top of a project's dashboard: the project's name and status badge, its
// points and shares, how many of its missions are done, and the time line, which counts
// down once a second while the project runs. Everything but the time line is drawn once,
// into one picture, from the project as it is when the strip is made; the dashboard is
// rebuilt when the figures change.
#pragma once

#include <memory>

#include "framework/display/components/CustomComponent.h"

class ProjectData;

namespace platform {
class ArtNode;
class Clip;
class Image;
class TextBox;
class Timer;
} // namespace platform

class ProjectDashboardStatus : public CustomComponent
{
public:
    explicit ProjectDashboardStatus(const QJsonObject& values = {});
    ~ProjectDashboardStatus() override;
    void construct() override;

    // Draws and places the strip again from the project's current figures.
    void refresh();

    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.ProjectDashboardStatus")};
    static inline const QString ART{QStringLiteral("mc_projectdashboard_status")};
    static inline const QString SEQUENCE{QStringLiteral("status")};
    static constexpr int kTickMs = 1000;
    static constexpr quint32 kLineColor = 0x00B8DE;
    static constexpr quint32 kTimeColor = 0xEC008C;
    static constexpr quint32 kLabelOutside = 0xFFFFFF;

    // What the drawing came to, in the art's own units (for the tests).
    struct Drawn
    {
        // The name as it reads.
        QString name;
        QString points;
        QString shares;
        bool sharesShown = false;
        // Right ends of the points and shares groups, and the room the row has.
        double pointsRight = 0;
        double sharesRight = 0;
        double usableWidth = 0;
        double trackWidth = 0;
        double fillWidth = 0;
        QString count;
        bool countOutside = false;
        double countLeft = 0;
        int iconFrame = 0;
        double nameScale = 1;
        int pictureHeight = 0;
    };
    const Drawn& drawn() const { return drawn_; }
    const platform::Ref<platform::TextBox>& timeText() const { return timeText_; }
    const platform::Ref<platform::Image>& picture() const { return picture_; }
    bool ticking() const { return timer_ != nullptr; }

protected:
    void removeHandler() override;

private:
    void build();
    bool drawPicture(const ProjectData& project);
    void layOutMissionBar(platform::Clip& clip, const platform::ArtNode& points, const ProjectData& project);
    bool packPicture(const platform::Ref<platform::Clip>& clip, double iconHeight);
    void placeTime(const ProjectData& project);
    void tick();
    void stopTimer();

    platform::Weak<ProjectData> project_;
    Drawn drawn_;
    double clipScale_ = 1;
    platform::Ref<platform::Image> picture_;
    platform::Ref<platform::TextBox> timeText_;
    std::shared_ptr<platform::Timer> timer_;
};
