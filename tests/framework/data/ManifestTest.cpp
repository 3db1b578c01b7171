/*
 * Reads one sample manifest and checks how loosely written JSON becomes typed sections. The sample
 * is parsed once and shared; the tests look entries up in it by id or by name and compare fields,
 * defaults and absences. Its duplicate ids show which entry wins: the first for screens,
 * backgrounds and loading icons, the last for buttons, and for headers one that has a template.
 * Ids, numbers and colours may come as numbers or as texts, but the number 0 as a colour can mean
 * unset where the text form means black.
 */
#include <gtest/gtest.h>

#include "framework/data/manifest/Manifest.h"
#include "platform/base/Loose.h"
#include "support/QtPrinters.h"

namespace {

// A small manifest in the shapes the app writes, ids mixing numbers and texts.
const char* kManifest = R"({
  "screens": {"views": [
    {"id": 1, "name": "login", "view": "com.quillory.screens.LoginScreen",
     "presets": {"background": "0", "taskbar": true,
                 "header": {"type": 1, "label": "title", "showBackButton": true},
                 "body": [{"asset": "com.quillory.display.Intro", "values": {"a": 1}},
                          {"asset": "intro_art"}],
                 "logo": "logo_main"}},
    {"id": "2", "name": "login", "view": "com.quillory.screens.Other", "presets": {"taskbar": "0x112233"}},
    {"id": 3, "name": "plain", "presets": {"taskbar": false}}
  ]},
  "header": {"view": [
    {"id": 1, "asset": "header_no_template"},
    {"id": 1, "template": 2, "asset": "header_art", "alignment": {"back_button": -1, "logo_button": 0, "menu_button": 1}},
    {"id": 4, "template": "com.quillory.display.MyHeader", "asset": "header_custom"}
  ]},
  "background": {"fade_frames": 12, "view": [
    {"id": 0, "color": "0x101010", "asset": "bg_art", "crop": true},
    {"id": 0, "color": 255},
    {"id": 1}
  ]},
  "overlays": {
    "ui_prompt": [{"id": 0, "template": 0, "asset": "prompt_art",
                   "ui_overlay_background": {"color": 0, "alpha": 0.5}}],
    "ui_longpicker": {"template": 1, "asset": "picker", "label_textfield": "label", "letter_spacing": "2"},
    "web_view": {"template": "com.norvane.display.WebViewOverlay",
                 "close_button": {"language_cat": "common", "language_id": "close"}},
    "gallery_ui": {"template": "com.quillory.overlays.Gallery", "pages": 3}
  },
  "components": {
    "buttons": [{"id": 0, "asset": "button_a"}, {"id": "0", "asset": "button_b"}, {"id": 1.5, "asset": "odd"}],
    "loading_icon": [
      {"id": 0, "thickness": 0, "color": 0, "base_radius": 40},
      {"id": 0, "thickness": 9},
      {"id": 1, "color": "0x000000", "speed": "3", "component": "com.norvane.display.LoadingIcon"}
    ],
    "input_text_field": [{"id": 7, "asset": "field", "multiline": true, "font_size": "24",
                          "font_color_error": 0, "text_replace_asset": "field_label",
                          "font_gutter": {"gutter_left": 4, "gutter_top": 2}}]
  },
  "menu": {"align": "R", "background": "0x202020", "header": "menu_top", "buttons": [
    {"asset": "menu_button", "icon": 3, "language_id": "home", "action": "dashboard"},
    {"asset": "menu_button", "action": "[SERVICE_FLOW]LOGOUT"},
    {"asset": "menu_button", "action": "[URL]https://example.org/help", "overlay": "com.quillory.display.Badge"}
  ]},
  "color": {"palette": {"Brand": "0xFF8800"}, "ui_scrollbar": "0x333333"}
})";

// Built on first use and kept until the program ends, so pointers into it stay valid throughout a
// test. It is const, as a change made by one test would show in the others.
const Manifest& sample()
{
    static const Manifest m = Manifest::read(platform::loose::object(platform::loose::parse(kManifest)));
    return m;
}

} // namespace

TEST(Manifest, ScreensAreFoundByIdAndByNameTheFirstWinning)
{
    const auto& screens = *sample().screens;
    ASSERT_NE(screens.byId(2), nullptr); // an id written as a text
    EXPECT_EQ(screens.byId(2)->view, QStringLiteral("com.quillory.screens.Other"));
    // Screens 1 and 2 are both named login; the lookup by name gives the first in the list.
    EXPECT_EQ(screens.byName(QStringLiteral("login"))->id, 1);
    EXPECT_EQ(screens.byId(9), nullptr);
    EXPECT_FALSE(screens.byId(3)->view.has_value());
    EXPECT_FALSE(screens.byId(1)->model.has_value());
}

TEST(Manifest, PresetsGiveBackgroundTaskbarHeaderGroupsAndLibraryItems)
{
    const auto& screens = *sample().screens;
    const auto& login = screens.byId(1)->presets;
    // The sample writes the background as a text, which is read as the id 0 and not taken for
    // unset.
    EXPECT_EQ(login.background, 0);
    // The taskbar preset has three written forms: true gives BackgroundColor, a colour text such
    // as 0x112233 gives Color with its value, and false gives Removed.
    EXPECT_EQ(login.taskbar.kind, TaskbarPreset::Kind::BackgroundColor);
    ASSERT_TRUE(login.header.has_value());
    EXPECT_EQ(login.header->type, 1);
    EXPECT_EQ(login.header->label, QStringLiteral("title"));
    EXPECT_TRUE(login.header->showBackButton);
    EXPECT_FALSE(login.header->showMenuButton);

    // A preset key holding an array is read as a group under its own name; a name that is not
    // there gives an empty group, so callers can loop over it without a check.
    const auto body = login.group(QStringLiteral("body"));
    ASSERT_EQ(body.size(), 2u);
    EXPECT_TRUE(body[0].asset.isClassPath());
    EXPECT_EQ(body[0].values.value(QLatin1String("a")).toInt(), 1);
    EXPECT_TRUE(body[1].asset.isSymbol());
    EXPECT_TRUE(login.group(QStringLiteral("footer")).empty());
    EXPECT_EQ(login.libraryItem(QStringLiteral("logo"))->text, QStringLiteral("logo_main"));
    EXPECT_FALSE(login.libraryItem(QStringLiteral("missing")).has_value());

    const auto& other = screens.byId(2)->presets;
    EXPECT_EQ(other.taskbar.kind, TaskbarPreset::Kind::Color);
    EXPECT_EQ(other.taskbar.color, 0x112233u);
    EXPECT_FALSE(other.background.has_value());
    EXPECT_FALSE(other.header.has_value());
    EXPECT_EQ(screens.byId(3)->presets.taskbar.kind, TaskbarPreset::Kind::Removed);
}

TEST(Manifest, AHeaderWithoutTemplateGivesWayToALaterOneOfItsId)
{
    const auto& header = *sample().header;
    // Id 1 occurs twice. The first entry has no template and is passed over, so the second one
    // answers with header_art.
    const auto* entry = header.find(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->asset.text, QStringLiteral("header_art"));
    // A numeric template becomes the end of a built-in class name, 2 giving HeaderTemplate2, while
    // a text is taken as the full class path, as for id 4 below.
    EXPECT_EQ(entry->templateClass, QStringLiteral("com.norvane.display.template.HeaderTemplate2"));
    EXPECT_EQ(entry->back_button, Alignment::Left);
    EXPECT_EQ(entry->menu_button, Alignment::Right);
    EXPECT_EQ(header.find(4)->templateClass, QStringLiteral("com.quillory.display.MyHeader"));
}

TEST(Manifest, BackgroundsTakeTheFirstEntryAndTheirDefaults)
{
    const auto& background = *sample().background;
    EXPECT_EQ(background.fade_frames, 12);
    // Id 0 is there twice; the later entry with colour 255 has no effect, and colour and crop both
    // come from the first.
    const auto* first = background.find(0);
    EXPECT_EQ(first->color, 0x101010u);
    EXPECT_EQ(first->fit(), BackgroundEntry::Fit::Crop);
    const auto* plain = background.find(1);
    EXPECT_EQ(plain->color, 0xFFFFFFu);
    EXPECT_FALSE(plain->asset.has_value());
    EXPECT_EQ(plain->fit(), BackgroundEntry::Fit::Inside);
}

TEST(Manifest, OverlaysResolveTemplatesAndFallBackToThePresetBackdrop)
{
    const auto& overlays = *sample().overlays;
    const auto* prompt = overlays.prompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->templateClass, QStringLiteral("com.norvane.display.template.PromptTemplate0"));
    // A zero colour is "not set"; the alpha is taken.
    EXPECT_EQ(prompt->backdrop.colorOr(0xABCDEF), 0xABCDEFu);
    EXPECT_DOUBLE_EQ(prompt->backdrop.alphaOr(0.75), 0.5);

    EXPECT_EQ(overlays.ui_longpicker->templateClass,
        QStringLiteral("com.norvane.display.template.LongPickerTemplate1"));
    EXPECT_DOUBLE_EQ(overlays.ui_longpicker->letter_spacing, 2);
    EXPECT_EQ(overlays.web_view->close_language_id, QStringLiteral("close"));
    // web_view declares no backdrop in the sample, so the caller's fallback comes through.
    EXPECT_DOUBLE_EQ(overlays.web_view->backdrop.alphaOr(0.75), 0.75);

    const auto* gallery = overlays.overlay(QStringLiteral("gallery_ui"));
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(gallery->templateClass, QStringLiteral("com.quillory.overlays.Gallery"));
    EXPECT_EQ(gallery->raw.value(QLatin1String("pages")).toInt(), 3);
    // web_view is reached through its typed member and is not found by overlay(), although the
    // sample gives it a template as it does for gallery_ui.
    EXPECT_EQ(overlays.overlay(QStringLiteral("web_view")), nullptr);
}

TEST(Manifest, ComponentListsWinLastExceptLoadingIconsAndMissingListsFindNothing)
{
    const auto& components = *sample().components;
    // The number 0 and the text "0" are the same id, and for buttons the later entry wins.
    EXPECT_EQ(components.button(0)->asset.text, QStringLiteral("button_b"));
    // A fractional id is no id: 1 does not match 1.5.
    EXPECT_EQ(components.button(1), nullptr);
    // The sample has no tick box list, so the finder has to cope with the missing list and give
    // null.
    EXPECT_FALSE(components.tick_box.has_value());
    EXPECT_EQ(components.tickBox(0), nullptr);

    // For loading icons the first entry wins. Its thickness of 0 counts as unset and gives the
    // default, not the 9 of the later entry with the same id; its radius of 40 is kept.
    const auto* icon = components.loadingIcon(0);
    EXPECT_DOUBLE_EQ(icon->thickness, LoadingIconEntry::DEFAULT_THICKNESS);
    EXPECT_DOUBLE_EQ(icon->base_radius, 40);
    EXPECT_EQ(icon->color, LoadingIconEntry::DEFAULT_COLOR); // the number 0 keeps white
    const auto* black = components.loadingIcon(1);
    EXPECT_EQ(black->color, 0x000000u); // the text "0x000000" is black
    EXPECT_DOUBLE_EQ(black->speed, 3);
    EXPECT_EQ(black->component, QStringLiteral("com.norvane.display.LoadingIcon"));

    const auto* field = components.inputTextField(7);
    EXPECT_TRUE(field->multiline);
    EXPECT_DOUBLE_EQ(field->font_size, 24);
    // The sample gives this colour as the number 0, which is read as not set.
    EXPECT_FALSE(field->font_color_error.has_value());
    EXPECT_EQ(field->text_replace_asset->text, QStringLiteral("field_label"));
    EXPECT_DOUBLE_EQ(field->font_gutter->gutter_left, 4);
    EXPECT_DOUBLE_EQ(field->font_gutter->gutter_right, 0);
    EXPECT_FALSE(field->returnKeyLabel.has_value());
}

TEST(Manifest, MenuButtonsCarryTheirActionKinds)
{
    const auto& menu = *sample().menu;
    EXPECT_EQ(menu.align, MenuSection::Side::Right);
    EXPECT_EQ(menu.background, 0x202020u);
    EXPECT_FALSE(menu.controller.has_value());
    EXPECT_FALSE(menu.footer.has_value());
    ASSERT_EQ(menu.buttons.size(), 3u);
    EXPECT_EQ(menu.buttons[0].icon, 3);

    struct Case
    {
        int button;
        MenuAction::Kind kind;
        const char* target;
    };
    for (const Case& c :
        {Case{0, MenuAction::Kind::Screen, "dashboard"}, Case{1, MenuAction::Kind::ServiceFlow, "LOGOUT"},
            Case{2, MenuAction::Kind::Url, "https://example.org/help"}}) {
        // A bracketed prefix gives the kind and is cut off: [SERVICE_FLOW]LOGOUT becomes
        // ServiceFlow with the target LOGOUT. Without a prefix the whole text is the target of a
        // Screen action.
        const auto action = menu.buttons[size_t(c.button)].parsedAction();
        EXPECT_EQ(action.kind, c.kind) << c.target;
        EXPECT_EQ(action.target, QString::fromLatin1(c.target));
    }
    EXPECT_EQ(menu.buttons[2].overlay, QStringLiteral("com.quillory.display.Badge"));
}

TEST(Manifest, IdsAreNonNegativeWholeNumbersWrittenAsNumbersOrTexts)
{
    struct Case
    {
        QJsonValue value;
        std::optional<int> id;
    };
    // Spaces around a text are dropped, so " 4 " gives 4. A boolean or null gives no id, where a
    // looser conversion to 1 or 0 could match a real entry.
    for (const auto& c : {Case{3, 3}, Case{QStringLiteral(" 4 "), 4}, Case{0, 0}, Case{-1, std::nullopt},
             Case{2.5, std::nullopt}, Case{true, std::nullopt}, Case{QStringLiteral("x"), std::nullopt},
             Case{QJsonValue::Null, std::nullopt}, Case{QJsonValue::Undefined, std::nullopt}})
        EXPECT_EQ(manifest::id(c.value), c.id) << platform::loose::text(c.value).toStdString();
}

TEST(Manifest, MissingSectionsStayAbsentAndColoursUnset)
{
    const auto empty = Manifest::read(QJsonObject{});
    EXPECT_FALSE(empty.screens || empty.header || empty.background || empty.overlays || empty.components
        || empty.menu);
    // The colour section differs from the others: it is there even for an empty manifest, with its
    // scrollbar colour unset.
    EXPECT_FALSE(empty.color.scrollbar_color.has_value());

    // The palette key is written Brand and found as brand, so the case of the name does not
    // matter.
    EXPECT_EQ(sample().color.paletteColor(QStringLiteral("brand")), 0xFF8800u);
    EXPECT_FALSE(sample().color.paletteColor(QStringLiteral("other")).has_value());
    EXPECT_EQ(sample().color.scrollbar_color, 0x333333u);
}
