/*
 * Turns a fetched body into a JSON value on top of TextLoader: accept() parses and keeps it,
 * callBack() hands it over.
 */
#include "framework/utils/JSONLoader.h"

#include "platform/base/Loose.h"

JSONLoader::JSONLoader()
    : TextLoader(QStringLiteral("JSONLoader"), QStringLiteral("JSON"))
{ }

void JSONLoader::load(const QString& url, Done onComplete, int timeout)
{
    onComplete_ = std::move(onComplete);
    // Clears an earlier load's value, so data() cannot show it during this one.
    result_ = QJsonValue(QJsonValue::Undefined);
    begin(url, timeout);
}

bool JSONLoader::accept(const QByteArray& body)
{
    const QJsonValue value = platform::loose::parse(body);
    if (value.isUndefined()) {
        traceLine(QStringLiteral("Error parsing JSON object located at ") + url());
        return false;
    }
    result_ = value;
    return true;
}

void JSONLoader::callBack(bool success)
{
    if (!success)
        result_ = QJsonValue(QJsonValue::Undefined);
    onComplete_.fireOnce(result_);
}
