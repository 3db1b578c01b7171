/*
 * Keeps the members' accounts: who a token belongs to, how an account is created and seeded, what
 * its profile shows, and the calls for signing in, registering and editing. An account is a JSON
 * object stored under its id, while sessions map the hash of a token to an account id and codes
 * map an account id to its activation code. signedOutApi answers the calls that work without a
 * session, and accountApi those that api() has matched to an account. The helpers that create
 * accounts, sessions and codes change memory only; the calls that use them save afterwards.
 */
#include "WorldImpl.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace quillory::demo {

// Compares without regard to case and walks all accounts. An empty result means no account has the
// address; registration and profile changes use that to keep addresses unique.
QString World::Impl::accountByEmail(const QString& email) const
{
    for (auto it = accounts.cbegin(); it != accounts.cend(); ++it)
        if (it.value().value("email").toString().compare(email, Qt::CaseInsensitive) == 0)
            return it.key();
    return {};
}

QString World::Impl::accountByWebToken(const QString& token) const
{
    // Needed because an account without a web token reads as an empty string and would match an
    // empty token.
    if (token.isEmpty())
        return {};
    for (auto it = accounts.cbegin(); it != accounts.cend(); ++it)
        if (it.value().value("web_token").toString() == token)
            return it.key();
    return {};
}

// Accepts the token with or without the word "Bearer" before it; seven characters are that word
// and its space. The hash is what gets looked up, since sessions never hold the token itself. A
// session whose account is gone gives an empty result, so it counts as signed out.
QString World::Impl::accountForToken(const QByteArray& authorization) const
{
    QByteArray token = authorization.trimmed();
    if (token.startsWith("Bearer ") || token.startsWith("bearer "))
        token = token.mid(7).trimmed();
    if (token.isEmpty())
        return {};
    const QString id = sessions.value(hashOf(token));
    return accounts.contains(id) ? id : QString();
}

QString World::Impl::startSession(const QString& accountId, QString* token)
{
    *token = randomHex(24);
    // Only the hash is stored, so the token cannot be read back later and has to reach the client
    // in the reply to this request.
    sessions.insert(hashOf(token->toLatin1()), accountId);
    return *token;
}

// Does not check whether the address is taken and does not save; both are up to the caller. The
// projects have to be loaded already, because the account's groups are built from them.
QString World::Impl::createAccount(
    const QString& email, const QString& password, const QString& mobile, bool demo)
{
    // Both starting values belong to one counter, so whichever account comes first sets the
    // series: after a demo account with 4711, the next one gets 4712.
    QString id = nextId("account", demo ? 4711 : 5001);
    const QString salt = randomHex(8);
    QJsonObject a{{"id", id}, {"userId", "ql-" + randomHex(6)}, {"email", email}, {"salt", salt},
        {"password_hash", passwordHash(salt, password)}, {"mobile", mobile}, {"activated", demo},
        {"web_token", randomHex(16)},
        {"member_since",
            demo ? demoMember.value("member_since").toString() : QDate::currentDate().toString("yyyy-MM-dd")},
        {"demo", demo}};
    QJsonObject groups;
    // The demo member gets every project in the group the sample data names. Anyone else gets only
    // the projects that are new or active there, all of them as new; the others have no entry in
    // the account.
    for (const QJsonValue pv : projects) {
        const QJsonObject p = pv.toObject();
        const QString group = p.value("group").toString();
        if (demo)
            groups.insert(text(p.value("id")), group);
        else if (group == "new_projects" || group == "active")
            groups.insert(text(p.value("id")), "new_projects");
    }
    a.insert("groups", groups);
    if (demo) {
        // A key that the sample member lacks gives undefined, and inserting that leaves the key
        // out of the account.
        for (const char* key : {"first_name", "last_name", "screen_name", "post_code", "country", "dob",
                 "gender", "avatar", "facebook", "instagram", "kr", "kr_trend", "profile_progress", "base"})
            a.insert(key, demoMember.value(key));
        seedDemoProgress(a);
    } else {
        a.insert("facebook", false);
        a.insert("instagram", false);
        a.insert("kr", 0.1);
        a.insert("kr_trend", 1);
        a.insert("profile_progress", QJsonArray{0, 0});
    }
    accounts.insert(id, a);
    return id;
}

// Turns progress written into the sample projects and messages into records of the account, so
// that from then on it is kept like any member's. The walk goes from project to mission to
// component and collects into local objects, which are stored at the end. Ids go through text(),
// because the keys have to be strings.
void World::Impl::seedDemoProgress(QJsonObject& a)
{
    QJsonArray closed;
    QJsonObject answers;
    QJsonObject shared;
    QJsonObject projectShares;
    QJsonObject sharePoints;
    QJsonObject momentShares;
    for (const QJsonValue pv : projects) {
        const QJsonObject p = pv.toObject();
        const QString pid = text(p.value("id"));
        if (p.contains("items_shared"))
            projectShares.insert(pid, p.value("items_shared"));
        if (p.contains("share_points"))
            sharePoints.insert(pid, p.value("share_points"));
        for (const QJsonValue mv : p.value("missions").toArray()) {
            const QJsonObject m = mv.toObject();
            const QString mid = text(m.value("id"));
            if (m.value("status").toString() == "completed")
                closed.append(mid);
            QJsonObject given;
            for (const QJsonValue cv : m.value("components").toArray()) {
                const QJsonObject c = cv.toObject();
                if (c.contains("answer"))
                    given.insert(text(c.value("id")), c.value("answer"));
                // One entry per image and network, and only for images shared at least once: image
                // 12 under a network of type "Facebook" becomes "12:facebook".
                for (const QJsonValue n : c.value("attributes").toObject().value("networks").toArray())
                    for (const QJsonValue image : n.toObject().value("images").toArray())
                        if (image.toObject().value("shared").toInt() > 0)
                            shared.insert(text(image.toObject().value("id")) + ":"
                                    + n.toObject().value("type").toString().toLower(),
                                true);
            }
            // Missions without any answer get no entry, so a lookup there gives undefined and not
            // an empty object.
            if (!given.isEmpty())
                answers.insert(mid, given);
        }
        for (const QJsonValue mv : p.value("moments").toArray())
            if (mv.toObject().contains("share_points"))
                momentShares.insert(text(mv.toObject().value("id")), mv.toObject().value("share_points"));
    }
    QJsonObject messageStatus;
    // A message without a status in the sample data starts as unread.
    for (const QJsonValue m : messages)
        messageStatus.insert(text(m.toObject().value("id")), m.toObject().value("status").toString("UNREAD"));
    a.insert("closed", closed);
    a.insert("answers", answers);
    a.insert("image_shared", shared);
    a.insert("project_shares", projectShares);
    a.insert("share_points", sharePoints);
    a.insert("moment_shares", momentShares);
    a.insert("message_status", messageStatus);
}

void World::Impl::sendActivationCode(const QString& accountId)
{
    // The upper bound is excluded, so codes run from 100000 to 999999 and have six digits without
    // a leading zero.
    const QString code = QString::number(QRandomGenerator::system()->bounded(100000, 1000000));
    // Replaces any earlier code of the account, so only the latest one works.
    codes.insert(accountId, code);
    const QJsonObject& a = accounts[accountId];
    console(QStringLiteral("Activation code for %1 (%2): %3")
                .arg(a.value("email").toString(), a.value("mobile").toString(), code));
}

bool World::Impl::isClosed(const QJsonObject& a, const QString& missionId) const
{
    // The comparison is by JSON type as well as value: the list holds ids as strings, and one
    // added as a number would not be found.
    return a.value("closed").toArray().contains(missionId);
}

// For the demo member, missions already completed in the sample data are skipped, because the base
// figure stands for them. With a base of 12 and five closed missions, three of them completed in
// the sample, the result is 14.
int World::Impl::missionsCompleted(const QJsonObject& a) const
{
    const int seeded = at(a, {"base", "missions"}).toInt();
    int closedNow = 0;
    const QJsonArray closed = a.value("closed").toArray();
    for (const QJsonValue mid : closed) {
        const QJsonObject m = missionById(mid.toString());
        if (!(a.value("demo").toBool() && m.value("status").toString() == "completed"))
            ++closedNow;
    }
    return seeded + closedNow;
}

// The base comes from the sample member only. For other accounts it reads as 0, and the earned
// points are the total.
double World::Impl::memberPoints(const QJsonObject& a) const
{
    return at(a, {"base", "kp"}).toDouble() + a.value("earned").toDouble();
}

int World::Impl::totalShares(const QJsonObject& a) const
{
    int total = at(a, {"base", "shares"}).toInt();
    const QJsonObject ms = a.value("moment_shares").toObject();
    // Each network counts once per moment, however often it was shared there: 3 on Facebook and 1
    // on Instagram add 2. Image shares below are added in full.
    for (const QJsonValue v : ms)
        total += (v.toObject().value("facebook").toInt() > 0) + (v.toObject().value("instagram").toInt() > 0);
    total += a.value("image_shares_made").toInt();
    return total;
}

// Works the figures out anew for each call, so nothing derived is stored that could go stale. The
// account keeps its id as a string, while the profile sends it as a number.
QJsonObject World::Impl::profileOf(const QString& accountId) const
{
    const QJsonObject a = accounts.value(accountId);
    const double kp = memberPoints(a);
    // The cast drops the fraction. If a level took 100 points, 250 points would be level 2, and
    // the kn value below would be 300, where the next level starts.
    const int level = static_cast<int>(kp / kPointsPerLevel);
    const int levels = static_cast<int>(std::size(kLevelNames));
    int projectCount = 0;
    const QJsonObject groups = a.value("groups").toObject();
    // Projects in the "screenout" group are left out of the count.
    for (const QJsonValue g : groups)
        projectCount += g.toString() != "screenout";
    const int missions = missionsCompleted(a);
    QJsonObject profile{{"id", a.value("id").toString().toInt()}, {"userId", a.value("userId")},
        {"email", a.value("email")}, {"mobile", a.value("mobile")}, {"member_since", a.value("member_since")},
        {"facebook", a.value("facebook").toBool()}, {"instagram", a.value("instagram").toBool()},
        {"missions_completed", missions}, {"level", level},
        {"level_name", kLevelNames[std::min(level, levels - 1)]}, {"kp", kp},
        {"kv", missions + at(a, {"base", "photos"}).toInt() + a.value("photos").toInt() + totalShares(a)},
        {"kn", (level + 1) * kPointsPerLevel}, {"kr", a.value("kr").toDouble()},
        {"kr_trend", a.value("kr_trend").toInt(1)}, {"profile_progress", a.value("profile_progress")},
        {"brennly_token", a.value("web_token")}, {"activated", a.value("activated").toBool()},
        {"projects", projectCount}};
    // Fields the account lacks are sent as null. Inserting undefined would drop the key from the
    // reply altogether.
    for (const char* key :
        {"first_name", "last_name", "post_code", "country", "dob", "gender", "screen_name", "avatar"})
        profile.insert(key, a.value(key).isUndefined() ? QJsonValue() : a.value(key));
    return profile;
}

// An empty optional means the request is none of these calls, and api() goes on to check the
// token. Paths are compared whole, together with the method.
std::optional<WorldReply> World::Impl::signedOutApi(const WorldRequest& r)
{
    const QString& m = r.method;

    if (r.apiPath == "auth/login" && m == "POST") {
        const QString email = r.field("username").trimmed();
        const QString password = r.field("Password");
        const QString id = accountByEmail(email);
        if (email.isEmpty() || password.isEmpty())
            return error(422, "Please enter your e-mail address and password.", 4);
        if (id.isEmpty())
            return error(422, "The login credentials you have used do not match any on record.");
        const QJsonObject& a = accounts[id];
        if (passwordHash(a.value("salt").toString(), password) != a.value("password_hash").toString())
            return error(422, "That password doesn't match this account. Check it and try again.");
        QString token;
        startSession(id, &token);
        save();
        // The lifetime is in seconds and comes to 30 days.
        return json(QJsonObject{{"access_token", token}, {"token_type", "Bearer"}, {"expires_in", 2592000}});
    }
    if (r.apiPath == "users" && m == "POST") {
        const QString email = r.field("email").trimmed();
        const QString password = r.field("password");
        const QString mobile = r.field("mobile").trimmed();
        static const QRegularExpression emailForm(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)");
        if (email.isEmpty() || password.isEmpty() || mobile.isEmpty())
            return error(422, "One or more mandatory fields were found to be empty.", 4);
        if (!emailForm.match(email).hasMatch())
            return error(422, "You have entered an invalid email.", 10);
        if (!accountByEmail(email).isEmpty())
            return error(
                422, "The email address you have provided is already in use with an existing account.", 11);
        // The account starts without activation, but it gets a session at once, because the
        // activation call itself needs a signed-in member. Saving comes last, so account, code and
        // session are written together.
        const QString id = createAccount(email, password, mobile, false);
        sendActivationCode(id);
        QString token;
        startSession(id, &token);
        save();
        QJsonObject reply = profileOf(id);
        reply.insert("access_token", token);
        return json(reply, 201);
    }
    if (r.apiPath == "auth/forgot-password" && m == "POST") {
        const QString email = r.field("email").trimmed();
        if (email.isEmpty())
            return error(422, "Please enter the e-mail address you signed up with.", 4);
        if (!accountByEmail(email).isEmpty())
            console(QStringLiteral("Password reset link sent to %1").arg(email));
        // The reply is the same whether or not the address has an account; only the console line
        // differs.
        return json(QJsonObject{{"message", "If that address has an account, a reset link is on its way."}});
    }
    if ((r.apiPath == "contact-us" || r.apiPath == "contact-us-1") && m == "POST") {
        // This variant is for signed-in members. It has to check the token itself, as it is
        // answered before api() does so.
        if (r.apiPath == "contact-us-1" && accountForToken(r.authorization).isEmpty())
            return error(401, "Your session has ended. Please sign in again.", 401);
        if (r.field("category").isEmpty() || r.field("message").trimmed().isEmpty())
            return error(422, "Please choose a topic and write us a few words.", 4);
        console(QStringLiteral("Contact message about \"%1\" received").arg(r.field("category")));
        return json(QJsonObject{
            {"message", "Thanks for getting in touch! Our team replies within one working day."}});
    }
    return std::nullopt;
}

// The account is a reference into the stored accounts, so an insert takes effect at once in
// memory, and save() makes it last beyond a restart.
WorldReply World::Impl::accountApi(Ctx& c, QJsonObject& a)
{
    const WorldRequest& r = c.r;
    const QString& m = r.method;
    const QString path = r.apiPath;
    if (path == "auth/logout" && m == "POST") {
        QByteArray token = r.authorization.trimmed().mid(7).trimmed();
        sessions.remove(hashOf(token));
        save();
        return json(QJsonObject{{"message", "Signed out."}});
    }
    if (path == "users/activate" && m == "POST") {
        const QString code = r.field("code").trimmed();
        // The test for an empty code is needed because an account with no code waiting also reads
        // as empty, and the two would match. A code that worked is removed below, so it cannot be
        // used twice.
        if (code.isEmpty() || code != codes.value(c.accountId))
            return error(
                422, "That code doesn't match the one we sent. Check the text message and try again.");
        a.insert("activated", true);
        codes.remove(c.accountId);
        save();
        return json(QJsonObject{{"activated", true}});
    }
    if (path == "users/resend-activation" && m == "POST") {
        sendActivationCode(c.accountId);
        save();
        return json(QJsonObject{{"message", "We've sent you a new code."}});
    }
    if (path == "users/add-notifications-token" && m == "POST") {
        a.insert(
            "push", QJsonObject{{"token", hashOf(r.field("token").toUtf8())}, {"hwid", r.field("hwid")}});
        save();
        return json(QJsonObject{{"registered", true}});
    }
    if (path == "users/profile-url" && m == "GET")
        return json(QJsonObject{{"url", base + "/pages/profile/" + a.value("web_token").toString()}});
    if (path == "users" && m == "GET")
        return json(profileOf(c.accountId));
    if (path == "users" && m == "PUT")
        return updateProfile(c, a);
    if (path == "users" && m == "DELETE") {
        // Ends every session of the account, not just the one making the call. erase() returns the
        // next entry, so the loop advances by itself only when it keeps one.
        for (auto it = sessions.begin(); it != sessions.end();)
            it = it.value() == c.accountId ? sessions.erase(it) : std::next(it);
        // Copied before the removal, since the account reference is no longer valid after it and
        // the console line still needs the address.
        const QString email = a.value("email").toString();
        accounts.remove(c.accountId);
        codes.remove(c.accountId);
        save();
        console(QStringLiteral("Account %1 deleted").arg(email));
        return json(QJsonObject{{"deleted", true}});
    }
    return error(404, "There is nothing at this address.");
}

// Each field is optional, and one that was not sent keeps its value. The reply is the whole
// profile, so the app also sees figures derived from it.
WorldReply World::Impl::updateProfile(Ctx& c, QJsonObject& a)
{
    const WorldRequest& r = c.r;
    // An empty new password counts as no change, so a form may send the field blank. A real one
    // needs the current password as well, and the account keeps its salt.
    if (r.hasField("password") && !r.field("password").isEmpty()) {
        if (passwordHash(a.value("salt").toString(), r.field("password_old"))
            != a.value("password_hash").toString())
            return error(422, "Your current password isn't right. Please try again.");
        a.insert("password_hash", passwordHash(a.value("salt").toString(), r.field("password")));
    }
    if (r.hasField("email")) {
        const QString email = r.field("email").trimmed();
        const QString owner = accountByEmail(email);
        if (email.isEmpty())
            return error(422, "Please enter your e-mail address.", 4);
        // The member's own address passes, so sending it unchanged or in other letter case is no
        // conflict.
        if (!owner.isEmpty() && owner != c.accountId)
            return error(
                422, "The email address you have provided is already in use with an existing account.", 11);
        a.insert("email", email);
    }
    if (r.hasField("mobile")) {
        const QString mobile = r.field("mobile").trimmed();
        if (mobile != a.value("mobile").toString() && !a.value("activated").toBool()) {
            // Stored before the code is sent, because sendActivationCode reads the number from the
            // account. A new code goes out only when the number changes on an account not yet
            // activated.
            a.insert("mobile", mobile);
            sendActivationCode(c.accountId);
        }
        a.insert("mobile", mobile);
    }
    for (const char* key :
        {"first_name", "last_name", "post_code", "country", "dob", "gender", "screen_name"})
        if (r.hasField(key))
            a.insert(key, r.field(key));
    save();
    return json(profileOf(c.accountId));
}

} // namespace quillory::demo
