// The access kinds by which reflection picks accessors (properties computed by a getter
// and/or a setter) when it lists a class's members.
#pragma once

#include <QString>

class StaticMembers;

class AccessorType
{
public:
    static inline const QString READ_WRITE{QStringLiteral("readwrite")};
    static inline const QString READ_ONLY{QStringLiteral("readonly")};
    static inline const QString WRITE_ONLY{QStringLiteral("writeonly")};
    // No accessors: variables and constants only.
    static inline const QString NONE{};
    // Every accessor.
    static inline const QString ALL{QStringLiteral("all")};

    static const StaticMembers statics;
};
