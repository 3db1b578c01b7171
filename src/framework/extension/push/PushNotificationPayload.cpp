#include "framework/extension/push/PushNotificationPayload.h"

#include <QJsonDocument>
#include <QSet>

#include "framework/core/IOrvelApplication.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

// The keys of the push service's own on every system but iOS: none of them is custom data.
const QString kMessageMarkerKey = QStringLiteral("push_message");
const QString kBadgeCountKey = QStringLiteral("push_badge");
const QSet<QString> kOtherSystemKeys{QStringLiteral("s"), QStringLiteral("title"),
    QStringLiteral("message_id"), QStringLiteral("google.sent_time"), QStringLiteral("pri"),
    QStringLiteral("foreground"), QStringLiteral("collapse_key"), QStringLiteral("google.message_id"),
    QStringLiteral("onStart"), QStringLiteral("vib"), kMessageMarkerKey, kBadgeCountKey};
const QSet<QString> kAppleKeys{QStringLiteral("aps"), QStringLiteral("p"), QStringLiteral("onStart")};

QString currentSystem()
{
    const auto app = IOrvelApplication::current();
    return app ? app->os() : DeviceOperatingSystem::UNKNOWN;
}

int wholeNumber(const QJsonValue& value)
{
    return loose::int32(value);
}

} // namespace

void PushNotificationPayload::setRaw(const QString& json)
{
    setRaw(json, currentSystem());
}

void PushNotificationPayload::setRaw(const QString& json, const QString& os)
{
    const QJsonObject parameters = QJsonDocument::fromJson(json.toUtf8()).object();
    data = QJsonObject();
    if (os == DeviceOperatingSystem::IOS)
        readApple(parameters);
    else
        readOther(parameters);
    action.reset();
    unpackCustomData();
}

void PushNotificationPayload::readApple(const QJsonObject& parameters)
{
    const QJsonObject aps = parameters.value(QStringLiteral("aps")).toObject();
    body = loose::text(aps.value(QStringLiteral("alert")));
    if (aps.contains(QStringLiteral("sound")))
        sound = loose::text(aps.value(QStringLiteral("sound")));
    badge = wholeNumber(aps.value(QStringLiteral("badge")));
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        if (!kAppleKeys.contains(it.key()))
            data->insert(it.key(), it.value());
}

void PushNotificationPayload::readOther(const QJsonObject& parameters)
{
    body = loose::text(parameters.value(QStringLiteral("title")));
    if (parameters.contains(QStringLiteral("s")))
        sound = loose::text(parameters.value(QStringLiteral("s")));
    badge = wholeNumber(parameters.value(kBadgeCountKey));
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        if (!kOtherSystemKeys.contains(it.key()))
            data->insert(it.key(), it.value());
}

// The JSON value a text holds; undefined when the text is no JSON. The parser takes only
// documents, so the text is read as the one element of a list.
static QJsonValue jsonIn(const QJsonValue& value)
{
    if (!value.isString())
        return QJsonValue::Undefined;
    QJsonParseError error;
    const QJsonDocument list = QJsonDocument::fromJson("[" + value.toString().toUtf8() + "]", &error);
    if (error.error != QJsonParseError::NoError || list.array().size() != 1)
        return QJsonValue::Undefined;
    return list.array().first();
}

// The sender puts the link's parameters as a JSON object into one text field. Only an
// object stands for them: a field that merely reads as JSON ("42", "true") is not the link
// and must not replace the data.
void PushNotificationPayload::unpackCustomData()
{
    const QJsonObject fields = *data;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const QJsonValue parsed = jsonIn(it.value());
        if (parsed.isUndefined()) {
            DebugUtils::log(QStringLiteral("Failed to parse u field data from JSON string"));
            continue;
        }
        if (parsed.isObject()) {
            data = parsed.toObject();
            return;
        }
    }
}

QJsonObject PushNotificationPayload::raw() const
{
    QJsonObject custom;
    custom.insert(QStringLiteral("a"),
        data ? QString::fromUtf8(QJsonDocument(*data).toJson(QJsonDocument::Compact))
             : QStringLiteral("json"));
    return QJsonObject{
        {QStringLiteral("alertBody"), body},
        {QStringLiteral("alertAction"), action ? QJsonValue(*action) : QJsonValue()},
        {QStringLiteral("soundName"), sound},
        {QStringLiteral("badge"), badge},
        {QStringLiteral("custom"), custom},
    };
}
