/*
 * Builds four display views in two ways. The header renders its text to art in create() and picks
 * the result out of the texture pack in construct(); the body text, divider and picture ignore the
 * pack and make their children in construct(). The constructors cast the shared record to their
 * own type, and a null result is handled later: the body text shows a blank line, the other three
 * draw nothing.
 */
#include "app/view/missions/ContentMissionComponents.h"

#include <cmath>

#include "app/data/ContentComponentData.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/TiledRichText.h"
#include "app/view/chrome/ViewMetrics.h"
#include "app/view/missions/MissionViewParts.h"
#include "framework/utils/StringTools.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

// The most of a picture's box the spinner may fill; it turns, and a turned square needs
// the room of its diagonal.
constexpr double kSpinnerShare = 0.55;

template <class Record> Ref<Record> recordOf(const MissionComponentValues& values)
{
    return std::dynamic_pointer_cast<Record>(values.component_data);
}

void fitToFontScale(TextField& field)
{
    if (const auto* scaling = view_metrics::scaling())
        scaling->applyFontScale(field);
}

} // namespace

HeaderMissionComponent::HeaderMissionComponent(const MissionComponentValues& values)
    : MissionComponent(values)
    , record_(recordOf<HeaderMissionComponentData>(values))
{ }

Ref<SpriteSequence> HeaderMissionComponent::create()
{
    auto clip = ArtLibrary::shared()->create(ART);
    if (!clip || !record_)
        return nullptr;
    if (const auto label = clip->text(QStringLiteral("label"))) {
        label->setHtmlText(record_->copy);
        fitToFontScale(*label);
        label->setAutoSize(AutoSize::Left);
        // The label is measured before the clip is scaled, so the room in device pixels is turned
        // back into design units. With a stage of 750, gutters of 40 and a scale of 0.5 it is (750
        // - 20) / 0.5 = 1460. Shortening comes after the font scale, which changes how much text
        // fits.
        const double room = (stage_width() - getScaled(view_metrics::gutters())) / getScaled();
        StringTools::shortenTextField(*label, room);
    }
    clip->setScale(getScaled());
    return chrome::draw(clip, ART, 1, 1);
}

void HeaderMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    // Assigns and tests in one step; picture_ stays null when the pack has no such image.
    if (tp && (picture_ = tp->getImage(sequence)))
        addChild(picture_);
}

BodyTextMissionComponent::BodyTextMissionComponent(const MissionComponentValues& values)
    : MissionComponent(values)
    , record_(recordOf<BodyTextMissionComponentData>(values))
{ }

void BodyTextMissionComponent::construct(const Ref<TexturePack>&, const QString&)
{
    auto clip = ArtLibrary::shared()->create(ART);
    if (!clip)
        return;
    const auto label = clip->text(QStringLiteral("label"));
    if (label) {
        const QString copy = record_ ? record_->copy : QString();
        label->setStyleSheet(mission_parts::presetSheet());
        label->setHtmlText(copy.isEmpty() ? QStringLiteral(" ") : copy);
        fitToFontScale(*label);
    }
    text_ = make<TiledRichText>(clip, label, getScaled());
    addChild(text_);
}

void BodyTextMissionComponent::enable()
{
    // The rich text has a switch of its own, so the view's state is passed on to it here and in
    // disable(). It is null until construct() has run.
    MissionComponent::enable();
    if (text_)
        text_->enable();
}

void BodyTextMissionComponent::disable()
{
    MissionComponent::disable();
    if (text_)
        text_->disable();
}

DivLineMissionComponent::DivLineMissionComponent(const MissionComponentValues& values)
    : MissionComponent(values)
    , record_(recordOf<DivLineMissionComponentData>(values))
{ }

void DivLineMissionComponent::construct(const Ref<TexturePack>&, const QString&)
{
    if (!record_)
        return;
    const double width = std::max(1.0, stage_width() - getScaled(view_metrics::gutters()));
    const double band = std::max(1.0, std::round(getScaled(record_->height)));
    // Rounding up and the floor of one pixel keep a thin line visible. For a height of 20, a line
    // of 3 and a scale of 0.5, the band is 10, the line is 2 thick and its y is 0.5 * floor(8.5) =
    // 4.
    const double thickness = std::max(1.0, std::ceil(getScaled(record_->line_height)));
    // This invisible quad spans the whole band; the line alone is only as tall as its thickness.
    auto holder = addChild(make<Quad>(width, band, 0));
    holder->setAlpha(0);
    line_ = addChild(make<Quad>(width, thickness, record_->color));
    line_->setY(std::round(getScaled(std::floor((record_->height - record_->line_height) / 2.0))));
}

ImageMissionComponent::ImageMissionComponent(const MissionComponentValues& values)
    : MissionComponent(values)
    , record_(recordOf<ImageMissionComponentData>(values))
{ }

void ImageMissionComponent::construct(const Ref<TexturePack>&, const QString&)
{
    if (!record_)
        return;
    // A record without a size still gets a box of one pixel, so that the sizes below are never
    // zero.
    const QSizeF box(std::max(1.0, getScaled(record_->width)), std::max(1.0, getScaled(record_->height)));
    placeholder_ = addChild(make<Quad>(box.width(), box.height(), kPlaceholderColor));
    // A picture already in the cache shows at once, also before the view is on the stage.
    const QString url = mission_parts::isWebAddress(record_->url) ? record_->url.trimmed() : QString();
    picture_ = make<RemotePicture>(url, box);
    picture_->cache_result = false;
    // The spinner stays inside a low box, so that the view is as tall as its box throughout.
    if (const auto& spinner = picture_->spinner()) {
        // A box 100 high leaves 55, so a spinner 80 high at scale 1 is set to 55 / 80 = 0.6875. A
        // square of 55 has a diagonal of about 78, which still fits while it turns. A spinner that
        // is already small enough keeps its scale.
        const double room = box.height() * kSpinnerShare;
        if (spinner->height() > room && spinner->height() > 0)
            spinner->setScale(spinner->scaleX() * room / spinner->height());
    }
    picture_->onLoaded = guarded(this, [this](bool shown) {
        if (shown && placeholder_) {
            placeholder_->removeFromParent();
            placeholder_.reset();
        }
    });
    addChild(picture_);
    // A picture shown before onLoaded was assigned does not reach that callback, so the state is
    // checked as well. Whichever comes first resets placeholder_, and the other then finds nothing
    // to remove.
    if (picture_->state() == RemotePicture::State::Shown && placeholder_) {
        placeholder_->removeFromParent();
        placeholder_.reset();
    }
}
