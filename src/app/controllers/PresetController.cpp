/*
 * Turns the server's status reply into preset fields and mirrors them in a JSON file. The
 * constructor replays that file field by field through setField(); importFromService() later
 * overwrites the fields from the reply and writes the file again. The reply and the file differ in
 * names, nesting and units, so each has its own reading path. Page size, refresh period, language
 * file and longest video keep their held value when the reply brings nothing usable, while the
 * other fields taken from the reply are assigned every time.
 */
#include "app/controllers/PresetController.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

#include "app/data/Fonts.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/base/Loose.h"

using namespace platform;

// Replaces an empty sheet as a whole; it is not merged with the rules of a sheet from the server.
const QString PresetController::DEFAULT_STYLESHEET{
    QStringLiteral("body { fontSize: 42; color:#969696; } p { fontSize: 42; color:#969696; } "
                   "span { fontSize: 42; color:#969696; } font { fontSize: 42; color:#969696; } "
                   "div { fontSize: 42; color:#969696; } h1 { fontSize: 60; color:#00AFEA; } "
                   "h2 { fontSize: 54; color:#00AFEA; } h3 { fontSize: 48; color:#00AFEA; } "
                   "custom { fontSize: 42; color:#969696; }")};

namespace {

const QString kConfig = QStringLiteral("config");
const QString kWebViews = QStringLiteral("web_views");
// The style sheet's name of the fontSize property.
const QString kFontSize = QStringLiteral("font-size");

// A QJsonValue made from a null QString would be an empty string, and the cache would lose the
// difference between no text and an empty one.
QJsonValue textOrNull(const QString& text)
{
    return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// A text from the reply; none when the key is missing or null.
QString textOf(const QJsonObject& o, const QString& key)
{
    return loose::given(o, key) ? loose::text(o.value(key)) : QString();
}

// Reads both the reply's "profile" list and the cached "profile_surveys", so
// ProfileSurveyData::fromJson() has to understand what its toObject() writes as well as the
// server's form.
std::vector<ProfileSurveyData> surveysOf(const QJsonValue& list)
{
    std::vector<ProfileSurveyData> surveys;
    for (const auto& item : loose::array(list))
        surveys.push_back(ProfileSurveyData::fromJson(item));
    return surveys;
}

// Anything but an array gives none, which is not the same as an empty list: toObject() writes the
// first as null and the second as [].
std::optional<QStringList> textsOf(const QJsonValue& list)
{
    if (!list.isArray())
        return std::nullopt;
    QStringList texts;
    for (const auto& item : list.toArray())
        texts << loose::text(item);
    return texts;
}

} // namespace

PresetController::PresetController()
{
    // The cache is read first, so the placeholder replaces a profile_url that came from the file.
    loadCache();
    profile_url = PROFILE_URL_PLACEHOLDER;
}

QString PresetController::connectUrl(const QString& network) const
{
    if (network == QStringLiteral("facebook"))
        return facebook_connect_url;
    if (network == QStringLiteral("instagram"))
        return instagram_connect_url;
    return {};
}

void PresetController::importFromService(const QJsonObject& reply)
{
    if (!reply.value(kConfig).isObject())
        return;
    const QJsonObject config = reply.value(kConfig).toObject();
    // A reply without a page size or refresh period keeps the ones held: 0 items a page or
    // no refresh period would leave the lists and the refresh unusable.
    page_limit = loose::int32(config.value(QStringLiteral("page_limit")), page_limit);
    // The reply counts in seconds and the field in milliseconds: 900 becomes 900000, which is also
    // the default.
    if (const auto seconds = loose::maybeNumber(config.value(QStringLiteral("data_refresh"))))
        data_refresh = *seconds * 1000;

    const QJsonObject web = loose::object(config.value(kWebViews));
    // An empty name is treated like a missing one, so the file name held from the cache or an
    // earlier reply stays.
    if (const QString file = textOf(web, QStringLiteral("language_file")); !file.isEmpty())
        language_file = file;
    profile_surveys = surveysOf(web.value(QStringLiteral("profile")));
    // The addresses are assigned whether or not their key came. textOf() gives the null text for a
    // missing key, so an address dropped from the reply also disappears from the field and the
    // cache.
    terms_url = textOf(web, QStringLiteral("terms"));
    brennly_content_url = textOf(web, QStringLiteral("brennly_content"));
    why_join_video_url = textOf(web, QStringLiteral("why_join_video"));
    facebook_connect_url = textOf(web, QStringLiteral("facebook_connect"));
    instagram_connect_url = textOf(web, QStringLiteral("instagram_connect"));
    social_connections_url = textOf(web, QStringLiteral("socialconnections"));
    contact_categories = textsOf(web.value(QStringLiteral("contact_categories")));
    about_screen = textOf(web, QStringLiteral("about_screen"));
    const QString sheet = textOf(web, QStringLiteral("stylesheet"));
    // The default is put into the field itself, so the cache holds the sheet in use.
    stylesheet = sheet.isEmpty() ? DEFAULT_STYLESHEET : sheet;
    // A duration of 0 leaves the held one: 30 seconds stay 30.
    if (const double longest = loose::number(web.value(QStringLiteral("max_video_duration"))); longest != 0)
        max_video_duration = longest;

    // Has to come last, since toObject() writes whatever the fields hold at this moment.
    saveCache();
}

StyleSheet PresetController::getStylesheet() const
{
    StyleSheet sheet;
    sheet.setStyle(
        QStringLiteral(".defaultStyle"), {{QStringLiteral("fontFamily"), Fonts::WORK_SANS_REGULAR}});
    // The field is still null when there was no cache and no reply has arrived, so the default is
    // needed here as well as in importFromService().
    sheet.parseCSS(stylesheet.isNull() ? DEFAULT_STYLESHEET : stylesheet);
    for (const QString& name : sheet.styleNames()) {
        StyleSheet::Style style = sheet.style(name);
        const auto size = style.constFind(kFontSize);
        if (size == style.constEnd())
            continue;
        bool ok = false;
        const double value = size->toDouble(&ok);
        if (!ok || !std::isfinite(value))
            continue;
        // Cuts the fraction off without rounding: "42.7" becomes "42".
        style[kFontSize] = QString::number(qint64(std::trunc(value)));
        // The style was changed in a local copy, so it has to be put back under its name.
        sheet.setStyle(name, style);
    }
    return sheet;
}

QJsonObject PresetController::toObject() const
{
    QJsonValue surveys(QJsonValue::Null);
    if (profile_surveys) {
        QJsonArray list;
        for (const auto& survey : *profile_surveys)
            list.append(survey.toObject());
        surveys = list;
    }
    // The keys must match the names setField() compares with. A field added or renamed on one side
    // only would be lost at the next start.
    return {
        {QStringLiteral("page_limit"), page_limit},
        {QStringLiteral("data_refresh"),
            std::isfinite(data_refresh) ? QJsonValue(data_refresh) : QJsonValue()},
        {QStringLiteral("profile_surveys"), surveys},
        {QStringLiteral("terms_url"), textOrNull(terms_url)},
        {QStringLiteral("brennly_content_url"), textOrNull(brennly_content_url)},
        {QStringLiteral("why_join_video_url"), textOrNull(why_join_video_url)},
        {QStringLiteral("facebook_connect_url"), textOrNull(facebook_connect_url)},
        {QStringLiteral("instagram_connect_url"), textOrNull(instagram_connect_url)},
        {QStringLiteral("social_connections_url"), textOrNull(social_connections_url)},
        {QStringLiteral("contact_categories"),
            contact_categories ? QJsonValue(QJsonArray::fromStringList(*contact_categories)) : QJsonValue()},
        {QStringLiteral("about_screen"), textOrNull(about_screen)},
        {QStringLiteral("language_file"), textOrNull(language_file)},
        {QStringLiteral("stylesheet"), textOrNull(stylesheet)},
        {QStringLiteral("max_video_duration"), max_video_duration},
        {QStringLiteral("profile_url"), textOrNull(profile_url)},
    };
}

void PresetController::loadCache()
{
    // A damaged file counts as missing: the defaults stay.
    const QJsonValue parsed = loose::parse(LocalFileUtils::loadString(FILE_PATH).toUtf8());
    if (!parsed.isObject())
        return;
    const QJsonObject cached = parsed.toObject();
    // A key missing from the file never reaches setField(), so its field keeps the default. A key
    // that setField() does not know is ignored.
    for (auto it = cached.begin(); it != cached.end(); ++it)
        setField(it.key(), it.value());
}

void PresetController::saveCache() const
{
    LocalFileUtils::saveString(FILE_PATH, QString::fromUtf8(QJsonDocument(toObject()).toJson()));
}

// Takes values in the form toObject() wrote them, not in the server's: data_refresh is already in
// milliseconds here, so 900000 is used unscaled.
void PresetController::setField(const QString& name, const QJsonValue& value)
{
    const auto text
        = [&value] { return value.isNull() || value.isUndefined() ? QString() : loose::text(value); };
    if (name == QStringLiteral("page_limit"))
        page_limit = loose::int32(value, page_limit);
    else if (name == QStringLiteral("data_refresh"))
        data_refresh = loose::number(value, data_refresh);
    else if (name == QStringLiteral("profile_surveys"))
        profile_surveys = value.isArray() ? std::optional(surveysOf(value)) : std::nullopt;
    else if (name == QStringLiteral("terms_url"))
        terms_url = text();
    else if (name == QStringLiteral("brennly_content_url"))
        brennly_content_url = text();
    else if (name == QStringLiteral("why_join_video_url"))
        why_join_video_url = text();
    else if (name == QStringLiteral("facebook_connect_url"))
        facebook_connect_url = text();
    else if (name == QStringLiteral("instagram_connect_url"))
        instagram_connect_url = text();
    else if (name == QStringLiteral("social_connections_url"))
        social_connections_url = text();
    else if (name == QStringLiteral("contact_categories"))
        contact_categories = textsOf(value);
    else if (name == QStringLiteral("about_screen"))
        about_screen = text();
    else if (name == QStringLiteral("language_file"))
        language_file = text();
    else if (name == QStringLiteral("stylesheet"))
        stylesheet = text();
    else if (name == QStringLiteral("max_video_duration"))
        max_video_duration = loose::number(value, max_video_duration);
    else if (name == QStringLiteral("profile_url"))
        profile_url = text();
}
