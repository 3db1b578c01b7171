/*
 * Keeps one table for the whole process from class path to description, filled at registration and
 * read by find() and staticValue().
 */
#include "framework/utils/ClassLookup.h"

#include <QHash>

#include "framework/data/ScreenTransitionType.h"
#include "framework/display/components/ComponentClasses.h"
#include "framework/display/overlay/OverlayClasses.h"

namespace {

QHash<QString, const ClassDescription*>& table()
{
    static QHash<QString, const ClassDescription*> classes;
    return classes;
}

} // namespace

void ClassLookup::record(const QString& classPath, const ClassDescription& description)
{
    // The table holds the address alone, so the description must outlive it; those from add() are
    // function-local statics. Recording a path again replaces its entry.
    table().insert(classPath, &description);
}

const ClassDescription* ClassLookup::find(const QString& classPath)
{
    return table().value(classPath, nullptr);
}

QJsonValue ClassLookup::staticValue(const QString& memberPath)
{
    const auto dot = memberPath.lastIndexOf(QLatin1Char('.'));
    // Covers a text without a point (-1) and one that starts with a point (0), neither of which
    // names a class.
    if (dot <= 0)
        return QJsonValue(QJsonValue::Undefined);
    const ClassDescription* description = find(memberPath.left(dot));
    const MemberInfo* member
        = description ? description->find(memberPath.mid(dot + 1), MemberScope::Static) : nullptr;
    return member && member->read ? member->read(nullptr) : QJsonValue(QJsonValue::Undefined);
}

void registerFrameworkClasses()
{
    ClassLookup::add<ScreenTransitionType>(ScreenTransitionType::CLASS_PATH);
    registerComponentClasses();
    registerOverlayClasses();
}
