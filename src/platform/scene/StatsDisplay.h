// The statistics display of the engine: frames a second, content drawn, memory.
// Private to the scene; the engine keeps it on top of the stage while it is shown.
#pragma once

#include "platform/scene/Container.h"

namespace platform {

class Quad;
class TextBox;

class StatsDisplay : public Container
{
public:
    void construct() override;
    void show(double fps, int drawCount, double memoryMb);

private:
    Ref<Quad> background_;
    Ref<TextBox> text_;
};

} // namespace platform
