// The news feed: the body of the news screen. It shows the news a page at a time, one card
// per item, with the pager below that slides one page out and the next in; opening the
// feed marks every item read. Without news it shows the empty-list panel.
//
// NewsListComponent is what the manifest names; NewsListItem draws one card, each in a
// texture section of its own, and loads its pictures only once it has come into view.
#pragma once

#include <QRectF>
#include <array>
#include <vector>

#include "framework/display/components/CustomComponent.h"

class ListPager;
class NewsData;
class NoContentWidget;
class RemotePicture;
class TiledRichText;

class NewsListItem : public CustomComponent
{
public:
    static inline const QString ART{QStringLiteral("mc_newsitem")};
    static constexpr int kMaxPictures = 4;
    // Design pixels of the invisible room above and below a card's content.
    static constexpr double kCardPad = 50;
    static constexpr int kFadeFrames = 10;

    explicit NewsListItem(platform::Ref<NewsData> item);
    void construct() override;

    // Link taps off while the feed scrolls.
    void disable() override;
    void enable() override;
    bool isDisabled() const override { return disabled_; }

    const platform::Ref<NewsData>& item() const { return item_; }
    // The boxes of the pictures shown, in card coordinates; the first pictureCount() count.
    const std::array<QRectF, kMaxPictures>& boxes() const { return boxes_; }
    int pictureCount() const { return pictureCount_; }
    bool loadingStarted() const { return loadingStarted_; }
    const platform::Ref<TiledRichText>& text() const { return text_; }
    const std::vector<platform::Ref<RemotePicture>>& pictures() const { return pictures_; }

protected:
    void removeHandler() override;

private:
    void draw();
    void watchForView();
    void startLoading();

    platform::Ref<NewsData> item_;
    std::array<QRectF, kMaxPictures> boxes_{};
    int pictureCount_ = 0;
    bool loadingStarted_ = false;
    bool watching_ = false;
    bool disabled_ = false;
    platform::Ref<TiledRichText> text_;
    platform::Ref<platform::Container> picturesHolder_;
    std::vector<platform::Ref<RemotePicture>> pictures_;
};

class NewsListComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.NewsListComponent")};

    explicit NewsListComponent(const QJsonObject& values = {});
    void construct() override;

    // The preset page size, read afresh each time; 5 without presets.
    static int itemsPerPage();

    void disable() override;
    void enable() override;
    bool isDisabled() const override { return disabled_; }

    int page() const { return page_; }
    int totalPages() const;
    // True from a paging tap until the new page has slid into place.
    bool turning() const { return turning_; }
    const std::vector<platform::Ref<NewsListItem>>& cards() const { return cards_; }
    const platform::Ref<ListPager>& pager() const { return pager_; }
    const platform::Ref<NoContentWidget>& emptyPanel() const { return empty_; }

private:
    void drawArt();
    void build();
    void placeEmpty();
    void turnTo(int page, int direction);
    void clear();

    int page_ = 0;
    bool disabled_ = false;
    bool turning_ = false;
    std::vector<platform::Ref<NewsListItem>> cards_;
    platform::Ref<ListPager> pager_;
    platform::Ref<NoContentWidget> empty_;
};
