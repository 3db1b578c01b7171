// A paged list of messages, 20 rows a page with the Prev and Next pair below: the messages
// tab of a project's dashboard and the member's inbox. A row shows the subject with the
// date at its right and the start of the message, read and unread rows drawn apart; a tap
// opens the message on its screen. Without messages the list shows its empty-state panel,
// centred between the screen's content header and footer.
//
// Only the rows of the page shown hold textures; a page change frees them before it draws
// the next page. The pager and the panel are drawn once per list.
#pragma once

#include "framework/display/DisplayItem.h"

class ListPager;
class MessageData;
class NoContentWidget;
class OrvelButton;

class ProjectMessageList : public DisplayItem
{
public:
    static inline const QString ART{QStringLiteral("mc_projectmessage_item")};
    static inline const QString ROW_SUFFIX{QStringLiteral("_list")};
    static inline const QString ACTION{QStringLiteral("view")};
    static inline const QString MESSAGE_SCREEN{QStringLiteral("MessageScreen")};
    static inline const QString PROJECT_MESSAGE_SCREEN{QStringLiteral("ProjectMessageScreen")};
    static inline const QString INBOX_SCREEN{QStringLiteral("MessageListScreen")};
    static constexpr int kPageSize = 20;
    static constexpr int kOpenDelayFrames = 5;
    static constexpr double kDateGap = 10;

    // Null counts as no messages.
    explicit ProjectMessageList(std::optional<QList<platform::Ref<MessageData>>> messages = std::nullopt);
    void construct() override;

    void disable();
    void enable();

    int page() const { return page_; }
    int pages() const;
    const QList<platform::Ref<MessageData>>& messages() const { return messages_; }
    const std::vector<platform::Ref<OrvelButton>>& rows() const { return rows_; }
    const platform::Ref<ListPager>& pager() const { return pager_; }
    const platform::Ref<NoContentWidget>& emptyPanel() const { return empty_; }

    // What a row shows, for the tests: the texts as drawn and the frame of its text clip.
    struct Drawn
    {
        QString heading, body, date;
        int textFrame = 1;
    };
    const std::vector<Drawn>& drawn() const { return drawn_; }

private:
    void buildOnce();
    void buildRows();
    void layout();
    void clearRows();
    void placeEmpty();
    void onRow(const platform::Ref<OrvelButton>& row);
    void turnTo(int page, int direction);
    void leave();

    QList<platform::Ref<MessageData>> messages_;
    int page_ = 0;
    bool disabled_ = false;
    bool gone_ = false;
    std::vector<platform::Ref<OrvelButton>> rows_;
    std::vector<Drawn> drawn_;
    platform::Ref<ListPager> pager_;
    platform::Ref<NoContentWidget> empty_;
};
