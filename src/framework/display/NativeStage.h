// The native stage: the app's area of the window as the system hands it over, before the
// display engine draws on it. The framework waits on it for the full-screen size, counts
// its frames (the clock's frames, which run whether or not the engine does) and starts the
// display engine on its scene layer.
//
// The program makes one and gives it to Orvel, which keeps it for the run; tests make one
// without a window.
#pragma once

#include <QString>

#include "platform/base/EventDispatcher.h"

class QQuickItem;

class NativeStage : public platform::EventDispatcher
{
public:
    static inline const QString ALIGN_TOP_LEFT{QStringLiteral("TL")};
    static inline const QString NO_SCALE{QStringLiteral("noScale")};
    static inline const QString QUALITY_BEST{QStringLiteral("best")};

    // Raised once per clock frame.
    static inline const QString ENTER_FRAME{QStringLiteral("enterFrame")};

    void construct() override;

    // The stage's current size and the screen's full size, in scene pixels.
    double stageWidth = 0;
    double stageHeight = 0;
    double fullScreenWidth = 0;
    double fullScreenHeight = 0;
    bool isFullScreen() const { return stageWidth == fullScreenWidth && stageHeight == fullScreenHeight; }

    // How the stage places and draws its content. A phone's stage would otherwise centre and
    // stretch the app; the desktop window already matches the stage.
    QString align;
    QString scaleMode;
    QString quality;

    // Where the display engine attaches its item; none in tests, which draw nothing.
    QQuickItem* sceneLayer = nullptr;
};
