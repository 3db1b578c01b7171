// The news items of the server, with the signed-in member's read state, for the news list
// and its badges. Made once at start-up and kept for the run. The ids of read items live in
// the member record, so they survive restarts; when another member signs in, the read
// state is taken from that member's record before anything is counted or marked.
#pragma once

#include <vector>

#include "app/controllers/INewsController.h"

class QuilloryUserData;

class NewsController : public INewsController
{
public:
    static constexpr int kPlaceholderItems = 20;

    NewsController();

    int getTotalUnread() override;
    int getTotalRead() override;
    void markAllAsRead() override;
    int getTotal() const override { return int(items_.size()); }
    platform::Ref<NewsData> getNewsById(const QString& id) override;
    platform::Ref<NewsData> getNewsByIndex(int index) override;
    void markAsRead(const platform::Ref<NewsData>& item) override;
    void importFromArray(const QJsonArray& items) override;
    QString toString() const override;

private:
    // Takes the read state from the member signed in now, when that is another member.
    void followMember();
    void takeReadStateFrom(const QuilloryUserData* member);
    void raise(const QString& type);

    std::vector<platform::Ref<NewsData>> items_;
    // Whose read state the items show.
    std::optional<QString> member_;
};
