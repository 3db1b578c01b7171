/*
 * Copies a member profile from a JSON reply into a QuilloryUserData, driven by one table that
 * pairs each JSON key with a function that converts and writes its value. isProfile uses the same
 * keys to recognise a profile, and apply walks the rows, leaving some out when the reading is an
 * update or a registration. A new key therefore needs only a new row.
 */
#include "app/net/ProfileMapping.h"

#include <QJsonArray>
#include <functional>
#include <limits>
#include <vector>

#include "app/data/QuilloryUserData.h"
#include "platform/base/Loose.h"

namespace loose = platform::loose;

namespace {

using Member = QuilloryUserData;

// The table fills the flags by position, so "false, true" after a writer means skipped on
// registration only. Changing the order of these fields would silently change what the rows mean.
struct Row
{
    const char* key;
    std::function<void(Member&, const QJsonValue&)> write;
    // Left out of these readings.
    bool skippedOnUpdate = false;
    bool skippedOnRegister = false;
    // Read only where the reply holds a value, on an update or a registration.
    bool onlyWhenGiven = false;
};

auto text(QString Member::*field)
{
    return [field](Member& m, const QJsonValue& v) { m.*field = loose::text(v); };
}
auto flag(bool Member::*field)
{
    return [field](Member& m, const QJsonValue& v) { m.*field = loose::truth(v); };
}
auto whole(int Member::*field)
{
    return [field](Member& m, const QJsonValue& v) { m.*field = loose::int32(v); };
}
// The fallback is NaN rather than 0, so a figure the reply does not give can be told from a real
// zero.
auto real(double Member::*field)
{
    return [field](Member& m, const QJsonValue& v) {
        m.*field = loose::number(v, std::numeric_limits<double>::quiet_NaN());
    };
}

// Clears the list first, so that applying a second profile replaces the figures instead of adding
// to them.
void writeProgress(Member& m, const QJsonValue& v)
{
    m.profile_progress.clear();
    for (const QJsonValue item : loose::array(v))
        m.profile_progress << loose::number(item);
}

const std::vector<Row>& table()
{
    static const std::vector<Row> rows{
        {"id", text(&Member::id), false, true},
        {"userId", text(&Member::userId), false, true},
        {"first_name", text(&Member::first_name)},
        {"last_name", text(&Member::last_name)},
        {"email", text(&Member::email)},
        {"mobile", text(&Member::mobile_phone)},
        {"post_code", text(&Member::postcode)},
        {"country", text(&Member::country)},
        {"dob", text(&Member::date_of_birth)},
        {"gender", text(&Member::gender)},
        {"screen_name", text(&Member::alias)},
        {"member_since", text(&Member::member_since)},
        {"avatar", text(&Member::avatar_url)},
        {"facebook", flag(&Member::facebook_connected)},
        {"instagram", flag(&Member::instagram_connected)},
        {"missions_completed", whole(&Member::missions_completed)},
        {"level", [](Member& m, const QJsonValue& v) { m.set_level(loose::int32(v)); }},
        {"level_name", text(&Member::level_name)},
        {"kp", real(&Member::kp)},
        {"kv", real(&Member::kv)},
        {"kn", real(&Member::kn)},
        {"kr", real(&Member::kr)},
        {"kr_trend", whole(&Member::kr_trend), true, true},
        {"profile_progress", writeProgress},
        {"brennly_token", text(&Member::brennly_token)},
        {"activated", flag(&Member::activated)},
        {"projects", whole(&Member::projects), false, false, true},
    };
    return rows;
}

} // namespace

// One known key is enough, whatever its value: an object with just "email" set to null passes,
// while one with just "message" does not.
bool ProfileMapping::isProfile(const QJsonValue& reply)
{
    if (!reply.isObject())
        return false;
    const QJsonObject profile = reply.toObject();
    for (const Row& row : table())
        if (profile.contains(QLatin1String(row.key)))
            return true;
    return false;
}

void ProfileMapping::apply(Member& member, const QJsonObject& profile, Rows rows)
{
    for (const Row& row : table()) {
        const QString key = QLatin1String(row.key);
        if (rows == Rows::Update && row.skippedOnUpdate)
            continue;
        if (rows == Rows::Register && row.skippedOnRegister)
            continue;
        if (rows != Rows::All && row.onlyWhenGiven && !loose::given(profile, key))
            continue;
        // A key missing from the reply gives an undefined value here, and the row still writes
        // what its converter makes of it. Outside Rows::All, onlyWhenGiven prevents that, so an
        // update without "projects" keeps the old count.
        row.write(member, profile.value(key));
    }
}
