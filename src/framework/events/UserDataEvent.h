// Raised by a member record after its file was written, read or deleted. No data; it does
// not bubble.
#pragma once

#include "platform/base/EventDispatcher.h"

class UserDataEvent : public platform::Event
{
public:
    static inline const QString SAVED_TO_LOCAL_DATA{QStringLiteral("savedToLocalData")};
    static inline const QString LOADED_FROM_LOCAL_DATA{QStringLiteral("loadedFromLocalData")};
    static inline const QString DELETED_FROM_LOCAL_DATA{QStringLiteral("deletedFromLocalData")};

    explicit UserDataEvent(QString type)
        : Event(std::move(type), false)
    { }
};
