// The kinds of text a field takes. Each picks the keyboard of the native field and the rule
// the field is validated by; screens and the manifest name them by these texts.
#pragma once

#include <QString>

class InputTextFieldType
{
public:
    static inline const QString NAME{QStringLiteral("name")};
    static inline const QString PASSWORD{QStringLiteral("password")};
    static inline const QString PHONE{QStringLiteral("phone")};
    static inline const QString EMAIL{QStringLiteral("email")};
    static inline const QString POSTCODE{QStringLiteral("postcode")};
    static inline const QString DEFAULT{QStringLiteral("default")};
    static inline const QString NUMERIC{QStringLiteral("numeric")};
};
