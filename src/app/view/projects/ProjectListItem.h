// One card of the project list: the project's picture, its status icon with name, date and
// category, the points and mission badges, and the description cut to two lines. A tap opens
// the project's dashboard once its missions and points have arrived.
#pragma once

#include "framework/display/DisplayItem.h"

class BTween;
class ProjectData;
class RemotePicture;

namespace platform {
class Quad;
class TouchEvent;
} // namespace platform

class ProjectListItem : public DisplayItem
{
public:
    static inline const QString HEADING_ART{QStringLiteral("mc_projectlistitem_heading")};
    static inline const QString POINTS_ART{QStringLiteral("mc_projectlist_kv")};
    static inline const QString MISSIONS_ART{QStringLiteral("mc_projectlist_rocket")};
    static inline const QString BODY_ART{QStringLiteral("mc_bodytext2")};
    static inline const QString MAIN{QStringLiteral("main")};
    static constexpr double kImageHeight = 500;
    static constexpr double kHeadingGap = 20;
    static constexpr double kBadgeGap = 20;
    static constexpr quint32 kSeeMoreColor = 0xFF8732;
    static constexpr quint32 kHighlightColor = 0xDDDDDD;
    static constexpr int kHighlightDelayFrames = 10;
    static constexpr int kOpenDelayFrames = 5;

    static quint32 statusColor(const QString& status);
    // What the mission badge says, empty when the card has none (impending projects).
    static QString missionCopy(const ProjectData& project);

    explicit ProjectListItem(platform::Ref<ProjectData> project_data);
    void construct() override;

    void disable();
    void enable();
    bool isDisabled() const { return disabled_; }

    const platform::Ref<ProjectData>& project() const { return project_; }
    const platform::Ref<RemotePicture>& picture() const { return picture_; }
    const platform::Ref<platform::Quad>& highlight() const { return highlight_; }
    // The card itself, its picture and text, in its own coordinates: the highlight behind
    // it reaches beyond, and neither counts in the list's spacing nor takes a release.
    const QRectF& cardRect() const { return cardRect_; }
    // What the text block shows, for the tests.
    struct Drawn
    {
        QString name, date, category, points, missions, description;
        quint32 dateColor = 0;
        double textTop = 0;
    };
    const Drawn& drawn() const { return drawn_; }

private:
    void drawText(double top);
    // The name, date and category beside the icon, the badges set on its last line; gives
    // the heading's bottom.
    double addHeading(platform::Clip& block, double iconWidth, double iconHeight, double badgesLeft,
        quint32 color, const std::vector<platform::Ref<platform::Clip>>& badges);
    void onTouch(const platform::TouchEvent& event);
    void showHighlight();
    void dropHighlight();
    void open();
    void refused();
    void leave();

    platform::Ref<ProjectData> project_;
    platform::Ref<RemotePicture> picture_;
    platform::Ref<platform::Quad> highlight_;
    platform::Ref<BTween> pending_;
    Drawn drawn_;
    QRectF cardRect_;
    bool disabled_ = false;
    bool gone_ = false;
};
