#include "framework/core/OrvelGlobals.h"

#include "platform/base/Loose.h"

using namespace platform;

namespace {

// A section counts when its value holds as a condition: any object, even an empty one.
bool declared(const QJsonValue& v)
{
    if (v.isObject() || v.isArray())
        return true;
    if (v.isString())
        return !v.toString().isEmpty();
    return loose::truth(v);
}

// Every field takes the value of its key unless the key is absent or null: a null in the
// manifest means "not set", not zero.
template <class Part> std::optional<Part> readPart(const QJsonObject& globals, const QString& key)
{
    const QJsonValue section = globals.value(key);
    if (!declared(section))
        return std::nullopt;
    Part part;
    const QJsonObject data = loose::object(section);
    for (const auto& field : Part::fields.fields())
        if (loose::given(data, field.name) && field.set)
            field.set(part, data.value(field.name));
    return part;
}

} // namespace

Ref<OrvelGlobals> OrvelGlobals::build(const QJsonObject& manifest)
{
    auto globals = std::make_shared<OrvelGlobals>();
    instance = globals;
    const QJsonObject section = loose::object(manifest.value(QLatin1String("globals")));
    globals->scale = readPart<ScaleGlobals>(section, QStringLiteral("scaling"));
    globals->layout = readPart<LayoutGlobals>(section, QStringLiteral("layout"));
    globals->screen_transition
        = readPart<ScreenTransitionGlobals>(section, QStringLiteral("screen_transition"));
    if (globals->screen_transition)
        globals->screen_transition->resolveTransitions();
    return globals;
}
