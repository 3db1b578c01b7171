/*
 * Answers the plain web requests of the demo server: uploaded pictures and videos, the language
 * file, small HTML pages and a share dialog. web splits the path and picks a handler by its first
 * segment, and page does the same with the second. Pages about a member carry a web token in the
 * path, which accountByWebToken turns into an account id; an empty id ends in a 404 page before
 * the account is touched. Forms post back to the address they were shown at, so one method both
 * draws a page and handles its answer.
 */
#include "WorldImpl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace quillory::demo {

// Empty path parts are skipped, so doubled or trailing slashes do not change the route. Segments
// are read with value(), which gives an empty string when one is absent, so the root path passes
// through the tests down to the status page.
WorldReply World::Impl::web(const WorldRequest& r)
{
    const QStringList s = r.path.split('/', Qt::SkipEmptyParts);
    const QString first = s.value(0);

    // fileReply returns nothing for a media path it has no rule for; the request then runs on to
    // the 404 at the end.
    if (first == "media" || first == "lang")
        if (auto reply = fileReply(s))
            return *reply;
    if (first == "pages")
        return page(r, s);
    if (first == "dialog" && s.value(1) == "share")
        return shareDialog(r);
    // Only the presence of post_id tells the outcomes apart. shareDialog adds that field when the
    // member posts and sends error fields instead when they cancel.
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

// Returns a reply, which may itself be a 404, once a path matches one of the three patterns, and
// nullopt when none does. The segment count separates uploads (media/uploads/name) from the
// bundled videos (media/name).
std::optional<WorldReply> World::Impl::fileReply(const QStringList& s)
{
    const QString first = s.value(0);

    if (first == "media" && s.size() == 3 && s.at(1) == "uploads") {
        // Keeps just the last path component. The content type comes from the ending alone and is
        // matched with case, so anything unlisted is sent as JPEG.
        const QString name = QFileInfo(s.at(2)).fileName();
        WorldReply reply;
        reply.contentType = name.endsWith(".png")           ? "image/png"
            : name.endsWith(".mp4")                         ? "video/mp4"
            : name.endsWith(".mov") || name.endsWith(".qt") ? "video/quicktime"
                                                            : "image/jpeg";
        // Without a state directory uploads are held in memoryUploads; with one they are read from
        // its uploads folder.
        if (paths.state.isEmpty()) {
            reply.body = memoryUploads.value(name);
        } else {
            QFile file(QDir(QDir(paths.state).filePath("uploads")).filePath(name));
            if (file.open(QIODevice::ReadOnly))
                reply.body = file.readAll();
        }
        // An unknown name, a file that cannot be opened and an empty file all leave the body empty
        // and share this answer.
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
    // Whatever follows "lang" in the path is ignored; the one configured file is sent.
    if (first == "lang") {
        QFile file(paths.languageFile);
        if (!file.open(QIODevice::ReadOnly))
            return error(404, "No language file.");
        WorldReply reply;
        reply.body = file.readAll();
        reply.contentType = "application/xml; charset=utf-8";
        return reply;
    }
    return std::nullopt;
}

// Chooses the page by the second segment; a kind without a match, or one with too few segments,
// gets the 404 at the end.
WorldReply World::Impl::page(const WorldRequest& r, const QStringList& s)
{
    const QString kind = s.value(1);
    if (kind == "terms")
        return html("Terms of membership",
            "<h2>Welcome to Quillory</h2><p>Quillory brings brands together with people who love "
            "them. As a member you take part in projects, complete missions and share what you honestly "
            "think.</p><div class=\"card\"><b>Be yourself.</b> Share your own photos, videos and opinions. "
            "Never post anything you did not make.</div><div class=\"card\"><b>Be open.</b> When you post "
            "about a project, add the project hashtag so people know you are an ambassador.</div>"
            "<div class=\"card\"><b>Your data.</b> We use your answers to help brands improve and never "
            "sell your contact details. You can delete your account at any time in Settings.</div>"
            "<p class=\"muted\">Last updated this spring.</p>");
    // The three kinds that ask for a third segment read it with at(2), which needs the element to
    // exist. socialPage and memberPage use value(2) and so need no such test.
    if (kind == "survey" && s.size() >= 3)
        return surveyPage(r, s);
    if (kind == "profile-survey" && s.size() >= 3)
        return profileSurveyPage(r, s);
    if (kind == "connect" && s.size() >= 3)
        return connectPage(r, s);
    if (kind == "social")
        return socialPage(s);
    if (kind == "content" || kind == "profile")
        return memberPage(s);
    if (kind == "feed")
        return feedPage(r);
    if (kind == "leaderboard")
        return leaderboardPage(r);
    // momentShare hands out links of the form pages/moment/project/moment for Facebook; each of
    // them opens this same fixed text, whichever ids it carries.
    if (kind == "moment" || kind == "news")
        return html("Quillory",
            "<h2>Shared on Quillory</h2><p>Brand ambassadors share what they love. Join them "
            "in the Quillory app.</p>");
    return error(404, "There is nothing at this address.");
}

// Shows the entry questions of a project on GET and admits the member on POST. The path is
// pages/survey/project/token, and both the project and the token must be known before accounts is
// indexed.
WorldReply World::Impl::surveyPage(const WorldRequest& r, const QStringList& s)
{
    const bool post = r.method == "POST";
    const QString& pid = s.at(2);
    const QString id = accountByWebToken(s.value(3));
    const QJsonObject p = projectById(pid);
    if (id.isEmpty() || p.isEmpty())
        return html(
            "Survey", "<h2>This link has expired</h2><p>Open the project in the app to try again.</p>", 404);
    if (post) {
        QJsonObject& a = accounts[id];
        // Only an applied project moves to active, so sending the form again, or for a project in
        // another group, changes nothing and still shows the welcome. The answers themselves are
        // not read.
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
        // Fields are named q0, q1 and so on by position. Question and option texts are escaped
        // because they are placed straight into the markup.
        questions += "<label>" + q.value("question").toString().toHtmlEscaped() + "</label><select name=\"q"
            + QString::number(i) + "\">";
        for (const QJsonValue o : q.value("options").toArray())
            questions += "<option>" + o.toString().toHtmlEscaped() + "</option>";
        questions += "</select>";
    }
    return html(p.value("name").toString(),
        "<h2>A few questions first</h2><p>" + p.value("description").toString().toHtmlEscaped()
            + "</p><form method=\"post\">" + questions
            + "<button type=\"submit\">Send my answers</button></form>");
}

// Shows one numbered profile survey and, on POST, marks it as finished in the account's
// profile_progress array. Numbering starts at 1, so survey n is stored at position n - 1.
WorldReply World::Impl::profileSurveyPage(const WorldRequest& r, const QStringList& s)
{
    const bool post = r.method == "POST";
    const int index = s.at(2).toInt();
    const QString id = accountByWebToken(s.value(3));
    if (id.isEmpty())
        return html("Profile survey", "<h2>This link has expired</h2>", 404);
    if (post) {
        QJsonObject& a = accounts[id];
        QJsonArray progress = a.value("profile_progress").toArray();
        // Pads with zeros so that replace has an element to overwrite. Survey 3 on an empty array
        // first gives [0, 0, 0] and then [0, 0, 100].
        while (progress.size() < index)
            progress.append(0);
        // A segment that is not a number converts to 0, which has no slot; the thank-you page is
        // shown all the same.
        if (index >= 1)
            progress.replace(index - 1, 100);
        a.insert("profile_progress", progress);
        save();
        return html("Profile survey",
            "<h2>Thank you!</h2><p>Your answers help us match you with the right "
            "projects. You can close this page now.</p>");
    }
    // Survey 1 has its own questions; every other number gets the second set.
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

// Shows whether a network is connected and switches it on POST. The flag is stored in the account
// under the network's own name, the same "instagram" flag that oneProjectApi checks before it
// reports shares.
WorldReply World::Impl::connectPage(const WorldRequest& r, const QStringList& s)
{
    const bool post = r.method == "POST";
    // Anything other than "instagram" is treated as Facebook, so the name used as an account key
    // is one of two fixed values.
    const QString network = s.at(2) == "instagram" ? QStringLiteral("instagram") : QStringLiteral("facebook");
    const QString name = network == "instagram" ? QStringLiteral("Instagram") : QStringLiteral("Facebook");
    const QString id = accountByWebToken(s.value(3));
    if (id.isEmpty())
        return html("Connect " + name, "<h2>This link has expired</h2>", 404);
    QJsonObject& a = accounts[id];
    if (post) {
        // Only the value "off" disconnects. The code then carries on to draw the page, so the
        // reply to the POST already shows the new state.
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

// Lists both networks with their state. The member's token is copied into each Manage link because
// connectPage needs it to find the account again.
WorldReply World::Impl::socialPage(const QStringList& s)
{
    const QString token = s.value(2);
    const QString id = accountByWebToken(token);
    if (id.isEmpty())
        return html("Social connections", "<h2>This link has expired</h2>", 404);
    const QJsonObject& a = accounts[id];
    QString body = "<h2>Your social connections</h2>";
    for (const QString network : {"facebook", "instagram"}) {
        const QString name = network == QLatin1String("facebook") ? "Facebook" : "Instagram";
        body += "<div class=\"card\"><b>" + name + "</b><br>"
            + (a.value(network).toBool() ? "Connected" : "Not connected") + "<br><a class=\"button\" href=\""
            + base + "/pages/connect/" + network + "/" + token + "\">Manage</a></div>";
    }
    return html("Social connections", body);
}

// Serves both the content and the profile page; the two differ only in their title.
WorldReply World::Impl::memberPage(const QStringList& s)
{
    const QString id = accountByWebToken(s.value(2));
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
    // Moments are stored per project, so they are gathered by walking the project list: grouped in
    // its order and, within a project, oldest first.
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

// Needs no member: the project id comes from the query, which is the link form that oneProjectApi
// gives out for sharing a project.
WorldReply World::Impl::feedPage(const WorldRequest& r)
{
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
    if (p.value("feed").toArray().isEmpty())
        body += "<div class=\"card\">No posts yet. News from the brand and other members' posts appear "
                "here.</div>";
    // resolveText runs once over the finished body, so it covers the name, headings, copy and
    // source names together.
    return html("Project feed", resolveText(body));
}

// The ranking is fixed and the same for every project; just the heading depends on the query. An
// unknown project yields an empty object, whose missing name falls back to "Top ambassadors".
WorldReply World::Impl::leaderboardPage(const WorldRequest& r)
{
    const QJsonObject p = projectById(r.query.value("project"));
    QString rows;
    const QStringList names{"Ava R.", "Maya L.", "Noah K.", "Priya S.", "Leo M.", "Hanna B.", "Omar T."};
    for (int i = 0; i < names.size(); ++i)
        rows += QStringLiteral(
            "<div class=\"card\"><b>%1.</b> %2 <span style=\"float:right\">%3 pts</span></div>")
                    .arg(i + 1)
                    .arg(names.at(i))
                    .arg(4200 - i * 410);
    return html(
        "Leaderboard", "<h2>" + p.value("name").toString("Top ambassadors").toHtmlEscaped() + "</h2>" + rows);
}

// Imitates the Facebook share dialog. GET draws the form; POST sends the browser back to
// redirect_uri with the outcome in the query.
WorldReply World::Impl::shareDialog(const WorldRequest& r)
{
    const bool post = r.method == "POST";
    const QString redirect = r.field("redirect_uri");
    if (post) {
        QUrl target(redirect);
        if (!target.isValid() || redirect.isEmpty())
            return html("Share", "<h2>Missing redirect address</h2>", 400);
        // Fields the caller already had in its address are kept: "a=1" becomes "a=1&post_id=..."
        // after a post.
        QString query = target.query();
        if (!query.isEmpty())
            query += '&';
        // Any action other than "share" is reported as a cancel.
        if (r.field("action") == "share")
            query += "post_id=" + nextId("post", 1000200);
        else
            query += "error_code=4201&error_message=User+canceled+the+Dialog+flow";
        target.setQuery(query);
        save();
        WorldReply reply;
        reply.status = 302;
        reply.contentType = "text/html; charset=utf-8";
        // The marker is added after encoding, so its characters reach the browser unchanged, as
        // the fragment that Facebook puts on its redirects.
        reply.headers.emplace_back("Location", target.toString(QUrl::FullyEncoded).toUtf8() + "#_=_");
        return reply;
    }
    const QString href = r.field("href");
    // Carries a request field over into the form, so that the POST still knows where to return to.
    // Escaping keeps a quote in the value from ending the attribute.
    auto hidden = [&](const QString& name) {
        return "<input type=\"hidden\" name=\"" + name + "\" value=\"" + r.field(name).toHtmlEscaped()
            + "\">";
    };
    return html("Share on Facebook",
        "<h2>Share this link</h2><div class=\"card\">" + href.toHtmlEscaped() + "</div><form method=\"post\">"
            + hidden("app_id") + hidden("href") + hidden("redirect_uri")
            + "<label>Say something about this</label><textarea name=\"message\" rows=\"3\"></textarea>"
              "<button type=\"submit\" name=\"action\" value=\"share\">Post</button>"
              "<button type=\"submit\" name=\"action\" value=\"cancel\" class=\"secondary\">Cancel"
              "</button></form>");
}

} // namespace quillory::demo
