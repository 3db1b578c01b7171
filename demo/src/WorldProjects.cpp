/*
 * Looks up projects and answers the project routes for one member: lists, points, joining or
 * declining, and share counts. projectApi tries the list routes first, then checks that the member
 * has the project and passes on to momentApi or oneProjectApi. The account's groups object maps a
 * project id to a state such as applied, active or screenout, and its changed object marks
 * projects the app should fetch again. The project data is shared, so member details are added to
 * copies of it.
 */
#include "WorldImpl.h"

namespace quillory::demo {

// Compares ids as text, since path segments and account keys are strings. Returns an empty object
// when nothing matches, which callers test with isEmpty().
QJsonObject World::Impl::projectById(const QString& id) const
{
    for (const QJsonValue p : projects)
        if (text(p.toObject().value("id")) == id)
            return p.toObject();
    return {};
}

// Both networks are present in the result, with 0 where nothing was shared yet.
QJsonObject World::Impl::shareCounts(const QJsonObject& a, const QString& pid) const
{
    const QJsonObject counts = at(a, {"project_shares", pid}).toObject();
    return {{"facebook", counts.value("facebook").toInt()}, {"instagram", counts.value("instagram").toInt()}};
}

// Takes the project by value, so the member's missions, counts and points go into a copy and the
// shared project stays as it was.
QJsonObject World::Impl::projectFor(const QJsonObject& a, QJsonObject p) const
{
    const QString pid = text(p.value("id"));
    QJsonArray missions;
    for (const QJsonValue m : p.value("missions").toArray())
        missions.append(missionFor(a, m.toObject()));
    p.insert("missions", missions);
    p.insert("items_shared", shareCounts(a, pid));
    p.insert("share_points", at(a, {"share_points", pid}).toDouble());
    // These entries serve the server's own use and are left out of what the app receives.
    for (const char* internal : {"group", "moments", "hashtag", "survey"})
        p.remove(internal);
    return p;
}

// A mission counts as required unless it says otherwise. One open required mission makes the
// project incomplete, while optional ones are ignored.
bool World::Impl::projectComplete(const QJsonObject& a, const QJsonObject& p) const
{
    for (const QJsonValue m : p.value("missions").toArray())
        if (m.toObject().value("required").toBool(true) && !isClosed(a, text(m.toObject().value("id"))))
            return false;
    // Without this test a project with no missions would count as complete and pointsFor would
    // grant its bonus.
    return !p.value("missions").toArray().isEmpty();
}

// Adds up closed missions, optional ones included, the bonus once the project is complete, and
// share points. Closed missions of 100 and 50, a bonus of 200 and 750 for shares give 1100.
QJsonObject World::Impl::pointsFor(const QJsonObject& a, const QJsonObject& p) const
{
    double missionPoints = 0;
    for (const QJsonValue m : p.value("missions").toArray())
        if (isClosed(a, text(m.toObject().value("id"))))
            missionPoints += m.toObject().value("kp").toDouble();
    const double bonus = projectComplete(a, p) ? p.value("completion_bonus").toDouble() : 0;
    const double share = at(a, {"share_points", text(p.value("id"))}).toDouble();
    return {{"project_id", p.value("id")}, {"mission_points", missionPoints}, {"completion_bonus", bonus},
        {"share_points", share}, {"total_kv", missionPoints + bonus + share}};
}

WorldReply World::Impl::projectApi(Ctx& c, QJsonObject& a)
{
    // Must come first: in "projects/update" the second segment would otherwise be looked up as a
    // project id and end in a 404.
    if (auto reply = projectListApi(c, a))
        return *reply;
    const QString pid = c.seg.value(1);
    const QJsonObject p = projectById(pid);
    // Having an entry in groups is what gives access, whatever state it holds.
    if (p.isEmpty() || !a.value("groups").toObject().contains(pid))
        return error(404, "That project is not available to you.");
    if (c.seg.value(2) == "moments")
        return momentApi(c, a, p);
    return oneProjectApi(c, a, p);
}

// Handles the routes that name no single project, and returns nullopt so that projectApi carries
// on when none fits.
std::optional<WorldReply> World::Impl::projectListApi(Ctx& c, QJsonObject& a)
{
    const WorldRequest& r = c.r;
    const QString& m = r.method;
    const QJsonObject groups = a.value("groups").toObject();

    if (r.apiPath == "all-projects/points" && m == "GET") {
        QJsonArray data;
        for (const QJsonValue p : projects)
            if (groups.contains(text(p.toObject().value("id"))))
                data.append(pointsFor(a, p.toObject()));
        return json(QJsonObject{{"data", data}});
    }
    if (r.apiPath == "projects" && m == "GET") {
        QJsonObject data{{"new_projects", QJsonArray{}}, {"applied", QJsonArray{}}, {"active", QJsonArray{}},
            {"complete", QJsonArray{}}, {"screenout", QJsonArray{}}};
        for (const QJsonValue pv : projects) {
            const QString pid = text(pv.toObject().value("id"));
            if (!groups.contains(pid))
                continue;
            const QString group = groups.value(pid).toString();
            QJsonArray list = data.value(group).toArray();
            list.append(projectFor(a, pv.toObject()));
            // QJsonObject hands out copies, so the extended list has to be written back under its
            // group.
            data.insert(group, list);
        }
        // The reply holds the current state of all the member's projects, so no change marks need
        // to remain.
        a.remove("changed");
        save();
        return json(QJsonObject{{"data", data}});
    }
    if (r.apiPath == "projects/update" && m == "GET") {
        QJsonArray ids;
        const QJsonObject changed = a.value("changed").toObject();
        // Reports marks for active projects only and leaves them set; fetching the list or the
        // project clears them.
        for (auto it = changed.begin(); it != changed.end(); ++it)
            if (groups.value(it.key()).toString() == "active")
                ids.append(it.key().toInt());
        return json(QJsonObject{{"updates_required", ids}});
    }
    return std::nullopt;
}

WorldReply World::Impl::oneProjectApi(Ctx& c, QJsonObject& a, const QJsonObject& p)
{
    const WorldRequest& r = c.r;
    const QString& m = r.method;
    const QStringList& s = c.seg;
    QJsonObject groups = a.value("groups").toObject();
    const QString pid = s.value(1);

    if (s.size() == 2 && m == "GET") {
        // Inserting Undefined is how Qt's JSON objects drop a key. It clears the mark for this
        // project alone, as the app now gets its latest state.
        put(a, {"changed", pid}, QJsonValue::Undefined);
        save();
        return json(projectFor(a, p));
    }
    if (s.size() == 2 && m == "PUT") {
        const QString state = r.field("state").toUpper();
        if (state == "APPLY") {
            // groups is a local copy and takes effect once it is put back into the account. The
            // project stays applied until surveyPage receives the form; survey_url ends in a slash
            // because that page expects the web token as the next segment.
            groups.insert(pid, "applied");
            a.insert("groups", groups);
            markChanged(a, pid);
            save();
            return json(
                QJsonObject{{"state", "applied"}, {"survey_url", base + "/pages/survey/" + pid + "/"}});
        }
        if (state == "REJECT") {
            groups.insert(pid, "screenout");
            a.insert("groups", groups);
            save();
            return json(QJsonObject{{"state", "screenout"}});
        }
        return error(422, "Unknown project action.");
    }
    const QString what = s.value(2);
    if (what == "update" && m == "GET")
        return json(QJsonObject{{"update_required", at(a, {"changed", pid}).toBool()}});
    if (what == "check" && m == "GET")
        return json(QJsonObject{{"state", groups.value(pid).toString()}});
    if (what == "points" && m == "GET")
        return json(pointsFor(a, p));
    if (what == "shares" && m == "GET") {
        const QJsonObject counts = shareCounts(a, pid);
        // The app sends the count it already knows, and a missing one reads as 0. With 3 stored
        // and 2 known the reply is status 1 and the singular text; with nothing new it is status
        // 2, and without a connection 0.
        const int known = r.query.value("current_instagram_shares").toInt();
        QJsonObject data{{"items_shared", counts}};
        if (!a.value("instagram").toBool()) {
            data.insert("refresh_status", 0);
            data.insert("message", "Your Instagram connection has expired.");
        } else if (counts.value("instagram").toInt() > known) {
            const int found = counts.value("instagram").toInt() - known;
            data.insert("refresh_status", 1);
            data.insert("message",
                found == 1 ? QStringLiteral("We found 1 new Instagram share.")
                           : QStringLiteral("We found %1 new Instagram shares.").arg(found));
        } else {
            data.insert("refresh_status", 2);
            data.insert("message", "");
        }
        return json(QJsonObject{{"data", data}});
    }
    // GET returns what the share dialog should show. Other methods just answer with a message and
    // leave the account's counts and points alone.
    if (what == "share" && s.size() == 4) {
        if (m == "GET")
            return facebookShareInfo(a, p.value("name"), p.value("description"), p.value("image"),
                base + "/pages/feed?project=" + pid);
        return json(QJsonObject{{"message", "Posted to your Facebook timeline."}});
    }
    if (what != "moments")
        return error(404, "There is nothing at this address.");
    return error(404, "There is nothing at this address.");
}

} // namespace quillory::demo
