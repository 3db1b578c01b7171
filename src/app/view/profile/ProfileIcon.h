// One circular stat badge of the profile band: a figure (or a figure over its maximum) on
// an inner disc bearing the badge's symbol, a label beneath, and, while the figure falls
// short of its maximum, an arc of dots from the bottom round clockwise. Drawn as art, which
// the band rasterises into its own section.
#pragma once

#include <QString>

#include "platform/art/Clip.h"

class ProfileIcon
{
public:
    static inline const QString ART{QStringLiteral("mc_profileicon_1")};
    static constexpr double kDotRadius = 9;
    static constexpr double kFaintAlpha = 0.15;
    // How much lower a lone figure sits on the projects badge (art units).
    static constexpr double kProjectsDrop = 12;
    static constexpr quint32 kTextOnWhite = 0x000000;
    static constexpr quint32 kDividerOnWhite = 0xF05A57;

    // Builds the badge; null when the art is missing. max 0 or less means none.
    platform::Ref<platform::Clip> create(
        const QString& label, double value, double max, quint32 color, int icon);

    QString label;
    double value = 0;
    double max = 0;
    quint32 color = 0xFFFFFF;
    int icon = 1;

    const platform::Ref<platform::Clip>& art() const { return art_; }
    // value / max, or 1 without a maximum.
    double fraction() const { return fraction_; }
    // The dots of the progress arc, 0 when none is drawn.
    int dots() const { return dots_; }

private:
    void fitInto(platform::TextField& field, const QRectF& box) const;
    void drawArc();

    platform::Ref<platform::Clip> art_;
    double fraction_ = 1;
    int dots_ = 0;
};
