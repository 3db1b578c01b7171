#include "app/data/ShareComponentData.h"

#include "app/controllers/AppReach.h"
#include "app/data/MissionStatus.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/QuilloryUserData.h"
#include "framework/utils/OutsideLinks.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {
QString attribute(const QJsonObject& attributes, const char* key)
{
    return loose::text(attributes.value(QLatin1String(key)));
}

// A post the server kept, unless the member's answer says it did not happen.
bool posted(const QJsonValue& answer)
{
    if (answer.isNull() || answer.isUndefined())
        return false;
    return !(answer.isString() && answer.toString() == QLatin1String("false"));
}

bool connectedToFacebook()
{
    const auto member = AppReach::currentMember();
    return member && member->facebook_connected;
}
} // namespace

void InstagramMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue& answer)
{
    heading = attribute(attributes, "label");
    body = attribute(attributes, "body");
    hashtag = attribute(attributes, "hashtag");
    completed = posted(answer);
    component_completed = completed;
}

void FacebookMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue& answer)
{
    heading = attribute(attributes, "label");
    body = attribute(attributes, "body");
    // The post links to the address only when it is a web address; anything else goes nowhere.
    const QString link = attribute(attributes, "url");
    url = OutsideLinks::destinationOf(link) == LinkDestination::WebView ? OutsideLinks::clean(link)
                                                                        : QString();
    const auto owner = mission();
    // Once the mission is over a post only counts while the account it went to is still
    // connected.
    const bool running = owner && owner->status == MissionStatus::STARTED;
    completed = posted(answer) && (running || connectedToFacebook());
    component_completed = completed;
}

void ShareQuotaMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue&)
{
    heading = attribute(attributes, "label");
    body = attribute(attributes, "body");
    facebook_target = loose::int32(attributes.value(QStringLiteral("facebook_target")));
    instagram_target = loose::int32(attributes.value(QStringLiteral("instagram_target")));
    const QJsonValue moments = attributes.value(QStringLiteral("show_moments_button"));
    if (moments.isBool())
        show_moments_button = moments.toBool();
}
