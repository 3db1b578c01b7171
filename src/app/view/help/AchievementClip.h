// The tile of one achievement, drawn from its art and tinted with one colour of the
// achievement pool: the picture inside a ring of dots that fills clockwise from the bottom
// with the member's progress (or on a white disc once every tier is reached), the name,
// what it is for, the progress and a heart per tier, filled for the tiers reached.
#pragma once

#include <array>

#include "app/data/AchievementGroup.h"
#include "platform/art/Clip.h"

class AchievementClip
{
public:
    static inline const QString ART{QStringLiteral("mc_achievementclip")};
    static constexpr std::array<quint32, 6> COLOURS{
        0x00B8DE, 0x49B969, 0x005B99, 0xF05139, 0xEC008C, 0x6950A1};
    static constexpr double kRingHalfWidth = 10;
    static constexpr double kDotRadius = 10;
    static constexpr double kRingAlpha = 0.15;

    AchievementClip(const AchievementGroup& group, quint32 colour);

    // Null when the art is missing.
    const platform::Ref<platform::Clip>& art() const { return art_; }
    // How many dots the progress ring has: one per whole degree of progress.
    int dots() const { return dots_; }
    int hearts() const { return hearts_; }

private:
    platform::Ref<platform::Clip> art_;
    int dots_ = 0;
    int hearts_ = 0;
};
