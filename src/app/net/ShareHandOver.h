// What a share request hands its caller: {"payload": the share's record as an object,
// "token_valid": whether the member's connection to the network still holds}. A run ends
// with JSON, so the record travels as its fields and the caller reads it back into the
// record it keeps until the resolution.
//
//   ServiceFlow::executeFlow(QStringLiteral("requestMomentShareFacebook"),
//       guarded(this, [this](const QJsonValue& handOver) {
//           share_ = ShareHandOver::facebookPayload(handOver);
//           ShareHandOver::tokenValid(handOver) ? openShareDialog() : offerReconnect();
//       }), {}, BuildArguments::of(project_id, moment_id, image_url, points));
#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include "app/data/SharePayloads.h"

struct ShareHandOver
{
    static inline const QString PAYLOAD{QStringLiteral("payload")};
    static inline const QString TOKEN_VALID{QStringLiteral("token_valid")};

    static QJsonObject of(const FacebookOverlayPayload& payload, bool token_valid);
    static QJsonObject of(const InstagramMomentPayload& payload, bool token_valid);

    // Null when the hand-over holds no payload object.
    static platform::Ref<FacebookOverlayPayload> facebookPayload(const QJsonValue& handOver);
    static platform::Ref<InstagramMomentPayload> instagramPayload(const QJsonValue& handOver);
    static bool tokenValid(const QJsonValue& handOver);
};
