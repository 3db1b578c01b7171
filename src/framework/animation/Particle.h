// One particle: a clip over the frames of a texture pack, with the state a behaviour moves
// it by. Made by OrvelParticles, held by that container as a child and by the behaviour's
// set; removal takes it out of both. The clip does not step its frames by itself: a
// behaviour picks a frame, or steps it, as it likes.
#pragma once

#include <QPointF>
#include <QRectF>

#include "platform/scene/FrameClip.h"

class Particle : public platform::FrameClip
{
public:
    static constexpr double DEFAULT_FPS = 60;

    explicit Particle(std::vector<platform::Ref<platform::Texture>> frames, double fps = DEFAULT_FPS)
        : FrameClip(std::move(frames), fps)
    { }

    // Pixels per frame along x and y, and radians per frame.
    double vx = 0;
    double vy = 0;
    double vr = 0;
    // The device scale factor the behaviour works with.
    double kv = 1;
    // The last known position, and the area outside which the behaviour retires it.
    QPointF current_location;
    QRectF operating_bounds;
};
