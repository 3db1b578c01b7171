// The base of the components that manifest preset groups place on screens by class path,
// and of any view that wants a texture section of its own per instance ("7_ProjectCard")
// freed when it leaves the stage. Registered under its class path with
// ClassRegistry<CustomComponent, const QJsonObject&>.
#pragma once

#include <QJsonObject>

#include "framework/display/DisplayItem.h"
#include "platform/base/ClassRegistry.h"

class CustomComponent : public DisplayItem
{
public:
    explicit CustomComponent(const QJsonObject& values = {});
    void construct() override;

    const QJsonObject& values() const { return values_; }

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
    bool removed_ = false;
};

using CustomComponentRegistry = platform::ClassRegistry<CustomComponent, const QJsonObject&>;
