// The program's own figures for the benchmark (bench/): with QUILLORY_FRAME_REPORT naming a
// file, it writes one line for each tick of the clock, each frame shown and, once a second,
// the live counts. Without the variable nothing is measured or written.
//
//   tick  AT WORK FRAMES           timers and logic frames of one clock tick: nanoseconds, frames run
//   frame AT SYNC RENDER DRAWS     a frame shown: scene sync and drawing in nanoseconds, and the
//                                  pictures and rectangles in it
//   count AT OBJECTS TEXTURES GPU  live objects, live textures, textures on the GPU
//
// AT is the end of what the line tells, on the monotonic clock (CLOCK_MONOTONIC) in
// nanoseconds, so that a second process can set it beside its own times.
#pragma once

class QQuickWindow;

namespace platform {

class FrameReport
{
public:
    // Starts the report on the window the scene is drawn in, when the environment asks.
    static void startFromEnvironment(QQuickWindow* window);
};

} // namespace platform
