// The manifest's headers (header.view), as the header bases read them. Plain records.
//
//   header.view[]:
//     id         id, required: what screens name in presets.header.type
//     template   a number N: the class "com.norvane.display.template.HeaderTemplate" + N;
//                a text: the class path; without it the entry is passed over
//     asset      symbol name, required: the header art and its parts
//     alignment  {back_button, menu_button, logo_button}: -1 left, 0 centred, 1 right
#pragma once

#include <QJsonObject>
#include <optional>
#include <vector>

#include "framework/data/manifest/ManifestValues.h"

enum class Alignment
{
    Left = -1,
    Center = 0,
    Right = 1,
};

struct HeaderEntry
{
    static inline const QString TEMPLATE_PREFIX{
        QStringLiteral("com.norvane.display.template.HeaderTemplate")};

    std::optional<int> id;
    std::optional<QString> templateClass;
    AssetName asset;
    Alignment back_button = Alignment::Center;
    Alignment menu_button = Alignment::Center;
    Alignment logo_button = Alignment::Center;
    bool hasAlignment = false;

    static HeaderEntry read(const QJsonObject& o);
};

struct HeaderSection
{
    std::vector<HeaderEntry> view;

    // The first entry with the id that names a template.
    const HeaderEntry* find(int id) const;

    static HeaderSection read(const QJsonObject& o);
};
