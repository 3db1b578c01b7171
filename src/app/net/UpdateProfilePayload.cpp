/*
 * Builds the update form from one table that pairs each key with its field.
 */
#include "app/net/UpdateProfilePayload.h"

#include <utility>

QJsonObject UpdateProfilePayload::toObject() const
{
    const std::pair<const char*, const std::optional<QString>*> fields[]{
        {"first_name", &first_name},
        {"last_name", &last_name},
        {"email", &email},
        {"password_old", &password_old},
        {"password", &password},
        {"mobile", &mobile},
        {"post_code", &post_code},
        {"country", &country},
        {"dob", &dob},
        {"gender", &gender},
        {"screen_name", &screen_name},
    };
    QJsonObject form;
    // Unset fields and null strings are both left out; an empty string that is not null is still
    // sent.
    for (const auto& [name, value] : fields)
        if (*value && !value->value().isNull())
            form.insert(QLatin1String(name), **value);
    return form;
}
