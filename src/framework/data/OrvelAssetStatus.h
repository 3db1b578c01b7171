// The states of a configuration asset, and of all of them together.
#pragma once

#include <QString>

class OrvelAssetStatus
{
public:
    static inline const QString NONE{QStringLiteral("none")};
    static inline const QString LOADING{QStringLiteral("loading")};
    static inline const QString LOAD_COMPLETE{QStringLiteral("loadComplete")};
    static inline const QString LOAD_FAILED{QStringLiteral("loadFailed")};
};
