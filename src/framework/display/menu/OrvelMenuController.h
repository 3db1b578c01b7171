// Carries out what a slide-menu button asks for once the menu has closed: runs a remote
// flow ("[SERVICE_FLOW]" and its name), opens a link ("[URL]" and a target), or opens the
// screen of that name. The manifest's menu.controller may name a subclass, created without
// arguments; otherwise the menu makes this one with itself. The menu owns its controller.
#pragma once

#include <QJsonObject>
#include <QString>

#include "platform/base/ClassRegistry.h"
#include "platform/base/Object.h"

class OrvelMenu;

class OrvelMenuController : public platform::Object
{
public:
    explicit OrvelMenuController(const platform::Ref<OrvelMenu>& view = {}, const QJsonObject& manifest = {});

    virtual void onMenu(const QString& action);

    // A "[URL]" target without "://" names a static value: "class.path:member.key".
    static QString resolveLinkTarget(const QString& target);

protected:
    platform::Weak<OrvelMenu> view;
    QJsonObject manifest;

    virtual void runFlow(const QString& name);
    virtual void openLink(const QString& target);
    virtual void openScreen(const QString& name);
};

using MenuControllerRegistry = platform::ClassRegistry<OrvelMenuController>;
