// The links of the app's scheme the random driver sends: well formed ones to every screen a
// link can open, with known and unknown ids and every origin, and broken ones.
#pragma once

#include <QString>
#include <random>

namespace driver {

QString linkFrom(std::mt19937& rng);

} // namespace driver
