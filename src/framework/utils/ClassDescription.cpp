/*
 * Builds and queries the member lists behind reflection. describe() settles a member's kind and
 * access from its flags and from which functions it has, and addStatics() then wraps a static
 * member's getter and setter in the signature that instance members share. names() and find()
 * search the finished list by scope, and listNames() and listValues() combine them for a target,
 * giving nothing in place of an empty list.
 */
#include "framework/utils/ClassDescription.h"

using namespace platform;

const StaticMembers AccessorType::statics{
    {"READ_WRITE", &AccessorType::READ_WRITE},
    {"READ_ONLY", &AccessorType::READ_ONLY},
    {"WRITE_ONLY", &AccessorType::WRITE_ONLY},
    {"NONE", &AccessorType::NONE},
    {"ALL", &AccessorType::ALL},
};

ClassDescription::ClassDescription(QString className, std::vector<MemberInfo> members)
    : className_(std::move(className))
    , members_(std::move(members))
{ }

MemberInfo ClassDescription::describe(
    const QString& name, FieldFlag flags, bool accessor, bool readable, bool writable)
{
    MemberInfo m;
    m.name = name;
    m.secret = hasFlag(flags, FieldFlag::Secret);
    if (accessor) {
        m.kind = MemberKind::Accessor;
        // A missing getter decides first. The ReadOnly flag makes an accessor read-only even when
        // it has a setter.
        if (!readable)
            m.access = AccessorType::WRITE_ONLY;
        else if (!writable || hasFlag(flags, FieldFlag::ReadOnly))
            m.access = AccessorType::READ_ONLY;
        else
            m.access = AccessorType::READ_WRITE;
    } else {
        m.kind = hasFlag(flags, FieldFlag::Constant) ? MemberKind::Constant : MemberKind::Variable;
    }
    return m;
}

void ClassDescription::addStatics(std::vector<MemberInfo>& out, const StaticMembers& statics)
{
    for (const auto& s : statics.members()) {
        MemberInfo m = describe(s.name, s.flags, s.kind == MemberKind::Accessor, bool(s.get), bool(s.set));
        // describe() knows constants by their flag alone, but a static is also constant when its
        // address points to const; without this it would be listed among the variables.
        if (s.kind == MemberKind::Constant)
            m.kind = MemberKind::Constant;
        m.scope = MemberScope::Static;
        // The object pointer is ignored, so callers may pass null for a static member.
        if (s.get)
            m.read = [get = s.get](const void*) { return get(); };
        if (s.set && m.kind != MemberKind::Constant && m.access != AccessorType::READ_ONLY)
            m.write = [set = s.set](void*, const QJsonValue& v) { set(v); };
        out.push_back(std::move(m));
    }
}

QStringList ClassDescription::names(MemberScope scope, const QString& accessorType) const
{
    QStringList variables, constants, accessors;
    for (const auto& m : members_) {
        if (m.scope != scope)
            continue;
        switch (m.kind) {
        case MemberKind::Variable:
            variables << m.name;
            break;
        case MemberKind::Constant:
            constants << m.name;
            break;
        case MemberKind::Accessor:
            // Any text other than ALL must equal the member's access exactly, so asking for
            // READ_ONLY leaves out READ_WRITE accessors.
            if (accessorType == AccessorType::ALL || (!accessorType.isEmpty() && m.access == accessorType))
                accessors << m.name;
            break;
        }
    }
    return variables + constants + accessors;
}

const MemberInfo* ClassDescription::find(const QString& name, MemberScope scope) const
{
    for (const auto& m : members_)
        if (m.scope == scope && m.name == name)
            return &m;
    return nullptr;
}

std::optional<QStringList> ClassDescription::listNames(
    const ReflectedObject& target, MemberScope scope, const QString& accessorType)
{
    if (!target.description)
        return std::nullopt;
    QStringList list = target.description->names(scope, accessorType);
    if (list.isEmpty())
        return std::nullopt;
    return list;
}

std::optional<QJsonArray> ClassDescription::listValues(
    const ReflectedObject& target, MemberScope scope, const QString& accessorType)
{
    const auto list = listNames(target, scope, accessorType);
    if (!list)
        return std::nullopt;
    QJsonArray out;
    for (const auto& name : *list) {
        const MemberInfo* m = target.description->find(name, scope);
        // A member without a getter still takes a place, which keeps the values in step with the
        // names.
        out.append(m && m->read ? m->read(target.object) : QJsonValue(QJsonValue::Undefined));
    }
    return out;
}
