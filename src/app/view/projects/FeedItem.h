// One entry of a project's feed, drawn as a card: the source with its avatar and date, up to
// four pictures, a heading, a rating in half stars and the text. It is drawn only while it is
// near the visible part of the scrolled screen and torn down again when it scrolls far away,
// keeping an invisible ground of its height. A tap on a picture opens the moment viewer on
// the entry's first picture.
#pragma once

#include <QRectF>
#include <QSet>

#include "framework/display/DisplayItem.h"

class OrvelButton;
class ProjectFeedData;
class RemotePicture;

namespace platform {
class Quad;
} // namespace platform

class FeedItem : public DisplayItem
{
public:
    static inline const QString ART{QStringLiteral("mc_feeditem")};
    static inline const QString FACEBOOK{QStringLiteral("facebook")};
    static inline const QString TILE_SUFFIX{QStringLiteral("_main")};
    static constexpr int kMaxSlots = 4;
    static constexpr int kTileSize = 2048;
    static constexpr quint32 kOwnStripeColor = 0xF3F3F3;
    static constexpr quint32 kTappedColor = 0x54BB6F;
    static constexpr int kFadeFrames = 10;
    static constexpr int kUntintFrames = 5;
    static constexpr int kOpenFrames = 10;
    static constexpr int kEnableFrames = 15;

    explicit FeedItem(platform::Ref<ProjectFeedData> entry);
    void construct() override;

    // Places the card below its anchor (the first one given stays) and builds or tears it
    // down by where it stands with the body scrolled by scroll_y; true when this call built it.
    bool init(double scroll_y = 0, const platform::Ref<FeedItem>& anchor = nullptr);

    void disable();
    void enable();

    bool built() const { return built_; }
    const platform::Ref<ProjectFeedData>& entry() const { return entry_; }
    // The places of the pictures in the card, device pixels.
    const std::vector<QRectF>& slots() const { return slots_; }
    const std::vector<platform::Ref<RemotePicture>>& pictures() const { return pictures_; }
    // What the card shows, for the tests.
    struct Drawn
    {
        QString heading, date, userHeading, body;
        int starsFrame = 0;
        int avatarFrame = 0;
    };
    const Drawn& drawn() const { return drawn_; }
    // The first picture's address, what a tap on any picture opens.
    static void openViewer(const platform::Ref<ProjectFeedData>& entry);
    // The share button's action.
    static void share(const platform::Ref<ProjectFeedData>& entry);

private:
    void build();
    void tearDown();
    void loadImages();
    void onImage(const platform::Ref<RemotePicture>& picture);
    void leave();
    // The card's art with the entry's texts and pictures in place, in four steps.
    platform::Ref<platform::Clip> layoutCard();
    void layoutStripe(platform::Clip& clip, double fs);
    void layoutSlots(platform::Clip& clip);
    void layoutTexts(platform::Clip& clip, double fs);
    void tintStripe(platform::Clip& clip);

    platform::Ref<ProjectFeedData> entry_;
    platform::Weak<FeedItem> anchor_;
    bool anchored_ = false;
    platform::Weak<platform::Container> home_;
    bool built_ = false;
    bool disabled_ = false;
    std::vector<QRectF> slots_;
    std::vector<platform::Ref<RemotePicture>> pictures_;
    platform::Ref<platform::Container> imageLayer_;
    platform::Ref<platform::Quad> ground_;
    platform::Ref<OrvelButton> facebook_;
    // Pictures between a tap and their being ready again.
    QSet<const void*> resting_;
    Drawn drawn_;
};
