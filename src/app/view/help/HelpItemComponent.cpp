/*
 * Shows one help topic, a heading with a rich-text body, below a fixed gap. construct() finds the
 * topic through the index on the value object, fills and spaces the two text fields of the art,
 * then hands the clip to a TiledRichText, which serves images and touches from then on.
 */
#include "app/view/help/HelpItemComponent.h"

#include "app/controllers/AppStores.h"
#include "app/data/HelpItemVO.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/TiledRichText.h"
#include "app/view/chrome/ViewMetrics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

HelpItemComponent::HelpItemComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void HelpItemComponent::construct()
{
    CustomComponent::construct();
    // A value object of another type gives null here, which leaves the topic unset.
    const auto vo = std::dynamic_pointer_cast<HelpItemVO>(value_object());
    const auto store = AppStores::helpController();
    if (vo && store)
        topic_ = store->getHelpDataByIndex(vo->help_index);

    auto spacer
        = make<Quad>(10, getScaled(view_metrics::spacing(&LayoutGlobals::vertical_spacing)), 0xFFFFFF);
    spacer->setAlpha(0);
    addChild(spacer);
    // An index outside the list shows the gap alone.
    if (!topic_)
        return;
    auto clip = ArtLibrary::shared()->create(ART);
    if (!clip)
        return;
    const auto heading = clip->text(QStringLiteral("heading"));
    const auto body = clip->text(QStringLiteral("body"));
    if (!heading || !body)
        return;
    heading->setHtmlText(topic_->heading);
    if (const auto presets = AppStores::presetController())
        body->setStyleSheet(presets->getStylesheet());
    body->setHtmlText(topic_->body);
    // Measured before the font scale changes the heights, then scaled along with it: a heading
    // ending at 40 and a body starting at 52 give 12, which a font scale of 1.5 turns into 18
    // before getScaled().
    const double gap = body->bounds().top() - heading->bounds().bottom();
    if (const auto* scale = view_metrics::scaling()) {
        scale->applyFontScale(*heading);
        scale->applyFontScale(*body);
    }
    chrome::placeTop(*body, heading->bounds().bottom() + getScaled(chrome::fontScale() * gap));

    text_ = make<TiledRichText>(clip, body, getScaled());
    text_->setY(spacer->height());
    addChild(text_);
    // Catches up on a disable() that came before the text existed.
    if (muted_)
        text_->disable();
}

// Null until construct() has built the text, and for good when the topic or its art is missing.
Ref<Image> HelpItemComponent::getImage(const QString& sequence) const
{
    return text_ ? text_->getImage(sequence) : nullptr;
}

void HelpItemComponent::enable()
{
    CustomComponent::enable();
    muted_ = false;
    if (text_)
        text_->enable();
}

void HelpItemComponent::disable()
{
    CustomComponent::disable();
    muted_ = true;
    if (text_)
        text_->disable();
}
