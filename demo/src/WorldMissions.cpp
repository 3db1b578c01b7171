/*
 * Serves a member's missions: listing them, saving answers, submitting, taking uploads and
 * answering the share screens. missionApi finds the mission, checks that the member belongs to its
 * project, and passes both to a handler chosen by method and the third address segment. The
 * project data is only read; answers, added pictures, share marks and earned points live in the
 * account object, and missionFor merges them into a copy for the reply. A handler that changes the
 * account saves it before it reports success.
 */
#include "WorldImpl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillory::demo {

// Searches the projects in order and returns the first match, or an empty object. Ids are compared
// as text, so 12 and "12" are equal. projectOut is written only on a match, so callers should pass
// in an empty object.
QJsonObject World::Impl::missionById(const QString& id, QJsonObject* projectOut) const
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

// Returns an empty object when nothing matches, which callers turn into an error.
// QJsonValue::toInt gives 0 for anything but a number, so component ids must be JSON numbers to be
// found.
QJsonObject World::Impl::componentOf(const QJsonObject& mission, int componentId)
{
    for (const QJsonValue c : mission.value("components").toArray())
        if (c.toObject().value("id").toInt() == componentId)
            return c.toObject();
    return {};
}

// Only the account's own record makes a mission completed. Sample data that says "completed" is
// shown as "started" until this member submits it; other states pass through, and a missing one
// means "started".
QString World::Impl::missionStatus(const QJsonObject& a, const QJsonObject& m) const
{
    if (isClosed(a, text(m.value("id"))))
        return "completed";
    const QString status = m.value("status").toString("started");
    return status == "completed" ? "started" : status;
}

// Lists the member's own pictures first, then those the sample data offers for the network, each
// with a shared flag of 1 or 0.
QJsonArray World::Impl::socialImages(
    const QJsonObject& a, const QString& mid, const QJsonObject& c, const QJsonObject& network) const
{
    const QString type = network.value("type").toString().toLower();
    const QString cid = text(c.value("id"));
    QJsonArray images;
    // The type was lowered above because missionUpload stores its lists under the lower-case
    // network name; the keys have to agree.
    for (const QJsonValue v : at(a, {"social_media", mid, cid, type}).toArray()) {
        QJsonObject image = v.toObject();
        // The mark is kept per picture and network, for example "90001:facebook", so a picture
        // shared on one network still counts as unshared on the other. missionShareApi writes the
        // same key.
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

// Takes the mission by value, so the changes stay in this copy and the shared sample data keeps
// its original content.
QJsonObject World::Impl::missionFor(const QJsonObject& a, QJsonObject m) const
{
    const QString mid = text(m.value("id"));
    m.insert("status", missionStatus(a, m));
    QJsonArray components;
    for (const QJsonValue cv : m.value("components").toArray()) {
        QJsonObject c = cv.toObject();
        const QJsonValue answer = at(a, {"answers", mid, text(c.value("id"))});
        // Undefined means that this member never answered, so an answer in the sample data is
        // dropped. A saved empty text is defined and is kept.
        if (answer.isUndefined())
            c.remove("answer");
        else
            c.insert("answer", answer);
        // Qt's JSON getters return copies, so each changed level has to be inserted back into its
        // parent: network, networks, attributes, component and finally the mission.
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

// Stores one file under a new id and returns its addresses. It also raises the account's photo or
// video count, but does not save; the caller has to do that once it has recorded the media.
QJsonObject World::Impl::storeUpload(QJsonObject& a, const WorldRequest::File& file, QString* kindOut)
{
    const QString id = nextId("media", 90001);
    QString ext = QFileInfo(file.filename).suffix().toLower();
    if (ext.isEmpty())
        ext = file.contentType.contains("png") ? "png" : "jpg";
    // Either the content type or the suffix is enough to make it a picture; anything else is
    // counted as a video.
    const bool image = file.contentType.startsWith("image/") || ext == "jpg" || ext == "jpeg" || ext == "png";
    *kindOut = image ? "photo" : "video";
    QJsonObject media{{"id", id.toInt()}};
    // With a state folder the files go to its uploads directory, which must already exist since
    // QFile does not create it. Without one they stay in memory for the life of this object. Both
    // ways use the same names, such as 90001.jpg and 90001_thumb.jpg, so the addresses below do
    // not differ.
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
    // No thumbnail is made from a video; all videos share one poster picture.
    media.insert("thumb",
        image ? base + "/media/uploads/" + id + "_thumb.jpg" : base + "/media/video-poster_thumb.jpg");
    a.insert(image ? "photos" : "videos", a.value(image ? "photos" : "videos").toInt() + 1);
    return media;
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
            // An empty project filter lists the missions of every project the member belongs to.
            // Filtering by a project outside the member's groups gives an empty list, not an
            // error.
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
    // An unknown mission and one in a project the member has not joined get the same reply. Past
    // this point the handlers can rely on both mission and project being there.
    if (mission.isEmpty() || !groups.contains(pid))
        return error(404, "That mission is not available to you.");
    const QString what = s.value(2);
    if (s.size() == 2 && m == "PUT")
        return saveAnswer(c, a, mission, pid);
    if (what == "status" && m == "PUT")
        return closeMission(c, a, mission, p);
    if ((what == "upload" && m == "POST") || (what == "media" && m == "PUT"))
        return missionUpload(c, a, mission, pid);
    if (what == "media" && m == "DELETE")
        return deleteMissionMedia(c, a);
    // Whatever matched nothing above ends here too, and missionShareApi answers 404 for addresses
    // it does not know.
    return missionShareApi(c, a, mission, p);
}

// Stores one answer, replacing an earlier one to the same question. A submitted mission no longer
// accepts changes.
WorldReply World::Impl::saveAnswer(Ctx& c, QJsonObject& a, const QJsonObject& mission, const QString& pid)
{
    const WorldRequest& r = c.r;
    const QString mid = c.seg.value(1);
    const int cid = r.field("component_id").toInt();
    if (componentOf(mission, cid).isEmpty())
        return error(422, "That mission has no such question.");
    if (isClosed(a, mid))
        return error(422, "This mission has already been submitted.");
    const QString value = r.field("value");
    // A field sent more than once, as with several ticked choices, is stored as an array; a single
    // one is stored as plain text.
    const QJsonValue stored = r.form.count("value") > 1
        ? QJsonValue(QJsonArray::fromStringList(r.form.values("value")))
        : QJsonValue(value);
    put(a, {"answers", mid, QString::number(cid)}, stored);
    markChanged(a, pid);
    save();
    return json(QJsonObject{{"component_id", cid}, {"saved", true}});
}

// Submits a mission and pays its points once. A repeated request gets the same success reply but
// adds no points.
WorldReply World::Impl::closeMission(Ctx& c, QJsonObject& a, const QJsonObject& mission, const QJsonObject& p)
{
    const WorldRequest& r = c.r;
    const QString mid = c.seg.value(1);
    const QString pid = text(p.value("id"));
    if (r.field("status").toUpper() != "COMPLETED")
        return error(422, "Unknown mission status.");
    if (!isClosed(a, mid)) {
        // Has to be read before the mission joins the closed list, as the bonus is due only when
        // this submission turns the project from incomplete to complete. With kp 100 and a bonus
        // of 500, the mission that completes the project earns 600 and one before it earns 100.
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

// Serves two addresses: "media" adds a picture to a share component's list for one network, while
// "upload" adds the file's address to the component's answer.
WorldReply World::Impl::missionUpload(Ctx& c, QJsonObject& a, const QJsonObject& mission, const QString& pid)
{
    const WorldRequest& r = c.r;
    const QString mid = c.seg.value(1);
    const QString what = c.seg.value(2);
    if (r.files.empty())
        return error(422, "No file arrived with the upload.", 4);
    const int cid = r.field("component_id").toInt();
    const QJsonObject component = componentOf(mission, cid);
    if (component.isEmpty())
        return error(422, "That mission has no such upload.");
    QString kind;
    // Runs after the checks because it uses up an id, stores the file and raises a counter. Only
    // the first file of the request is taken.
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
        // The answer is a list that grows with each upload. If nothing or something other than an
        // array is stored, toArray gives an empty list and this file becomes its first entry.
        QJsonArray list = at(a, {"answers", mid, QString::number(cid)}).toArray();
        list.append(media.value("url"));
        put(a, {"answers", mid, QString::number(cid)}, list);
    }
    markChanged(a, pid);
    save();
    return json(media, 201);
}

// Removes a picture from the member's own lists. Pictures from the sample data are not in those
// lists, so asking to delete one ends in the 403.
WorldReply World::Impl::deleteMissionMedia(Ctx& c, QJsonObject& a)
{
    const WorldRequest& r = c.r;
    const QString mid = c.seg.value(1);
    const QString cid = r.field("component_id");
    const QString imageId = r.field("image_id");
    bool removed = false;
    // Both networks are searched, since only the component and picture ids are read from the
    // request.
    for (const QString network : {"facebook", "instagram"}) {
        const QStringList key{"social_media", mid, cid, network};
        QJsonArray kept;
        for (const QJsonValue v : at(a, key).toArray()) {
            if (text(v.toObject().value("id")) == imageId)
                removed = true;
            else
                kept.append(v);
        }
        // Writing back only where a list existed avoids creating empty entries for a network the
        // member never used.
        if (!at(a, key).isUndefined())
            put(a, key, kept);
    }
    if (!removed)
        return error(403, "You can only delete pictures you added yourself.");
    save();
    return json(QJsonObject{{"deleted", true}});
}

// Handles the share addresses below a mission. The fourth segment is the component id, and where a
// single picture is shared the fifth is the picture's id.
WorldReply World::Impl::missionShareApi(
    Ctx& c, QJsonObject& a, const QJsonObject& mission, const QJsonObject& p)
{
    const QString& m = c.r.method;
    const QStringList& s = c.seg;
    const QString mid = s.value(1);
    const QString pid = text(p.value("id"));
    const QString what = s.value(2);

    if (what == "check-social" && m == "GET") {
        const bool valid = a.value("instagram").toBool();
        // This GET also writes: with Instagram connected, checking is enough to mark the component
        // as answered.
        if (valid) {
            put(a, {"answers", mid, s.value(3)}, "true");
            save();
        }
        return json(QJsonObject{{"token_valid", valid}, {"answer", valid}});
    }
    // GET only supplies the parts of the post; any other method records the component as answered.
    if (what == "share" && s.size() == 4) {
        if (m == "GET")
            return facebookShareInfo(a, mission.value("name"), mission.value("description"), p.value("image"),
                base + "/pages/feed?project=" + pid);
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
    const QString network = shareNetwork(what);
    // The network is empty for segments that are not a picture share, so those fall through to the
    // 404.
    if (!network.isEmpty() && s.size() == 5) {
        const QString imageId = s.at(4);
        if (m == "GET") {
            if (network == "facebook")
                return facebookShareInfo(a, mission.value("name"), mission.value("description"),
                    p.value("image"), base + "/pages/moment/" + pid + "/" + imageId);
            return instagramShareRequest(a, p);
        }
        const QStringList key{"image_shared", imageId + ":" + network};
        // Counts each picture once per network: sharing one twice on Facebook adds 1, sharing it
        // on both networks adds 2. A repeat still gets the success reply.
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

} // namespace quillory::demo
