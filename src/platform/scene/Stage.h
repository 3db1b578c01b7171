// The top of the display tree: the engine's root sits on it, with the statistics display
// above. Touches on empty space target the stage, and every touch bubbles up to it, so
// controllers that follow the whole screen listen here. It is raised "enterFrame" once
// each logic frame while the engine runs.
#pragma once

#include "platform/scene/Container.h"

namespace platform {

class Engine;

class Stage : public Container
{
public:
    Stage() = default;

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    void setStageSize(double width, double height);

    DisplayObject* hitTest(QPointF local) override;

private:
    friend class Engine;
    friend class DisplayObject;
    // Set while an engine draws this stage: it is told when anything below changed.
    Engine* engine_ = nullptr;
    double width_ = 0, height_ = 0;
};

} // namespace platform
