#include "app/data/ProjectShareData.h"

#include "platform/base/Loose.h"

void NetworkCounters::importFromObject(const QJsonObject& obj)
{
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const QString key = it.key().toLower();
        if (key == QLatin1String("facebook"))
            facebook = platform::loose::int32(it.value(), facebook);
        else if (key == QLatin1String("instagram"))
            instagram = platform::loose::int32(it.value(), instagram);
    }
}
