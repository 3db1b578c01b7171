/*
 * Ties the name of each listed gutter and spacing field to its member, so that code can reach it
 * by name through the table; a new field needs its own row.
 */
#include "framework/data/globals/LayoutGlobals.h"

using namespace platform;

const FieldTable<LayoutGlobals> LayoutGlobals::fields{
    {"gutter_left", &LayoutGlobals::gutter_left},
    {"gutter_right", &LayoutGlobals::gutter_right},
    {"gutter_top", &LayoutGlobals::gutter_top},
    {"gutter_bottom", &LayoutGlobals::gutter_bottom},
    {"vertical_spacing_in_group", &LayoutGlobals::vertical_spacing_in_group},
    {"vertical_spacing", &LayoutGlobals::vertical_spacing},
    {"horizontal_spacing_in_group", &LayoutGlobals::horizontal_spacing_in_group},
    {"horizontal_spacing", &LayoutGlobals::horizontal_spacing},
};
