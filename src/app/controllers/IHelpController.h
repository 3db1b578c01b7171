// The help store as the rest of the app sees it.
#pragma once

#include <QJsonValue>

#include "app/data/HelpData.h"
#include "platform/base/EventDispatcher.h"

class IHelpController : public platform::EventDispatcher
{
public:
    virtual void importItemFromAPI(const QJsonObject& reply) = 0;
    // Takes any JSON value, so a reply of the wrong shape can be passed on as it came.
    virtual void importListFromAPI(const QJsonValue& reply) = 0;
    virtual platform::Ref<HelpData> getHelpDataById(const QString& id) const = 0;
    // Null outside 0 to length() - 1, which covers the -1 that getHelpIndexByTag() gives for an
    // unknown tag.
    virtual platform::Ref<HelpData> getHelpDataByIndex(int index) const = 0;
    virtual int getHelpIndexByTag(const QString& tag) const = 0;
    virtual void navToHelpTopic(const QString& tag) = 0;
    virtual void randomize() = 0;
    virtual int length() const = 0;
};
