/*
 * Loads the sample data and the saved state, and routes each request to the code that answers it.
 * handle() serves painted pictures first, then takes the world's lock and passes the request to
 * web() or api(); api() tries the calls that need no session, finds the account behind the token
 * and picks a handler by the first path segment. Handlers change the accounts, sessions, codes and
 * counters in memory, and save() writes them out together. Replies built by json() have their
 * placeholders filled in on the way out, so the stored data keeps the raw tokens. load() has to
 * succeed before requests are handled.
 */
#include "WorldImpl.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace quillory::demo {

// Presence decides, not content: a form field sent empty still hides a query value of the same
// name.
QString WorldRequest::field(const QString& name) const
{
    if (form.contains(name))
        return form.value(name);
    return query.value(name);
}

// Tells a field that was sent empty from one that was not sent; updateProfile relies on this to
// clear some values and leave others alone.
bool WorldRequest::hasField(const QString& name) const
{
    return form.contains(name) || query.contains(name);
}

// Nested values of a JSON object, read and written by a path of keys.
QJsonValue at(const QJsonObject& object, const QStringList& path)
{
    // A missing key gives undefined, and toObject() of anything but an object gives an empty
    // object, so a path that breaks off early ends as undefined instead of failing. An empty path
    // returns the object itself.
    QJsonValue value = object;
    for (const QString& key : path)
        value = value.toObject().value(key);
    return value;
}

// JSON objects are values, so each level is copied out, changed by the recursive call and inserted
// again; without that last insert the change would be lost. Levels that are missing, or are not
// objects, become objects on the way down. An undefined value removes the last key, and an empty
// path does nothing.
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

// Brings ids stored as numbers and ids stored as strings to one form, so they can be compared and
// used as keys. The 15 digits matter: with the default of six, 1000001 would become "1e+06".
// Values that are neither number nor string give an empty string.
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

// The result is twice as long as the count of bytes: 24 bytes give 48 hex digits.
QString randomHex(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    for (char& c : raw)
        c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(raw.toHex());
}

// Saved accounts hold the result of exactly this form, so a change to the separator, the order or
// the hash would make their passwords stop matching.
QString passwordHash(const QString& salt, const QString& password)
{
    return hashOf((salt + ':' + password).toUtf8());
}

namespace {

// Credentials of the account that load() creates when there is no saved state. A saved account
// keeps its own e-mail and password hash, so editing these does not change it.
const char* const kDemoEmail = "maya.lindqvist@quillory.example";
const char* const kDemoPassword = "Sunrise-42";

// The flag is only ever set to false here, so one variable can collect the outcome of many reads;
// the caller sets it to true first. A file that holds a single object comes back as an array of
// one.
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

// If the file holds an array, its first element is taken; an empty array gives an empty object.
QJsonObject readObject(const QString& file, bool* ok)
{
    return readArray(file, ok).at(0).toObject();
}

} // namespace

// Keeps the JSON type of the id: with a step of 1000, "12" becomes "1012" and 12 becomes 1012.
QJsonValue World::Impl::movedId(const QJsonValue& id, qint64 by)
{
    if (id.isString())
        return QString::number(id.toString().toLongLong() + by);
    return id.toInteger() + by;
}

void World::Impl::multiplySampleData()
{
    // The loops below append to projects and messages, so they walk these snapshots; otherwise
    // copies would be copied again.
    const QJsonArray sampleProjects = projects;
    const QJsonArray sampleMessages = messages;
    // The loaded data counts as the first copy, so a scale of 1 adds nothing and a scale of 3 adds
    // two. The first added copy of a project has " 2" after its name.
    for (int k = 1; k < scale; ++k) {
        const qint64 by = k * kCopyIdStep;
        for (const QJsonValue pv : sampleProjects) {
            QJsonObject p = pv.toObject();
            p.insert("id", movedId(p.value("id"), by));
            p.insert("name", p.value("name").toString() + " " + QString::number(k + 1));
            for (const char* list : {"missions", "moments", "feed"}) {
                QJsonArray items = p.value(list).toArray();
                // toObject() returns a copy, so the changed object has to be assigned back into
                // the array, and the array back into the project.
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
            // A project id of 0 stays 0 in every copy; other ids move by the same step as the
            // projects, so a copied message points at the project of its own copy.
            if (text(m.value("project_id")) != "0")
                m.insert("project_id", movedId(m.value("project_id"), by));
            messages.append(m);
        }
    }
}

// The counter holds the next number to give out, and the first value counts only while the series
// has none. With first 3001, the calls return "3001" and "3002", and 3003 is stored. The counters
// are part of the saved state, so a caller has to save() for a number not to come up again after a
// restart.
QString World::Impl::nextId(const QString& series, int first)
{
    const int id = counters.value(series).toInt(first);
    counters.insert(series, id + 1);
    return QString::number(id);
}

// Writes the whole state each time, and nothing when no state directory is set. Methods that
// change accounts, sessions, codes or counters leave the call to their callers in several places,
// so check who saves before adding a change.
void World::Impl::save()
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
    // QSaveFile writes to a temporary file and puts it in place on commit(), so an interrupted
    // write leaves the previous state file intact.
    QSaveFile file(QDir(paths.state).filePath("state.json"));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(state).toJson(QJsonDocument::Indented));
        file.commit();
    }
}

// False means there is no state to continue from, and load() then creates the demo account. A file
// that does not parse, or holds an empty object, counts as no state.
bool World::Impl::loadState()
{
    if (paths.state.isEmpty())
        return false;
    // Done before the file is looked for, because on a first start this also creates the state
    // directory that save() writes into.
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

// Fills in the server's address and dates relative to today. The offset is in days: "@date(-3)" is
// the date three days ago, and "@stamp(1, 9:30)" is tomorrow at 09:30:00. As this runs for every
// reply, the sample data stays the same distance from the current day.
QString World::Impl::resolveText(QString s) const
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
        // Copies the text between the previous token and this one; the return after the loop adds
        // what follows the last.
        out += s.mid(last, m.capturedStart() - last);
        const QDate day = QDate::currentDate().addDays(m.captured(2).toInt());
        // Without a time in the token both groups are empty and read as 0, which gives midnight.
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

// Rebuilds arrays and objects with their strings resolved, at any depth. Keys, numbers, booleans
// and null pass through unchanged.
QJsonValue World::Impl::resolve(const QJsonValue& value) const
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

// The value should be an array or an object; anything else is sent as an empty object.
WorldReply World::Impl::json(const QJsonValue& value, int status) const
{
    WorldReply reply;
    reply.status = status;
    const QJsonValue resolved = resolve(value);
    reply.body = resolved.isArray() ? QJsonDocument(resolved.toArray()).toJson(QJsonDocument::Compact)
                                    : QJsonDocument(resolved.toObject()).toJson(QJsonDocument::Compact);
    return reply;
}

// The status is the HTTP one, while the code goes into the body for the app to read. A code of 0
// stands for none and is left out.
WorldReply World::Impl::error(int status, const QString& message, int code) const
{
    QJsonObject e{{"message", message}};
    if (code)
        e.insert("code", code);
    return json(QJsonObject{{"error", e}}, status);
}

// Only the title is escaped here. The body goes in as markup, so a caller has to escape any plain
// text it puts there.
WorldReply World::Impl::html(const QString& title, const QString& body, int status) const
{
    WorldReply reply;
    reply.status = status;
    reply.contentType = "text/html; charset=utf-8";
    // Both texts go into one arg() call, which replaces the markers in a single pass; with two
    // calls in a row, a "%2" inside the title would be taken for a marker.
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

WorldReply World::Impl::facebookShareInfo(const QJsonObject& a, const QJsonValue& title,
    const QJsonValue& content, const QJsonValue& thumbnail, const QString& url) const
{
    return json(QJsonObject{{"token_valid", a.value("facebook").toBool()}, {"title", title},
        {"content", content}, {"thumbnail", thumbnail}, {"url", url}});
}

// Unlike the Facebook reply, this one uses up a number of its own series, so the state is saved
// before answering. The first request is "rq-3001".
WorldReply World::Impl::instagramShareRequest(const QJsonObject& a, const QJsonObject& p)
{
    const QString request = "rq-" + nextId("share-request", 3001);
    save();
    return json(QJsonObject{{"instagram",
                                QJsonObject{{"hashtag", p.value("hashtag").toString("Quillory")},
                                    {"request_id", request}, {"token_valid", a.value("instagram").toBool()}}},
        {"found", 0}});
}

// The names returned are also the keys of the account's connection flags and of its share counts
// per moment. Any other segment gives an empty string.
QString World::Impl::shareNetwork(const QString& segment)
{
    if (segment == "facebook-share")
        return QStringLiteral("facebook");
    if (segment == "instagram-share")
        return QStringLiteral("instagram");
    return {};
}

QString World::Impl::demoMemberLine() const
{
    return QString::fromLatin1(kDemoEmail);
}

WorldReply World::Impl::api(Ctx& c)
{
    const WorldRequest& r = c.r;
    const QString first = c.seg.value(0);

    // Requests that need no session.
    if (first == "status")
        return json(status);
    // Has to come before the token check, or nobody could sign in or register.
    if (auto reply = signedOutApi(r))
        return *reply;

    c.accountId = accountForToken(r.authorization);
    if (c.accountId.isEmpty())
        return error(401, "Your session has ended. Please sign in again.", 401);
    // accountForToken has just confirmed that the account exists, so this adds no entry. The
    // reference leads into the stored accounts: what a handler changes through it is changed in
    // the world, and it must not be used once the account is removed.
    QJsonObject& a = accounts[c.accountId];

    if (first == "auth" || first == "users")
        return accountApi(c, a);
    if (first == "news" || first == "messages" || first == "help" || first == "achievements")
        return contentApi(c, a);
    if (first == "projects" || first == "all-projects")
        return projectApi(c, a);
    if (first == "missions")
        return missionApi(c, a);
    return error(404, "There is nothing at this address.");
}

World::World(Paths paths, std::function<void(const QString&)> console)
    : d(std::make_unique<Impl>())
{
    d->paths = std::move(paths);
    d->console = std::move(console);
}

// Defined here because the unique_ptr needs the complete Impl to destroy it, and the header only
// declares that type.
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
    // Every file is read even after one has failed, and the shared flag is checked once at the
    // end.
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
    // Comes before the demo account is created, since that walks the projects and messages to set
    // up groups, answers and read marks, and the copies need theirs too.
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

// The address is filled in when a reply is built, so it can also be set after load().
void World::setBaseUrl(const QString& base)
{
    std::lock_guard lock(d->mutex);
    d->base = base;
}

// Empty when the address has no account or no code is waiting, as after a successful activation.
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
    // Keeps only the last part of the name, so the lookup stays inside the uploads directory
    // whatever path is passed.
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
        // Seven characters are the length of "/media/". A name with a further slash, or one that
        // no picture can be painted for, falls through to web() below.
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
    // Held until the reply is complete, so handlers run one at a time and see no half-made change
    // of another request.
    std::lock_guard lock(d->mutex);
    // A path such as "/api/" has an empty apiPath too; the second test sends it to api(), so the
    // caller gets a JSON error and not a page.
    if (request.apiPath.isEmpty() && !request.path.startsWith("/api"))
        return d->web(request);
    Impl::Ctx ctx{request, request.apiPath.split('/', Qt::SkipEmptyParts), {}};
    return d->api(ctx);
}

} // namespace quillory::demo
