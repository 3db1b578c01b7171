// The manifest's backgrounds (background), as the screen background reads them. Plain
// records.
//
//   background:
//     view[]       {id, color (0xFFFFFF), asset (symbol; a plain colour without it),
//                   stretch (false), crop (false)}; with neither flag the art fits inside
//     fade_frames  frames a replaced background takes to fade; 0 goes at once
#pragma once

#include <QJsonObject>
#include <optional>
#include <vector>

#include "framework/data/manifest/ManifestValues.h"

struct BackgroundEntry
{
    enum class Fit
    {
        Inside, // scaled to fit, the whole art shown
        Stretch, // stretched to the screen
        Crop, // scaled to cover, the overflow cut
    };

    std::optional<int> id;
    quint32 color = 0xFFFFFF;
    // A plain colour background when absent.
    std::optional<AssetName> asset;
    bool stretch = false;
    bool crop = false;

    // stretch wins over crop when an entry sets both.
    Fit fit() const { return stretch ? Fit::Stretch : crop ? Fit::Crop : Fit::Inside; }

    static BackgroundEntry read(const QJsonObject& o);
};

struct BackgroundSection
{
    std::vector<BackgroundEntry> view;
    int fade_frames = 0;

    // The first entry with the id.
    const BackgroundEntry* find(int id) const { return manifest::findById(view, id, IdMatch::First); }

    static BackgroundSection read(const QJsonObject& o);
};
