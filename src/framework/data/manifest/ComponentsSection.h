// The manifest's widgets (components): one list per kind, each entry naming the art its
// widget is built from. Part names below are parts of the entry's asset symbol. Plain
// records.
//
//   components:
//     buttons[]           {id, asset}
//     tick_box[]          {id, asset}
//     drop_down[]         {id, asset, label_textfield, background_movieclip, arrow_movieclip}
//     loading_icon[]      {id, component (class path), base_radius 25, thickness 5, speed 5,
//                          color 0xFFFFFF}: a value absent, 0 or empty keeps its default, so
//                          the number 0 leaves the icon white and the text "0x000000" makes
//                          it black
//     input_text_field[]  {id, asset, fixed_width, font_name, font_size, font_gutter
//                          {gutter_left, gutter_top, gutter_right, gutter_bottom},
//                          text_replace_asset, font_color_off, font_color_on,
//                          font_color_error, font_align, multiline, returnKeyLabel,
//                          autoCapitalize}
//     toggle_switch[]     {id, asset, background_movieclip, control_movieclip,
//                          label_textfield, animated}
//     pagenator[]         {id, asset}
//
// loading_icon is searched first entry first; every other list lets the last entry with
// an id win. A missing list is kept apart from an empty one: buttons, tick boxes, drop
// downs and toggle switches need theirs once such a widget is made.
#pragma once

#include <QJsonObject>
#include <optional>
#include <vector>

#include "framework/data/manifest/ManifestValues.h"

// An entry that is only an id and its art: buttons, tick boxes, page dots.
struct AssetEntry
{
    std::optional<int> id;
    AssetName asset;

    static AssetEntry read(const QJsonObject& o);
};

struct DropDownEntry
{
    std::optional<int> id;
    AssetName asset;
    QString label_textfield;
    QString background_movieclip;
    QString arrow_movieclip;

    static DropDownEntry read(const QJsonObject& o);
};

struct LoadingIconEntry
{
    static constexpr double DEFAULT_RADIUS = 25;
    static constexpr double DEFAULT_THICKNESS = 5;
    static constexpr double DEFAULT_SPEED = 5;
    static constexpr quint32 DEFAULT_COLOR = 0xFFFFFF;

    std::optional<int> id;
    std::optional<QString> component;
    double base_radius = DEFAULT_RADIUS;
    double thickness = DEFAULT_THICKNESS;
    double speed = DEFAULT_SPEED;
    quint32 color = DEFAULT_COLOR;

    static LoadingIconEntry read(const QJsonObject& o);
};

struct FontGutter
{
    double gutter_left = 0;
    double gutter_top = 0;
    double gutter_right = 0;
    double gutter_bottom = 0;
};

// The widget decides what an absent key means; these are what the manifest said.
struct InputTextFieldEntry
{
    std::optional<int> id;
    AssetName asset;
    bool fixed_width = false;
    QString font_name;
    double font_size = 0;
    // Without it the text area is centred in the background.
    std::optional<FontGutter> font_gutter;
    std::optional<AssetName> text_replace_asset;
    quint32 font_color_off = 0;
    quint32 font_color_on = 0;
    // 0 counts as not set: the colour stays in the error state.
    std::optional<quint32> font_color_error;
    QString font_align;
    bool multiline = false;
    std::optional<QString> returnKeyLabel;
    std::optional<QString> autoCapitalize;

    static InputTextFieldEntry read(const QJsonObject& o);
};

struct ToggleSwitchEntry
{
    std::optional<int> id;
    AssetName asset;
    QString background_movieclip;
    QString control_movieclip;
    QString label_textfield;
    bool animated = false;

    static ToggleSwitchEntry read(const QJsonObject& o);
};

struct ComponentsSection
{
    std::optional<std::vector<AssetEntry>> buttons;
    std::optional<std::vector<AssetEntry>> tick_box;
    std::optional<std::vector<DropDownEntry>> drop_down;
    std::optional<std::vector<LoadingIconEntry>> loading_icon;
    std::optional<std::vector<InputTextFieldEntry>> input_text_field;
    std::optional<std::vector<ToggleSwitchEntry>> toggle_switch;
    std::optional<std::vector<AssetEntry>> pagenator;

    // Null when the list is missing or no entry has the id.
    const AssetEntry* button(int id) const { return lastOf(buttons, id); }
    const AssetEntry* tickBox(int id) const { return lastOf(tick_box, id); }
    const DropDownEntry* dropDown(int id) const { return lastOf(drop_down, id); }
    const LoadingIconEntry* loadingIcon(int id) const;
    const InputTextFieldEntry* inputTextField(int id) const { return lastOf(input_text_field, id); }
    const ToggleSwitchEntry* toggleSwitch(int id) const { return lastOf(toggle_switch, id); }
    const AssetEntry* pagenatorEntry(int id) const { return lastOf(pagenator, id); }

    static ComponentsSection read(const QJsonObject& o);

private:
    template <class Entry> static const Entry* lastOf(const std::optional<std::vector<Entry>>& list, int id)
    {
        return list ? manifest::findById(*list, id, IdMatch::Last) : nullptr;
    }
};
