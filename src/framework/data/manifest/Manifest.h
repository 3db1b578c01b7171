// The manifest, read under typed records: the declarative description of an app's screens,
// headers, backgrounds, overlays, widgets, slide menu, colours and layout globals. It is one
// JSON document, built into the app or loaded from "lib/manifest.json"; the application
// object keeps the document and whoever reads it makes one of these from it and holds it.
// Nothing writes the manifest and nothing checks it as a whole: a required key that is
// missing, or a class path nobody registered, is met only where it is used.
//
// Sections (each a record of its own, where its keys are written down):
//   screens     required                                            ScreenEntry.h
//   header      without it no header can be shown                   HeaderEntry.h
//   background  needed once a screen shows a background             BackgroundEntry.h
//   overlays    without it prompts, picker, web view and overlays
//               fail as not set up                                  OverlaysSection.h
//   components  needed once a widget is made                        ComponentsSection.h
//   menu        needed once a header shows its menu button          MenuSection.h
//   color       the colour presets keep their defaults              ColorSection.h
//   globals     needed for scaling                                  OrvelGlobals.h
//
// Value kinds (ManifestValues.h): an id is a non-negative integer, written as a number or a
// text, and found by numeric equality; a class path is a dotted package path and class
// name ("com.norvane." for the framework's, "com.quillory." for the app's); a text without
// a point is a library art symbol; a colour is a 24-bit number or a decimal or "0x" text;
// frames count engine frames. Keys are case-sensitive, and a key that is absent differs
// from one that is null only where a record says so.
#pragma once

#include <QJsonObject>
#include <optional>

#include "framework/data/manifest/BackgroundEntry.h"
#include "framework/data/manifest/ColorSection.h"
#include "framework/data/manifest/ComponentsSection.h"
#include "framework/data/manifest/HeaderEntry.h"
#include "framework/data/manifest/MenuSection.h"
#include "framework/data/manifest/OverlaysSection.h"
#include "framework/data/manifest/ScreenEntry.h"
#include "platform/base/Object.h"

class OrvelGlobals;

struct Manifest
{
    // Absent sections stay empty: their readers decide what that means.
    std::optional<ScreensSection> screens;
    std::optional<HeaderSection> header;
    std::optional<BackgroundSection> background;
    std::optional<OverlaysSection> overlays;
    std::optional<ComponentsSection> components;
    std::optional<MenuSection> menu;
    // The colours are read even when the section is missing: every member is then unset.
    ColorSection color;
    // The document as it came.
    QJsonObject raw;

    // The globals are read once, by OrvelGlobals when the display root exists (a RANDOM
    // transition is drawn there and must stay the same for the run); this is that record,
    // or null before it is built.
    static platform::Ref<OrvelGlobals> globals();

    static Manifest read(const QJsonObject& document);
};
