// The full-screen celebration of one record: a newly earned achievement tier, a submitted
// mission or a completed project. A disc of a colour drawn at random swells over the screen,
// the picture and the praise come in over white rings, and a tap (or, for a tier, three
// seconds) sends it all away again. It lies on the display root above every layer and tints
// the status-bar strip while it is shown.
//
// The achievement store shows its queue one record at a time through addToStage and
// showing; the root holds the celebration while it is shown, and the class remembers the
// current one weakly.
#pragma once

#include <array>

#include "app/controllers/AppHooks.h"
#include "app/data/AchievementData.h"
#include "framework/display/components/CustomComponent.h"
#include "platform/base/Callback.h"

class BTween;
class OrvelButton;

namespace platform {
class Image;
class Quad;
class TouchEvent;
} // namespace platform

class AchievementUI : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.ui.AchievementUI")};
    static constexpr double INTRO_SPEED = 0.75;
    static constexpr double OUTRO_SPEED = 1;
    static constexpr int DISMISS_TIMER = 3000;
    static constexpr std::array<quint32, 6> COLOR_POOL{
        0x00B8DE, 0x49B969, 0x005B99, 0xF05139, 0xEC008C, 0x6950A1};
    // Frames from the start until the celebration listens, and until a tier goes by itself.
    static constexpr int kInteractiveAfterFrames = 75;
    static constexpr int kDismissFrames = 180;
    static inline const QString SOUND_IN{QStringLiteral("new_achievement.mp3")};
    static inline const QString SOUND_OUT{QStringLiteral("close_achievement.mp3")};

    // values.data is the record, as addToStage passes it.
    explicit AchievementUI(const QJsonObject& values, platform::Ref<AchievementData> record);
    void construct() override;

    // Builds the celebration for the record, starts it and puts it on top of the root.
    // Callers test showing first and show one at a time. onComplete runs once it has gone,
    // when showing is already false.
    static void addToStage(const platform::Ref<AchievementData>& record, platform::Action onComplete = {});
    static bool showing();
    // The one being shown, or null.
    static platform::Ref<AchievementUI> current();

    const platform::Ref<AchievementData>& record() const { return record_; }
    quint32 color() const { return color_; }
    bool interactive() const { return interactive_; }
    // The two text pairs as set: praise first, then the achievement.
    const std::array<QString, 2>& praise() const { return praise_; }
    const std::array<QString, 2>& achievement() const { return achievement_; }
    const platform::Ref<OrvelButton>& closeButton() const { return close_; }
    // Dismisses it as a tap would, once.
    void dismiss();

private:
    enum class Part
    {
        Circle1,
        Circle2,
        Circle3,
        Circle4,
        Icon,
        Praise,
        Achievement,
        Hearts,
    };
    struct Tween
    {
        Part part;
        int delay;
        int frames;
        QString ease;
    };

    void chooseTexts();
    void drawParts();
    void layOut();
    void startIntro();
    void becomeInteractive();
    void onTouch(const platform::TouchEvent& event);
    void startOutro();
    void finish();
    platform::Ref<platform::DisplayObject> part(Part which) const;
    platform::Ref<platform::Image> imageOf(const QString& sequence) const;
    platform::Ref<BTween> tween(const Tween& t) const;

    platform::Ref<AchievementData> record_;
    quint32 color_ = COLOR_POOL[0];
    double asset_scale_ = 1;
    platform::Action onComplete_;
    platform::Ref<BTween> dismissal_;
    bool interactive_ = false;
    bool dismissed_ = false;
    std::array<QString, 2> praise_;
    std::array<QString, 2> achievement_;
    double fullCircleScale_ = 1;

    platform::Ref<platform::Container> canvas_;
    platform::Ref<platform::Image> circle1_;
    platform::Ref<platform::Image> circle2_;
    platform::Ref<platform::Image> circle3_;
    platform::Ref<platform::Image> circle4_;
    platform::Ref<platform::Image> icon_;
    platform::Ref<platform::Image> praiseImage_;
    platform::Ref<platform::Image> achievementImage_;
    platform::Ref<platform::Image> hearts_;
    platform::Ref<platform::Quad> colorQuad_;
    platform::Ref<OrvelButton> close_;
};

// The store's way to the celebration (AppHooks finds it by the class name).
class AchievementCelebrationHook : public CelebrationView
{
public:
    bool showing() const override { return AchievementUI::showing(); }
    void addToStage(const platform::Ref<AchievementData>& record, platform::Action onClose) override
    {
        AchievementUI::addToStage(record, std::move(onClose));
    }
};
