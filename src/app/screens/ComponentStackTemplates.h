// The component-stack templates that differ from the general one only by their rules, or
// by their header: the general template, the project message, the news list and the two
// help screens, each with a model and a controller of its own name. The models read only
// the base presets and the controllers add nothing to the base controller; they exist so
// that every manifest entry names its template's three classes.
#pragma once

#include "app/screens/ComponentStackScreen.h"
#include "framework/controllers/OrvelScreenController.h"
#include "framework/data/OrvelScreenModel.h"

// The general template: pictures and components in all three groups, a footer padding and
// elastic scrolling from the presets, native fields hidden while the body scrolls.
class ScrollableComponentScreen : public ComponentStackScreen
{
public:
    explicit ScrollableComponentScreen(int manifest_id = -1);
    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.display.template.ScrollableComponentScreen")};
};

// One message; a project's message titles the header with its project's name.
class ProjectMessageScreen : public ComponentStackScreen
{
public:
    explicit ProjectMessageScreen(int manifest_id = -1);
    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.display.template.ProjectMessageScreen")};
    static inline const QString SCREEN_NAME{QStringLiteral("ProjectMessageScreen")};

protected:
    void afterBuild() override;
};

class NewsListScreen : public ComponentStackScreen
{
public:
    explicit NewsListScreen(int manifest_id = -1);
    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.display.template.NewsListScreen")};
};

class HelpListScreen : public ComponentStackScreen
{
public:
    explicit HelpListScreen(int manifest_id = -1);
    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.display.template.HelpListScreen")};
};

// The article keeps the left gutter and stops one vertical spacing above the footer.
class HelpItemScreen : public ComponentStackScreen
{
public:
    explicit HelpItemScreen(int manifest_id = -1);
    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.display.template.HelpItemScreen")};
};

class ScrollableComponentScreenModel : public OrvelScreenModel
{
public:
    using OrvelScreenModel::OrvelScreenModel;
    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.model.screen.ScrollableComponentScreenModel")};
};

class ScrollableComponentScreenController : public OrvelScreenController
{
public:
    using OrvelScreenController::OrvelScreenController;
    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.controllers.screen.ScrollableComponentScreenController")};
};

class ProjectMessageScreenModel : public OrvelScreenModel
{
public:
    using OrvelScreenModel::OrvelScreenModel;
    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.model.screen.ProjectMessageScreenModel")};
};

class ProjectMessageScreenController : public OrvelScreenController
{
public:
    using OrvelScreenController::OrvelScreenController;
    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.controllers.screen.ProjectMessageScreenController")};
};

class NewsListScreenModel : public OrvelScreenModel
{
public:
    using OrvelScreenModel::OrvelScreenModel;
    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.model.screen.NewsListScreenModel")};
};

class NewsListScreenController : public OrvelScreenController
{
public:
    using OrvelScreenController::OrvelScreenController;
    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.controllers.screen.NewsListScreenController")};
};

class HelpListScreenModel : public OrvelScreenModel
{
public:
    using OrvelScreenModel::OrvelScreenModel;
    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.model.screen.HelpListScreenModel")};
};

class HelpListScreenController : public OrvelScreenController
{
public:
    using OrvelScreenController::OrvelScreenController;
    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.controllers.screen.HelpListScreenController")};
};

class HelpItemScreenModel : public OrvelScreenModel
{
public:
    using OrvelScreenModel::OrvelScreenModel;
    static inline const QString CLASS_PATH{QStringLiteral("com.norvane.model.screen.HelpItemScreenModel")};
};

class HelpItemScreenController : public OrvelScreenController
{
public:
    using OrvelScreenController::OrvelScreenController;
    static inline const QString CLASS_PATH{
        QStringLiteral("com.norvane.controllers.screen.HelpItemScreenController")};
};
