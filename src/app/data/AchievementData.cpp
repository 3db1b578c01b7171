/*
 * Turns one item of the server's achievement list into a tier, and builds the celebration alerts
 * with texts from Language. importFromObject() derives icon, group, tier and target from the item.
 * compare() reads icon and tier in the same way, so a later item can be matched with a tier
 * already held; a change to one reading has to be made in the other. isOneOff() selects the
 * special case in both.
 */
#include "app/data/AchievementData.h"

#include <QJsonDocument>

#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "framework/settings/Language.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

const QString kTargetTotal = QStringLiteral("target_total");
const QString kCurrentTotal = QStringLiteral("current_total");

// A metric that is missing is held as NaN, which JSON cannot express.
QJsonValue numberOrNull(double value)
{
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

// A missing number compares false with anything.
double numberOf(const QJsonObject& item, const QString& key)
{
    return loose::number(item.value(key), std::numeric_limits<double>::quiet_NaN());
}

// The server's image numbers are one higher than the icon numbers: image 5 gives icon 4.
int iconOf(const QJsonObject& item)
{
    return loose::toInt32(numberOf(item, QStringLiteral("image")) - 1);
}

struct Placeholder
{
    const char* name;
    const char* description;
};
// The position in the table is the group number randomize() looks up, so the order matters: group
// 0 is "Level" and group 11 "Campaigns Complete". The "[X]" is copied into the description
// unreplaced.
const Placeholder kPlaceholders[] = {
    {"Level", "Reach level [X]"},
    {"Years Service", "[X] years of Quillory service"},
    {"Quality Videos", "Upload [X] quality videos"},
    {"Quality Photos", "Upload [X] quality photos"},
    {"Onboarding", "Register and activate account"},
    {"Quality Ideas", "Submit [X] quality ideas"},
    {"Top 10", "Be a top 10 points earner for a campaign [X] times"},
    {"Return Visitor", "Use the app on [X] consecutive days"},
    {"Social Sharer", "Share [X] items on any of the social platforms"},
    {"Brennly Stardom", "Shine in every project you join and watch your star rise."},
    {"Missions Complete", "Complete [X] missions"},
    {"Campaigns Complete", "Complete [X] campaigns"},
};

} // namespace

bool AchievementData::isOneOff(const QJsonObject& item)
{
    return loose::number(item.value(kTargetTotal)) == 0;
}

void AchievementData::importFromObject(int position, const QJsonObject& item)
{
    id = QString::number(position);
    name = loose::text(item.value(QStringLiteral("name")));
    description = loose::text(item.value(QStringLiteral("description")));
    icon = iconOf(item);
    user_metric = numberOf(item, kCurrentTotal);
    // Only the JSON value true counts; the text "true" or the number 1 does not.
    const bool awarded = item.value(QStringLiteral("awarded")) == QJsonValue(true);
    if (isOneOff(item)) {
        // Item 7 gets group -7, so two one-offs with the same icon still fall into different
        // groups.
        group = -position;
        tier = 1;
        // Stands in for the target of 0, which a user_metric of 0 would already reach in the test
        // below.
        target_metric = 1;
    } else {
        group = icon;
        tier = loose::int32(item.value(QStringLiteral("tier")));
        target_metric = numberOf(item, kTargetTotal);
    }
    // A missing metric or target is NaN and makes the comparison false, so the awarded flag alone
    // decides. The flag also wins over a metric that falls short, such as 3 of 5.
    achieved = user_metric >= target_metric || awarded;
    raw = item;
}

// Neither target nor progress is compared, so a tier still matches after its figures change. The
// tier of a one-off is left out because importFromObject() sets it to 1 whatever the item says.
bool AchievementData::compare(const QJsonObject& item) const
{
    return loose::text(item.value(QStringLiteral("name"))) == name
        && loose::text(item.value(QStringLiteral("description"))) == description && iconOf(item) == icon
        && (isOneOff(item) || loose::int32(item.value(QStringLiteral("tier"))) == tier);
}

QJsonObject AchievementData::toObject() const
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), name},
        {QStringLiteral("description"), description},
        {QStringLiteral("icon"), icon},
        {QStringLiteral("group"), group},
        {QStringLiteral("tier"), tier},
        {QStringLiteral("achieved"), achieved},
        {QStringLiteral("target_metric"), numberOrNull(target_metric)},
        {QStringLiteral("user_metric"), numberOrNull(user_metric)},
        {QStringLiteral("raw"), raw.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(raw)},
    };
}

// Nothing is drawn by chance: the same id and group give the same values. Ids run in blocks of 12
// per group, so id 26 in group 2 is tier 26 - 24 + 1 = 3, with a target of (3 + 4) * 8 = 56.
void AchievementData::randomize(int placeholderId, int placeholderGroup)
{
    constexpr int kIdsPerGroup = 12;
    constexpr int kTierBase = 4;
    // The remainder wraps around the table: group 12 takes the texts of "Level" but keeps 12 as
    // its icon and group.
    const Placeholder& texts = kPlaceholders[size_t(placeholderGroup) % std::size(kPlaceholders)];
    id = QString::number(placeholderId);
    name = QString::fromLatin1(texts.name);
    description = QString::fromLatin1(texts.description);
    icon = placeholderGroup;
    group = placeholderGroup;
    tier = placeholderId - kIdsPerGroup * placeholderGroup + 1;
    achieved = false;
    user_metric = 0;
    target_metric = (tier + kTierBase) * std::pow(2.0, tier);
}

QString AchievementData::toString() const
{
    // All nine texts go into one arg() call, which replaces the markers in a single pass, so a
    // "%1" inside a name stays as it is.
    return QStringLiteral("{id:%1, name:%2, description:%3, icon:%4, group:%5, tier:%6, achieved:%7, "
                          "target_metric:%8, user_metric:%9}")
        .arg(id, name, description, QString::number(icon), QString::number(group), QString::number(tier),
            achieved ? QStringLiteral("true") : QStringLiteral("false"), QString::number(target_metric),
            QString::number(user_metric));
}

MissionCompleteAlert::MissionCompleteAlert(Ref<ProjectMissionData> mission)
    : mission(std::move(mission))
{
    icon = kIcon;
    // The parameter hides the member of the same name and has been moved from, so this-> is
    // needed. Without a mission the text names 0 points.
    const int points = this->mission ? this->mission->kv : 0;
    heading = Language::getField(QStringLiteral("MissionCompleteAlert"), QStringLiteral("heading"));
    subheading = Language::getField(QStringLiteral("MissionCompleteAlert"), QStringLiteral("subheading"),
        {{QStringLiteral("POINTS"), QString::number(points)}});
}

ProjectCompleteAlert::ProjectCompleteAlert(Ref<ProjectData> project)
    : project(std::move(project))
{
    icon = kIcon;
    heading = Language::getField(QStringLiteral("ProjectCompleteAlert"), QStringLiteral("heading"));
    // Without a project the bonus is 0 and allComplete is false, which selects the text without
    // points. A bonus of 50 with 4 of 5 missions complete selects it too.
    const double bonus = this->project ? this->project->completion_bonus : 0;
    const bool allComplete
        = this->project && this->project->completed_missions() == this->project->total_missions();
    if (bonus > 0 && allComplete)
        subheading = Language::getField(QStringLiteral("ProjectCompleteAlert"), QStringLiteral("subheading0"),
            {{QStringLiteral("POINTS"), QString::number(bonus)}});
    else
        subheading
            = Language::getField(QStringLiteral("ProjectCompleteAlert"), QStringLiteral("subheading1"));
}
