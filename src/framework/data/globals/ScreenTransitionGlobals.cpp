/*
 * Replaces the manifest's transition paths with the values they name, in place. The lists must be
 * filled before resolveTransitions runs, and a second run would look up the resolved values as if
 * they were paths.
 */
#include "framework/data/globals/ScreenTransitionGlobals.h"

#include "framework/utils/ClassLookup.h"
#include "platform/base/Trace.h"

using namespace platform;

const FieldTable<ScreenTransitionGlobals> ScreenTransitionGlobals::fields{
    {"transition_frames", &ScreenTransitionGlobals::transition_frames},
    {"transition_forward", &ScreenTransitionGlobals::transition_forward},
    {"transition_back", &ScreenTransitionGlobals::transition_back},
};

namespace {

void resolve(std::optional<QStringList>& list)
{
    // An absent list stays absent, whereas one whose entries all fail becomes empty.
    if (!list)
        return;
    QStringList values;
    for (const QString& entry : *list) {
        const QJsonValue value = ClassLookup::staticValue(entry);
        if (value.isString())
            values << value.toString();
        else
            trace(QStringLiteral("ScreenTransitionGlobals :: Error - \"%1\" names "
                                 "no transition; it is left out")
                      .arg(entry));
    }
    *list = values;
}

} // namespace

void ScreenTransitionGlobals::resolveTransitions()
{
    resolve(transition_forward);
    resolve(transition_back);
}
