/*
 * Picks the place where a value object keeps its category: the typed field of a
 * ProjectListScreenVO, else the open property. Both functions choose alike, so what one writes the
 * other reads back.
 */
#include "app/view/chrome/CategoryChangeEvent.h"

#include <cmath>

#include "app/data/ProjectListScreenVO.h"
#include "platform/base/Loose.h"

namespace {

const QString kCategory = QStringLiteral("category");

} // namespace

std::optional<int> CategoryChangeEvent::categoryOf(const ValueObject& vo)
{
    if (const auto* list = dynamic_cast<const ProjectListScreenVO*>(&vo))
        return list->category;
    if (const int* value = vo.get<int>(kCategory))
        return *value;
    // NaN and infinity are passed over here and end as no category.
    if (const double* value = vo.get<double>(kCategory); value && std::isfinite(*value))
        return platform::loose::toInt32(*value);
    // Clamped rather than cut to 32 bits: 5000000000 becomes 2147483647, not an unrelated small
    // number.
    if (const qint64* value = vo.get<qint64>(kCategory))
        return int(std::clamp<qint64>(*value, INT_MIN, INT_MAX));
    return std::nullopt;
}

void CategoryChangeEvent::setCategory(ValueObject& vo, int category)
{
    if (auto* list = dynamic_cast<ProjectListScreenVO*>(&vo))
        list->category = category;
    else
        vo.set(kCategory, category);
}
