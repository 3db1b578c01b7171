// Creating a class by its registered name ("com.norvane.display.screen.LoginScreen").
//
// One registry per base class and constructor signature. Each feature registers its
// classes in one explicit function at start-up (a static library would drop
// self-registering objects).
//
//   ClassRegistry<CustomComponent, const QJsonObject&>::add<ProjectListComponent>(
//       "com.quillory.view.component.ProjectListComponent");
//   auto c = ClassRegistry<CustomComponent, const QJsonObject&>::create(name, values);
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <typeindex>

#include "platform/base/Object.h"

namespace platform {

// Registered names by type, across every registry: the class path of an object.
QString registeredClassPath(const std::type_info& type);
void recordClassPath(const std::type_info& type, const QString& path);

template <class Base, class... Args> class ClassRegistry
{
public:
    using Factory = std::function<Ref<Base>(Args...)>;

    template <class T> static void add(const QString& path)
    {
        static_assert(std::is_base_of_v<Base, T>);
        table().insert(path, [](Args... args) -> Ref<Base> { return make<T>(std::forward<Args>(args)...); });
        recordClassPath(typeid(T), path);
    }
    static void addFactory(const QString& path, Factory factory) { table().insert(path, std::move(factory)); }

    // Null when no class is registered under that name.
    static Ref<Base> create(const QString& path, Args... args)
    {
        auto it = table().constFind(path);
        if (it == table().constEnd())
            return nullptr;
        return (*it)(std::forward<Args>(args)...);
    }
    static bool has(const QString& path) { return table().contains(path); }
    static QStringList names()
    {
        auto keys = table().keys();
        keys.sort();
        return keys;
    }
    static void clear() { table().clear(); }

private:
    static QHash<QString, Factory>& table()
    {
        static QHash<QString, Factory> registry;
        return registry;
    }
};

} // namespace platform
