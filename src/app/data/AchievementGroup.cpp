/*
 * Derives the progress of one achievement from its tiers, computing it anew on each call. The
 * first tier's user_metric stands for the whole group, while the target comes from the largest one
 * among the tiers.
 */
#include "app/data/AchievementGroup.h"

#include <QLocale>

#include "app/controllers/IAchievementController.h"

using namespace platform;

namespace {

QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

AchievementGroup::AchievementGroup(std::vector<Ref<AchievementData>> tiers)
    : tiers_(std::move(tiers))
{
    // percentage(), progress_copy() and completed() read the first tier unchecked, so the list
    // must not be empty.
    Q_ASSERT(!tiers_.empty());
}

AchievementGroup::AchievementGroup(const IAchievementController& store, int index)
    : AchievementGroup(store.getAchievementsByGroupIndex(index))
{ }

double AchievementGroup::max_metric() const
{
    double most = 0;
    // A NaN target compares false and is passed over.
    for (const auto& tier : tiers_)
        if (tier->target_metric > most)
            most = tier->target_metric;
    return most;
}

int AchievementGroup::max_tier() const
{
    int most = 0;
    for (const auto& tier : tiers_)
        most = std::max(most, tier->tier);
    return most;
}

double AchievementGroup::percentage() const
{
    // Not capped: a metric of 25 with targets 10 and 20 gives 1.25.
    return tiers_.front()->user_metric / max_metric();
}

QString AchievementGroup::progress_copy() const
{
    if (tiers_.size() < 2)
        return QStringLiteral("");
    return shortest(tiers_.front()->user_metric) + u'/' + shortest(max_metric());
}

bool AchievementGroup::completed() const
{
    // Only the highest tier decides; lower ones may still be open.
    const AchievementData* highest = tiers_.front().get();
    for (const auto& tier : tiers_)
        if (tier->tier > highest->tier)
            highest = tier.get();
    return highest->achieved;
}

// Gaps are not checked: with tiers 1 and 3 achieved the level is 3, and with none it is 0.
int AchievementGroup::level() const
{
    int highest = 0;
    for (const auto& tier : tiers_)
        if (tier->achieved)
            highest = std::max(highest, tier->tier);
    return highest;
}
