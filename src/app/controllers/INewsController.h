// The news store as the rest of the app sees it; it raises NewsEvent.
#pragma once

#include <QJsonArray>

#include "app/data/NewsData.h"
#include "platform/base/EventDispatcher.h"

class INewsController : public platform::EventDispatcher
{
public:
    virtual int getTotalUnread() = 0;
    virtual int getTotalRead() = 0;
    virtual void markAllAsRead() = 0;
    virtual int getTotal() const = 0;
    virtual platform::Ref<NewsData> getNewsById(const QString& id) = 0;
    virtual platform::Ref<NewsData> getNewsByIndex(int index) = 0;
    virtual void markAsRead(const platform::Ref<NewsData>& item) = 0;
    virtual void importFromArray(const QJsonArray& items) = 0;
    virtual QString toString() const = 0;
};
