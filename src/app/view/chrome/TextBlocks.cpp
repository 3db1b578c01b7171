/*
 * Draws a text block from an art clip: the text goes into the clip's label, the clip is tinted and
 * scaled, and the result becomes one picture in the component's texture section. A Recipe fixes
 * what differs between the blocks, such as the art, the text source, the tint and the spacer,
 * while the values supply the wording and the colour.
 */
#include "app/view/chrome/TextBlocks.h"

#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/data/ValueObject.h"
#include "framework/settings/ColorPreset.h"
#include "framework/settings/Language.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kLabel = QStringLiteral("label");
constexpr int kSecondArt = 2;

bool secondArt(const QJsonObject& values)
{
    // toInt() gives 0 for a missing type and for one written as a string, so both take the first
    // art.
    return values.value(QStringLiteral("type")).toInt() == kSecondArt;
}

} // namespace

TextBlock::TextBlock(const QJsonObject& values, Recipe recipe)
    : CustomComponent(values)
    , recipe_(std::move(recipe))
{ }

void TextBlock::construct()
{
    CustomComponent::construct();
    const auto clip = ArtLibrary::shared()->create(recipe_.art);
    // Without the art nothing is added, not even the spacer.
    if (!clip)
        return;
    text_ = text();
    if (const auto label = clip->text(kLabel)) {
        label->setHtmlText(text_);
        if (const auto* scale = view_metrics::scaling())
            scale->applyFontScale(*label);
        label->moveTo(0, 0);
    }
    tint_ = tintColor();
    if (tint_)
        clip->setTint(QColor::fromRgb(*tint_), 1);

    // Scaled before it is drawn, so the texture is made at its final size and the picture needs no
    // scale of its own.
    clip->setScale(getScaled());
    optimizeSprites({chrome::draw(clip, recipe_.sequence, 1, 1)});
    if (const auto pack = getTexturePackBySequence(recipe_.sequence))
        picture_ = pack->getImage(recipe_.sequence);
    // Stays 0 when no picture came out, which puts the spacer at the top.
    double bottom = 0;
    if (picture_) {
        if (recipe_.atLeftGutter)
            picture_->setX(getScaled(view_metrics::spacing(&LayoutGlobals::gutter_left)));
        addChild(picture_);
        bottom = picture_->bounds(this).bottom();
    }
    if (recipe_.spacer)
        addSpacer(bottom);
}

// Where the recipe reads it, a non-empty copy wins over the language entry. The lookup is tried as
// soon as either the category or the id is given.
QString TextBlock::text() const
{
    if (recipe_.readsCopy) {
        QString copy = values().value(QStringLiteral("copy")).toString();
        if (!copy.isEmpty())
            return copy;
    }
    const QString category = values().value(QStringLiteral("language_cat")).toString();
    const QString id = values().value(QStringLiteral("language_id")).toString();
    if (category.isEmpty() && id.isEmpty())
        return {};
    return Language::getField(category, id);
}

std::optional<quint32> TextBlock::tintColor() const
{
    if (!recipe_.tints)
        return std::nullopt;
    const auto color = ColorPreset::parseColor(values().value(QStringLiteral("color")));
    if (!color)
        return std::nullopt;
    // Drops the bits above the colour: 0xFF7EDBEE becomes 0x7EDBEE, and 0xFF000000 becomes 0.
    const quint32 rgb = *color & 0xFFFFFF;
    // Zero counts as no tint unless the recipe accepts black.
    if (rgb == 0 && !recipe_.tintsZero)
        return std::nullopt;
    return rgb;
}

void TextBlock::addSpacer(double top)
{
    const double width = stage_width() - getScaled(view_metrics::gutters());
    auto spacer = make<Quad>(std::max(1.0, width),
        std::max(1.0, getScaled(view_metrics::spacing(&LayoutGlobals::vertical_spacing))), 0);
    spacer->setVisible(false);
    spacer->setY(top);
    addChild(spacer);
}

SubHeading::SubHeading(const QJsonObject& values)
    : TextBlock(values, Recipe{.art = secondArt(values) ? ART2 : ART, .sequence = QStringLiteral("asset")})
{ }

BodyText::BodyText(const QJsonObject& values)
    : TextBlock(values,
        Recipe{.art = secondArt(values) ? ART2 : ART,
            .sequence = QStringLiteral("asset"),
            .readsCopy = true,
            .tintsZero = true,
            .spacer = true})
{ }

// The type and color values have no effect here, as the art is fixed and tinting is off.
PreAuthHeading::PreAuthHeading(const QJsonObject& values)
    : TextBlock(values,
        Recipe{.art = SubHeading::ART2,
            .sequence = QStringLiteral("intro_text"),
            .tints = false,
            .atLeftGutter = true})
{ }
