// What passes between the share services, the moment viewer, the mission submission and
// the Facebook post composer while a moment or mission picture is shared, or a post is
// written. Plain records.
#pragma once

#include <QString>
#include <optional>

#include "platform/base/Object.h"

// What a Facebook post is about; the post service makes its path from it.
class FacebookShareIntent : public platform::Object
{
public:
    static inline const QString MISSION{QStringLiteral("mission")};
    static inline const QString NEWS{QStringLiteral("news")};
    static inline const QString PROJECT_FEED{QStringLiteral("projectFeed")};

    explicit FacebookShareIntent(QString type)
        : type(std::move(type))
    { }

    QString type;
    // The mission, news item or project.
    QString parent_id;
    // The component or feed entry; null for news.
    QString item_id;
};

// The content of a Facebook post.
class FacebookSharePayload : public platform::Object
{
public:
    QString title;
    QString thumbnail;
    QString content;
    QString url;
    // The member's own words; empty when nothing was typed.
    QString message;
    // None for a share dialog.
    platform::Ref<FacebookShareIntent> intent;
    bool cancellable = true;
};

// One Facebook share of a moment or a mission picture, from request to resolution.
class FacebookOverlayPayload : public platform::Object
{
public:
    explicit FacebookOverlayPayload(QString image_url = {})
        : image_url(std::move(image_url))
    { }

    QString image_url;
    QString comment;
    int share_points = 0;
    platform::Ref<FacebookSharePayload> api_payload;
    bool shared = false;
    QString project_id;
    QString moment_id;
    // Given for a mission picture, which resolves through the mission's flow.
    QString mission_id;
    int component_id = 0;
    int image_id = 0;
};

// One Instagram share of a moment or a mission picture, from request to resolution.
class InstagramMomentPayload : public platform::Object
{
public:
    QString project_id;
    QString moment_id;
    int share_points = 0;
    // Begins with "#".
    QString hashtag;
    // The server's id of this request, sent back with the resolution.
    QString request_id;
    // The server found the post.
    bool shared = false;
    int found = 0;
    QString mission_id;
    int component_id = 0;
    int image_id = 0;
};

// Where the moment viewer was opened from.
struct MomentOverlayContext
{
    static inline const QString MOMENTS_BAR{QStringLiteral("momentsBar")};
    static inline const QString MOMENTS_GALLERY{QStringLiteral("momentsGallery")};
    static inline const QString MISSION_GALLERY{QStringLiteral("missionGallery")};
    static inline const QString MISSION_SOCIAL_SHARE{QStringLiteral("missionSocialShare")};
    static inline const QString FEED_ITEM{QStringLiteral("feedItem")};
};

// The look of the pull-to-refresh band.
struct RefreshDragConfig
{
    unsigned color = 0xFF0000;
    unsigned font_on_color = 0x00FF00;
    unsigned font_off_color = 0xFFFFFF;
    double font_scale = 0.35;
    // Design pixels of pull at which letting go refreshes.
    int pixel_trigger = 300;
    QString pull_copy = QStringLiteral("Pull to Refresh");
    QString release_copy = QStringLiteral("Release to Refresh");
};
