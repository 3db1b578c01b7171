#include "app/data/ProjectMomentData.h"

#include <algorithm>
#include <cmath>

#include "framework/utils/DateUtils.h"
#include "platform/base/Loose.h"

using namespace platform;

void ProjectMomentData::importFromObject(const QJsonObject& obj)
{
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const QString& key = it.key();
        const QJsonValue& value = it.value();
        if (key == QLatin1String("share_points")) {
            share_points = make<ProjectSharePoints>();
            share_points->importFromObject(loose::object(value));
        } else if (key == QLatin1String("uploaded_at")) {
            uploaded_at = loose::text(value);
            QString stamp = uploaded_at;
            stamp.replace(u'-', u'/');
            upload_date_ = QDateTime::fromString(stamp, QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        } else if (key == QLatin1String("id")) {
            id = loose::text(value);
        } else if (key == QLatin1String("thumb")) {
            thumb = loose::text(value);
        } else if (key == QLatin1String("image")) {
            image = loose::text(value);
        } else if (key == QLatin1String("max_share_points")) {
            max_share_points = loose::int32(value);
        } else if (key == QLatin1String("min_share_points")) {
            min_share_points = loose::int32(value);
        } else if (key == QLatin1String("decay")) {
            decay = loose::int32(value);
        }
    }
}

int ProjectMomentData::getPointsAvailable(bool facebook, bool instagram) const
{
    if (!show_points())
        return 0;
    const bool decaying = (facebook && instagram) || (facebook && share_points->facebook == 0)
        || (instagram && share_points->instagram == 0);
    if (!decaying || decay <= 0)
        return min_share_points;

    // A moment stamped ahead of the device's clock has only just been uploaded: it must
    // not offer more than the most.
    const qint64 elapsed
        = upload_date_.isValid() ? std::max<qint64>(0, upload_date_.msecsTo(DateUtils::now())) : 0;
    const double lost = std::floor(double(elapsed) / (double(decay) * 1000.0));
    return std::max(loose::toInt32(double(max_share_points) - lost), min_share_points);
}
