// The app's record of the signed-in member: the framework's record with the member's
// settings, level, points figures, social connections and the token that opens the
// member's server web pages. The user controller holds it while the member is signed in.
//
// Stored in "profiles/user.json" with its settings object and its level under "_level".
// The web-page token is never in that file: it lives in the sealed secret store, and a
// token found in a file written by an earlier version is moved there.
#pragma once

#include <QList>
#include <QStringList>
#include <cmath>
#include <limits>

#include "app/data/SettingsData.h"
#include "framework/data/UserData.h"

class QuilloryUserData : public UserData
{
public:
    static inline const QString BRENNLY_TOKEN_KEY{QStringLiteral("brennly_token")};
    static const platform::FieldTable<QuilloryUserData> fields;
    ReflectedObject reflect() const override { return reflectAs(this); }

    QuilloryUserData();

    SettingsData settings;
    bool facebook_connected = false;
    bool instagram_connected = false;
    // "YYYY-MM-DD".
    QString date_of_birth;
    QString gender;
    // "YYYY-MM-DD".
    QString member_since;
    int missions_completed = 0;
    QString level_name;
    double kp = std::numeric_limits<double>::quiet_NaN();
    double kv = std::numeric_limits<double>::quiet_NaN();
    double kn = std::numeric_limits<double>::quiet_NaN();
    // Power-bar value from 0 to 1; kr_trend below 0 is falling.
    double kr = std::numeric_limits<double>::quiet_NaN();
    int kr_trend = 1;
    // Completion of each profile survey, by survey position.
    QList<double> profile_progress;
    QString brennly_token;
    // The server's user id; names the member's achievements file.
    QString userId;
    QStringList news_articles_read;
    bool new_password_required = false;
    int projects = 0;

    // The server counts levels from 0, members from 1: assigning stores one more.
    int level() const { return level_; }
    void set_level(int serverLevel) { level_ = serverLevel + 1; }

    bool extendedProfileCompleted() const;
    // The membership length for formatted text: "&lt; 1M", "5M", "1Y", "2Y 3M"; the empty
    // text without a readable member_since.
    QString member_since_label() const;

    QJsonObject exportToObject() const override;
    void importFromObject(const QJsonObject& obj) override;
    // Also keeps the web-page token in the secret store (no token removes it there).
    bool saveToLocalData() override;
    void deleteFromLocalData() override;

private:
    void setBrennlyToken(const QString& token);
    int level_ = 0;
};
