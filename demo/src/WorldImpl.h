#pragma once

// The inside of the stand-in server's world, shared by the files that answer its parts:
// World.cpp (loading, state, replies, the API's entry), WorldAccounts.cpp, WorldMessages.cpp,
// WorldProjects.cpp, WorldMoments.cpp, WorldMissions.cpp and WorldPages.cpp.

#include "Pictures.h"
#include "World.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <mutex>
#include <optional>

namespace quillory::demo {

inline constexpr double kPointsPerLevel = 1500;
inline constexpr const char* kLevelNames[] = {
    "Newcomer", "Explorer", "Insider", "Trendsetter", "Ambassador", "Star Ambassador", "Trailblazer", "Icon"};

// Nested values of a JSON object, read and written by a path of keys.
QJsonValue at(const QJsonObject& object, const QStringList& path);
void put(QJsonObject& object, const QStringList& path, const QJsonValue& value);
// An id or other scalar as text, whether the data gives it as a string or a number.
QString text(const QJsonValue& value);
QString hashOf(const QByteArray& bytes);
QString randomHex(int bytes);
QString passwordHash(const QString& salt, const QString& password);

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
    static QJsonValue movedId(const QJsonValue& id, qint64 by);
    void multiplySampleData();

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

    QString nextId(const QString& series, int first);
    void save();
    bool loadState();

    // ---- tokens in the sample data ------------------------------------------------------

    QString resolveText(QString s) const;
    QJsonValue resolve(const QJsonValue& value) const;

    // ---- replies ---------------------------------------------------------------------

    WorldReply json(const QJsonValue& value, int status = 200) const;
    WorldReply error(int status, const QString& message, int code = 0) const;
    WorldReply html(const QString& title, const QString& body, int status = 200) const;
    // What the share screens ask before a share: the parts of the Facebook post, or the
    // Instagram hand-off under a new request id. The network of a "facebook-share" or
    // "instagram-share" address segment, empty for any other.
    WorldReply facebookShareInfo(const QJsonObject& a, const QJsonValue& title, const QJsonValue& content,
        const QJsonValue& thumbnail, const QString& url) const;
    WorldReply instagramShareRequest(const QJsonObject& a, const QJsonObject& p);
    static QString shareNetwork(const QString& segment);

    // ---- sample data lookups --------------------------------------------------------------

    QJsonObject projectById(const QString& id) const;
    QJsonObject missionById(const QString& id, QJsonObject* projectOut = nullptr) const;
    static QJsonObject componentOf(const QJsonObject& mission, int componentId);

    // ---- accounts -----------------------------------------------------------------------

    QString accountByEmail(const QString& email) const;
    QString accountByWebToken(const QString& token) const;
    QString accountForToken(const QByteArray& authorization) const;
    QString startSession(const QString& accountId, QString* token);
    QString createAccount(const QString& email, const QString& password, const QString& mobile, bool demo);

    // The demo member's history, as the sample data tells it.
    void seedDemoProgress(QJsonObject& a);
    void sendActivationCode(const QString& accountId);
    bool isClosed(const QJsonObject& a, const QString& missionId) const;
    int missionsCompleted(const QJsonObject& a) const;
    double memberPoints(const QJsonObject& a) const;
    int totalShares(const QJsonObject& a) const;
    QJsonObject profileOf(const QString& accountId) const;
    void markChanged(QJsonObject& a, const QString& projectId) { put(a, {"changed", projectId}, true); }

    // ---- the member's view of projects and missions ---------------------------------------

    QString missionStatus(const QJsonObject& a, const QJsonObject& m) const;
    QJsonArray socialImages(
        const QJsonObject& a, const QString& mid, const QJsonObject& c, const QJsonObject& network) const;
    QJsonObject missionFor(const QJsonObject& a, QJsonObject m) const;
    QJsonObject shareCounts(const QJsonObject& a, const QString& pid) const;
    QJsonObject projectFor(const QJsonObject& a, QJsonObject p) const;
    bool projectComplete(const QJsonObject& a, const QJsonObject& p) const;
    QJsonObject pointsFor(const QJsonObject& a, const QJsonObject& p) const;
    int availablePoints(const QJsonObject& moment) const;
    QJsonArray momentsOf(const QJsonObject& a, const QString& pid) const;
    QJsonObject findMoment(const QJsonObject& a, const QString& pid, const QString& mid, bool* own) const;
    QJsonArray messagesFor(const QJsonObject& a) const;
    int metric(const QJsonObject& a, const QString& name) const;
    QJsonArray achievementsFor(const QJsonObject& a, bool latest) const;
    QJsonObject storeUpload(QJsonObject& a, const WorldRequest::File& file, QString* kindOut);
    QHash<QString, QByteArray> memoryUploads;

    // ---- the API (World.cpp) ------------------------------------------------------------

    WorldReply api(Ctx& c);
    QString demoMemberLine() const;

    // Sign-in, registration, password help and contact, which need no session; and the
    // member's own account (WorldAccounts.cpp).
    std::optional<WorldReply> signedOutApi(const WorldRequest& r);
    WorldReply accountApi(Ctx& c, QJsonObject& a);
    WorldReply updateProfile(Ctx& c, QJsonObject& a);

    // News, messages, help and achievements (WorldMessages.cpp).
    WorldReply contentApi(Ctx& c, QJsonObject& a);

    // Projects (WorldProjects.cpp) and their moments (WorldMoments.cpp).
    WorldReply projectApi(Ctx& c, QJsonObject& a);
    std::optional<WorldReply> projectListApi(Ctx& c, QJsonObject& a);
    WorldReply oneProjectApi(Ctx& c, QJsonObject& a, const QJsonObject& p);
    WorldReply momentApi(Ctx& c, QJsonObject& a, const QJsonObject& p);
    WorldReply momentShare(Ctx& c, QJsonObject& a, const QJsonObject& p, const QJsonObject& moment);

    // Missions: answers, submission, uploads and shares (WorldMissions.cpp).
    WorldReply missionApi(Ctx& c, QJsonObject& a);
    WorldReply saveAnswer(Ctx& c, QJsonObject& a, const QJsonObject& mission, const QString& pid);
    WorldReply closeMission(Ctx& c, QJsonObject& a, const QJsonObject& mission, const QJsonObject& p);
    WorldReply missionUpload(Ctx& c, QJsonObject& a, const QJsonObject& mission, const QString& pid);
    WorldReply deleteMissionMedia(Ctx& c, QJsonObject& a);
    WorldReply missionShareApi(Ctx& c, QJsonObject& a, const QJsonObject& mission, const QJsonObject& p);

    // Media, the language file, the web pages and the share dialog (WorldPages.cpp).
    WorldReply web(const WorldRequest& r);
    std::optional<WorldReply> fileReply(const QStringList& s);
    WorldReply page(const WorldRequest& r, const QStringList& s);
    WorldReply surveyPage(const WorldRequest& r, const QStringList& s);
    WorldReply profileSurveyPage(const WorldRequest& r, const QStringList& s);
    WorldReply connectPage(const WorldRequest& r, const QStringList& s);
    WorldReply socialPage(const QStringList& s);
    WorldReply memberPage(const QStringList& s);
    WorldReply feedPage(const WorldRequest& r);
    WorldReply leaderboardPage(const WorldRequest& r);
    WorldReply shareDialog(const WorldRequest& r);
};

} // namespace quillory::demo
