// The manifest's overlays: prompts, the long picker, the web view and the app's own
// overlays, as the overlay lookup reads them. Plain records.
//
//   overlays:
//     ui_prompt[]     {id, template, asset, ui_overlay_background}; template a number N is
//                     "com.norvane.display.template.PromptTemplate" + N, else a class path;
//                     addPrompt asks for id 0 unless told otherwise; the first id wins
//     ui_longpicker   {template (N: "...LongPickerTemplate" + N, else a class path), asset,
//                     background_movieclip, label_textfield, letter_spacing, header_asset,
//                     header_background_movieclip, header_label_textfield, footer_asset,
//                     footer_background_movieclip}: the *_asset keys are symbol names, the
//                     others part names of them
//     web_view        {template (class path only), close_button {language_cat,
//                     language_id}, ui_overlay_background}
//     <other key>     {template (class path), ui_overlay_background, and what the overlay
//                     class reads itself}: "gallery_ui", "moment_overlay", ...
//
//   ui_overlay_background {color, alpha 0..1}: the dimmed backdrop; a missing or zero
//   member falls back to the preset of color.ui_overlay_background.
//
// Without the section every prompt, picker, web view and custom overlay fails as not set up.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <optional>
#include <vector>

#include "framework/data/manifest/ManifestValues.h"

struct OverlayBackdrop
{
    // Nothing for a missing or zero member: the colour preset applies.
    std::optional<quint32> color;
    std::optional<double> alpha;

    // Each member or its preset.
    quint32 colorOr(quint32 preset) const { return color.value_or(preset); }
    double alphaOr(double preset) const { return alpha.value_or(preset); }

    static OverlayBackdrop read(const QJsonValue& v);
};

struct PromptEntry
{
    static inline const QString TEMPLATE_PREFIX{
        QStringLiteral("com.norvane.display.template.PromptTemplate")};

    std::optional<int> id;
    std::optional<QString> templateClass;
    AssetName asset;
    OverlayBackdrop backdrop;

    static PromptEntry read(const QJsonObject& o);
};

struct LongPickerEntry
{
    static inline const QString TEMPLATE_PREFIX{
        QStringLiteral("com.norvane.display.template.LongPickerTemplate")};

    std::optional<QString> templateClass;
    AssetName asset;
    QString background_movieclip;
    QString label_textfield;
    double letter_spacing = 0;
    std::optional<AssetName> header_asset;
    QString header_background_movieclip;
    QString header_label_textfield;
    std::optional<AssetName> footer_asset;
    QString footer_background_movieclip;

    static LongPickerEntry read(const QJsonObject& o);
};

struct WebViewEntry
{
    std::optional<QString> templateClass;
    // The language field of the close button's label.
    QString close_language_cat;
    QString close_language_id;
    OverlayBackdrop backdrop;

    static WebViewEntry read(const QJsonObject& o);
};

// An overlay of the app's own, under its key.
struct CustomOverlayEntry
{
    std::optional<QString> templateClass;
    OverlayBackdrop backdrop;
    // The whole entry, for the keys its class reads.
    QJsonObject raw;

    static CustomOverlayEntry read(const QJsonObject& o);
};

struct OverlaysSection
{
    std::vector<PromptEntry> ui_prompt;
    std::optional<LongPickerEntry> ui_longpicker;
    std::optional<WebViewEntry> web_view;
    QHash<QString, CustomOverlayEntry> custom;

    const PromptEntry* prompt(int id = 0) const { return manifest::findById(ui_prompt, id, IdMatch::First); }
    const CustomOverlayEntry* overlay(const QString& key) const;

    static OverlaysSection read(const QJsonObject& o);
};
