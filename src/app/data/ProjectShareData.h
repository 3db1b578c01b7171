// Two counters per network: a project's share counts and share targets
// (ProjectShareData), and the points a moment has earned by being shared
// (ProjectSharePoints). Owned by their project or moment.
#pragma once

#include <QJsonObject>

#include "platform/base/Object.h"

// Keys are read in any case ("Facebook" fills `facebook`); a missing key keeps its count.
struct NetworkCounters
{
    int facebook = 0;
    int instagram = 0;

    void importFromObject(const QJsonObject& obj);
};

class ProjectShareData : public platform::Object, public NetworkCounters
{
public:
    int total_shares() const { return facebook + instagram; }
};

class ProjectSharePoints : public platform::Object, public NetworkCounters
{
public:
    // The networks on which the moment has earned anything: 0 to 2.
    int total_shares() const { return (facebook > 0 ? 1 : 0) + (instagram > 0 ? 1 : 0); }
    int total_points() const { return facebook + instagram; }
};
