// A read-only view of one achievement made of its tiers, for the achievements list.
#pragma once

#include <vector>

#include "app/data/AchievementData.h"

class IAchievementController;

class AchievementGroup
{
public:
    // At least one tier, in the store's order.
    explicit AchievementGroup(std::vector<platform::Ref<AchievementData>> tiers);
    // The store's index-th achievement, counted in the order its group first appears; the
    // index is below the store's number of groups.
    AchievementGroup(const IAchievementController& store, int index);

    const std::vector<platform::Ref<AchievementData>>& tiers() const { return tiers_; }
    int group() const { return tiers_.front()->group; }
    QString name() const { return tiers_.front()->name; }
    QString description() const { return tiers_.front()->description; }
    int icon() const { return tiers_.front()->icon; }
    double max_metric() const;
    int max_tier() const;
    // May exceed 1.
    double percentage() const;
    // "3/10" over several tiers; the empty text for one.
    QString progress_copy() const;
    // The highest tier is achieved.
    bool completed() const;
    // The highest achieved tier; 0 when none is.
    int level() const;

private:
    std::vector<platform::Ref<AchievementData>> tiers_;
};
