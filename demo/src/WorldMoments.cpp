/*
 * Serves the moments of a project: listing, uploading, deleting and sharing them for points.
 * momentApi settles the list and upload routes first, then looks the moment up and hands what is
 * left to momentShare. A member's own moments live in the account object under the project id and
 * community moments in the project itself, and the two are joined only when read. Changes are made
 * on the account object and then written with save.
 */
#include "WorldImpl.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace quillory::demo {

// Starts at the maximum and drops one point for each full decay period in seconds since the
// upload, but not below the minimum. With 750, 50 and 600, an hour-old moment gives 750 - 3600 /
// 600 = 744, and the floor of 50 is reached after 420000 seconds.
int World::Impl::availablePoints(const QJsonObject& moment) const
{
    const int maxPoints = moment.value("max_share_points").toInt();
    const int minPoints = moment.value("min_share_points").toInt();
    const int decay = moment.value("decay").toInt();
    // Keeps the division below from seeing zero; a missing decay also reads as 0 and ends here.
    if (decay <= 0)
        return minPoints;
    const QDateTime uploaded
        = QDateTime::fromString(resolveText(moment.value("uploaded_at").toString()), "yyyy-MM-dd HH:mm:ss");
    // An unreadable date counts as no time passed, so nothing is deducted; a date in the future
    // gives a negative span, which the next line raises to 0.
    const qint64 elapsed = uploaded.isValid() ? uploaded.secsTo(QDateTime::currentDateTime()) : 0;
    return std::max(maxPoints - static_cast<int>(std::max<qint64>(elapsed, 0) / decay), minPoints);
}

QJsonArray World::Impl::momentsOf(const QJsonObject& a, const QString& pid) const
{
    QJsonArray list;
    // The member's own moments first, newest first, then the community's.
    const QJsonArray own = at(a, {"moments", pid}).toArray();
    for (qsizetype i = own.size() - 1; i >= 0; --i)
        list.append(own.at(i));
    for (const QJsonValue m : projectById(pid).value("moments").toArray())
        list.append(m);
    QJsonArray out;
    for (const QJsonValue v : list) {
        QJsonObject m = v.toObject();
        const QJsonObject earned = at(a, {"moment_shares", text(m.value("id"))}).toObject();
        // Points earned so far are added to the copy being sent, with 0 for a network where the
        // member has not shared this moment.
        m.insert("share_points",
            QJsonObject{{"facebook", earned.value("facebook").toInt()},
                {"instagram", earned.value("instagram").toInt()}});
        m.remove("top");
        out.append(m);
    }
    return out;
}

// Own moments are searched first, so they win over a community moment with the same id. The own
// pointer must not be null, as it is written whatever the result; an empty object means not found.
QJsonObject World::Impl::findMoment(
    const QJsonObject& a, const QString& pid, const QString& mid, bool* own) const
{
    for (const QJsonValue m : at(a, {"moments", pid}).toArray())
        if (text(m.toObject().value("id")) == mid) {
            *own = true;
            return m.toObject();
        }
    *own = false;
    for (const QJsonValue m : projectById(pid).value("moments").toArray())
        if (text(m.toObject().value("id")) == mid)
            return m.toObject();
    return {};
}

WorldReply World::Impl::momentApi(Ctx& c, QJsonObject& a, const QJsonObject& p)
{
    const WorldRequest& r = c.r;
    const QString& m = r.method;
    const QStringList& s = c.seg;
    const QString pid = s.value(1);

    if (s.size() == 3 && m == "GET") {
        const QString filter = r.query.value("filter", "all");
        QJsonArray list = momentsOf(a, pid);
        if (filter == "top") {
            QJsonArray top;
            for (const QJsonValue v : list)
                if (top.size() < 8)
                    top.append(v);
            list = top;
        }
        return json(list);
    }
    // Has to be matched before the lookup below, which would take "upload" for a moment id and
    // answer 404.
    if (s.size() == 4 && s.at(3) == "upload" && m == "POST") {
        if (r.files.empty())
            return error(422, "No picture arrived with the upload.", 4);
        QString kind;
        QJsonObject media = storeUpload(a, r.files.front(), &kind);
        QJsonObject moment{{"id", media.value("id")}, {"thumb", media.value("thumb")},
            {"image", media.value("image")},
            {"uploaded_at", QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss")},
            {"max_share_points", 750}, {"min_share_points", 50}, {"decay", 600}};
        QJsonArray own = at(a, {"moments", pid}).toArray();
        own.append(moment);
        put(a, {"moments", pid}, own);
        markChanged(a, pid);
        save();
        return json(moment, 201);
    }
    const QString mid = s.value(3);
    bool own = false;
    const QJsonObject moment = findMoment(a, pid, mid, &own);
    if (moment.isEmpty())
        return error(404, "That moment is no longer there.");
    if (s.size() == 4 && m == "DELETE") {
        if (!own)
            return error(403, "You can only delete moments you shared yourself.");
        // Rebuilds the array without this id. Points already earned by sharing the moment stay in
        // the account.
        QJsonArray kept;
        for (const QJsonValue v : at(a, {"moments", pid}).toArray())
            if (text(v.toObject().value("id")) != mid)
                kept.append(v);
        put(a, {"moments", pid}, kept);
        save();
        return json(QJsonObject{{"deleted", true}});
    }
    return momentShare(c, a, p, moment);
}

WorldReply World::Impl::momentShare(Ctx& c, QJsonObject& a, const QJsonObject& p, const QJsonObject& moment)
{
    const QString& m = c.r.method;
    const QStringList& s = c.seg;
    const QString pid = s.value(1);
    const QString mid = s.value(3);
    const QString network = shareNetwork(s.value(4));
    if (s.size() != 5 || network.isEmpty())
        return error(404, "There is nothing at this address.");
    if (m == "GET") {
        if (network == "facebook")
            return facebookShareInfo(a, p.value("name").toString() + " moment", p.value("description"),
                moment.value("thumb"), base + "/pages/moment/" + pid + "/" + mid);
        return instagramShareRequest(a, p);
    }
    // The share is recorded once per network; points are what the moment offers now.
    const QStringList key{"moment_shares", mid, network};
    int points = 0;
    if (at(a, key).toInt() == 0) {
        // At least 1 is stored, because a stored 0 reads as not shared yet and the next request
        // would be paid again.
        points = std::max(availablePoints(moment), 1);
        put(a, key, points);
        put(a, {"project_shares", pid, network}, at(a, {"project_shares", pid, network}).toInt() + 1);
        // The same points go into the project's total here and the account's total below, while
        // project_shares counts the share itself, so these writes belong together.
        put(a, {"share_points", pid}, at(a, {"share_points", pid}).toDouble() + points);
        a.insert("earned", a.value("earned").toDouble() + points);
        markChanged(a, pid);
        save();
    }
    // Still 0 when the share was already on record, which selects the second text.
    const QString message = points ? QStringLiteral("Thanks for sharing! You earned %1 points.").arg(points)
                                   : QStringLiteral("Thanks for sharing again!");
    if (network == "facebook")
        return json(QJsonObject{{"message", message}});
    return json(QJsonObject{{"success", true}, {"message", message},
        {"total_shares", at(a, {"project_shares", pid, "instagram"}).toInt()}});
}

} // namespace quillory::demo
