// One table of a record's fields drives its import from JSON, its export and its printing.
//
//   const FieldTable<SettingsData> SettingsData::fields{
//       {"sound", &SettingsData::sound},
//       {"notifications", &SettingsData::notifications},
//   };
//
// A derived record extends its base's table: FieldTable<Derived>{Base::fields, {...}}.
// A field marked Secret is left out of printing (it is still exported when marked so).
// An accessor without a getter is write-only: it is neither exported nor printed.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/base/Loose.h"

namespace platform {

// Each value is its own bit, so flags combine: Secret | NoExport is 1 | 2 = 3, and hasFlag() finds
// both in it.
enum class FieldFlag : unsigned
{
    None = 0,
    Secret = 1, // never printed
    NoExport = 2, // not written by exportTo
    NoImport = 4, // not read by importFrom
    Constant = 8, // listed as a constant by reflection
    ReadOnly = 16, // an accessor that can only be read
};
constexpr FieldFlag operator|(FieldFlag a, FieldFlag b)
{
    return FieldFlag(unsigned(a) | unsigned(b));
}
// True when the two share a bit, so asking for None always gives false.
constexpr bool hasFlag(FieldFlag set, FieldFlag f)
{
    return (unsigned(set) & unsigned(f)) != 0;
}

namespace detail {
// Field calls these by qualified name, which finds only what is declared above it. An overload for
// a new member type must therefore stand before Field.
QJsonValue toJson(bool v);
QJsonValue toJson(int v);
QJsonValue toJson(qint64 v);
QJsonValue toJson(double v);
QJsonValue toJson(const QString& v);
QJsonValue toJson(const QStringList& v);
QJsonValue toJson(const QJsonValue& v);
QJsonValue toJson(const QJsonObject& v);
QJsonValue toJson(const QJsonArray& v);
void fromJson(const QJsonValue& j, bool& v);
void fromJson(const QJsonValue& j, int& v);
void fromJson(const QJsonValue& j, qint64& v);
void fromJson(const QJsonValue& j, double& v);
void fromJson(const QJsonValue& j, QString& v);
void fromJson(const QJsonValue& j, QStringList& v);
void fromJson(const QJsonValue& j, QJsonValue& v);
void fromJson(const QJsonValue& j, QJsonObject& v);
void fromJson(const QJsonValue& j, QJsonArray& v);
// An empty optional becomes null, which fromJson() below turns back into an empty one.
template <class V> QJsonValue toJson(const std::optional<V>& v)
{
    return v ? toJson(*v) : QJsonValue(QJsonValue::Null);
}
template <class V> void fromJson(const QJsonValue& j, std::optional<V>& v)
{
    if (j.isNull() || j.isUndefined()) {
        v.reset();
    } else {
        // Converted from a fresh default value, so the optional's old content plays no part in the
        // result.
        V value{};
        fromJson(j, value);
        v = value;
    }
}
QString printValue(const QJsonValue& v);
} // namespace detail

// Describes one field of T through stored functions that take the record as an argument, so a
// single Field serves every record of that type. It is built either from a member pointer or from
// a getter and setter.
template <class T> struct Field
{
    template <class V>
    Field(const char* name, V T::*member, FieldFlag flags = FieldFlag::None)
        : name(QString::fromLatin1(name))
        , flags(flags)
    {
        get = [member](const T& r) { return detail::toJson(r.*member); };
        set = [member](T& r, const QJsonValue& j) { detail::fromJson(j, r.*member); };
        // Only bool, integer and floating members get the number functions. For strings, lists,
        // optionals and accessors they stay empty, and number() and setNumber() return false.
        if constexpr (std::is_arithmetic_v<V>) {
            getNumber = [member](const T& r) { return double(r.*member); };
            setNumber = [member](T& r, double d) {
                if constexpr (std::is_same_v<V, bool>)
                    r.*member = d != 0;
                else if constexpr (std::is_integral_v<V>)
                    r.*member = V(loose::toInt32(d));
                else
                    r.*member = V(d);
            };
        }
    }
    // An accessor: getter and optional setter.
    Field(const char* name, std::function<QJsonValue(const T&)> getter,
        std::function<void(T&, const QJsonValue&)> setter = {}, FieldFlag flags = FieldFlag::None)
        : name(QString::fromLatin1(name))
        , flags(setter ? flags : flags | FieldFlag::ReadOnly)
        , get(std::move(getter))
        , set(std::move(setter))
        , accessor(true)
    { }

    QString name;
    // Must stay declared before set. Members are initialised in this order, and the accessor
    // constructor tests its setter here before set moves it away.
    FieldFlag flags = FieldFlag::None;
    // Empty for a write-only accessor; callers test it before use.
    std::function<QJsonValue(const T&)> get;
    // Empty for a read-only accessor.
    std::function<void(T&, const QJsonValue&)> set;
    // A direct path for numbers that builds no QJsonValue.
    std::function<double(const T&)> getNumber;
    std::function<void(T&, double)> setNumber;
    // True when built from functions instead of a member pointer.
    bool accessor = false;
};

// An ordered list of fields, searched from the front. Names should be unique: with a duplicate,
// find() returns the first entry, while in exportTo() the later value overwrites the earlier one.
template <class T> class FieldTable
{
public:
    FieldTable(std::initializer_list<Field<T>> fields)
        : fields_(fields)
    { }
    template <class Base> FieldTable(const FieldTable<Base>& base, std::initializer_list<Field<T>> fields)
    {
        static_assert(std::is_base_of_v<Base, T>);
        // Base fields come first, so they are imported and printed ahead of the record's own.
        for (const auto& f : base.fields())
            fields_.push_back(upcast(f));
        fields_.insert(fields_.end(), fields);
    }

    const std::vector<Field<T>>& fields() const { return fields_; }
    // The pointer leads into this table and is valid only while the table lives.
    const Field<T>* find(const QString& name) const
    {
        for (const auto& f : fields_)
            if (f.name == name)
                return &f;
        return nullptr;
    }
    QStringList names() const
    {
        QStringList out;
        for (const auto& f : fields_)
            out << f.name;
        return out;
    }

    // Sets each field whose key the object holds (null included); other fields keep their value.
    void importFrom(T& record, const QJsonObject& data) const
    {
        // Fields are set in table order, whatever the order of the keys, and keys without a field
        // are ignored.
        for (const auto& f : fields_)
            if (f.set && !hasFlag(f.flags, FieldFlag::NoImport) && data.contains(f.name))
                f.set(record, data.value(f.name));
    }
    QJsonObject exportTo(const T& record) const
    {
        QJsonObject out;
        for (const auto& f : fields_)
            if (f.get && !hasFlag(f.flags, FieldFlag::NoExport))
                out.insert(f.name, f.get(record));
        return out;
    }
    // "{name:value, other:value}", secrets left out.
    QString print(const T& record) const
    {
        QStringList parts;
        // Only Secret counts here: a NoExport field is still printed.
        for (const auto& f : fields_)
            if (f.get && !hasFlag(f.flags, FieldFlag::Secret))
                parts << f.name + QLatin1Char(':') + detail::printValue(f.get(record));
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    // Undefined means an unknown name or a field without a getter, which keeps it apart from a
    // stored null. Flags are not consulted, so a Secret field is returned too.
    QJsonValue get(const T& record, const QString& name) const
    {
        const auto* f = find(name);
        return f && f->get ? f->get(record) : QJsonValue(QJsonValue::Undefined);
    }
    // True means that the setter ran, not that the value had the expected type. NoImport does not
    // block this path.
    bool set(T& record, const QString& name, const QJsonValue& value) const
    {
        const auto* f = find(name);
        if (!f || !f->set)
            return false;
        f->set(record, value);
        return true;
    }
    // On false, out is left untouched.
    bool number(const T& record, const QString& name, double& out) const
    {
        const auto* f = find(name);
        if (!f || !f->getNumber)
            return false;
        out = f->getNumber(record);
        return true;
    }
    bool setNumber(T& record, const QString& name, double value) const
    {
        const auto* f = find(name);
        if (!f || !f->setNumber)
            return false;
        f->setNumber(record, value);
        return true;
    }

private:
    // Rewraps a base field for T: each new function takes a T and hands it to the base's function
    // as a Base reference.
    template <class Base> static Field<T> upcast(const Field<Base>& b)
    {
        // An empty function must stay empty. Wrapped in a lambda it would test as present, and
        // calling it would throw std::bad_function_call. The temporary Latin-1 bytes live until
        // the constructor has copied the name.
        Field<T> f(b.name.toLatin1().constData(),
            b.get ? std::function<QJsonValue(const T&)>([g = b.get](const T& r) { return g(r); })
                  : std::function<QJsonValue(const T&)>(),
            b.set ? std::function<void(T&, const QJsonValue&)>(
                [s = b.set](T& r, const QJsonValue& v) { s(r, v); })
                  : std::function<void(T&, const QJsonValue&)>(),
            b.flags);
        f.flags = b.flags;
        // The constructor used above marks every field as an accessor, so a plain member of the
        // base gets its own mark back.
        f.accessor = b.accessor;
        // That constructor also leaves the number functions empty, so they are carried over here.
        if (b.getNumber)
            f.getNumber = [g = b.getNumber](const T& r) { return g(r); };
        if (b.setNumber)
            f.setNumber = [s = b.setNumber](T& r, double d) { s(r, d); };
        return f;
    }
    std::vector<Field<T>> fields_;
};

} // namespace platform
