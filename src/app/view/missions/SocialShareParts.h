// The names the social share view's steps share: its sequences, the properties of its
// thumbnail buttons, and what a thumbnail load carries back.
#pragma once

#include <QString>

#include "app/data/SocialShareMissionComponentData.h"
#include "platform/base/Object.h"
#include "platform/scene/Container.h"

namespace social_share_parts {

inline const QString kBlank = QStringLiteral("blank_button");
inline const QString kTotal = QStringLiteral("total_progress");
inline const QString kDivider = QStringLiteral("div");
inline const QString kPackSuffix = QStringLiteral("_assets");
inline const QString kIndex = QStringLiteral("index");
inline const QString kId = QStringLiteral("id");

inline QString addSequence(const QString& network)
{
    return network + QStringLiteral("_add_button");
}
inline QString barSequence(const QString& network)
{
    return network + QStringLiteral("_progress");
}
inline QString tickSequence(const QString& network)
{
    return network + QStringLiteral("_tick");
}
inline QString thumbName(int id)
{
    return QString::number(id) + QStringLiteral("_thumb");
}

// What a thumbnail load carries back: the strip it belongs in and the picture it shows.
struct ThumbLoad
{
    platform::Weak<platform::Container> strip;
    platform::Ref<SocialShareMissionImageData> image;
    QString viewAction;
};

} // namespace social_share_parts
