#include "app/data/ProjectFeedData.h"

#include "app/controllers/AppReach.h"
#include "app/data/QuilloryUserData.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {
// The brand's own posts come under this name.
const QString kOwnSource = QStringLiteral("quillory");
} // namespace

void ProjectFeedData::importFromObject(const QJsonObject& obj)
{
    id = loose::text(obj.value(QStringLiteral("Id")));
    source_name = loose::text(obj.value(QStringLiteral("source_name")));
    heading = loose::text(obj.value(QStringLiteral("heading")));
    const double stars = loose::number(obj.value(QStringLiteral("rating")));
    if (stars != 0)
        rating = stars;
    copy = loose::text(obj.value(QStringLiteral("copy")));

    QStringList urls;
    for (const QJsonValue url : loose::array(obj.value(QStringLiteral("image_urls")))) {
        const QString address = loose::text(url);
        if (!address.isEmpty())
            urls << address;
    }
    image_urls = urls.isEmpty() ? std::nullopt : std::optional<QStringList>(urls);

    user_generated = source_name.toLower() != kOwnSource;
    user_id_ = loose::text(obj.value(QStringLiteral("user_id")));
    if (loose::given(obj, QStringLiteral("date")))
        date_stamp = loose::text(obj.value(QStringLiteral("date")));
}

bool ProjectFeedData::isUser() const
{
    const auto member = AppReach::currentMember();
    return member && !member->id.isEmpty() && member->id == user_id_;
}

QDateTime ProjectFeedData::date() const
{
    QString stamp = date_stamp;
    stamp.replace(u'-', u'/');
    return QDateTime::fromString(stamp, QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}
