/*
 * Builds one link per call by picking a form and filling it with ids, tabs and an origin from
 * short lists, drawing each pick from the caller's generator, which moves on with every call.
 */
#include "DriverLinks.h"

#include <QStringList>

namespace driver {

QString linkFrom(std::mt19937& rng)
{
    // Gives 0 to below - 1, so below must be above zero.
    const auto any = [&](int below) { return int(rng() % unsigned(below)); };
    const QStringList projects{"101", "102", "103", "104", "112", "113", "999", "", "abc", "-5"};
    const QStringList missions{"1001", "1002", "1011", "1101", "0", "x"};
    const QStringList messages{"401", "402", "405", "408", "77", ""};
    const QStringList origins{"", "&origin=push", "&origin=mission", "&origin=elsewhere"};
    // Drawn before the form is known, so the two broken forms use up a number for it too.
    const QString& origin = origins[any(origins.size())];
    switch (any(8)) {
    case 0:
        // The tab runs from -2 to 6, so some links carry a negative one.
        return QStringLiteral("quillory:?action=navTo&screen=projects&tab_id=%1%2")
            .arg(any(9) - 2)
            .arg(origin);
    case 1:
        // Here tab_id runs from 0 to 5 and tab_ref from -1 to 6.
        return QStringLiteral(
            "quillory://open?action=navTo&screen=project&project_id=%1&tab_id=%2&tab_ref=%3%4")
            .arg(projects[any(projects.size())])
            .arg(any(6))
            .arg(any(8) - 1)
            .arg(origin);
    case 2:
        return QStringLiteral("quillory:?action=navTo&screen=messages") + origin;
    case 3:
        return QStringLiteral("quillory:?action=navTo&screen=message&message_id=")
            + messages[any(messages.size())] + origin;
    case 4:
        return QStringLiteral("quillory:?action=navTo&screen=mission&project_id=%1&mission_id=%2%3")
            .arg(projects[any(projects.size())], missions[any(missions.size())], origin);
    case 5:
        return QStringLiteral("quillory:?action=navTo&screen=nowhere") + origin;
    case 6:
        return QStringLiteral("quillory:");
    default:
        return QStringLiteral("quillory:??&&==&action=&screen=project&project_id");
    }
}

} // namespace driver
