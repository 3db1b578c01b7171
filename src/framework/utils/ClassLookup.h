// Classes found by their class path, for the static members that manifest texts name
// ("com.norvane.data.ScreenTransitionType.LEFT"). Creating objects by name is the platform's
// ClassRegistry; this knows only a class's description.
//
// Each feature adds its classes in its one registration function at start-up.
#pragma once

#include <QJsonValue>
#include <QString>

#include "framework/utils/ClassDescription.h"

class ClassLookup
{
public:
    template <class T> static void add(const QString& classPath)
    {
        record(classPath, ClassDescription::of<T>());
    }

    // Null for a path nobody added.
    static const ClassDescription* find(const QString& classPath);
    // "class.path.MEMBER": the class is what lies before the last point, the member what
    // follows it. Undefined when either is unknown or the member cannot be read.
    static QJsonValue staticValue(const QString& memberPath);

private:
    static void record(const QString& classPath, const ClassDescription& description);
};

// The framework's own classes that the manifest names by path.
void registerFrameworkClasses();
