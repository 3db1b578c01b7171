// The framework's record of the member using the app: identity, contact and address
// fields, an in-memory password and avatar, and persistence as one JSON file in the
// storage directory ("profiles/user.json") with an event for each save, load and delete.
//
// The stored fields are the record's public data fields as reflection lists them, so a
// derived record stores its own fields by declaring its table:
//
//   const FieldTable<AmbassadorData> AmbassadorData::fields{UserData::fields, {
//       {"level", &AmbassadorData::level},
//       {"web_token", &AmbassadorData::web_token, FieldFlag::Secret},
//   }};
//   ReflectedObject reflect() const override { return reflectAs(this); }
//
// The file never holds the session token, the password or the avatar, and the text form
// prints no secret. Held by UserController while its member is signed in.
#pragma once

#include <QImage>
#include <QJsonObject>
#include <QString>

#include "framework/utils/ClassDescription.h"
#include "platform/base/EventDispatcher.h"
#include "platform/base/FieldTable.h"

class UserData : public platform::EventDispatcher, public Reflected
{
public:
    static inline const QString FILE_PATH{QStringLiteral("profiles/user.json")};
    static const platform::FieldTable<UserData> fields;
    ReflectedObject reflect() const override { return reflectAs(this); }

    QString id;
    QString first_name;
    QString last_name;
    QString alias;
    QString email;
    QString mobile_phone;
    QString home_phone;
    QString work_phone;
    QString address1;
    QString address2;
    QString city;
    QString postcode;
    QString country;
    QString avatar_url;
    bool activated = false;
    // Held in memory only; never written to the file or printed.
    QString session_token;

    // "First Last", else whichever name, the alias, or the e-mail address before its "@";
    // the null text when there is none. Writing splits at single spaces: the last part is
    // the last name once there are two or more.
    virtual QString full_name() const;
    virtual void set_full_name(const QString& value);
    virtual QString password() const { return password_; }
    virtual void set_password(const QString& value) { password_ = value; }
    virtual const QImage& avatar() const { return avatar_; }
    // Frees the picture held before.
    virtual void set_avatar(const QImage& value);

    // One entry per public data field of the record's own class.
    virtual QJsonObject exportToObject() const;
    // Keys that name no data field are ignored; a value that cannot take its field's type
    // is skipped with a log line.
    virtual void importFromObject(const QJsonObject& obj);
    // False when there is no readable file; raises "loadedFromLocalData" otherwise.
    virtual bool loadFromLocalData();
    // Replaces the file atomically; raises "savedToLocalData" only when the write succeeded.
    virtual bool saveToLocalData();
    // Raises "deletedFromLocalData" only when a file was deleted.
    virtual void deleteFromLocalData();
    // Frees the avatar picture.
    virtual void dispose();
    // "{name:value, ...}" over the data fields, secrets left out.
    virtual QString toString() const;
    // A base record with this one's exported fields, session token included, and a copy of
    // the avatar; never the derived class.
    virtual platform::Ref<UserData> clone() const;

private:
    QString password_;
    QImage avatar_;
};

// Defined in the header so that a derived record's table, made in its own file, always
// finds this one built.
inline const platform::FieldTable<UserData> UserData::fields{
    {"id", &UserData::id},
    {"first_name", &UserData::first_name},
    {"last_name", &UserData::last_name},
    {"alias", &UserData::alias},
    {"email", &UserData::email},
    {"mobile_phone", &UserData::mobile_phone},
    {"home_phone", &UserData::home_phone},
    {"work_phone", &UserData::work_phone},
    {"address1", &UserData::address1},
    {"address2", &UserData::address2},
    {"city", &UserData::city},
    {"postcode", &UserData::postcode},
    {"country", &UserData::country},
    {"avatar_url", &UserData::avatar_url},
    {"activated", &UserData::activated},
    {"session_token", &UserData::session_token, platform::FieldFlag::Secret},
};
