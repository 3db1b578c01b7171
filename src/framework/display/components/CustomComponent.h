// The base of the components that manifest preset groups place on screens by class path,
// and of any view that wants a texture section of its own per instance ("7_ProjectCard")
// freed when it leaves the stage. Registered under its class path with
// ClassRegistry<CustomComponent, const QJsonObject&>.
#pragma once

#include <QJsonObject>

#include "framework/display/DisplayItem.h"
#include "platform/base/ClassRegistry.h"

class ValueObject;

class CustomComponent : public DisplayItem
{
public:
    explicit CustomComponent(const QJsonObject& values = {});
    void construct() override;

    const QJsonObject& values() const { return values_; }
    // The value object of the screen whose preset group made the component (the model's
    // own, so a change event raised on it reaches every component of that screen); null
    // for a component made elsewhere, or on a screen without a model.
    const platform::Ref<ValueObject>& value_object() const { return value_object_; }

    // Makes the class registered under classPath for a screen's group: the component holds
    // value_object from its own constructor on, and finds group_name among its values (none
    // when it is empty). Null when no class is registered under that path.
    static platform::Ref<CustomComponent> createInGroup(const QString& classPath, QJsonObject values,
        const QString& group_name, const platform::Ref<ValueObject>& value_object);

    // Hooks for components with controls; scrolling screens lock them while a finger
    // scrolls the body.
    virtual void enable() { }
    virtual void disable() { }
    virtual bool isDisabled() const { return false; }

protected:
    // Runs once when the component leaves the stage; an override runs the base's first.
    virtual void removeHandler();

private:
    static int nextNumber();

    QJsonObject values_;
    platform::Ref<ValueObject> value_object_;
    bool removed_ = false;
};

using CustomComponentRegistry = platform::ClassRegistry<CustomComponent, const QJsonObject&>;
