// How the server's profile object becomes the member record: one table for every service
// that reads a profile. A key that the reply lacks leaves its field empty (no text, 0,
// false; not-a-number for the points figures), so the record says what the server says.
#pragma once

#include <QJsonObject>
#include <QJsonValue>

class QuilloryUserData;

class ProfileMapping
{
public:
    enum class Rows
    {
        // Every row: the profile itself.
        All,
        // A profile update: no kr_trend, and projects only where the reply has a value.
        Update,
        // A new registration: no id, userId or kr_trend, and projects only where given.
        Register,
    };

    // True for an object that holds at least one key of the table. A reply that was not
    // readable reaches the services as an empty object: applying it would wipe the member.
    static bool isProfile(const QJsonValue& reply);
    static void apply(QuilloryUserData& member, const QJsonObject& profile, Rows rows = Rows::All);
};
