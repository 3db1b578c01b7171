/*
 * Shows a project's Facebook and Instagram shares against their targets and decides whether the
 * component is complete. create() copies the counts and draws bars and button art as named sprite
 * sequences; construct() later looks those names up and stacks the pieces under the text pair, so
 * drawing has to come before placing. A refresh runs a service flow and then repeats both steps
 * with counts read afresh from the project. The bars and the success check use the same copied
 * counts, so they agree between builds.
 */
#include "app/view/missions/ShareQuotaMissionComponent.h"

#include "app/controllers/ApplicationController.h"
#include "app/controllers/InvokeController.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectShareData.h"
#include "app/data/ProjectStatus.h"
#include "app/data/ShareComponentData.h"
#include "app/data/SharePayloads.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/missions/MissionViewParts.h"
#include "app/view/missions/ShareBar.h"
#include "framework/display/BuildArguments.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/textures/TexturePack.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/base/Loose.h"
#include "platform/scene/Image.h"

using namespace platform;

namespace {

const QString kPack = QStringLiteral("0_assets");

QString barSequence(const QString& network)
{
    return network + QStringLiteral("_progress_bar");
}

} // namespace

// The cast gives null when the component data is of another type. The entry points check for that,
// so the private build steps can use data_ unchecked.
ShareQuotaMissionComponent::ShareQuotaMissionComponent(const MissionComponentValues& values)
    : MissionComponent(values)
    , data_(std::dynamic_pointer_cast<ShareQuotaMissionComponentData>(values.component_data))
{ }

Ref<SpriteSequence> ShareQuotaMissionComponent::create()
{
    if (!data_)
        return nullptr;
    createDynamicContent();
    return createTextPair(data_->heading, data_->body);
}

void ShareQuotaMissionComponent::createDynamicContent()
{
    // A refresh draws the same sequence names again, so the pack of the previous build is dropped
    // before new sprites are made.
    deleteTexturePack(kPack);
    const auto p = project();
    const auto shares = p ? p->share_data : nullptr;
    // Without a project or share data the counts fall to 0: the bars are still drawn, only empty.
    facebook_shares_ = shares ? shares->facebook : 0;
    instagram_shares_ = shares ? shares->instagram : 0;

    SpriteSheetHelper::Sequences sprites;
    // A network without a positive target gets no bar, which also keeps drawBar from dividing by
    // zero.
    if (data_->facebook_target > 0)
        if (auto bar = drawBar(SocialNetworkType::FACEBOOK, facebook_shares_, data_->facebook_target))
            sprites.push_back(bar);
    if (data_->instagram_target > 0)
        if (auto bar = drawBar(SocialNetworkType::INSTAGRAM, instagram_shares_, data_->instagram_target))
            sprites.push_back(bar);
    if (const auto factory = components()) {
        if (auto moments
            = factory->createButton(kButtonId, Language::getField(CATEGORY, QStringLiteral("button1")))) {
            // Both buttons are made from the same button id, so each needs its own sequence name
            // to be found again. The moments art is drawn even when the data does not ask for the
            // button; the placing step decides that.
            moments->sequence = MOMENTS_SEQUENCE;
            sprites.push_back(moments);
        }
        if (auto refresh
            = factory->createButton(kButtonId, Language::getField(CATEGORY, QStringLiteral("button2")))) {
            refresh->sequence = REFRESH_SEQUENCE;
            sprites.push_back(refresh);
        }
    }
    optimizeSprites(sprites);
}

Ref<SpriteSequence> ShareQuotaMissionComponent::drawBar(const QString& network, int shares, int target)
{
    auto clip = ArtLibrary::shared()->create(BAR_ART);
    if (!clip)
        return nullptr;
    // No share yet leaves the track empty, rather than a sliver of fill.
    const auto fill = clip->find(QStringLiteral("bar"));
    if (fill) {
        // 3 shares of 10 fill 0.31 of the bar, and 12 of 10 stop at 1. The scale is set before the
        // count is placed, because placeCount reads the fill's resulting bounds.
        fill->setScaleX(std::min(1.0, double(shares) / target + kLeastFill));
        fill->visible = shares > 0;
    }
    if (const auto label = clip->text(QStringLiteral("label"))) {
        label->setText(Language::getField(CATEGORY, network));
        label->setWordWrap(false);
        label->setAutoSize(AutoSize::Left);
    }
    if (const auto count = clip->text(QStringLiteral("platform"))) {
        // The shown value stops at the target, so 12 shares of 10 read as 10 against 10.
        count->setText(Language::getField(CATEGORY, QStringLiteral("target"),
            QJsonObject{
                {"VALUE", QString::number(std::min(target, shares))}, {"TARGET", QString::number(target)}}));
        count->setWordWrap(false);
        count->setAutoSize(AutoSize::Left);
        // The left limit is 20 past the fill's start and the gap at its end another 20, so a count
        // 100 wide goes inside only once the fill is at least 140 wide. The text and auto size are
        // set earlier so that this width is the final one.
        if (fill)
            share_bar::placeCount(
                *fill, *count, kCountGap, fill->bounds().left() + kCountRoom - kCountGap, kCountOutsideColor);
    }
    clip->setScale(getScaled(chrome::fontScale()));
    return chrome::draw(clip, barSequence(network), 1, 1, {}, 0);
}

void ShareQuotaMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    if (!data_)
        return;
    addTextPair(tp, sequence);
    constructDynamicContent();
    handleSuccess(success(), false);
}

void ShareQuotaMissionComponent::addBelow(const Ref<DisplayObject>& piece)
{
    // Measured before the piece is added, so its own box does not count. The first piece in an
    // empty view starts at 0, without the gap.
    const double top = numChildren() > 0 ? bounds(this).bottom() + getScaled(mission_parts::halfGap()) : 0;
    piece->setPosition(0, top);
    addChild(piece);
}

void ShareQuotaMissionComponent::constructDynamicContent()
{
    // Walks backwards so that a removal does not shift the children still to be visited. The text
    // pair stays, since a refresh does not add it again.
    for (int i = numChildren() - 1; i >= 0; --i)
        if (childAt(i) != textpair)
            removeChildAt(i);
    // Drops the removed buttons, so button() cannot hand out one from the earlier layout.
    buttons_.clear();
    for (const auto& [network, target] : {std::pair{SocialNetworkType::FACEBOOK, data_->facebook_target},
             std::pair{SocialNetworkType::INSTAGRAM, data_->instagram_target}}) {
        if (target <= 0)
            continue;
        // A bar that was not drawn is passed over and leaves no hole, as the next piece is placed
        // by what is really there.
        if (const auto pack = getTexturePackBySequence(barSequence(network)))
            if (auto bar = pack->getImage(barSequence(network))) {
                bar->name = barSequence(network);
                addBelow(bar);
            }
    }
    const auto place = [this](const QString& sequence, const QString& action) {
        const auto pack = getTexturePackBySequence(sequence);
        if (!pack)
            return;
        auto button
            = make<OrvelButton>(pack, guarded(this, [this, action] { buttonHandler(action); }), sequence);
        button->action = action;
        button->name = sequence;
        addBelow(button);
        lockWithView(button);
        buttons_.push_back(button);
    };
    place(REFRESH_SEQUENCE, ACTION_REFRESH);
    if (data_->show_moments_button)
        place(MOMENTS_SEQUENCE, ACTION_MOMENTS);
}

bool ShareQuotaMissionComponent::success() const
{
    if (!data_)
        return false;
    // Either network is enough: with targets 5 and 3, counts of 1 and 3 succeed. The test for 0
    // matters, because a network without a target would otherwise pass at once with 0 >= 0.
    return (data_->facebook_target != 0 && facebook_shares_ >= data_->facebook_target)
        || (data_->instagram_target != 0 && instagram_shares_ >= data_->instagram_target);
}

QString ShareQuotaMissionComponent::momentsLink() const
{
    const auto p = project();
    return QStringLiteral("quillory?action=navTo&screen=project&tab_ref=")
        + QString::number(ProjectTabs::MOMENTS) + QStringLiteral("&project_id=") + (p ? p->id : QString())
        + QStringLiteral("&origin=") + InvokeController::ORIGIN_MISSION;
}

void ShareQuotaMissionComponent::buttonHandler(const QString& action)
{
    if (locked())
        return;
    if (action == ACTION_REFRESH) {
        const auto p = project();
        // The project id is held as a string and goes to the service as a 32-bit integer.
        ServiceFlow::executeFlow(ServiceFlowMap::UPDATE_SHARE_QUOTA,
            guarded(this, [this] { onUpdateShareQuota(); }), {},
            BuildArguments::of(loose::int32(QJsonValue(p ? p->id : QString()))));
    } else if (action == ACTION_MOMENTS) {
        if (const auto app = ApplicationController::instance())
            if (const auto& invoke = app->invokeController())
                invoke->processEvent({momentsLink()});
    }
}

void ShareQuotaMissionComponent::onUpdateShareQuota()
{
    if (!data_)
        return;
    // The art is redrawn first because the layout looks it up by sequence. The resize is announced
    // last, once the new pieces are in place.
    createDynamicContent();
    constructDynamicContent();
    handleSuccess(success(), true);
    announceResize();
}

Ref<OrvelButton> ShareQuotaMissionComponent::button(const QString& action) const
{
    // Gives null for an action whose button was not placed, such as moments when the data does not
    // show it.
    for (const auto& b : buttons_)
        if (b->action == action)
            return b;
    return nullptr;
}
