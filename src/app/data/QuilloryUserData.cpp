#include "app/data/QuilloryUserData.h"

#include <QJsonArray>

#include "framework/utils/DateUtils.h"
#include "framework/utils/DebugUtils.h"
#include "platform/storage/SecretStore.h"

using namespace platform;

namespace {

const QString kSettings = QStringLiteral("settings");
const QString kLevel = QStringLiteral("_level");
const QString kProfileProgress = QStringLiteral("profile_progress");
const QString kLessThanAMonth = QStringLiteral("&lt; 1M");
constexpr int kMonthsInYear = 12;

// One calendar month on, the way a calendar date's month is moved: a day the next month
// lacks rolls over into the month after (31 January becomes 3 March).
QDateTime nextMonth(const QDateTime& from)
{
    const QDate d = from.date();
    const QDate first = QDate(d.year(), d.month(), 1).addMonths(1);
    return QDateTime(first.addDays(d.day() - 1), from.time());
}

} // namespace

const FieldTable<QuilloryUserData> QuilloryUserData::fields{UserData::fields,
    {
        {"facebook_connected", &QuilloryUserData::facebook_connected},
        {"instagram_connected", &QuilloryUserData::instagram_connected},
        {"date_of_birth", &QuilloryUserData::date_of_birth},
        {"gender", &QuilloryUserData::gender},
        {"member_since", &QuilloryUserData::member_since},
        {"missions_completed", &QuilloryUserData::missions_completed},
        {"level_name", &QuilloryUserData::level_name},
        {"kp", &QuilloryUserData::kp},
        {"kv", &QuilloryUserData::kv},
        {"kn", &QuilloryUserData::kn},
        {"kr", &QuilloryUserData::kr},
        {"kr_trend", &QuilloryUserData::kr_trend},
        {"brennly_token", &QuilloryUserData::brennly_token, FieldFlag::Secret},
        {"userId", &QuilloryUserData::userId},
        {"news_articles_read", &QuilloryUserData::news_articles_read},
        {"new_password_required", &QuilloryUserData::new_password_required},
        {"projects", &QuilloryUserData::projects},
    }};

QuilloryUserData::QuilloryUserData()
{
    settings.sound = true;
    settings.notifications = true;
    settings.emails = false;
}

bool QuilloryUserData::extendedProfileCompleted() const
{
    for (const QString* text :
        {&first_name, &last_name, &alias, &postcode, &country, &gender, &date_of_birth})
        if (text->isEmpty())
            return false;
    return true;
}

QString QuilloryUserData::member_since_label() const
{
    if (member_since.isEmpty())
        return {};
    QDateTime date = DateUtils::parseFromYYYYMMDD(member_since);
    if (!date.isValid())
        return {};
    const QDateTime now = DateUtils::now();
    if (now <= date)
        return kLessThanAMonth;
    int months = 0;
    while (date < now) {
        date = nextMonth(date);
        ++months;
    }
    if (months == 1)
        return kLessThanAMonth;
    if (months < kMonthsInYear)
        return QString::number(months) + u'M';
    const int years = months / kMonthsInYear;
    const int rest = months % kMonthsInYear;
    if (rest == 0)
        return QString::number(years) + u'Y';
    return QString::number(years) + QStringLiteral("Y ") + QString::number(rest) + u'M';
}

QJsonObject QuilloryUserData::exportToObject() const
{
    QJsonObject out = UserData::exportToObject();
    out.remove(BRENNLY_TOKEN_KEY);
    out.insert(kSettings, settings.exportToObject());
    out.insert(kLevel, level_);
    QJsonArray progress;
    for (double value : profile_progress)
        progress.append(value);
    out.insert(kProfileProgress, progress);
    return out;
}

void QuilloryUserData::importFromObject(const QJsonObject& obj)
{
    UserData::importFromObject(obj);
    if (obj.value(kSettings).isObject())
        settings.importFromObject(obj.value(kSettings).toObject());
    if (const int stored = loose::int32(obj.value(kLevel)); stored != 0)
        level_ = stored;
    if (obj.contains(kProfileProgress)) {
        profile_progress.clear();
        for (const auto& value : loose::array(obj.value(kProfileProgress)))
            profile_progress << loose::number(value);
    }

    const QString carried
        = loose::given(obj, BRENNLY_TOKEN_KEY) ? loose::text(obj.value(BRENNLY_TOKEN_KEY)) : QString();
    if (!carried.isEmpty()) {
        // A file from an earlier version held the token: it moves to the secret store and
        // the file is written again without it.
        setBrennlyToken(carried);
        saveToLocalData();
    } else {
        setBrennlyToken(SecretStore::app().get(BRENNLY_TOKEN_KEY).value_or(QString()));
    }
}

bool QuilloryUserData::saveToLocalData()
{
    SecretStore::app().set(BRENNLY_TOKEN_KEY, brennly_token);
    return UserData::saveToLocalData();
}

void QuilloryUserData::deleteFromLocalData()
{
    SecretStore::app().remove(BRENNLY_TOKEN_KEY);
    UserData::deleteFromLocalData();
}

void QuilloryUserData::setBrennlyToken(const QString& token)
{
    brennly_token = token;
    if (!token.isEmpty())
        DebugUtils::addSecret(token);
}
