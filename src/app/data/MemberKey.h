// Which member a store's per-member state belongs to: the server's user id, else the
// record's id or e-mail address; the empty text when nobody is signed in.
#pragma once

#include "app/data/QuilloryUserData.h"

inline QString memberKey(const QuilloryUserData* member)
{
    if (!member)
        return {};
    if (!member->userId.isEmpty())
        return QStringLiteral("user:") + member->userId;
    if (!member->id.isEmpty())
        return QStringLiteral("id:") + member->id;
    return QStringLiteral("email:") + member->email;
}
