/*
 * Holds the list of news items and mirrors into their read flags the ids stored in the current
 * member's record. Counting, looking up and marking first compare the member's key with the one
 * the flags were taken for, and reload the flags when it differs. Marking updates the flag and the
 * member's id list together, saves the record and raises an event with the totals. An import
 * replaces the whole list and takes the flags again.
 */
#include "app/controllers/NewsController.h"

#include "app/controllers/AppReach.h"
#include "app/data/MemberKey.h"
#include "app/data/NewsEvent.h"
#include "framework/utils/DebugUtils.h"

using namespace platform;

NewsController::NewsController()
{
    for (int i = 0; i < kPlaceholderItems; ++i) {
        auto item = make<NewsData>();
        item->randomize(i);
        items_.push_back(item);
    }
    // Only the key is recorded, so the placeholders keep the flags they came with until the member
    // changes or an import replaces them.
    member_ = memberKey(AppReach::currentMember().get());
}

int NewsController::getTotalUnread()
{
    followMember();
    int unread = 0;
    for (const auto& item : items_)
        unread += item->read() ? 0 : 1;
    return unread;
}

int NewsController::getTotalRead()
{
    return getTotal() - getTotalUnread();
}

void NewsController::markAllAsRead()
{
    followMember();
    const auto member = AppReach::currentMember();
    bool changed = false;
    for (const auto& item : items_) {
        if (item->read())
            continue;
        item->set_read(true);
        // The check keeps each id in the record once. With nobody signed in only the flags change,
        // and the next import clears them.
        if (member && !member->news_articles_read.contains(item->id))
            member->news_articles_read << item->id;
        changed = true;
    }
    if (!changed)
        return;
    raise(NewsEvent::ITEM_READ);
    if (member)
        member->saveToLocalData();
}

Ref<NewsData> NewsController::getNewsById(const QString& id)
{
    followMember();
    for (const auto& item : items_)
        if (item->id == id)
            return item;
    return nullptr;
}

Ref<NewsData> NewsController::getNewsByIndex(int index)
{
    followMember();
    if (index < 0 || index >= getTotal())
        return nullptr;
    return items_[size_t(index)];
}

void NewsController::markAsRead(const Ref<NewsData>& item)
{
    followMember();
    // An item that is not in the current list is ignored, so it can't add its id to the member's
    // record.
    if (!item || std::find(items_.begin(), items_.end(), item) == items_.end())
        return;
    item->set_read(true);
    const auto member = AppReach::currentMember();
    if (member) {
        if (!member->news_articles_read.contains(item->id))
            member->news_articles_read << item->id;
        member->saveToLocalData();
    }
    raise(NewsEvent::ITEM_READ);
}

void NewsController::importFromArray(const QJsonArray& items)
{
    std::vector<Ref<NewsData>> fresh;
    for (const auto& value : items) {
        auto item = make<NewsData>();
        item->importFromObject(loose::object(value));
        fresh.push_back(item);
    }
    items_ = std::move(fresh);
    const auto member = AppReach::currentMember();
    // Called directly because followMember would do nothing here: the member's key is usually
    // unchanged, yet the items are new and need their flags.
    takeReadStateFrom(member.get());
    DebugUtils::log(QStringLiteral("NewsController.importFromArray :: Successfully imported ")
        + QString::number(items.size()) + QStringLiteral(" records."));
    if (getTotalUnread() > 0)
        raise(NewsEvent::NEW_ITEM);
}

QString NewsController::toString() const
{
    QStringList lines;
    for (const auto& item : items_)
        lines << item->toString();
    return QStringLiteral("[NewsController ") + QString::number(items_.size()) + QStringLiteral(" items: ")
        + lines.join(QStringLiteral(", ")) + u']';
}

void NewsController::followMember()
{
    const auto member = AppReach::currentMember();
    // Keys are compared rather than pointers, so a new record object with the same key leaves the
    // flags alone.
    if (!member_ || *member_ != memberKey(member.get()))
        takeReadStateFrom(member.get());
}

void NewsController::takeReadStateFrom(const QuilloryUserData* member)
{
    member_ = memberKey(member);
    // Sets the flag both ways, so what the previous member had read becomes unread again; without
    // a member everything is unread.
    for (const auto& item : items_)
        item->set_read(member && member->news_articles_read.contains(item->id));
}

// The totals are counted at this moment, so callers change the flags before raising.
void NewsController::raise(const QString& type)
{
    dispatchEvent(NewsEvent(type, getTotal(), getTotalUnread()));
}
