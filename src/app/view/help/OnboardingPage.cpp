/*
 * Stacks a slide's parts in one pass from top to bottom. Each part takes its place from nextTop,
 * which reads the last entry of blocks_, so the order of adding in construct is the order on the
 * page. The picture is laid out at a reserved height, and onPicture later shifts the blocks below
 * it by the difference.
 */
#include "app/view/help/OnboardingPage.h"

#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/ViewMetrics.h"
#include "app/view/help/OnboardingOverlay.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"

using namespace platform;

namespace {

QString textSequence(int index)
{
    return QString::number(index) + QStringLiteral("_text");
}

} // namespace

OnboardingPage::OnboardingPage(OnboardingSlide slide, double width)
    : slide_(std::move(slide))
    , width_(width)
{ }

void OnboardingPage::construct()
{
    CustomComponent::construct();
    if (!slide_.text_top.isEmpty())
        addText(slide_.text_top, 0);
    if (!slide_.image_url.isEmpty())
        addPicture();
    // The bottom text keeps index 1 even without a top text, so the two texts have separate
    // texture names, 0_text and 1_text.
    if (!slide_.text_bottom.isEmpty())
        addText(slide_.text_bottom, 1);
}

double OnboardingPage::nextTop() const
{
    if (blocks_.empty())
        return 0;
    const auto& last = blocks_.back();
    return last->y() + last->height() + getScaled(OnboardingOverlay::kBlockGap * chrome::fontScale());
}

void OnboardingPage::addText(const QString& copy, int index)
{
    auto clip = ArtLibrary::shared()->create(OnboardingOverlay::TEXT_ART);
    const auto label = clip ? clip->text(QStringLiteral("label")) : nullptr;
    if (!label)
        return;
    // The label is sized in the clip's own units, before the clip is scaled: a width of 640 at
    // scale 2 gives 315, which is drawn 630 wide.
    label->setWidth((width_ - 10) / getScaled());
    label->setHtmlText(copy);
    if (const auto* scale = view_metrics::scaling())
        scale->applyFontScale(*label);
    clip->setScale(getScaled());
    optimizeSprites({chrome::draw(clip, textSequence(index))});
    const auto pack = getTexturePackBySequence(textSequence(index));
    auto image = pack ? pack->getImage(textSequence(index)) : nullptr;
    if (!image)
        return;
    const double top = nextTop();
    image->setPosition(0, top - image->bounds(this).top() + image->y());
    addChild(image);
    blocks_.push_back(image);
}

void OnboardingPage::addPicture()
{
    placeholderHeight_ = getScaled(OnboardingOverlay::kPictureHeight * chrome::fontScale());
    picture_ = make<RemotePicture>(
        slide_.image_url, QSizeF(width_, placeholderHeight_), RemotePicture::Fit::Width);
    picture_->setY(nextTop());
    picture_->onLoaded = guarded(this, [this](bool shown) { onPicture(shown); });
    addChild(picture_);
    blocks_.push_back(picture_);
}

void OnboardingPage::onPicture(bool shown)
{
    // A failed picture leaves its gap; one that came pushes the blocks below it down.
    if (!shown || !picture_)
        return;
    // With 200 reserved and a picture 260 high, the blocks below move down by 60; a lower picture
    // gives a negative value and moves them up.
    const double grown = picture_->height() - placeholderHeight_;
    bool below = false;
    for (const auto& block : blocks_) {
        // The test comes before the comparison, so the picture itself stays where it is.
        if (below)
            block->setY(block->y() + grown);
        if (block == picture_)
            below = true;
    }
}
