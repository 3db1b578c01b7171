// A screen template class as the screen manager knows it for the manifest skeletons that
// developers copy into screens.views: its class path, its simple name, and its static
// getManifestExample(), the extra members of an entry for it (usually "presets").
//
//   manager->declareCustomTemplate(ScreenTemplate::of<LoginScreen>(
//       QStringLiteral("com.norvane.display.template.LoginScreen")));
#pragma once

#include <QJsonObject>
#include <QString>
#include <functional>
#include <typeinfo>

#include "platform/base/Object.h"

struct ScreenTemplate
{
    QString classPath;
    QString name;
    // Empty for a class without an example.
    std::function<QJsonObject()> manifestExample;

    template <class T> static ScreenTemplate of(const QString& classPath)
    {
        ScreenTemplate declared{classPath, platform::shortTypeName(typeid(T)), {}};
        if constexpr (requires { T::getManifestExample(); })
            declared.manifestExample = [] { return QJsonObject(T::getManifestExample()); };
        return declared;
    }

    // The class in its text form, "[class LoginScreen]".
    QString text() const { return QStringLiteral("[class ") + name + QLatin1Char(']'); }
};
