#include "World.h"

#include "Pictures.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace quillory::demo {

QString WorldRequest::field(const QString& name) const
{
    if (form.contains(name))
        return form.value(name);
    return query.value(name);
}

bool WorldRequest::hasField(const QString& name) const
{
    return form.contains(name) || query.contains(name);
}

namespace {

const char* const kDemoEmail = "maya.lindqvist@quillory.example";
const char* const kDemoPassword = "Sunrise-42";
const double kPointsPerLevel = 1500;
const char* const kLevelNames[] = {
    "Newcomer", "Explorer", "Insider", "Trendsetter", "Ambassador", "Star Ambassador", "Trailblazer", "Icon"};

// Nested values of a JSON object, read and written by a path of keys.
QJsonValue at(const QJsonObject& object, const QStringList& path)
{
    QJsonValue value = object;
    for (const QString& key : path)
        value = value.toObject().value(key);
    return value;
}

void put(QJsonObject& object, const QStringList& path, const QJsonValue& value)
{
    if (path.isEmpty())
        return;
    if (path.size() == 1) {
        if (value.isUndefined())
            object.remove(path.first());
        else
            object.insert(path.first(), value);
        return;
    }
    QJsonObject inner = object.value(path.first()).toObject();
    put(inner, path.mid(1), value);
    object.insert(path.first(), inner);
}

QString text(const QJsonValue& value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

QString hashOf(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString randomHex(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    for (char& c : raw)
        c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(raw.toHex());
}

QString passwordHash(const QString& salt, const QString& password)
{
    return hashOf((salt + ':' + password).toUtf8());
}

QJsonArray readArray(const QString& file, bool* ok)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        *ok = false;
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        *ok = false;
    return doc.isArray() ? doc.array() : QJsonArray{doc.object()};
}

QJsonObject readObject(const QString& file, bool* ok)
{
    return readArray(file, ok).at(0).toObject();
}

} // namespace

struct World::Impl
{
    Paths paths;
    std::function<void(const QString&)> console;
    QString base;
    mutable std::recursive_mutex mutex;

    // Sample data, read once.
    QJsonObject status;
    QJsonObject demoMember;
    QJsonArray projects;
    QJsonArray news;
    QJsonArray messages;
    QJsonArray help;
    QJsonArray onboarding;
    QJsonArray achievements;
    std::unique_ptr<Pictures> pictures;
    int scale = 1;

    // Copy k of the sample data has its ids moved by k times this.
    static constexpr qint64 kCopyIdStep = 100000;

    static QJsonValue movedId(const QJsonValue& id, qint64 by)
    {
        if (id.isString())
            return QString::number(id.toString().toLongLong() + by);
        return id.toInteger() + by;
    }

    void multiplySampleData()
    {
        const QJsonArray sampleProjects = projects;
        const QJsonArray sampleMessages = messages;
        for (int k = 1; k < scale; ++k) {
            const qint64 by = k * kCopyIdStep;
            for (const QJsonValue pv : sampleProjects) {
                QJsonObject p = pv.toObject();
                p.insert("id", movedId(p.value("id"), by));
                p.insert("name", p.value("name").toString() + " " + QString::number(k + 1));
                for (const char* list : {"missions", "moments", "feed"}) {
                    QJsonArray items = p.value(list).toArray();
                    for (auto item = items.begin(); item != items.end(); ++item) {
                        QJsonObject o = item->toObject();
                        for (const char* key : {"id", "Id"})
                            if (o.contains(key))
                                o.insert(key, movedId(o.value(key), by));
                        *item = o;
                    }
                    p.insert(list, items);
                }
                projects.append(p);
            }
            for (const QJsonValue mv : sampleMessages) {
                QJsonObject m = mv.toObject();
                m.insert("id", movedId(m.value("id"), by));
                if (text(m.value("project_id")) != "0")
                    m.insert("project_id", movedId(m.value("project_id"), by));
                messages.append(m);
            }
        }
    }

    // State: accounts by id (each with its progress), sessions by token digest, counters.
    QHash<QString, QJsonObject> accounts;
    QHash<QString, QString> sessions;
    QJsonObject counters;
    QHash<QString, QString> codes; // activation codes by account id, as sent

    struct Ctx
    {
        const WorldRequest& r;
        QStringList seg;
        QString accountId;
    };

    // ---- state ----------------------------------------------------------------------

    QString nextId(const QString& series, int first)
    {
        const int id = counters.value(series).toInt(first);
        counters.insert(series, id + 1);
        return QString::number(id);
    }

    void save()
    {
        if (paths.state.isEmpty())
            return;
        QJsonObject accountsObject;
        for (auto it = accounts.cbegin(); it != accounts.cend(); ++it)
            accountsObject.insert(it.key(), it.value());
        QJsonObject sessionsObject;
        for (auto it = sessions.cbegin(); it != sessions.cend(); ++it)
            sessionsObject.insert(it.key(), it.value());
        QJsonObject codesObject;
        for (auto it = codes.cbegin(); it != codes.cend(); ++it)
            codesObject.insert(it.key(), it.value());
        const QJsonObject state{{"accounts", accountsObject}, {"sessions", sessionsObject},
            {"codes", codesObject}, {"counters", counters}};
        QSaveFile file(QDir(paths.state).filePath("state.json"));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QJsonDocument(state).toJson(QJsonDocument::Indented));
            file.commit();
        }
    }

    bool loadState()
    {
        if (paths.state.isEmpty())
            return false;
        QDir().mkpath(QDir(paths.state).filePath("uploads"));
        QFile file(QDir(paths.state).filePath("state.json"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QJsonObject state = QJsonDocument::fromJson(file.readAll()).object();
        if (state.isEmpty())
            return false;
        const QJsonObject accountsObject = state.value("accounts").toObject();
        for (auto it = accountsObject.begin(); it != accountsObject.end(); ++it)
            accounts.insert(it.key(), it.value().toObject());
        const QJsonObject sessionsObject = state.value("sessions").toObject();
        for (auto it = sessionsObject.begin(); it != sessionsObject.end(); ++it)
            sessions.insert(it.key(), it.value().toString());
        const QJsonObject codesObject = state.value("codes").toObject();
        for (auto it = codesObject.begin(); it != codesObject.end(); ++it)
            codes.insert(it.key(), it.value().toString());
        counters = state.value("counters").toObject();
        return true;
    }

    // ---- tokens in the sample data ------------------------------------------------------

    QString resolveText(QString s) const
    {
        if (s.contains('{')) {
            s.replace("{media}", base + "/media");
            s.replace("{base}", base);
        }
        if (!s.contains('@'))
            return s;
        static const QRegularExpression token(R"(@(date|stamp|sent)\((-?\d+)(?:,\s*(\d{1,2}):(\d{2}))?\))");
        QString out;
        qsizetype last = 0;
        auto it = token.globalMatch(s);
        while (it.hasNext()) {
            const auto m = it.next();
            out += s.mid(last, m.capturedStart() - last);
            const QDate day = QDate::currentDate().addDays(m.captured(2).toInt());
            const QTime time(m.captured(3).toInt(), m.captured(4).toInt());
            const QDateTime when(day, time);
            const QString kind = m.captured(1);
            if (kind == "date")
                out += day.toString("yyyy-MM-dd");
            else if (kind == "stamp")
                out += when.toString("yyyy-MM-dd HH:mm:ss");
            else
                out += QLocale::c().toString(when, "M/d/yyyy h:mm:ss AP");
            last = m.capturedEnd();
        }
        return out + s.mid(last);
    }

    QJsonValue resolve(const QJsonValue& value) const
    {
        if (value.isString())
            return resolveText(value.toString());
        if (value.isArray()) {
            QJsonArray out;
            for (const QJsonValue v : value.toArray())
                out.append(resolve(v));
            return out;
        }
        if (value.isObject()) {
            QJsonObject out;
            const QJsonObject o = value.toObject();
            for (auto it = o.begin(); it != o.end(); ++it)
                out.insert(it.key(), resolve(it.value()));
            return out;
        }
        return value;
    }

    // ---- replies ---------------------------------------------------------------------

    WorldReply json(const QJsonValue& value, int status = 200) const
    {
        WorldReply reply;
        reply.status = status;
        const QJsonValue resolved = resolve(value);
        reply.body = resolved.isArray() ? QJsonDocument(resolved.toArray()).toJson(QJsonDocument::Compact)
                                        : QJsonDocument(resolved.toObject()).toJson(QJsonDocument::Compact);
        return reply;
    }

    WorldReply error(int status, const QString& message, int code = 0) const
    {
        QJsonObject e{{"message", message}};
        if (code)
            e.insert("code", code);
        return json(QJsonObject{{"error", e}}, status);
    }

    WorldReply html(const QString& title, const QString& body, int status = 200) const
    {
        WorldReply reply;
        reply.status = status;
        reply.contentType = "text/html; charset=utf-8";
        reply.body = QStringLiteral(
            "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
            "<title>%1</title><style>"
            "body{margin:0;font-family:Manrope,sans-serif;color:#272732;background:#fff}"
            "header{background:#6950A1;color:#fff;padding:28px 24px;font-family:Quicksand,sans-serif;"
            "font-weight:700;font-size:24px}"
            "main{padding:24px;max-width:640px;margin:auto;line-height:1.5}"
            "h2{font-family:Quicksand,sans-serif;color:#6950A1}"
            ".card{background:#F4F2F9;border-radius:16px;padding:18px;margin:16px 0}"
            "label{display:block;margin:14px 0 6px;font-weight:600}"
            "select,input,textarea{width:100%;box-sizing:border-box;font:inherit;padding:12px;"
            "border:1px solid #E4E2EA;border-radius:12px;background:#fff}"
            "button,.button{display:inline-block;border:0;border-radius:999px;background:#6950A1;"
            "color:#fff;font:700 18px Quicksand,sans-serif;padding:16px 34px;margin:18px 8px 0 0;"
            "text-decoration:none}"
            ".secondary{background:#E4E2EA;color:#272732}.muted{color:#666}"
            "img{max-width:100%;border-radius:16px}"
            "</style></head><body><header>%1</header><main>%2</main></body></html>")
                         .arg(title.toHtmlEscaped(), body)
                         .toUtf8();
        return reply;
    }

    // ---- sample data lookups --------------------------------------------------------------

    QJsonObject projectById(const QString& id) const
    {
        for (const QJsonValue p : projects)
            if (text(p.toObject().value("id")) == id)
                return p.toObject();
        return {};
    }

    QJsonObject missionById(const QString& id, QJsonObject* projectOut = nullptr) const
    {
        for (const QJsonValue p : projects)
            for (const QJsonValue m : p.toObject().value("missions").toArray())
                if (text(m.toObject().value("id")) == id) {
                    if (projectOut)
                        *projectOut = p.toObject();
                    return m.toObject();
                }
        return {};
    }

    static QJsonObject componentOf(const QJsonObject& mission, int componentId)
    {
        for (const QJsonValue c : mission.value("components").toArray())
            if (c.toObject().value("id").toInt() == componentId)
                return c.toObject();
        return {};
    }

    // ---- accounts -----------------------------------------------------------------------

    QString accountByEmail(const QString& email) const
    {
        for (auto it = accounts.cbegin(); it != accounts.cend(); ++it)
            if (it.value().value("email").toString().compare(email, Qt::CaseInsensitive) == 0)
                return it.key();
        return {};
    }

    QString accountByWebToken(const QString& token) const
    {
        if (token.isEmpty())
            return {};
        for (auto it = accounts.cbegin(); it != accounts.cend(); ++it)
            if (it.value().value("web_token").toString() == token)
                return it.key();
        return {};
    }

    QString accountForToken(const QByteArray& authorization) const
    {
        QByteArray token = authorization.trimmed();
        if (token.startsWith("Bearer ") || token.startsWith("bearer "))
            token = token.mid(7).trimmed();
        if (token.isEmpty())
            return {};
        const QString id = sessions.value(hashOf(token));
        return accounts.contains(id) ? id : QString();
    }

    QString startSession(const QString& accountId, QString* token)
    {
        *token = randomHex(24);
        sessions.insert(hashOf(token->toLatin1()), accountId);
        return *token;
    }

    QString createAccount(const QString& email, const QString& password, const QString& mobile, bool demo)
    {
        QString id = nextId("account", demo ? 4711 : 5001);
        const QString salt = randomHex(8);
        QJsonObject a{{"id", id}, {"userId", "ql-" + randomHex(6)}, {"email", email}, {"salt", salt},
            {"password_hash", passwordHash(salt, password)}, {"mobile", mobile}, {"activated", demo},
            {"web_token", randomHex(16)},
            {"member_since",
                demo ? demoMember.value("member_since").toString()
                     : QDate::currentDate().toString("yyyy-MM-dd")},
            {"demo", demo}};
        QJsonObject groups;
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
            for (const char* key :
                {"first_name", "last_name", "screen_name", "post_code", "country", "dob", "gender", "avatar",
                    "facebook", "instagram", "kr", "kr_trend", "profile_progress", "base"})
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

    // The demo member's history, as the sample data tells it.
    void seedDemoProgress(QJsonObject& a)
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
                    for (const QJsonValue n : c.value("attributes").toObject().value("networks").toArray())
                        for (const QJsonValue image : n.toObject().value("images").toArray())
                            if (image.toObject().value("shared").toInt() > 0)
                                shared.insert(text(image.toObject().value("id")) + ":"
                                        + n.toObject().value("type").toString().toLower(),
                                    true);
                }
                if (!given.isEmpty())
                    answers.insert(mid, given);
            }
            for (const QJsonValue mv : p.value("moments").toArray())
                if (mv.toObject().contains("share_points"))
                    momentShares.insert(text(mv.toObject().value("id")), mv.toObject().value("share_points"));
        }
        QJsonObject messageStatus;
        for (const QJsonValue m : messages)
            messageStatus.insert(
                text(m.toObject().value("id")), m.toObject().value("status").toString("UNREAD"));
        a.insert("closed", closed);
        a.insert("answers", answers);
        a.insert("image_shared", shared);
        a.insert("project_shares", projectShares);
        a.insert("share_points", sharePoints);
        a.insert("moment_shares", momentShares);
        a.insert("message_status", messageStatus);
    }

    void sendActivationCode(const QString& accountId)
    {
        const QString code = QString::number(QRandomGenerator::system()->bounded(100000, 1000000));
        codes.insert(accountId, code);
        const QJsonObject& a = accounts[accountId];
        console(QStringLiteral("Activation code for %1 (%2): %3")
                    .arg(a.value("email").toString(), a.value("mobile").toString(), code));
    }

    bool isClosed(const QJsonObject& a, const QString& missionId) const
    {
        return a.value("closed").toArray().contains(missionId);
    }

    int missionsCompleted(const QJsonObject& a) const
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

    double memberPoints(const QJsonObject& a) const
    {
        return at(a, {"base", "kp"}).toDouble() + a.value("earned").toDouble();
    }

    int totalShares(const QJsonObject& a) const
    {
        int total = at(a, {"base", "shares"}).toInt();
        const QJsonObject ms = a.value("moment_shares").toObject();
        for (const QJsonValue v : ms)
            total += (v.toObject().value("facebook").toInt() > 0)
                + (v.toObject().value("instagram").toInt() > 0);
        total += a.value("image_shares_made").toInt();
        return total;
    }

    QJsonObject profileOf(const QString& accountId) const
    {
        const QJsonObject a = accounts.value(accountId);
        const double kp = memberPoints(a);
        const int level = static_cast<int>(kp / kPointsPerLevel);
        const int levels = static_cast<int>(std::size(kLevelNames));
        int projectCount = 0;
        const QJsonObject groups = a.value("groups").toObject();
        for (const QJsonValue g : groups)
            projectCount += g.toString() != "screenout";
        const int missions = missionsCompleted(a);
        QJsonObject profile{{"id", a.value("id").toString().toInt()}, {"userId", a.value("userId")},
            {"email", a.value("email")}, {"mobile", a.value("mobile")},
            {"member_since", a.value("member_since")}, {"facebook", a.value("facebook").toBool()},
            {"instagram", a.value("instagram").toBool()}, {"missions_completed", missions}, {"level", level},
            {"level_name", kLevelNames[std::min(level, levels - 1)]}, {"kp", kp},
            {"kv", missions + at(a, {"base", "photos"}).toInt() + a.value("photos").toInt() + totalShares(a)},
            {"kn", (level + 1) * kPointsPerLevel}, {"kr", a.value("kr").toDouble()},
            {"kr_trend", a.value("kr_trend").toInt(1)}, {"profile_progress", a.value("profile_progress")},
            {"brennly_token", a.value("web_token")}, {"activated", a.value("activated").toBool()},
            {"projects", projectCount}};
        for (const char* key :
            {"first_name", "last_name", "post_code", "country", "dob", "gender", "screen_name", "avatar"})
            profile.insert(key, a.value(key).isUndefined() ? QJsonValue() : a.value(key));
        return profile;
    }

    void markChanged(QJsonObject& a, const QString& projectId) { put(a, {"changed", projectId}, true); }

    // ---- the member's view of projects and missions ---------------------------------------

    QString missionStatus(const QJsonObject& a, const QJsonObject& m) const
    {
        if (isClosed(a, text(m.value("id"))))
            return "completed";
        const QString status = m.value("status").toString("started");
        return status == "completed" ? "started" : status;
    }

    QJsonArray socialImages(
        const QJsonObject& a, const QString& mid, const QJsonObject& c, const QJsonObject& network) const
    {
        const QString type = network.value("type").toString().toLower();
        const QString cid = text(c.value("id"));
        QJsonArray images;
        for (const QJsonValue v : at(a, {"social_media", mid, cid, type}).toArray()) {
            QJsonObject image = v.toObject();
            image.insert(
                "shared", at(a, {"image_shared", text(image.value("id")) + ":" + type}).toBool() ? 1 : 0);
            images.append(image);
        }
        for (const QJsonValue v : network.value("images").toArray()) {
            QJsonObject image = v.toObject();
            image.insert(
                "shared", at(a, {"image_shared", text(image.value("id")) + ":" + type}).toBool() ? 1 : 0);
            images.append(image);
        }
        return images;
    }

    QJsonObject missionFor(const QJsonObject& a, QJsonObject m) const
    {
        const QString mid = text(m.value("id"));
        m.insert("status", missionStatus(a, m));
        QJsonArray components;
        for (const QJsonValue cv : m.value("components").toArray()) {
            QJsonObject c = cv.toObject();
            const QJsonValue answer = at(a, {"answers", mid, text(c.value("id"))});
            if (answer.isUndefined())
                c.remove("answer");
            else
                c.insert("answer", answer);
            if (c.value("type").toString() == "social_share") {
                QJsonObject attributes = c.value("attributes").toObject();
                QJsonArray networks;
                for (const QJsonValue nv : attributes.value("networks").toArray()) {
                    QJsonObject network = nv.toObject();
                    network.insert("images", socialImages(a, mid, c, network));
                    networks.append(network);
                }
                attributes.insert("networks", networks);
                c.insert("attributes", attributes);
            }
            components.append(c);
        }
        m.insert("components", components);
        return m;
    }

    QJsonObject shareCounts(const QJsonObject& a, const QString& pid) const
    {
        const QJsonObject counts = at(a, {"project_shares", pid}).toObject();
        return {
            {"facebook", counts.value("facebook").toInt()}, {"instagram", counts.value("instagram").toInt()}};
    }

    QJsonObject projectFor(const QJsonObject& a, QJsonObject p) const
    {
        const QString pid = text(p.value("id"));
        QJsonArray missions;
        for (const QJsonValue m : p.value("missions").toArray())
            missions.append(missionFor(a, m.toObject()));
        p.insert("missions", missions);
        p.insert("items_shared", shareCounts(a, pid));
        p.insert("share_points", at(a, {"share_points", pid}).toDouble());
        for (const char* internal : {"group", "moments", "hashtag", "survey"})
            p.remove(internal);
        return p;
    }

    bool projectComplete(const QJsonObject& a, const QJsonObject& p) const
    {
        for (const QJsonValue m : p.value("missions").toArray())
            if (m.toObject().value("required").toBool(true) && !isClosed(a, text(m.toObject().value("id"))))
                return false;
        return !p.value("missions").toArray().isEmpty();
    }

    QJsonObject pointsFor(const QJsonObject& a, const QJsonObject& p) const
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

    int availablePoints(const QJsonObject& moment) const
    {
        const int maxPoints = moment.value("max_share_points").toInt();
        const int minPoints = moment.value("min_share_points").toInt();
        const int decay = moment.value("decay").toInt();
        if (decay <= 0)
            return minPoints;
        const QDateTime uploaded = QDateTime::fromString(
            resolveText(moment.value("uploaded_at").toString()), "yyyy-MM-dd HH:mm:ss");
        const qint64 elapsed = uploaded.isValid() ? uploaded.secsTo(QDateTime::currentDateTime()) : 0;
        return std::max(maxPoints - static_cast<int>(std::max<qint64>(elapsed, 0) / decay), minPoints);
    }

    QJsonArray momentsOf(const QJsonObject& a, const QString& pid) const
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
            m.insert("share_points",
                QJsonObject{{"facebook", earned.value("facebook").toInt()},
                    {"instagram", earned.value("instagram").toInt()}});
            m.remove("top");
            out.append(m);
        }
        return out;
    }

    QJsonObject findMoment(const QJsonObject& a, const QString& pid, const QString& mid, bool* own) const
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

    QJsonArray messagesFor(const QJsonObject& a) const
    {
        QJsonArray out;
        const QJsonObject groups = a.value("groups").toObject();
        for (const QJsonValue v : messages) {
            QJsonObject m = v.toObject();
            const QString id = text(m.value("id"));
            const QString pid = text(m.value("project_id"));
            if (!pid.isEmpty() && pid != "0" && !groups.contains(pid))
                continue;
            const QString status = at(a, {"message_status", id}).toString("UNREAD");
            if (status == "DELETE")
                continue;
            m.insert("status", status);
            out.append(m);
        }
        return out;
    }

    int metric(const QJsonObject& a, const QString& name) const
    {
        const QJsonObject base = a.value("base").toObject();
        if (name == "level")
            return static_cast<int>(memberPoints(a) / kPointsPerLevel) + 1;
        if (name == "missions")
            return missionsCompleted(a);
        if (name == "photos")
            return base.value("photos").toInt() + a.value("photos").toInt();
        if (name == "videos")
            return base.value("videos").toInt() + a.value("videos").toInt();
        if (name == "shares")
            return totalShares(a);
        if (name == "onboarding")
            return a.value("activated").toBool() ? 1 : 0;
        if (name == "years") {
            const QDate since
                = QDate::fromString(resolveText(a.value("member_since").toString()), "yyyy-MM-dd");
            return since.isValid() ? static_cast<int>(since.daysTo(QDate::currentDate()) / 365) : 0;
        }
        if (name == "campaigns") {
            int done = 0;
            for (const QJsonValue g : a.value("groups").toObject())
                done += g.toString() == "complete";
            return done;
        }
        return base.value(name).toInt();
    }

    QJsonArray achievementsFor(const QJsonObject& a, bool latest) const
    {
        QJsonArray all;
        QJsonArray recent;
        for (const QJsonValue v : achievements) {
            const QJsonObject def = v.toObject();
            const int current = metric(a, def.value("metric").toString());
            const QJsonArray tiers = def.value("tiers").toArray();
            if (tiers.isEmpty()) {
                const QJsonObject item{{"name", def.value("name")}, {"description", def.value("description")},
                    {"image", def.value("image")}, {"current_total", current}, {"awarded", current >= 1}};
                all.append(item);
                if (current >= 1)
                    recent.append(item);
                continue;
            }
            QJsonObject top;
            for (int i = 0; i < tiers.size(); ++i) {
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
                if (current >= target)
                    top = item;
            }
            if (!top.isEmpty())
                recent.append(top);
        }
        return latest ? QJsonArray(recent) : all;
    }

    QJsonObject storeUpload(QJsonObject& a, const WorldRequest::File& file, QString* kindOut)
    {
        const QString id = nextId("media", 90001);
        QString ext = QFileInfo(file.filename).suffix().toLower();
        if (ext.isEmpty())
            ext = file.contentType.contains("png") ? "png" : "jpg";
        const bool image
            = file.contentType.startsWith("image/") || ext == "jpg" || ext == "jpeg" || ext == "png";
        *kindOut = image ? "photo" : "video";
        QJsonObject media{{"id", id.toInt()}};
        if (!paths.state.isEmpty()) {
            QDir dir(QDir(paths.state).filePath("uploads"));
            QFile out(dir.filePath(id + "." + ext));
            if (out.open(QIODevice::WriteOnly))
                out.write(file.content);
            const QByteArray thumb = image ? Pictures::thumbnail(file.content, 360) : QByteArray();
            if (!thumb.isEmpty()) {
                QFile t(dir.filePath(id + "_thumb.jpg"));
                if (t.open(QIODevice::WriteOnly))
                    t.write(thumb);
            }
        } else {
            memoryUploads.insert(id + "." + ext, file.content);
            if (image)
                memoryUploads.insert(id + "_thumb.jpg", Pictures::thumbnail(file.content, 360));
        }
        const QString url = base + "/media/uploads/" + id + "." + ext;
        media.insert("image", url);
        media.insert("url", url);
        media.insert("thumb",
            image ? base + "/media/uploads/" + id + "_thumb.jpg" : base + "/media/video-poster_thumb.jpg");
        a.insert(image ? "photos" : "videos", a.value(image ? "photos" : "videos").toInt() + 1);
        return media;
    }

    QHash<QString, QByteArray> memoryUploads;

    // ---- the API ------------------------------------------------------------------------

    WorldReply api(Ctx& c);
    WorldReply accountApi(Ctx& c, QJsonObject& a);
    WorldReply projectApi(Ctx& c, QJsonObject& a);
    WorldReply missionApi(Ctx& c, QJsonObject& a);
    WorldReply web(const WorldRequest& r);
    QString demoMemberLine() const { return QString::fromLatin1(kDemoEmail); }
};

WorldReply World::Impl::api(Ctx& c)
{
    const WorldRequest& r = c.r;
    const QString& m = r.method;
    const QString first = c.seg.value(0);

    // Requests that need no session.
    if (first == "status")
        return json(status);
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
        return json(QJsonObject{{"message", "If that address has an account, a reset link is on its way."}});
    }
    if ((r.apiPath == "contact-us" || r.apiPath == "contact-us-1") && m == "POST") {
        if (r.apiPath == "contact-us-1" && accountForToken(r.authorization).isEmpty())
            return error(401, "Your session has ended. Please sign in again.", 401);
        if (r.field("category").isEmpty() || r.field("message").trimmed().isEmpty())
            return error(422, "Please choose a topic and write us a few words.", 4);
        console(QStringLiteral("Contact message about \"%1\" received").arg(r.field("category")));
        return json(QJsonObject{
            {"message", "Thanks for getting in touch! Our team replies within one working day."}});
    }

    c.accountId = accountForToken(r.authorization);
    if (c.accountId.isEmpty())
        return error(401, "Your session has ended. Please sign in again.", 401);
    QJsonObject& a = accounts[c.accountId];

    if (first == "auth" || first == "users" || first == "news" || first == "messages" || first == "help"
        || first == "achievements")
        return accountApi(c, a);
    if (first == "projects" || first == "all-projects")
        return projectApi(c, a);
    if (first == "missions")
        return missionApi(c, a);
    return error(404, "There is nothing at this address.");
}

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
    if (path == "users" && m == "PUT") {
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
            if (!owner.isEmpty() && owner != c.accountId)
                return error(422,
                    "The email address you have provided is already in use with an existing account.", 11);
            a.insert("email", email);
        }
        if (r.hasField("mobile")) {
            const QString mobile = r.field("mobile").trimmed();
            if (mobile != a.value("mobile").toString() && !a.value("activated").toBool()) {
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
    if (path == "users" && m == "DELETE") {
        for (auto it = sessions.begin(); it != sessions.end();)
            it = it.value() == c.accountId ? sessions.erase(it) : std::next(it);
        const QString email = a.value("email").toString();
        accounts.remove(c.accountId);
        codes.remove(c.accountId);
        save();
        console(QStringLiteral("Account %1 deleted").arg(email));
        return json(QJsonObject{{"deleted", true}});
    }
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
            return json(
                QJsonObject{{"token_valid", a.value("facebook").toBool()}, {"title", item.value("title")},
                    {"content", item.value("summary").toString(item.value("title").toString())},
                    {"thumbnail", item.value("images").toArray().at(0)},
                    {"url", base + "/pages/news/" + c.seg.at(1)}});
        return json(QJsonObject{{"message", "Posted to your Facebook timeline."}});
    }
    if (path == "messages" && m == "GET")
        return json(QJsonObject{{"data", messagesFor(a)}});
    if (c.seg.value(0) == "messages" && c.seg.size() == 2 && m == "PUT") {
        const QString status = r.field("status").toUpper();
        if (status != "READ" && status != "DELETE")
            return error(422, "Unknown message status.");
        put(a, {"message_status", c.seg.at(1)}, status);
        save();
        return json(QJsonObject{{"id", c.seg.at(1)}, {"status", status}});
    }
    if (path == "help" && m == "GET") {
        QJsonArray list;
        for (const QJsonValue h : help) {
            QJsonObject topic = h.toObject();
            topic.remove("content");
            topic.remove("image");
            list.append(topic);
        }
        return json(list);
    }
    if (path == "help/overlay" && m == "GET") {
        QJsonArray list;
        for (const QJsonValue v : onboarding) {
            QJsonObject o = v.toObject();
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

WorldReply World::Impl::projectApi(Ctx& c, QJsonObject& a)
{
    const WorldRequest& r = c.r;
    const QString& m = r.method;
    const QStringList& s = c.seg;
    QJsonObject groups = a.value("groups").toObject();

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
            data.insert(group, list);
        }
        a.remove("changed");
        save();
        return json(QJsonObject{{"data", data}});
    }
    if (r.apiPath == "projects/update" && m == "GET") {
        QJsonArray ids;
        const QJsonObject changed = a.value("changed").toObject();
        for (auto it = changed.begin(); it != changed.end(); ++it)
            if (groups.value(it.key()).toString() == "active")
                ids.append(it.key().toInt());
        return json(QJsonObject{{"updates_required", ids}});
    }

    const QString pid = s.value(1);
    const QJsonObject p = projectById(pid);
    if (p.isEmpty() || !groups.contains(pid))
        return error(404, "That project is not available to you.");

    if (s.size() == 2 && m == "GET") {
        put(a, {"changed", pid}, QJsonValue::Undefined);
        save();
        return json(projectFor(a, p));
    }
    if (s.size() == 2 && m == "PUT") {
        const QString state = r.field("state").toUpper();
        if (state == "APPLY") {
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
    if (what == "share" && s.size() == 4) {
        if (m == "GET")
            return json(QJsonObject{{"token_valid", a.value("facebook").toBool()}, {"title", p.value("name")},
                {"content", p.value("description")}, {"thumbnail", p.value("image")},
                {"url", base + "/pages/feed?project=" + pid}});
        return json(QJsonObject{{"message", "Posted to your Facebook timeline."}});
    }
    if (what != "moments")
        return error(404, "There is nothing at this address.");

    // Moments.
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
        QJsonArray kept;
        for (const QJsonValue v : at(a, {"moments", pid}).toArray())
            if (text(v.toObject().value("id")) != mid)
                kept.append(v);
        put(a, {"moments", pid}, kept);
        save();
        return json(QJsonObject{{"deleted", true}});
    }
    const QString network = s.value(4) == "facebook-share" ? "facebook"
        : s.value(4) == "instagram-share"                  ? "instagram"
                                                           : QString();
    if (s.size() != 5 || network.isEmpty())
        return error(404, "There is nothing at this address.");
    if (m == "GET") {
        if (network == "facebook")
            return json(QJsonObject{{"token_valid", a.value("facebook").toBool()},
                {"title", p.value("name").toString() + " moment"}, {"content", p.value("description")},
                {"thumbnail", moment.value("thumb")}, {"url", base + "/pages/moment/" + pid + "/" + mid}});
        const QString request = "rq-" + nextId("share-request", 3001);
        save();
        return json(
            QJsonObject{{"instagram",
                            QJsonObject{{"hashtag", p.value("hashtag").toString("Quillory")},
                                {"request_id", request}, {"token_valid", a.value("instagram").toBool()}}},
                {"found", 0}});
    }
    // The share is recorded once per network; points are what the moment offers now.
    const QStringList key{"moment_shares", mid, network};
    int points = 0;
    if (at(a, key).toInt() == 0) {
        points = std::max(availablePoints(moment), 1);
        put(a, key, points);
        put(a, {"project_shares", pid, network}, at(a, {"project_shares", pid, network}).toInt() + 1);
        put(a, {"share_points", pid}, at(a, {"share_points", pid}).toDouble() + points);
        a.insert("earned", a.value("earned").toDouble() + points);
        markChanged(a, pid);
        save();
    }
    const QString message = points ? QStringLiteral("Thanks for sharing! You earned %1 points.").arg(points)
                                   : QStringLiteral("Thanks for sharing again!");
    if (network == "facebook")
        return json(QJsonObject{{"message", message}});
    return json(QJsonObject{{"success", true}, {"message", message},
        {"total_shares", at(a, {"project_shares", pid, "instagram"}).toInt()}});
}

WorldReply World::Impl::missionApi(Ctx& c, QJsonObject& a)
{
    const WorldRequest& r = c.r;
    const QString& m = r.method;
    const QStringList& s = c.seg;
    const QJsonObject groups = a.value("groups").toObject();

    if (s.size() == 1 && m == "GET") {
        const QString pid = r.query.value("project");
        QJsonArray data;
        for (const QJsonValue pv : projects) {
            const QJsonObject p = pv.toObject();
            const QString id = text(p.value("id"));
            if (!groups.contains(id) || (!pid.isEmpty() && pid != id))
                continue;
            for (const QJsonValue mv : p.value("missions").toArray())
                data.append(missionFor(a, mv.toObject()));
        }
        return json(QJsonObject{{"data", data}});
    }
    const QString mid = s.value(1);
    QJsonObject p;
    const QJsonObject mission = missionById(mid, &p);
    const QString pid = text(p.value("id"));
    if (mission.isEmpty() || !groups.contains(pid))
        return error(404, "That mission is not available to you.");
    const QString what = s.value(2);

    if (s.size() == 2 && m == "PUT") {
        const int cid = r.field("component_id").toInt();
        if (componentOf(mission, cid).isEmpty())
            return error(422, "That mission has no such question.");
        if (isClosed(a, mid))
            return error(422, "This mission has already been submitted.");
        const QString value = r.field("value");
        const QJsonValue stored = r.form.count("value") > 1
            ? QJsonValue(QJsonArray::fromStringList(r.form.values("value")))
            : QJsonValue(value);
        put(a, {"answers", mid, QString::number(cid)}, stored);
        markChanged(a, pid);
        save();
        return json(QJsonObject{{"component_id", cid}, {"saved", true}});
    }
    if (what == "status" && m == "PUT") {
        if (r.field("status").toUpper() != "COMPLETED")
            return error(422, "Unknown mission status.");
        if (!isClosed(a, mid)) {
            const bool wasComplete = projectComplete(a, p);
            QJsonArray closed = a.value("closed").toArray();
            closed.append(mid);
            a.insert("closed", closed);
            double earned = mission.value("kp").toDouble();
            if (!wasComplete && projectComplete(a, p))
                earned += p.value("completion_bonus").toDouble();
            a.insert("earned", a.value("earned").toDouble() + earned);
            markChanged(a, pid);
            save();
            console(QStringLiteral("Mission \"%1\" submitted by %2")
                        .arg(mission.value("name").toString(), a.value("email").toString()));
        }
        return json(QJsonObject{{"status", "completed"}, {"kp", mission.value("kp")}});
    }
    if ((what == "upload" && m == "POST") || (what == "media" && m == "PUT")) {
        if (r.files.empty())
            return error(422, "No file arrived with the upload.", 4);
        const int cid = r.field("component_id").toInt();
        const QJsonObject component = componentOf(mission, cid);
        if (component.isEmpty())
            return error(422, "That mission has no such upload.");
        QString kind;
        QJsonObject media = storeUpload(a, r.files.front(), &kind);
        if (what == "media") {
            const QString network
                = r.field("network").isEmpty() ? QStringLiteral("facebook") : r.field("network");
            QJsonObject image{{"id", media.value("id")}, {"thumb", media.value("thumb")},
                {"image", media.value("image")}, {"user_uploaded", true}};
            const QStringList key{"social_media", mid, QString::number(cid), network.toLower()};
            QJsonArray list = at(a, key).toArray();
            list.append(image);
            put(a, key, list);
        } else {
            QJsonArray list = at(a, {"answers", mid, QString::number(cid)}).toArray();
            list.append(media.value("url"));
            put(a, {"answers", mid, QString::number(cid)}, list);
        }
        markChanged(a, pid);
        save();
        return json(media, 201);
    }
    if (what == "media" && m == "DELETE") {
        const QString cid = r.field("component_id");
        const QString imageId = r.field("image_id");
        bool removed = false;
        for (const QString network : {"facebook", "instagram"}) {
            const QStringList key{"social_media", mid, cid, network};
            QJsonArray kept;
            for (const QJsonValue v : at(a, key).toArray()) {
                if (text(v.toObject().value("id")) == imageId)
                    removed = true;
                else
                    kept.append(v);
            }
            if (!at(a, key).isUndefined())
                put(a, key, kept);
        }
        if (!removed)
            return error(403, "You can only delete pictures you added yourself.");
        save();
        return json(QJsonObject{{"deleted", true}});
    }
    if (what == "check-social" && m == "GET") {
        const bool valid = a.value("instagram").toBool();
        if (valid) {
            put(a, {"answers", mid, s.value(3)}, "true");
            save();
        }
        return json(QJsonObject{{"token_valid", valid}, {"answer", valid}});
    }
    if (what == "share" && s.size() == 4) {
        if (m == "GET")
            return json(QJsonObject{{"token_valid", a.value("facebook").toBool()},
                {"title", mission.value("name")}, {"content", mission.value("description")},
                {"thumbnail", p.value("image")}, {"url", base + "/pages/feed?project=" + pid}});
        put(a, {"answers", mid, s.value(3)}, "true");
        save();
        return json(QJsonObject{{"message", "Posted to your Facebook timeline."}});
    }
    if (what == "refresh-shares" && m == "GET") {
        const QJsonObject component = componentOf(mission, s.value(3).toInt());
        if (component.isEmpty())
            return error(404, "That mission has no such share.");
        if (!a.value("instagram").toBool())
            return json(QJsonObject{{"data",
                            QJsonObject{{"refresh_status", 0},
                                {"message", "Your Instagram connection has expired."}}}},
                400);
        return json(QJsonObject{{"data", QJsonObject{{"refresh_status", 2}, {"message", ""}}}});
    }
    const QString network = what == "facebook-share" ? "facebook"
        : what == "instagram-share"                  ? "instagram"
                                                     : QString();
    if (!network.isEmpty() && s.size() == 5) {
        const QString imageId = s.at(4);
        if (m == "GET") {
            if (network == "facebook")
                return json(QJsonObject{{"token_valid", a.value("facebook").toBool()},
                    {"title", mission.value("name")}, {"content", mission.value("description")},
                    {"thumbnail", p.value("image")}, {"url", base + "/pages/moment/" + pid + "/" + imageId}});
            const QString request = "rq-" + nextId("share-request", 3001);
            save();
            return json(
                QJsonObject{{"instagram",
                                QJsonObject{{"hashtag", p.value("hashtag").toString("Quillory")},
                                    {"request_id", request}, {"token_valid", a.value("instagram").toBool()}}},
                    {"found", 0}});
        }
        const QStringList key{"image_shared", imageId + ":" + network};
        if (!at(a, key).toBool()) {
            put(a, key, true);
            a.insert("image_shares_made", a.value("image_shares_made").toInt() + 1);
            markChanged(a, pid);
            save();
        }
        if (network == "facebook")
            return json(QJsonObject{{"message", "Shared to Facebook. Nice work!"}});
        return json(QJsonObject{{"success", true}, {"message", "We found your post. Nice work!"}});
    }
    return error(404, "There is nothing at this address.");
}

WorldReply World::Impl::web(const WorldRequest& r)
{
    const QStringList s = r.path.split('/', Qt::SkipEmptyParts);
    const QString first = s.value(0);
    const bool post = r.method == "POST";

    if (first == "media" && s.size() == 3 && s.at(1) == "uploads") {
        const QString name = QFileInfo(s.at(2)).fileName();
        WorldReply reply;
        reply.contentType = name.endsWith(".png")           ? "image/png"
            : name.endsWith(".mp4")                         ? "video/mp4"
            : name.endsWith(".mov") || name.endsWith(".qt") ? "video/quicktime"
                                                            : "image/jpeg";
        if (paths.state.isEmpty()) {
            reply.body = memoryUploads.value(name);
        } else {
            QFile file(QDir(QDir(paths.state).filePath("uploads")).filePath(name));
            if (file.open(QIODevice::ReadOnly))
                reply.body = file.readAll();
        }
        if (reply.body.isEmpty())
            return error(404, "No such upload.");
        return reply;
    }
    if (first == "media" && s.size() == 2 && (s.at(1).endsWith(".webm") || s.at(1).endsWith(".mp4"))) {
        QFile file(QDir(paths.media).filePath(QFileInfo(s.at(1)).fileName()));
        if (!file.open(QIODevice::ReadOnly))
            return error(
                404, "The video has not been made: install GStreamer's command-line tools and build again.");
        WorldReply reply;
        reply.body = file.readAll();
        reply.contentType = s.at(1).endsWith(".webm") ? "video/webm" : "video/mp4";
        return reply;
    }
    if (first == "lang") {
        QFile file(paths.languageFile);
        if (!file.open(QIODevice::ReadOnly))
            return error(404, "No language file.");
        WorldReply reply;
        reply.body = file.readAll();
        reply.contentType = "application/xml; charset=utf-8";
        return reply;
    }

    auto member = [&](const QString& token) { return accountByWebToken(token); };

    if (first == "pages" && s.value(1) == "terms")
        return html("Terms of membership",
            "<h2>Terms of membership</h2><p>Quillory brings brands together with people who love "
            "them. As a member you take part in projects, complete missions and share what you honestly "
            "think.</p><div class=\"card\"><b>Be yourself.</b> Share your own photos, videos and opinions. "
            "Never post anything you did not make.</div><div class=\"card\"><b>Be open.</b> When you post "
            "about a project, add the project hashtag so people know you are an ambassador.</div>"
            "<div class=\"card\"><b>Your data.</b> We use your answers to help brands improve and never "
            "sell your contact details. You can delete your account at any time in Settings.</div>"
            "<p class=\"muted\">Last updated this spring.</p>");
    if (first == "pages" && s.value(1) == "survey" && s.size() >= 3) {
        const QString& pid = s.at(2);
        const QString id = member(s.value(3));
        const QJsonObject p = projectById(pid);
        if (id.isEmpty() || p.isEmpty())
            return html("Survey",
                "<h2>This link has expired</h2><p>Open the project in the app to try again.</p>", 404);
        if (post) {
            QJsonObject& a = accounts[id];
            if (at(a, {"groups", pid}).toString() == "applied") {
                put(a, {"groups", pid}, "active");
                markChanged(a, pid);
                save();
            }
            return html(p.value("name").toString(),
                "<h2>You're in!</h2><p>Thanks for telling us about yourself. "
                    + p.value("name").toString().toHtmlEscaped()
                    + " has a place for you: head back to the app to see your first missions.</p>");
        }
        QString questions;
        const QJsonArray survey = p.value("survey").toArray();
        for (int i = 0; i < survey.size(); ++i) {
            const QJsonObject q = survey.at(i).toObject();
            questions += "<label>" + q.value("question").toString().toHtmlEscaped()
                + "</label><select name=\"q" + QString::number(i) + "\">";
            for (const QJsonValue o : q.value("options").toArray())
                questions += "<option>" + o.toString().toHtmlEscaped() + "</option>";
            questions += "</select>";
        }
        return html(p.value("name").toString(),
            "<h2>A few questions first</h2><p>" + p.value("description").toString().toHtmlEscaped()
                + "</p><form method=\"post\">" + questions
                + "<button type=\"submit\">Send my answers</button></form>");
    }
    if (first == "pages" && s.value(1) == "profile-survey" && s.size() >= 3) {
        const int index = s.at(2).toInt();
        const QString id = member(s.value(3));
        if (id.isEmpty())
            return html("Profile survey", "<h2>This link has expired</h2>", 404);
        if (post) {
            QJsonObject& a = accounts[id];
            QJsonArray progress = a.value("profile_progress").toArray();
            while (progress.size() < index)
                progress.append(0);
            if (index >= 1)
                progress.replace(index - 1, 100);
            a.insert("profile_progress", progress);
            save();
            return html("Profile survey",
                "<h2>Thank you!</h2><p>Your answers help us match you with the right "
                "projects. You can close this page now.</p>");
        }
        const QString body = index == 1
            ? "<label>How do you like to spend a free Saturday?</label><select name=\"a\"><option>"
              "Outdoors</option><option>Cooking for friends</option><option>Shopping local"
              "</option><option>At home with a good book</option></select><label>Which "
              "social network do you use most?</label><select name=\"b\"><option>Instagram"
              "</option><option>Facebook</option><option>Neither</option></select>"
            : "<label>How often do you buy coffee out?</label><select name=\"a\"><option>"
              "Every day</option><option>A few times a week</option><option>Rarely</option>"
              "</select><label>Do you have children at home?</label><select name=\"b\">"
              "<option>Yes</option><option>No</option></select>";
        return html("Profile survey",
            "<h2>About you</h2><form method=\"post\">" + body
                + "<button type=\"submit\">Save my answers</button></form>");
    }
    if (first == "pages" && s.value(1) == "connect" && s.size() >= 3) {
        const QString network
            = s.at(2) == "instagram" ? QStringLiteral("instagram") : QStringLiteral("facebook");
        const QString name
            = network == "instagram" ? QStringLiteral("Instagram") : QStringLiteral("Facebook");
        const QString id = member(s.value(3));
        if (id.isEmpty())
            return html("Connect " + name, "<h2>This link has expired</h2>", 404);
        QJsonObject& a = accounts[id];
        if (post) {
            a.insert(network, r.field("connect") != "off");
            save();
        }
        const bool connected = a.value(network).toBool();
        return html("Connect " + name,
            "<h2>" + name + "</h2><p>"
                + (connected ? "Your " + name
                            + " account is connected. Shares you make count towards "
                              "your missions and points."
                             : "Connect your " + name
                            + " account so that your shares count towards "
                              "missions and points.")
                + "</p><form method=\"post\"><input type=\"hidden\" name=\"connect\" value=\""
                + (connected ? "off" : "on") + "\"><button type=\"submit\""
                + (connected ? " class=\"secondary\">Disconnect" : ">Connect " + name) + "</button></form>");
    }
    if (first == "pages" && s.value(1) == "social") {
        const QString token = s.value(2);
        const QString id = member(token);
        if (id.isEmpty())
            return html("Social connections", "<h2>This link has expired</h2>", 404);
        const QJsonObject& a = accounts[id];
        QString body = "<h2>Your social connections</h2>";
        for (const QString network : {"facebook", "instagram"}) {
            const QString name = network == QLatin1String("facebook") ? "Facebook" : "Instagram";
            body += "<div class=\"card\"><b>" + name + "</b><br>"
                + (a.value(network).toBool() ? "Connected" : "Not connected")
                + "<br><a class=\"button\" href=\"" + base + "/pages/connect/" + network + "/" + token
                + "\">Manage</a></div>";
        }
        return html("Social connections", body);
    }
    if (first == "pages" && (s.value(1) == "content" || s.value(1) == "profile")) {
        const QString id = member(s.value(2));
        if (id.isEmpty())
            return html("My content", "<h2>This link has expired</h2>", 404);
        const QJsonObject& a = accounts[id];
        const QJsonObject profile = profileOf(id);
        QString body = "<h2>"
            + (a.value("first_name").toString() + " " + a.value("last_name").toString()).toHtmlEscaped()
            + "</h2><p class=\"muted\">" + profile.value("level_name").toString() + " &middot; "
            + QString::number(profile.value("kp").toDouble(), 'f', 0) + " points &middot; "
            + QString::number(profile.value("missions_completed").toInt()) + " missions</p>";
        QString pictures;
        for (const QJsonValue pv : projects) {
            const QString pid = text(pv.toObject().value("id"));
            for (const QJsonValue m : at(a, {"moments", pid}).toArray())
                pictures += "<img src=\"" + m.toObject().value("thumb").toString()
                    + "\" style=\"width:31%;margin:1%\">";
        }
        body += pictures.isEmpty() ? "<div class=\"card\">Moments you share in projects appear here.</div>"
                                   : "<h2>Your moments</h2><div>" + pictures + "</div>";
        return html(s.value(1) == "content" ? "My content" : "My profile", body);
    }
    if (first == "pages" && s.value(1) == "feed") {
        const QJsonObject p = projectById(r.query.value("project"));
        if (p.isEmpty())
            return html("Feed", "<h2>No such project</h2>", 404);
        QString body = "<h2>" + p.value("name").toString().toHtmlEscaped() + "</h2>";
        for (const QJsonValue f : p.value("feed").toArray()) {
            const QJsonObject item = f.toObject();
            body += "<div class=\"card\"><b>" + item.value("heading").toString().toHtmlEscaped() + "</b><p>"
                + item.value("copy").toString().toHtmlEscaped() + "</p><span class=\"muted\">"
                + item.value("source_name").toString().toHtmlEscaped() + "</span></div>";
        }
        return html("Project feed", resolveText(body));
    }
    if (first == "pages" && s.value(1) == "leaderboard") {
        const QJsonObject p = projectById(r.query.value("project"));
        QString rows;
        const QStringList names{"Ava R.", "Maya L.", "Noah K.", "Priya S.", "Leo M.", "Hanna B.", "Omar T."};
        for (int i = 0; i < names.size(); ++i)
            rows += QStringLiteral(
                "<div class=\"card\"><b>%1.</b> %2 <span style=\"float:right\">%3 pts</span></div>")
                        .arg(i + 1)
                        .arg(names.at(i))
                        .arg(4200 - i * 410);
        return html("Leaderboard",
            "<h2>" + p.value("name").toString("Top ambassadors").toHtmlEscaped() + "</h2>" + rows);
    }
    if (first == "pages" && (s.value(1) == "moment" || s.value(1) == "news")) {
        return html("Quillory",
            "<h2>Shared on Quillory</h2><p>Brand ambassadors share what they love. Join them "
            "in the Quillory app.</p>");
    }
    if (first == "dialog" && s.value(1) == "share") {
        const QString redirect = r.field("redirect_uri");
        if (post) {
            QUrl target(redirect);
            if (!target.isValid() || redirect.isEmpty())
                return html("Share", "<h2>Missing redirect address</h2>", 400);
            QString query = target.query();
            if (!query.isEmpty())
                query += '&';
            if (r.field("action") == "share")
                query += "post_id=" + nextId("post", 1000200);
            else
                query += "error_code=4201&error_message=User+canceled+the+Dialog+flow";
            target.setQuery(query);
            save();
            WorldReply reply;
            reply.status = 302;
            reply.contentType = "text/html; charset=utf-8";
            reply.headers.emplace_back("Location", target.toString(QUrl::FullyEncoded).toUtf8() + "#_=_");
            return reply;
        }
        const QString href = r.field("href");
        auto hidden = [&](const QString& name) {
            return "<input type=\"hidden\" name=\"" + name + "\" value=\"" + r.field(name).toHtmlEscaped()
                + "\">";
        };
        return html("Share on Facebook",
            "<h2>Share this link</h2><div class=\"card\">" + href.toHtmlEscaped()
                + "</div><form method=\"post\">" + hidden("app_id") + hidden("href") + hidden("redirect_uri")
                + "<label>Say something about this</label><textarea name=\"message\" rows=\"3\"></textarea>"
                  "<button type=\"submit\" name=\"action\" value=\"share\">Post</button>"
                  "<button type=\"submit\" name=\"action\" value=\"cancel\" class=\"secondary\">Cancel"
                  "</button></form>");
    }
    if (first == "share" && s.value(1) == "complete")
        return html("Shared",
            r.hasField("post_id") ? "<h2>Shared!</h2><p>You can close this window.</p>"
                                  : "<h2>Not shared</h2><p>Nothing was posted.</p>");
    if (s.isEmpty())
        return html("Quillory stand-in server",
            "<h2>The stand-in server is running</h2><div class=\"card\">Gateway: " + base
                + "/api/<br>Demo member: " + demoMemberLine() + "</div>");
    return error(404, "There is nothing at this address.");
}

World::World(Paths paths, std::function<void(const QString&)> console)
    : d(std::make_unique<Impl>())
{
    d->paths = std::move(paths);
    d->console = std::move(console);
}

World::~World() = default;

QString World::demoEmail()
{
    return QString::fromLatin1(kDemoEmail);
}
QString World::demoPassword()
{
    return QString::fromLatin1(kDemoPassword);
}

bool World::load()
{
    std::lock_guard lock(d->mutex);
    const QDir data(d->paths.data);
    bool ok = true;
    d->status = readObject(data.filePath("status.json"), &ok);
    d->demoMember = readObject(data.filePath("member.json"), &ok);
    d->projects = readArray(data.filePath("projects.json"), &ok);
    d->news = readArray(data.filePath("news.json"), &ok);
    d->messages = readArray(data.filePath("messages.json"), &ok);
    d->help = readArray(data.filePath("help.json"), &ok);
    d->onboarding = readArray(data.filePath("onboarding.json"), &ok);
    d->achievements = readArray(data.filePath("achievements.json"), &ok);
    const QJsonObject pictures = readObject(data.filePath("pictures.json"), &ok);
    if (!ok) {
        d->console("The sample data in " + d->paths.data + " cannot be read.");
        return false;
    }
    d->multiplySampleData();
    d->pictures = std::make_unique<Pictures>(pictures);
    if (!d->loadState()) {
        const QString id
            = d->createAccount(demoEmail(), demoPassword(), d->demoMember.value("mobile").toString(), true);
        d->accounts[id].insert("password_hint", "see README");
        d->save();
    }
    return true;
}

void World::setScale(int times)
{
    std::lock_guard lock(d->mutex);
    d->scale = std::max(times, 1);
}

void World::setBaseUrl(const QString& base)
{
    std::lock_guard lock(d->mutex);
    d->base = base;
}

QString World::activationCode(const QString& email) const
{
    std::lock_guard lock(d->mutex);
    return d->codes.value(d->accountByEmail(email));
}

QJsonValue World::answer(const QString& email, const QString& missionId, const QString& componentId) const
{
    std::lock_guard lock(d->mutex);
    const QString id = d->accountByEmail(email);
    if (id.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    return at(d->accounts.value(id), {"answers", missionId, componentId});
}

QByteArray World::upload(const QString& name) const
{
    std::lock_guard lock(d->mutex);
    const QString file = QFileInfo(name).fileName();
    if (d->paths.state.isEmpty())
        return d->memoryUploads.value(file);
    QFile stored(QDir(QDir(d->paths.state).filePath("uploads")).filePath(file));
    return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
}

WorldReply World::handle(const WorldRequest& request)
{
    if (request.apiPath.isEmpty() && request.path.startsWith("/media/")
        && !request.path.startsWith("/media/uploads/")) {
        // Painted pictures need no lock of the world.
        QByteArray type;
        const QString name = request.path.mid(7);
        if (!name.contains('/')) {
            QByteArray bytes = d->pictures->picture(name, &type);
            if (!bytes.isEmpty()) {
                WorldReply reply;
                reply.body = std::move(bytes);
                reply.contentType = type;
                reply.headers.emplace_back("Cache-Control", "max-age=86400");
                return reply;
            }
        }
    }
    std::lock_guard lock(d->mutex);
    if (request.apiPath.isEmpty() && !request.path.startsWith("/api"))
        return d->web(request);
    Impl::Ctx ctx{request, request.apiPath.split('/', Qt::SkipEmptyParts), {}};
    return d->api(ctx);
}

} // namespace quillory::demo
