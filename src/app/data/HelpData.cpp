/*
 * Fills a help topic through two imports that write separate fields, so the topic's own reply
 * leaves the heading, thumb, tag and stored summary as the list reply set them.
 */
#include "app/data/HelpData.h"

#include "platform/base/Loose.h"

using namespace platform;

QString HelpData::summary() const
{
    if (!summary_.isEmpty())
        return summary_;
    if (!body.isEmpty())
        return body.left(kSummaryFromBodyLength);
    return QStringLiteral("");
}

void HelpData::importFromObject(const QJsonObject& item)
{
    id = loose::text(item.value(QStringLiteral("id")));
    heading = loose::text(item.value(QStringLiteral("title")));
    summary_ = loose::text(item.value(QStringLiteral("summary")));
    thumb = loose::text(item.value(QStringLiteral("thumb")));
    const QString given = loose::text(item.value(QStringLiteral("tag")));
    // An empty tag is not stored, so an earlier one survives.
    if (!given.isEmpty())
        tag = given;
}

void HelpData::importItem(const QJsonObject& reply)
{
    body = loose::text(reply.value(QStringLiteral("content")));
    image = loose::text(reply.value(QStringLiteral("image")));
}
