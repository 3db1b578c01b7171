/*
 * Turns share records into JSON hand-overs and back. Both of() overloads nest the record's fields
 * under PAYLOAD beside TOKEN_VALID, and facebookPayload() and instagramPayload() read the same
 * keys into a fresh record. The keys are spelled out separately on each side, so a renamed or
 * added field has to change in both.
 */
#include "app/net/ShareHandOver.h"

#include "platform/base/Loose.h"

using namespace platform;

namespace {

QJsonObject payloadOf(const QJsonValue& handOver)
{
    return loose::object(loose::object(handOver).value(ShareHandOver::PAYLOAD));
}

QString textAt(const QJsonObject& o, const char* key)
{
    return loose::text(o.value(QLatin1String(key)));
}

int intAt(const QJsonObject& o, const char* key)
{
    return loose::int32(o.value(QLatin1String(key)));
}

} // namespace

QJsonObject ShareHandOver::of(const FacebookOverlayPayload& p, bool token_valid)
{
    // A record without an api_payload still sends the key, holding an empty object.
    QJsonObject post;
    if (p.api_payload)
        post = QJsonObject{{"title", p.api_payload->title}, {"thumbnail", p.api_payload->thumbnail},
            {"content", p.api_payload->content}, {"url", p.api_payload->url}};
    const QJsonObject payload{{"image_url", p.image_url}, {"comment", p.comment},
        {"share_points", p.share_points}, {"api_payload", post}, {"shared", p.shared},
        {"project_id", p.project_id}, {"moment_id", p.moment_id}, {"mission_id", p.mission_id},
        {"component_id", p.component_id}, {"image_id", p.image_id}};
    return QJsonObject{{PAYLOAD, payload}, {TOKEN_VALID, token_valid}};
}

// Instagram shares have no nested post: hashtag, request_id and found travel as plain fields of
// the payload.
QJsonObject ShareHandOver::of(const InstagramMomentPayload& p, bool token_valid)
{
    const QJsonObject payload{{"project_id", p.project_id}, {"moment_id", p.moment_id},
        {"share_points", p.share_points}, {"hashtag", p.hashtag}, {"request_id", p.request_id},
        {"shared", p.shared}, {"found", p.found}, {"mission_id", p.mission_id},
        {"component_id", p.component_id}, {"image_id", p.image_id}};
    return QJsonObject{{PAYLOAD, payload}, {TOKEN_VALID, token_valid}};
}

Ref<FacebookOverlayPayload> ShareHandOver::facebookPayload(const QJsonValue& handOver)
{
    // Checked before any field is read, so a hand-over without a payload object gives no record
    // instead of one built from missing keys.
    if (!loose::object(handOver).value(PAYLOAD).isObject())
        return nullptr;
    const QJsonObject o = payloadOf(handOver);
    auto p = make<FacebookOverlayPayload>(textAt(o, "image_url"));
    p->comment = textAt(o, "comment");
    p->share_points = intAt(o, "share_points");
    p->shared = loose::truth(o.value(QStringLiteral("shared")));
    p->project_id = textAt(o, "project_id");
    p->moment_id = textAt(o, "moment_id");
    p->mission_id = textAt(o, "mission_id");
    p->component_id = intAt(o, "component_id");
    p->image_id = intAt(o, "image_id");
    const QJsonObject post = loose::object(o.value(QStringLiteral("api_payload")));
    // Made even when the hand-over carried an empty post, so a null api_payload does not survive
    // the round trip: it comes back as a record, and its presence says nothing about the sender's.
    p->api_payload = make<FacebookSharePayload>();
    p->api_payload->title = textAt(post, "title");
    p->api_payload->thumbnail = textAt(post, "thumbnail");
    p->api_payload->content = textAt(post, "content");
    p->api_payload->url = textAt(post, "url");
    return p;
}

Ref<InstagramMomentPayload> ShareHandOver::instagramPayload(const QJsonValue& handOver)
{
    if (!loose::object(handOver).value(PAYLOAD).isObject())
        return nullptr;
    const QJsonObject o = payloadOf(handOver);
    auto p = make<InstagramMomentPayload>();
    p->project_id = textAt(o, "project_id");
    p->moment_id = textAt(o, "moment_id");
    p->share_points = intAt(o, "share_points");
    p->hashtag = textAt(o, "hashtag");
    p->request_id = textAt(o, "request_id");
    p->shared = loose::truth(o.value(QStringLiteral("shared")));
    // Stays a number, unlike shared just above, which is read as a truth value.
    p->found = intAt(o, "found");
    p->mission_id = textAt(o, "mission_id");
    p->component_id = intAt(o, "component_id");
    p->image_id = intAt(o, "image_id");
    return p;
}

bool ShareHandOver::tokenValid(const QJsonValue& handOver)
{
    // Read beside the payload, not from it, so the flag can be had even when the two record
    // readers return null.
    return loose::truth(loose::object(handOver).value(TOKEN_VALID));
}
