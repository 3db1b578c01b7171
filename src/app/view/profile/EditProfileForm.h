// What the edit-profile form knows apart from its drawing: its fields by id, their
// headings and picker options, the order and rules of validation, and the payload a save
// sends. Kept apart from the view so the rules read as one table.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "app/net/UpdateProfilePayload.h"

namespace edit_profile {

inline const QString CATEGORY{QStringLiteral("EditProfileScreen")};

enum Field
{
    EMAIL = 0,
    PASSWORD_OLD = 1,
    PASSWORD = 2,
    PASSWORD_AGAIN = 3,
    MOBILE = 4,
    FIRST_NAME = 5,
    LAST_NAME = 6,
    SCREEN_NAME = 7,
    POSTCODE = 8,
    COUNTRY = 9,
    GENDER = 10,
    DOB = 11,
};
constexpr int kTextFields = 9;
// A new password with the current one left empty.
constexpr int kNoCurrentPassword = 200;

// The heading of a field; null when the language file has none. "old password" in any case
// reads "Current Password".
QString heading(int id);
// The options of a list picker ("country" or "gender"): the language fields 0_name, 1_name,
// ... up to the first missing; for the countries, the built-in country list when the
// language file names none.
QStringList options(const QString& name);
// YYYY-MM-DD, and its DD-MM-YYYY form for the button.
QString dateValue(const QDate& date);
QString shownDate(const QString& value);

// One text field's validation as the form sees it: its code, or 0 when it passed.
struct Check
{
    int code = 0;
    bool empty = false;
};
// The first failure that counts, in id order, and the field it belongs to; nothing when
// the form may be sent. checks[i] is field i's own result.
struct Failure
{
    int field = 0;
    int code = 0;
};
std::optional<Failure> firstFailure(
    const std::array<Check, kTextFields>& checks, const std::array<QString, kTextFields>& values);

// Fields left empty are not sent, so the server keeps them; e-mail and mobile always go.
UpdateProfilePayload payload(const std::array<QString, kTextFields>& values, const QString& country,
    const QString& gender, const QString& dob);

} // namespace edit_profile
