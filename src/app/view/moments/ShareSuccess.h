// The celebration after a confirmed share: a character rises from the bottom of the screen
// with a speech bubble in which the points earned (under the network's logo) and then a
// thank-you pop up. The share that brings its project to the share target celebrates
// bigger, with confetti, applause and the talking letters along the bottom. The network
// "none" celebrates a finished project after a mission's submission.
//
// The caller adds it at (0, 0) over its own view; it animates by itself, ends early on a
// touch after its first second, removes itself and then calls onComplete once.
#pragma once

#include "framework/display/DisplayItem.h"
#include "platform/base/Callback.h"

namespace platform {
class Container;
class Image;
class Quad;
class TouchEvent;
} // namespace platform
class ProjectData;
class ProjectMomentData;
class WelcomeScreenFooter;

class ShareSuccess : public DisplayItem
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("ShareSuccess")};
    static inline const QString BUBBLE_ART{QStringLiteral("mc_socialsuccess_bubble")};
    static inline const QString CHARACTER_ART{QStringLiteral("mc_avatar2")};
    static inline const QString TARGET_SOUND{QStringLiteral("share_target_hit.mp3")};
    static inline const QString APPLAUSE_SOUND{QStringLiteral("applause.mp3")};
    static inline const QString SOUND{QStringLiteral("twinkle.mp3")};
    static constexpr double kBackdropAlpha = 0.8;
    static constexpr int kSkipAfterFrames = 60;

    // The network's logo: "mc_" + the network + "logo".
    static QString logoArt(const QString& network);
    // Whether a share of that many points on that network is the one that reaches the
    // project's share target; "none" counts as reached unless a project says otherwise.
    static bool awardsShareTarget(
        int points, const QString& network, const ProjectData* pd, const ProjectMomentData* pmd);

    explicit ShareSuccess(int points = 0, QString social_network_type = QStringLiteral("facebook"),
        QString message = {}, platform::Action onComplete = {}, platform::Ref<ProjectData> pd = nullptr,
        platform::Ref<ProjectMomentData> pmd = nullptr);
    void construct() override;

    const int points;
    const QString social_network_type;
    bool award_share_target() const { return award_; }
    // The two texts as they show.
    const QString& message1() const { return message1_; }
    const QString& message2() const { return message2_; }

    platform::Ref<platform::Container> canvas() const { return canvas_; }
    platform::Ref<platform::Image> bubble() const { return bubble_; }
    platform::Ref<platform::Image> firstMessage() const { return first_; }
    platform::Ref<platform::Quad> backdrop() const { return backdrop_; }
    platform::Ref<WelcomeScreenFooter> strip() const { return strip_; }
    // The phase running, from -2 to 6.
    int phase() const { return phase_; }

private:
    // Each instance draws into a section of its own: one that ends frees only its own art.
    static inline int instances_ = 0;
    void chooseTexts(const ProjectData* pd);
    double artScale() const;
    void draw();
    void layOut();
    void runPhase(int phase);
    void popIn(const platform::Ref<platform::Image>& image, int next);
    void leave();
    void listenForSkip();
    void onStageTouch(const platform::TouchEvent& event);
    void end();
    double restingY() const;

    QString message_;
    platform::Action onComplete_;
    platform::Ref<ProjectData> pd_;
    platform::Ref<ProjectMomentData> pmd_;
    bool award_ = false;
    QString message1_;
    QString message2_;
    int phase_ = -3;
    bool ended_ = false;
    bool listening_ = false;
    platform::Ref<platform::Container> canvas_;
    platform::Ref<platform::Image> character_;
    platform::Ref<platform::Image> bubble_;
    platform::Ref<platform::Image> first_;
    platform::Ref<platform::Image> second_;
    platform::Ref<platform::Quad> backdrop_;
    platform::Ref<WelcomeScreenFooter> strip_;
};
