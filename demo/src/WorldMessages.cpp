/*
 * Answers a signed-in member's requests for news, messages, help topics, help overlays and
 * achievements. The sample arrays are shared by all accounts and are only read here. What one
 * member did with them, such as reading a message or dismissing an overlay, is kept in the account
 * object and laid over copies while a reply is built. contentApi picks the answer by path and
 * method, and a branch that changes the account saves it before replying.
 */
#include "WorldImpl.h"

#include <algorithm>

namespace quillory::demo {

// A message that names a project is shown only when the account's groups hold that project; an
// empty project id or "0" reaches every member. Sample order is kept.
QJsonArray World::Impl::messagesFor(const QJsonObject& a) const
{
    QJsonArray out;
    const QJsonObject groups = a.value("groups").toObject();
    for (const QJsonValue v : messages) {
        QJsonObject m = v.toObject();
        const QString id = text(m.value("id"));
        const QString pid = text(m.value("project_id"));
        if (!pid.isEmpty() && pid != "0" && !groups.contains(pid))
            continue;
        // An account without an entry for this message yields UNREAD, so new accounts need no
        // setup. DELETE hides the message from this member only, as the shared list keeps it.
        const QString status = at(a, {"message_status", id}).toString("UNREAD");
        if (status == "DELETE")
            continue;
        m.insert("status", status);
        out.append(m);
    }
    return out;
}

// Turns the metric name of an achievement definition into a count. A name without its own branch
// is read straight from the account's base numbers, and gives 0 when it is absent there.
int World::Impl::metric(const QJsonObject& a, const QString& name) const
{
    const QJsonObject base = a.value("base").toObject();
    // Levels start at 1 and the fraction is cut off: 1499 points give level 1, 1500 give level 2
    // and 3200 give level 3.
    if (name == "level")
        return static_cast<int>(memberPoints(a) / kPointsPerLevel) + 1;
    if (name == "missions")
        return missionsCompleted(a);
    // The base holds the starting history and the account's own counter holds what storeUpload has
    // added since, so the two are summed.
    if (name == "photos")
        return base.value("photos").toInt() + a.value("photos").toInt();
    if (name == "videos")
        return base.value("videos").toInt() + a.value("videos").toInt();
    if (name == "shares")
        return totalShares(a);
    if (name == "onboarding")
        return a.value("activated").toBool() ? 1 : 0;
    if (name == "years") {
        const QDate since = QDate::fromString(resolveText(a.value("member_since").toString()), "yyyy-MM-dd");
        // Whole years of 365 days: 729 days give 1 and 730 give 2. A missing or unreadable date
        // counts as 0.
        return since.isValid() ? static_cast<int>(since.daysTo(QDate::currentDate()) / 365) : 0;
    }
    if (name == "campaigns") {
        int done = 0;
        // Iterating a QJsonObject yields its values, so g is the state of a group, not its project
        // id.
        for (const QJsonValue g : a.value("groups").toObject())
            done += g.toString() == "complete";
        return done;
    }
    return base.value(name).toInt();
}

// Builds both lists in one pass: one item for each tier, and for "latest" at most one item per
// definition, the highest tier reached.
QJsonArray World::Impl::achievementsFor(const QJsonObject& a, bool latest) const
{
    QJsonArray all;
    QJsonArray recent;
    for (const QJsonValue v : achievements) {
        const QJsonObject def = v.toObject();
        const int current = metric(a, def.value("metric").toString());
        const QJsonArray tiers = def.value("tiers").toArray();
        // Without tiers the achievement is a yes-or-no award that a count of 1 earns, so it
        // carries "awarded" instead of a tier and target.
        if (tiers.isEmpty()) {
            const QJsonObject item{{"name", def.value("name")}, {"description", def.value("description")},
                {"image", def.value("image")}, {"current_total", current}, {"awarded", current >= 1}};
            all.append(item);
            if (current >= 1)
                recent.append(item);
            continue;
        }
        // The app titles a group's tile with its first tier and counts progress towards the
        // largest target, so the tiers go from the top down: the tile names the goal it counts to.
        QJsonObject top;
        for (int i = int(tiers.size()) - 1; i >= 0; --i) {
            const int target = tiers.at(i).toInt();
            QJsonObject item{{"name", def.value("name")},
                {"description",
                    def.value("description")
                        .toString()
                        .replace("[X]", QString::number(target))
                        .replace("{s}", target == 1 ? "" : "s")},
                {"image", def.value("image")}, {"tier", i + 1}, {"current_total", current},
                {"target_total", target}};
            all.append(item);
            // Going down, the first target met is the highest, and the isEmpty test keeps lower
            // ones from replacing it. With targets 1, 5, 10 and a count of 7, tier 2 is kept. This
            // relies on targets listed in ascending order.
            if (current >= target && top.isEmpty())
                top = item;
        }
        if (!top.isEmpty())
            recent.append(top);
    }
    return latest ? QJsonArray(recent) : all;
}

WorldReply World::Impl::contentApi(Ctx& c, QJsonObject& a)
{
    const WorldRequest& r = c.r;
    const QString& m = r.method;
    const QString path = r.apiPath;
    if (path == "news" && m == "GET")
        return json(QJsonObject{{"data", news}});
    if (c.seg.value(0) == "news" && c.seg.size() == 3 && c.seg.at(2) == "share") {
        QJsonObject item;
        for (const QJsonValue n : news)
            if (text(n.toObject().value("id")) == c.seg.at(1))
                item = n.toObject();
        if (item.isEmpty())
            return error(404, "That story is no longer available.");
        if (m == "GET")
            return facebookShareInfo(a, item.value("title"),
                item.value("summary").toString(item.value("title").toString()),
                item.value("images").toArray().at(0), base + "/pages/news/" + c.seg.at(1));
        return json(QJsonObject{{"message", "Posted to your Facebook timeline."}});
    }
    if (path == "messages" && m == "GET")
        return json(QJsonObject{{"data", messagesFor(a)}});
    if (c.seg.value(0) == "messages" && c.seg.size() == 2 && m == "PUT") {
        // Upper case is what gets stored, because messagesFor compares with "DELETE" exactly.
        const QString status = r.field("status").toUpper();
        if (status != "READ" && status != "DELETE")
            return error(422, "Unknown message status.");
        put(a, {"message_status", c.seg.at(1)}, status);
        save();
        return json(QJsonObject{{"id", c.seg.at(1)}, {"status", status}});
    }
    if (path == "help" && m == "GET") {
        QJsonArray list;
        // The list leaves out the long parts of each topic; the request for a single topic below
        // delivers them.
        for (const QJsonValue h : help) {
            QJsonObject topic = h.toObject();
            topic.remove("content");
            topic.remove("image");
            list.append(topic);
        }
        return json(list);
    }
    // The fixed overlay paths must be tested before the general help/<id> branch, or "overlay"
    // would be looked up as a topic id.
    if (path == "help/overlay" && m == "GET") {
        QJsonArray list;
        for (const QJsonValue v : onboarding) {
            QJsonObject o = v.toObject();
            // A mark on the single overlay wins; without one the account-wide flag decides, and
            // without that the overlay counts as not viewed.
            o.insert("user_viewed",
                at(a, {"overlays", text(o.value("id"))}).toBool(a.value("overlays_all").toBool()));
            list.append(o);
        }
        return json(list);
    }
    if (path == "help/overlay" && m == "POST") {
        put(a, {"overlays", r.field("id")}, true);
        save();
        return json(QJsonObject{{"id", r.field("id")}, {"user_viewed", true}});
    }
    if (path == "help/overlays" && m == "PUT") {
        const bool viewed = r.field("viewed") == "true";
        // The single marks are cleared so that the flag decides for every overlay. Otherwise one
        // marked earlier would stay viewed after a request with viewed=false.
        a.insert("overlays", QJsonObject{});
        a.insert("overlays_all", viewed);
        save();
        return json(QJsonObject{{"viewed", viewed}});
    }
    if (c.seg.value(0) == "help" && c.seg.size() == 2 && m == "GET") {
        for (const QJsonValue h : help)
            if (text(h.toObject().value("id")) == c.seg.at(1))
                return json(QJsonObject{{"id", h.toObject().value("id")},
                    {"content", h.toObject().value("content")}, {"image", h.toObject().value("image")}});
        return error(404, "That help topic is no longer available.");
    }
    if (path == "achievements" && m == "GET")
        return json(QJsonObject{{"data", achievementsFor(a, r.query.value("sort") == "latest")}});
    return error(404, "There is nothing at this address.");
}

} // namespace quillory::demo
