/*
 * Reads the overlays section into records: three fixed keys get typed entries, and every other key
 * that holds an object becomes a custom overlay stored under that key. OverlaysSection::read
 * drives the readers of the single entries, and those for prompts, the web view and custom
 * overlays share OverlayBackdrop::read. Lookups return pointers into the section's own containers,
 * so a pointer is good only while the section lives and those containers stay unchanged.
 */
#include "framework/data/manifest/OverlaysSection.h"

#include <algorithm>

#include "platform/base/Loose.h"

using namespace platform;

namespace {

const QString kBackdrop = QStringLiteral("ui_overlay_background");
const QString kTemplate = QStringLiteral("template");

// Only a text names a class here: these entries have no numbered templates.
std::optional<QString> classPathOnly(const QJsonValue& v)
{
    if (!v.isString() || v.toString().isEmpty())
        return std::nullopt;
    return v.toString();
}

} // namespace

OverlayBackdrop OverlayBackdrop::read(const QJsonValue& v)
{
    const QJsonObject o = loose::object(v);
    OverlayBackdrop out;
    // Zero counts as unset, so black given here reads as nothing and colorOr answers with the
    // preset.
    if (const auto c = manifest::color(o.value(QLatin1String("color"))); c && *c != 0)
        out.color = c;
    // The zero test comes before the clamp: 1.5 is stored as 1, and -0.5, not being zero, is
    // stored as 0, a set value that alphaOr returns instead of the preset.
    if (const auto a = loose::maybeNumber(o.value(QLatin1String("alpha"))); a && *a != 0)
        out.alpha = std::clamp(*a, 0.0, 1.0);
    return out;
}

PromptEntry PromptEntry::read(const QJsonObject& o)
{
    PromptEntry out;
    // An entry without a usable id stays in the list, but prompt() can never return it.
    out.id = manifest::id(o.value(QLatin1String("id")));
    out.templateClass = manifest::templateClass(o.value(kTemplate), TEMPLATE_PREFIX);
    out.asset = manifest::asset(o.value(QLatin1String("asset"))).value_or(AssetName{});
    out.backdrop = OverlayBackdrop::read(o.value(kBackdrop));
    return out;
}

LongPickerEntry LongPickerEntry::read(const QJsonObject& o)
{
    LongPickerEntry out;
    out.templateClass = manifest::templateClass(o.value(kTemplate), TEMPLATE_PREFIX);
    out.asset = manifest::asset(o.value(QLatin1String("asset"))).value_or(AssetName{});
    out.background_movieclip = loose::text(o.value(QLatin1String("background_movieclip")));
    out.label_textfield = loose::text(o.value(QLatin1String("label_textfield")));
    out.letter_spacing = loose::number(o.value(QLatin1String("letter_spacing")));
    out.header_asset = manifest::asset(o.value(QLatin1String("header_asset")));
    out.header_background_movieclip = loose::text(o.value(QLatin1String("header_background_movieclip")));
    out.header_label_textfield = loose::text(o.value(QLatin1String("header_label_textfield")));
    out.footer_asset = manifest::asset(o.value(QLatin1String("footer_asset")));
    out.footer_background_movieclip = loose::text(o.value(QLatin1String("footer_background_movieclip")));
    return out;
}

WebViewEntry WebViewEntry::read(const QJsonObject& o)
{
    WebViewEntry out;
    out.templateClass = classPathOnly(o.value(kTemplate));
    const QJsonObject close = loose::object(o.value(QLatin1String("close_button")));
    out.close_language_cat = loose::text(close.value(QLatin1String("language_cat")));
    out.close_language_id = loose::text(close.value(QLatin1String("language_id")));
    out.backdrop = OverlayBackdrop::read(o.value(kBackdrop));
    return out;
}

CustomOverlayEntry CustomOverlayEntry::read(const QJsonObject& o)
{
    // The values follow the order of the struct's fields, so a field added or moved there must be
    // matched here.
    return {classPathOnly(o.value(kTemplate)), OverlayBackdrop::read(o.value(kBackdrop)), o};
}

const CustomOverlayEntry* OverlaysSection::overlay(const QString& key) const
{
    const auto it = custom.constFind(key);
    return it == custom.constEnd() ? nullptr : &it.value();
}

OverlaysSection OverlaysSection::read(const QJsonObject& o)
{
    // These keys serve both the typed reads and the exclusion in the loop below; a new typed key
    // must be added to both, or its entry would turn up in custom as well.
    static const QString kPrompt = QStringLiteral("ui_prompt");
    static const QString kLongPicker = QStringLiteral("ui_longpicker");
    static const QString kWebView = QStringLiteral("web_view");
    OverlaysSection out;
    out.ui_prompt = manifest::readList<PromptEntry>(o.value(kPrompt));
    // Any value but an object leaves the optional empty, whereas an empty object gives a set entry
    // with its fields at their fallbacks.
    if (const auto v = o.value(kLongPicker); v.isObject())
        out.ui_longpicker = LongPickerEntry::read(v.toObject());
    if (const auto v = o.value(kWebView); v.isObject())
        out.web_view = WebViewEntry::read(v.toObject());
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it.key() != kPrompt && it.key() != kLongPicker && it.key() != kWebView && it.value().isObject())
            out.custom.insert(it.key(), CustomOverlayEntry::read(it.value().toObject()));
    return out;
}
