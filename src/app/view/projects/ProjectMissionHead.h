// One mission drawn as a head: its points icon on the left and, beside it, the mission's
// name, status line, description and, for a bonus mission, the bonus label. A row of the
// project's mission list (list form: the name on one line, the description on two) and the
// head of the mission screen (screen form: every text whole). A mission the member may not
// open yet is greyed, its icon masked with a padlock, and hatched.
//
// The head is drawn once, at construct(), into art(): a clip of two frames that both show
// the drawing, so its user can draw frame 2 as a pressed look of its own.
#pragma once

#include "framework/display/DisplayItem.h"
#include "platform/art/Clip.h"

class ProjectMissionData;

// A mission's points icon: ring, dot and disc tinted by the mission's status, its symbol
// (or a tick once complete) over its points.
class MissionIcon : public platform::Object
{
public:
    static inline const QString ART{QStringLiteral("mc_missionicon")};
    static constexpr quint32 BLUE = 0x00B8DE;
    static constexpr quint32 GREEN = 0x49B969;
    static constexpr quint32 GREY = 0xCCCCCC;
    static constexpr quint32 WHITE = 0xFFFFFF;
    static constexpr quint32 kLockedColor = 0x666666;

    // Draws the icon into art(); null when the art is missing.
    platform::Ref<platform::Clip> create(
        int value, const QString& status, int icon = 1, bool complete = false, bool inProgress = false);
    // The locked look: the disc dark, no points.
    void prepareForLock();

    // "---" for a concluded mission that was not completed, else the points with separators.
    static QString valueCopy(int value, const QString& status, bool complete);

    const platform::Ref<platform::Clip>& art() const { return art_; }
    int value() const { return value_; }
    const QString& status() const { return status_; }
    int icon() const { return icon_; }

private:
    platform::Ref<platform::Clip> holder_;
    platform::Ref<platform::Clip> art_;
    int value_ = 0;
    QString status_;
    int icon_ = 1;
};

class ProjectMissionHead : public DisplayItem
{
public:
    static inline const QString HOLDER_ART{QStringLiteral("mc_twoframe")};
    static inline const QString LIST_ART{QStringLiteral("mc_missionlist_item")};
    static inline const QString SCREEN_ART{QStringLiteral("mc_missionreveiw_item")};
    static inline const QString LOCK_MASK_ART{QStringLiteral("mc_missionicon_lockmask")};
    static inline const QString HATCH_ART{QStringLiteral("mc_missionitem_crosshatch")};
    static constexpr double kTextLeft = 290;
    static constexpr double kDividerHeight = 3;
    static constexpr quint32 kDividerColor = 0xCCCCCC;
    static constexpr quint32 kLockedTint = 0x999999;
    static constexpr double kHatchAlpha = 0.07;
    static constexpr double kHatchStep = 1.53;
    static constexpr double kLabelGap = 10;

    enum class Form
    {
        List,
        Screen
    };

    explicit ProjectMissionHead(platform::Ref<ProjectMissionData> mission, Form form = Form::List);
    void construct() override;

    // Impending, or started with the mission it waits for not yet complete.
    static bool isLocked(const ProjectMissionData& mission);

    bool locked() const { return locked_; }
    bool isListView() const { return form_ == Form::List; }
    const platform::Ref<ProjectMissionData>& mission() const { return mission_; }
    // The drawing: two frames, the same on both. Device pixels, as wide as the viewport.
    const platform::Ref<platform::Clip>& art() const { return art_; }
    // The height of the drawing without its bottom divider.
    double heightAboveDivider() const;
    // The whole drawing's height, the divider included.
    double fullHeight() const { return headHeight_ + divider_; }
    const platform::Ref<MissionIcon>& icon() const { return icon_; }
    // The texts as drawn, for the tests.
    const platform::Ref<platform::Clip>& textClip() const { return text_; }

private:
    platform::Ref<platform::Clip> drawIcon();
    void drawText(const platform::Ref<platform::Clip>& iconArt);
    void lock(const platform::Ref<platform::Clip>& iconArt, double headHeight);
    void hatch(double headHeight);

    platform::Ref<ProjectMissionData> mission_;
    Form form_;
    bool locked_ = false;
    double headHeight_ = 0;
    double divider_ = 0;
    platform::Ref<platform::Clip> art_;
    platform::Ref<platform::Clip> drawing_;
    platform::Ref<platform::Clip> text_;
    platform::Ref<MissionIcon> icon_;
};
