/*
 * Reads a sharing component's attributes into one picture list and one target per network, then
 * judges from them whether the component is complete. Totals are counted from the pictures' shared
 * flags on each call and stored nowhere, so marking a picture as shared is enough to move the
 * totals and completion.
 */
#include "app/data/SocialShareMissionComponentData.h"

#include <algorithm>

#include "app/data/ProjectStatus.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {
int sharedCount(const QList<Ref<SocialShareMissionImageData>>& pictures)
{
    return int(std::count_if(pictures.begin(), pictures.end(), [](const auto& p) { return p->shared; }));
}
} // namespace

void SocialShareMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue&)
{
    importFromObject(attributes);
}

void SocialShareMissionComponentData::importFromObject(const QJsonObject& obj)
{
    heading = loose::text(obj.value(QStringLiteral("label")));
    body = loose::text(obj.value(QStringLiteral("body")));
    // Only ever switched on here: a later import without a true value leaves an earlier one
    // standing.
    if (mission_answer::holdsTrueValue(obj.value(QStringLiteral("combine_share_target"))))
        combine_share_target = true;

    for (const QJsonValue entry : loose::array(obj.value(QStringLiteral("networks")))) {
        const QJsonObject network = loose::object(entry);
        // Lower-cased before the comparison, so the server may vary the case. An entry of another
        // type is skipped.
        const QString type = loose::text(network.value(QStringLiteral("type"))).toLower();
        const int target = loose::int32(network.value(QStringLiteral("share_target")));
        const QJsonArray images = loose::array(network.value(QStringLiteral("images")));
        if (type == SocialNetworkType::FACEBOOK) {
            facebook_target = target;
            // The list is replaced, not added to, so pictures held from an earlier import no
            // longer belong to the record.
            facebook_images = picturesOf(images, SocialNetworkType::FACEBOOK);
        } else if (type == SocialNetworkType::INSTAGRAM) {
            instagram_target = target;
            instagram_images = picturesOf(images, SocialNetworkType::INSTAGRAM);
        }
    }
}

QList<Ref<SocialShareMissionImageData>> SocialShareMissionComponentData::picturesOf(
    const QJsonArray& images, const QString& network)
{
    QList<Ref<SocialShareMissionImageData>> own;
    QList<Ref<SocialShareMissionImageData>> supplied;
    for (const QJsonValue entry : images) {
        const QJsonObject source = loose::object(entry);
        auto picture = make<SocialShareMissionImageData>();
        picture->id = loose::int32(source.value(QStringLiteral("id")));
        picture->thumb = loose::text(source.value(QStringLiteral("thumb")));
        picture->image = loose::text(source.value(QStringLiteral("image")));
        picture->user_uploaded = loose::truth(source.value(QStringLiteral("user_uploaded")));
        // Read as a number, where 1 or more means shared. A value of 3 still adds only one to the
        // totals.
        picture->shared = loose::number(source.value(QStringLiteral("shared"))) >= 1;
        picture->network = network;
        // Weak because the record owns its pictures; a strong reference back would form a cycle
        // and keep both alive.
        picture->component_data = weakSelf<SocialShareMissionComponentData>();
        (picture->user_uploaded ? own : supplied).append(picture);
    }
    // Order within each group is kept: supplied A, own B, supplied C comes back as B, A, C.
    return own + supplied;
}

int SocialShareMissionComponentData::total_facebook_shares() const
{
    return sharedCount(facebook_images);
}

int SocialShareMissionComponentData::total_instagram_shares() const
{
    return sharedCount(instagram_images);
}

bool SocialShareMissionComponentData::completed() const
{
    // With targets 3 and 5, four Facebook shares and one Instagram share complete a combined
    // component, since 5 reaches the larger target. Counted separately they do not, as Instagram
    // has 1 of 5.
    if (combine_share_target)
        return total_shares() >= combined_target();
    return total_facebook_shares() >= facebook_target && total_instagram_shares() >= instagram_target;
}

int SocialShareMissionComponentData::getNetworkTarget(const QString& network) const
{
    if (network == SocialNetworkType::FACEBOOK)
        return facebook_target;
    if (network == SocialNetworkType::INSTAGRAM)
        return instagram_target;
    return 0;
}

bool SocialShareMissionComponentData::networkIsEnabled(const QString& network) const
{
    // Pictures alone enable a network, even with a target of 0; a target alone does so too, even
    // before there are pictures.
    if (network == SocialNetworkType::FACEBOOK)
        return facebook_target > 0 || !facebook_images.isEmpty();
    if (network == SocialNetworkType::INSTAGRAM)
        return instagram_target > 0 || !instagram_images.isEmpty();
    return false;
}
