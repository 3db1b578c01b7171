// What reflection knows of one class: its public members by name, each a variable, a
// constant or an accessor, static or not, readable and (variables and writable accessors)
// writable by name. Built once per class, on first use, from the tables a class declares:
//
//   static const FieldTable<T> fields;    // instance members, its bases' included
//   static const StaticMembers statics;   // static constants, variables and accessors
//
// A record that is handled through a base reference derives from Reflected as well, so that
// reflection reaches the members of its concrete class.
#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "framework/utils/AccessorType.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Object.h"

enum class MemberKind
{
    Variable,
    Constant,
    Accessor,
};

// Instance members belong to an object of the class (its bases' included); static ones to
// the class itself.
enum class MemberScope
{
    Instance,
    Static,
};

struct MemberInfo
{
    QString name;
    MemberKind kind = MemberKind::Variable;
    MemberScope scope = MemberScope::Instance;
    // An accessor's AccessorType text; empty for variables and constants.
    QString access;
    // Never printed.
    bool secret = false;
    // The object (null for static members); read is empty for a write-only accessor, write for
    // constants and read-only accessors.
    std::function<QJsonValue(const void*)> read;
    std::function<void(void*, const QJsonValue&)> write;
};

// The static members of a class, in the order a constant class lists them:
//
//   const StaticMembers ScreenTransitionType::statics{
//       {"SLIDE_LEFT", &ScreenTransitionType::SLIDE_LEFT},   // const: a constant
//       {"lastPicked", &ScreenTransitionType::lastPicked},   // not const: a variable
//   };
class StaticMembers
{
public:
    struct Member
    {
        template <class V>
        Member(const char* name, V* address, platform::FieldFlag flags = platform::FieldFlag::None)
            : name(QString::fromLatin1(name))
            , kind(std::is_const_v<V> ? MemberKind::Constant : MemberKind::Variable)
            , flags(flags)
        {
            get = [address] { return platform::detail::toJson(*address); };
            if constexpr (!std::is_const_v<V>)
                set = [address](const QJsonValue& v) { platform::detail::fromJson(v, *address); };
        }
        // An accessor; without a setter it is read-only, without a getter write-only.
        Member(const char* name, std::function<QJsonValue()> getter,
            std::function<void(const QJsonValue&)> setter = {},
            platform::FieldFlag flags = platform::FieldFlag::None)
            : name(QString::fromLatin1(name))
            , kind(MemberKind::Accessor)
            , flags(flags)
            , get(std::move(getter))
            , set(std::move(setter))
        { }

        QString name;
        MemberKind kind;
        platform::FieldFlag flags;
        std::function<QJsonValue()> get;
        std::function<void(const QJsonValue&)> set;
    };

    StaticMembers(std::initializer_list<Member> members)
        : members_(members)
    { }
    const std::vector<Member>& members() const { return members_; }

private:
    std::vector<Member> members_;
};

struct ReflectedObject;

class ClassDescription
{
public:
    ClassDescription(QString className, std::vector<MemberInfo> members);

    template <class T> static const ClassDescription& of()
    {
        static const ClassDescription description = build<T>();
        return description;
    }

    const QString& className() const { return className_; }
    const std::vector<MemberInfo>& members() const { return members_; }

    // Of the members in scope: the variables, then the constants, then the
    // accessors of the access kind ("all" for every one, the empty text for none).
    QStringList names(MemberScope scope, const QString& accessorType) const;
    const MemberInfo* find(const QString& name, MemberScope scope) const;

    // names() of a target, or nothing when it is empty; and the current values of those members
    // in the same order (undefined for a write-only accessor).
    static std::optional<QStringList> listNames(
        const ReflectedObject& target, MemberScope scope, const QString& accessorType);
    static std::optional<QJsonArray> listValues(
        const ReflectedObject& target, MemberScope scope, const QString& accessorType);

private:
    template <class T> static ClassDescription build()
    {
        std::vector<MemberInfo> members;
        if constexpr (requires { T::fields; })
            addFields<T>(members, T::fields);
        if constexpr (requires { T::statics; })
            addStatics(members, T::statics);
        return ClassDescription(platform::shortTypeName(typeid(T)), std::move(members));
    }

    // The table may be a base's, when T adds no fields of its own.
    template <class T, class U>
    static void addFields(std::vector<MemberInfo>& out, const platform::FieldTable<U>& table)
    {
        static_assert(std::is_base_of_v<U, T> || std::is_same_v<U, T>);
        for (const auto& f : table.fields()) {
            MemberInfo m = describe(f.name, f.flags, f.accessor, bool(f.get), bool(f.set));
            if (f.get)
                m.read = [get = f.get](const void* o) { return get(*static_cast<const T*>(o)); };
            if (f.set && m.kind != MemberKind::Constant && m.access != AccessorType::READ_ONLY)
                m.write = [set = f.set](void* o, const QJsonValue& v) { set(*static_cast<T*>(o), v); };
            out.push_back(std::move(m));
        }
    }
    static void addStatics(std::vector<MemberInfo>& out, const StaticMembers& statics);
    static MemberInfo describe(
        const QString& name, platform::FieldFlag flags, bool accessor, bool readable, bool writable);

    QString className_;
    std::vector<MemberInfo> members_;
};

// The description and address of an object as its concrete class sees it.
struct ReflectedObject
{
    const ClassDescription* description = nullptr;
    const void* object = nullptr;
};

// For records handled through a base reference: each class in the family overrides
//   ReflectedObject reflect() const override { return reflectAs(this); }
class Reflected
{
public:
    virtual ~Reflected() = default;
    virtual ReflectedObject reflect() const = 0;

protected:
    template <class T> static ReflectedObject reflectAs(const T* self)
    {
        return {&ClassDescription::of<T>(), self};
    }
};

template <class T> ReflectedObject reflectObject(const T& object)
{
    if constexpr (std::is_base_of_v<Reflected, T>)
        return object.reflect();
    else
        return {&ClassDescription::of<T>(), &object};
}
