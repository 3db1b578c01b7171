// Screen-view analytics. The configuration step queues init() with the configured property
// id; the screens record one view each time one of them reaches the stage. Static only.
//
// Tracking needs the device's analytics extension, which this build does not package: init()
// records the id, says so on the trace output and leaves tracking off, so every screen view
// is refused. Neither call throws, and nothing waits for either.
#pragma once

#include <QString>

class Analytics
{
public:
    static void init(const QString& id);
    // True when one view under that name was recorded.
    static bool trackScreen(const QString& name);

    // The id given to the last init(); null before it.
    static QString id();

    // As before the first init() (tests).
    static void reset();
};
