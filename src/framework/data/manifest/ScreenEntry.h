// One screen of the manifest (an entry of screens.views) and the settings in its "presets"
// that the screen bases read. The presets object is kept whole as well, since each screen
// class reads further keys of its own. A plain record, copied freely.
//
//   screens.views[]:
//     id          id, required: key of the history and of the screen factory
//     name        text, required: the navigation name and the language category of the
//                 header label
//     view        class path of an OrvelScreen; without it the screen cannot be shown
//     model       class path of an OrvelScreenModel; without it no model is built
//     controller  class path of an OrvelScreenController; without it none is built
//     presets     object: the screen's own settings
//
//   presets (the keys the bases read):
//     background  id of a background.view entry; none shown when absent
//     taskbar     true: the taskbar takes the background's colour (so background must be
//                 set too); false: no taskbar; a colour text: that colour; absent: unchanged
//     header      {type: header.view id, label: language field in the screen's category,
//                  showLogo, showBackButton, showMenuButton: false when absent}
//     <group>     array of {asset: class path or symbol name, values: object} - a component
//                 group such as "content_header", "body" or "footer"
#pragma once

#include <QJsonObject>
#include <optional>
#include <vector>

#include "framework/data/manifest/ManifestValues.h"

// What a screen does with the taskbar.
struct TaskbarPreset
{
    enum class Kind
    {
        Unchanged,
        BackgroundColor, // true: the colour of the screen's background
        Removed, // false
        Color,
    };
    Kind kind = Kind::Unchanged;
    quint32 color = 0;

    static TaskbarPreset read(const QJsonValue& v);
};

struct HeaderPreset
{
    std::optional<int> type;
    QString label;
    bool showLogo = false;
    bool showBackButton = false;
    bool showMenuButton = false;

    static HeaderPreset read(const QJsonObject& o);
};

// A widget of a component group: a CustomComponent class or a symbol drawn into the
// screen's atlas, and the values handed to it.
struct ComponentPreset
{
    AssetName asset;
    QJsonObject values;

    static ComponentPreset read(const QJsonObject& o);
};

struct ScreenPresets
{
    std::optional<int> background;
    TaskbarPreset taskbar;
    std::optional<HeaderPreset> header;
    // The whole object, for the keys screen classes read for themselves.
    QJsonObject raw;

    // The entries of a component group; empty when the presets have no such list.
    std::vector<ComponentPreset> group(const QString& name) const;
    // A key naming an art item: a symbol name or a class path; nothing when absent.
    std::optional<AssetName> libraryItem(const QString& key) const;

    static ScreenPresets read(const QJsonObject& o);
};

struct ScreenEntry
{
    std::optional<int> id;
    QString name;
    std::optional<QString> view;
    std::optional<QString> model;
    std::optional<QString> controller;
    // Absent presets read as empty ones; hasPresets tells them apart.
    ScreenPresets presets;
    bool hasPresets = false;

    static ScreenEntry read(const QJsonObject& o);
};

// screens: the list of screens, searched by id or by name; the first match wins.
struct ScreensSection
{
    std::vector<ScreenEntry> views;

    const ScreenEntry* byId(int id) const;
    const ScreenEntry* byName(const QString& name) const;

    static ScreensSection read(const QJsonObject& o);
};
