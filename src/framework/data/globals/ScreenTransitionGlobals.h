// The manifest's default screen transitions (globals.screen_transition): the transitions of
// forward and back navigation, as ScreenTransitionType values, and their length in frames.
// Owned by OrvelGlobals.
#pragma once

#include <QStringList>
#include <optional>

#include "platform/base/FieldTable.h"

class ScreenTransitionGlobals
{
public:
    // 0 when the manifest leaves it out; the screen manager then takes its own default.
    int transition_frames = 0;
    // Absent when the manifest gives no list.
    std::optional<QStringList> transition_forward;
    std::optional<QStringList> transition_back;

    // Turns each "class.path.MEMBER" entry into that static member's value, once: a RANDOM
    // entry is drawn here and stays for the run. An entry that names nothing known is an
    // authoring fault of the built-in manifest: it is traced and left out.
    void resolveTransitions();

    static const platform::FieldTable<ScreenTransitionGlobals> fields;
};
