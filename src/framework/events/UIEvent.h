// The events of the screen system: an overlay reaching or leaving the display root, a
// screen view reaching or leaving the stage, and the start and end of a screen change. They
// do not bubble and carry no data unless a caller gives some.
#pragma once

#include <QVariant>

#include "platform/base/EventDispatcher.h"

class UIEvent : public platform::Event
{
public:
    // On the display root: an overlay has reached the stage / faded out and gone.
    static inline const QString UI_ADDED{QStringLiteral("uiAdded")};
    static inline const QString UI_REMOVED{QStringLiteral("uiRemoved")};
    // On the screen view, then on the screen manager.
    static inline const QString SCREEN_ADDED{QStringLiteral("screenAdded")};
    static inline const QString SCREEN_REMOVED{QStringLiteral("screenRemoved")};
    // On the outgoing screen, then the manager: its tween has started.
    static inline const QString SCREEN_TRANSITION_STARTED{QStringLiteral("screenTransitionStarted")};
    // On the new screen, then the manager: its entry has ended. Views add their native text
    // fields and scroll controls after this one.
    static inline const QString SCREEN_TRANSITION_COMPLETE{QStringLiteral("screenTransitionComplete")};

    explicit UIEvent(QString type, bool bubbles = false, QVariant data = {})
        : Event(std::move(type), bubbles)
        , data(std::move(data))
    { }

    // Null unless given.
    QVariant data;
};
