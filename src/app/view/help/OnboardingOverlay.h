// A guided tour of a screen, the overlay behind the manifest key "onboarding_overlay": a
// white panel rises over the dimmed app with the tour's heading, a close button and the
// talking letters along the bottom; the slides (a paragraph, a picture, a paragraph) show
// one at a time, scroll when long, and page by sideways swipes with dots below them. While
// the tour is open nothing else in the app scrolls or swipes. Opening it tells the server
// that the member has seen it.
//
// build() takes (collection: platform::Ref<OnboardingCollection>, onClose: platform::Action);
// onClose, when given, runs once the overlay has gone.
#pragma once

#include <vector>

#include "framework/display/overlay/OrvelUIOverlay.h"

class OnboardingCollection;
class OrvelButton;
class SwipeScrollControl;
class WelcomeScreenFooter;
namespace platform {
class Container;
class FrameClip;
class Image;
class Quad;
} // namespace platform

class OnboardingPage;

class OnboardingOverlay : public OrvelUIOverlay
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.ui.OnboardingOverlay")};
    static inline const QString CLOSE_ART{QStringLiteral("mc_onboarding_closebutton")};
    static inline const QString HEADING_ART{QStringLiteral("mc_onboardingoverlay_heading")};
    static inline const QString DOT_ART{QStringLiteral("mc_onboardingoverlay_pagedot")};
    static inline const QString TEXT_ART{QStringLiteral("mc_onboardingoverlay_text")};
    static constexpr quint32 kPanelColor = 0xFFFFFF;
    static constexpr int kArrivalDelayFrames = 5;
    static constexpr int kPanelInFrames = 15;
    static constexpr int kStripFrames = 10;
    static constexpr int kPanelOutFrames = 10;
    static constexpr int kPanelOutPause = 5;
    static constexpr int kBackgroundOutDelay = 15;
    static constexpr double kHeadingTop = 30;
    static constexpr double kBlockGap = 20;
    static constexpr double kPictureHeight = 150;
    static constexpr double kSwipeSensitivity = 0.5;
    static constexpr double kSwipeTriggerMm = 7;

    explicit OnboardingOverlay(const QJsonObject& entry = {});

    void build(const BuildArguments& args) override;
    void build(platform::Ref<OnboardingCollection> collection, platform::Action onClose = {});

    // The close button's and the Back key's routine; only the first call closes.
    void buttonHandler();
    // What a recognised swipe does: -1 the next slide, 1 the previous one.
    void swipe(int dir);

    int page() const { return page_; }
    bool arrived() const { return arrived_; }
    const platform::Ref<OnboardingCollection>& collection() const { return collection_; }
    const platform::Ref<platform::Quad>& panel() const { return panel_; }
    const platform::Ref<OrvelButton>& closeButton() const { return closeButton_; }
    const platform::Ref<platform::Image>& heading() const { return heading_; }
    const platform::Ref<WelcomeScreenFooter>& strip() const { return strip_; }
    const std::vector<platform::Ref<platform::FrameClip>>& dots() const { return dots_; }
    const platform::Ref<platform::Container>& content() const { return content_; }
    const platform::Ref<platform::Container>& scrolled() const { return scrolled_; }
    const platform::Ref<SwipeScrollControl>& control() const { return control_; }
    // The slide shown, null before arrival and on a collection without slides.
    const platform::Ref<OnboardingPage>& shownPage() const { return shown_; }
    QRectF contentRect() const { return contentRect_; }

private:
    void drawArt();
    void layOut();
    void arrive();
    void onPanelArrived();
    void addPage();
    void setSwipeDirection();
    void showDots();
    void keepScrollInside();

    platform::Ref<OnboardingCollection> collection_;
    platform::Action onClose_;
    platform::Ref<platform::Quad> panel_;
    platform::Ref<OrvelButton> closeButton_;
    platform::Ref<platform::Image> heading_;
    platform::Ref<WelcomeScreenFooter> strip_;
    platform::Ref<platform::Container> dotRow_;
    std::vector<platform::Ref<platform::FrameClip>> dots_;
    platform::Ref<platform::Container> content_;
    platform::Ref<platform::Container> scrolled_;
    platform::Ref<OnboardingPage> shown_;
    platform::Ref<SwipeScrollControl> control_;
    QRectF contentRect_;
    double gutter_ = 0;
    int page_ = 0;
    bool arrived_ = false;
    bool closed_ = false;
};
