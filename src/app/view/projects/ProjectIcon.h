// The status picture on each card of the project list.
#pragma once

#include "framework/display/DisplayItem.h"

class ProjectData;

// A project's status picture, or its points ring: a disc in the status colour bearing the
// status's symbol (no value, no max), a single figure (a value), or value over max inside a
// ring of progress dots, with a rocket for missions (icon not 0).
class ProjectIcon : public DisplayItem
{
public:
    static inline const QString ART{QStringLiteral("mc_projecticon_")};
    static constexpr double kDotRadius = 9;
    static constexpr quint32 kDotColor = 0xAAAAAA;
    static constexpr double kFaintAlpha = 0.15;

    explicit ProjectIcon(platform::Ref<ProjectData> project_data);

    // The status frame: impending 2, closed 3, new 4, any other 1.
    static int statusFrame(const QString& status);
    // The clip variant, 0 to 3, for those arguments and the project's status.
    int variantFor(double value, double max, int icon) const;
    // Builds the picture (also returned as art) with the label's text (HTML) tinted with the
    // colour.
    platform::Ref<platform::Clip> create(
        const QString& label, quint32 color, double value = -1, double max = -1, int icon = 0);
    void showInnerCircle();
    void hideInnerCircle();

    const platform::Ref<ProjectData>& project_data() const { return project_; }
    void set_project_data(platform::Ref<ProjectData> data) { project_ = std::move(data); }
    const platform::Ref<platform::Clip>& art() const { return art_; }
    int variant() const { return variant_; }
    // The number of progress dots drawn.
    int dots() const { return dots_; }

private:
    bool early() const;
    void drawRing(double value, double max, quint32 color);

    platform::Ref<ProjectData> project_;
    platform::Ref<platform::Clip> art_;
    quint32 color_ = 0xFFFFFF;
    int variant_ = 0;
    int dots_ = 0;
};
