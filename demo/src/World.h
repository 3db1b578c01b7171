#pragma once

// The stand-in server's world: the sample data it was seeded with, the state that members
// change (accounts, sessions, statuses, answers, uploads, points, shares, read marks), and
// the answers to every request of the app.

#include <QByteArray>
#include <QJsonValue>
#include <QMultiMap>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quillory::demo {

struct WorldRequest
{
    QString method;
    QString path; // whole path, e.g. "/api/users"
    QString apiPath; // below the gateway, e.g. "users"; empty for pages and media
    QMultiMap<QString, QString> query;
    QMultiMap<QString, QString> form;
    struct File
    {
        QString name;
        QString filename;
        QString contentType;
        QByteArray content;
    };
    std::vector<File> files;
    QByteArray authorization;

    // A form field, else a query value; empty when neither is there.
    QString field(const QString& name) const;
    bool hasField(const QString& name) const;
};

struct WorldReply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    std::vector<std::pair<QByteArray, QByteArray>> headers;
};

class World
{
public:
    struct Paths
    {
        QString data;
        QString state; // empty: nothing is written
        QString media;
        QString languageFile;
    };
    World(Paths paths, std::function<void(const QString&)> console);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Reads the sample data and the saved state (seeding it on the first start). False, with
    // a console line, when the sample data cannot be read.
    bool load();
    // Before load(): the sample projects (with their missions and moments) and messages are
    // served this many times over, each copy under ids of its own (the benchmark's large data).
    void setScale(int times);
    void setBaseUrl(const QString& base);

    WorldReply handle(const WorldRequest& request);
    QString activationCode(const QString& email) const;
    // What the member's answer to a mission's component holds (undefined when none), and the
    // bytes of an upload by its file name ("90001.jpg"; empty when there is none).
    QJsonValue answer(const QString& email, const QString& missionId, const QString& componentId) const;
    QByteArray upload(const QString& name) const;

    static QString demoEmail();
    static QString demoPassword();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace quillory::demo
