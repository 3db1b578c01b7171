// The profile changes that the profile update sends: eleven texts, each left out of the
// form unless it was set. The profile editor, the mobile-number screens and the
// change-password screen fill it.
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

struct UpdateProfilePayload
{
    std::optional<QString> first_name;
    std::optional<QString> last_name;
    std::optional<QString> email;
    std::optional<QString> password_old;
    std::optional<QString> password;
    std::optional<QString> mobile;
    std::optional<QString> post_code;
    std::optional<QString> country;
    std::optional<QString> dob;
    std::optional<QString> gender;
    std::optional<QString> screen_name;

    // Exactly the fields that are set, under their own names.
    QJsonObject toObject() const;
};
