// The scroll indicator of a SwipeScrollControl: a thin bar beside the viewport whose length
// shows how much of the content is visible and whose place shows where it is scrolled to.
// It shrinks while the content is pulled past an edge, shows while a finger scrolls, and
// fades once the scroll has ended.
//
// Made and placed by its control, which holds it; the content's parent holds it too, just
// above the content, and keeps it after the control has let go of the content.
#pragma once

#include <QRectF>

#include "platform/scene/Quad.h"

class SwipeScrollHead : public platform::Quad
{
public:
    SwipeScrollHead(double width, quint32 color);

    struct Placement
    {
        QRectF viewPort;
        // The content's height and its top, in the same space as the viewport.
        double contentHeight = 0;
        double contentY = 0;
        double footerPadding = 0;
        // 0 at the viewport's left, 1 at its right.
        double position = 1;
    };
    void place(const Placement& placement);

    // One frame of showing (while a finger scrolls) or fading (once nothing scrolls).
    void showStep();
    void fadeStep();

private:
    double barWidth_;
};
