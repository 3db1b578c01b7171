// Reflection: the public members of a class or an object by name, on which records rely to
// fill themselves from data objects, print themselves and pick a constant of a class.
//
// An object target lists its instance members (its bases' included); a class target,
// getClassVariables<T>(), its static members. The answer is the variables, then the
// constants, then the accessors of the given AccessorType ("all" for every one, NONE for
// none), or no list at all when that would be empty. Classes describe their members as
// ClassDescription.h says.
#pragma once

#include <QJsonArray>
#include <QStringList>
#include <optional>

#include "framework/utils/ClassDescription.h"

template <class T>
std::optional<QStringList> getClassVariables(
    const T& target, const QString& accessorType = AccessorType::NONE)
{
    return ClassDescription::listNames(reflectObject(target), MemberScope::Instance, accessorType);
}
// The current values of the members getClassVariables lists, in the same order (undefined for
// a write-only accessor).
template <class T>
std::optional<QJsonArray> getClassVariableValues(
    const T& target, const QString& accessorType = AccessorType::NONE)
{
    return ClassDescription::listValues(reflectObject(target), MemberScope::Instance, accessorType);
}
template <class T>
std::optional<QStringList> getClassVariables(const QString& accessorType = AccessorType::NONE)
{
    return ClassDescription::listNames(
        {&ClassDescription::of<T>(), nullptr}, MemberScope::Static, accessorType);
}
template <class T>
std::optional<QJsonArray> getClassVariableValues(const QString& accessorType = AccessorType::NONE)
{
    return ClassDescription::listValues(
        {&ClassDescription::of<T>(), nullptr}, MemberScope::Static, accessorType);
}

class ClassUtils
{
public:
    // Each an empty list when the class has none.
    template <class T> static QStringList getStaticConstants()
    {
        return of<T>(MemberScope::Static, MemberKind::Constant);
    }
    template <class T> static QStringList getStaticVariables()
    {
        return of<T>(MemberScope::Static, MemberKind::Variable);
    }
    template <class T> static QStringList getConstants()
    {
        return of<T>(MemberScope::Instance, MemberKind::Constant);
    }
    template <class T> static QStringList getVariables()
    {
        return of<T>(MemberScope::Instance, MemberKind::Variable);
    }

    // A static member's value by name; undefined when the class has no such readable member.
    template <class T> static QJsonValue getStaticValue(const QString& name)
    {
        const MemberInfo* m = ClassDescription::of<T>().find(name, MemberScope::Static);
        return m && m->read ? m->read(nullptr) : QJsonValue(QJsonValue::Undefined);
    }

private:
    template <class T> static QStringList of(MemberScope scope, MemberKind kind)
    {
        QStringList out;
        for (const auto& m : ClassDescription::of<T>().members())
            if (m.scope == scope && m.kind == kind)
                out << m.name;
        return out;
    }
};
