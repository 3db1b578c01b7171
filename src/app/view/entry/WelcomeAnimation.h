// The welcome screen's waving hand: a glove that climbs out of a portal and then waves,
// wandering back and forth through the second part of its clip, and answers every fifth
// tap with a high five. The clip is sampled once (one matrix per part and frame) and each
// of its four parts is drawn once; a frame only moves the four pictures.
#pragma once

#include <QHash>
#include <QPointF>
#include <QTransform>
#include <vector>

#include "framework/display/components/CustomComponent.h"
#include "platform/scene/TouchEvent.h"

namespace platform {
class Container;
class Image;
} // namespace platform

class WelcomeAnimation : public CustomComponent
{
public:
    explicit WelcomeAnimation(const QJsonObject& values = {});
    void construct() override;

    // The smaller of the drawn height and the mask window's.
    double height() const;

    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.WelcomeAnimation")};
    static inline const QString ART{QStringLiteral("mc_welcomescreen_image")};
    static inline const QString HIGH_FIVE_ART{QStringLiteral("mc_welcomescreen_highfive")};
    static inline const QString HIGH_FIVE{QStringLiteral("highfive")};
    static inline const QStringList PARTS{
        QStringLiteral("wrist"), QStringLiteral("hand"), QStringLiteral("masker"), QStringLiteral("hole")};
    static constexpr int kLoopStart = 30;
    static constexpr int kStartDelay = 60;
    static constexpr int kTapsPerHighFive = 5;
    static constexpr double kMaskWidth = 450;

    // Read by tests and by whoever wants to know where the hand is.
    int current_frame = 0;
    int total_frames = 0;
    int delay = kStartDelay;
    int direction = 1;
    int high_five_counter = 0;
    QHash<QString, std::vector<QTransform>> transformations;
    QHash<QString, QPointF> pivots;

    const platform::Ref<platform::Container>& canvas() const { return canvas_; }
    // The hand's picture, which takes the taps.
    platform::Ref<platform::Image> handImage() const { return images_.value(QStringLiteral("hand")); }

    // One display frame of the animation.
    void onEnterFrame();
    void applyFrame(int frame);

protected:
    void removeHandler() override;

private:
    void sample();
    void draw();
    void assemble();
    void onHandTouch(const platform::TouchEvent& event);
    void highFive();

    platform::Ref<platform::Container> canvas_;
    QHash<QString, platform::Ref<platform::Image>> images_;
    QRectF maskWindow_;
    bool running_ = false;
};
