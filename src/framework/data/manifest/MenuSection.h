// The manifest's slide menu (menu), as the menu reads it. A plain record.
//
//   menu:
//     controller  class path of the class that acts on a choice; the default one when absent
//     header      class path or symbol name of the art above the buttons
//     footer      the same, below them
//     buttons[]   {asset (symbol), icon (frame of the symbol's icon part), language_id
//                  (field in category "menu"), action, overlay (class path of a display
//                  object laid over the button)}
//     align       "l" or "r": the side it slides in from
//     background  colour of the panel, 0 (black) when absent
//
// An action is "[SERVICE_FLOW]" and a flow name, "[URL]" and a target, or a screen name.
#pragma once

#include <QJsonObject>
#include <optional>
#include <vector>

#include "framework/data/manifest/ManifestValues.h"

struct MenuAction
{
    enum class Kind
    {
        None, // an empty action
        ServiceFlow,
        Url,
        Screen,
    };
    static inline const QString SERVICE_FLOW_PREFIX{QStringLiteral("[SERVICE_FLOW]")};
    static inline const QString URL_PREFIX{QStringLiteral("[URL]")};

    Kind kind = Kind::None;
    // The flow name, the link target or the screen name, without its prefix.
    QString target;

    static MenuAction parse(const QString& action);
};

struct MenuButtonEntry
{
    AssetName asset;
    std::optional<int> icon;
    QString language_id;
    QString action;
    std::optional<QString> overlay;

    MenuAction parsedAction() const { return MenuAction::parse(action); }

    static MenuButtonEntry read(const QJsonObject& o);
};

struct MenuSection
{
    enum class Side
    {
        Unset,
        Left,
        Right,
    };

    std::optional<QString> controller;
    std::optional<AssetName> header;
    std::optional<AssetName> footer;
    std::vector<MenuButtonEntry> buttons;
    Side align = Side::Unset;
    quint32 background = 0;

    static MenuSection read(const QJsonObject& o);
};
