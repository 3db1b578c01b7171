// The parameter bag handed to a screen: any named property, set and read at run time, and an
// event target of its own, apart from the display tree. The view, its model and controller,
// the history entry and the components the screen builds all hold the same object (a Ref),
// so a property set by one is seen by all, and an event raised on it ("tabChange" and the
// like) reaches every component of that screen. Nothing copies it.
//
// The app derives typed value objects that add declared fields: such a class declares
//   static const platform::FieldTable<ProjectValueObject> fields;
//   ReflectedObject reflect() const override { return reflectAs(this); }
// and its text form lists those fields. Properties set at run time are never listed.
//
//   auto values = make<ValueObject>();
//   values->set(QStringLiteral("tab"), 2);
//   if (const int* tab = values->get<int>(QStringLiteral("tab"))) ...
#pragma once

#include <QHash>
#include <QString>
#include <any>

#include "framework/utils/ClassDescription.h"
#include "platform/base/EventDispatcher.h"

class ValueObject : public platform::EventDispatcher, public Reflected
{
public:
    // Any value: a number, a text, a record, a list, a callback.
    template <class T> void set(const QString& name, T value) { properties_[name] = std::move(value); }
    // Null when the property was never set, or holds a value of another type.
    template <class T> const T* get(const QString& name) const
    {
        const auto it = properties_.constFind(name);
        return it == properties_.constEnd() ? nullptr : std::any_cast<T>(&it.value());
    }
    bool has(const QString& name) const { return properties_.contains(name); }
    void remove(const QString& name) { properties_.remove(name); }

    // "{name:value, ...}" over the declared fields; no text (null) when there are none.
    QString toString() const;

    ReflectedObject reflect() const override { return reflectAs(this); }

private:
    QHash<QString, std::any> properties_;
};
