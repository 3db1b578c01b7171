// The presets the server hands the app with its status reply: page sizes, the refresh
// period, the addresses of its web pages, the contact categories, the style sheet of
// formatted texts and the longest video. Made once at start-up, before the status request,
// from the copy cached in "presets.json" by an earlier start, so an offline start works
// with the last presets received; each status reply refills it and rewrites the cache.
// Views read the fields directly.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "app/data/ProfileSurveyData.h"
#include "platform/art/StyleSheet.h"
#include "platform/base/Object.h"

class PresetController : public platform::Object
{
public:
    static inline const QString FILE_PATH{QStringLiteral("presets.json")};
    static inline const QString PROFILE_URL_PLACEHOLDER{
        QStringLiteral("https://www.quillory.example/profile")};
    static const QString DEFAULT_STYLESHEET;

    PresetController();

    // Items per page of the paged news and project lists.
    int page_limit = 5;
    // Milliseconds after which project and achievement data count as stale.
    double data_refresh = 900000;
    std::optional<std::vector<ProfileSurveyData>> profile_surveys;
    QString terms_url;
    // The member's web-page token is appended to this and the two connect pages.
    QString brennly_content_url;
    QString why_join_video_url;
    QString facebook_connect_url;
    QString instagram_connect_url;
    QString social_connections_url;
    std::optional<QStringList> contact_categories;
    QString about_screen;
    // A newer language file, fetched after the status request.
    QString language_file;
    QString stylesheet;
    // Seconds.
    double max_video_duration = 30;
    QString profile_url;

    // "facebook" or "instagram" followed by "_connect_url"; the null text for other names.
    QString connectUrl(const QString& network) const;

    // Refills from a status reply and rewrites the cache; a reply without "config" changes
    // nothing.
    void importFromService(const QJsonObject& reply);
    // A new style sheet on every call, from the held text or the default one.
    platform::StyleSheet getStylesheet() const;

    // The cache file's object: every field under its own name, null for none.
    QJsonObject toObject() const;

private:
    void loadCache();
    void saveCache() const;
    void setField(const QString& name, const QJsonValue& value);
};
