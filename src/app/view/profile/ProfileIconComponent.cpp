/*
 * Turns the member record into three badges and lays them out as buttons on a coloured band.
 * draw() has the ProfileIcon objects build the art and packs it into textures under sequence
 * names; layout() then looks the textures up by those names, so it must run second. A tap reaches
 * onBadge() with the badge's index, which picks the destination. The disabled flag blocks taps
 * there as well as on the buttons.
 */
#include "app/view/profile/ProfileIconComponent.h"

#include <cmath>

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/controllers/HelpController.h"
#include "app/data/QuilloryUserData.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ViewMetrics.h"
#include "app/view/profile/MemberPages.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/settings/Language.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

const QString kProjectList = QStringLiteral("ProjectListScreen");
const char* const kLabels[] = {"level_up", "projects", "contributions"};

// The name shared by draw() and layout(): badge 0 is "0_icon". Changing it in one place only would
// leave the layout without textures.
QString sequenceOf(int index)
{
    return QString::number(index) + QStringLiteral("_icon");
}

// Drops the fraction towards zero, so 3.9 gives 3; NaN and infinity give 0.
double whole(double value)
{
    return std::isfinite(value) ? std::trunc(value) : 0;
}

} // namespace

ProfileIconComponent::ProfileIconComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void ProfileIconComponent::construct()
{
    CustomComponent::construct();
    draw();
    layout();
}

std::array<ProfileIconComponent::Badge, 3> ProfileIconComponent::badgesOf(const QuilloryUserData* member)
{
    std::array<Badge, 3> badges;
    for (int i = 0; i < 3; ++i)
        badges[std::size_t(i)].label = Language::getField(LANGUAGE_CATEGORY, QString::fromLatin1(kLabels[i]));
    badges[1].icon = 2;
    if (!member)
        return badges;
    // The target is kept above the value for points of zero or more, so the level badge does not
    // look full. With kp 250.7 and kn 250 the value is 250 and the maximum whole(251.7) = 251.
    badges[0].value = whole(member->kp);
    // Without both figures there is no target to show: the value stands alone.
    if (std::isfinite(member->kp) && std::isfinite(member->kn))
        badges[0].max = whole(std::max(member->kn, member->kp + 1));
    badges[1].value = member->projects;
    // Points not yet known show as none earned.
    badges[2].value = std::isfinite(member->kv) ? member->kv : 0;
    // Badges 1 and 2 keep max 0, which ProfileIcon draws as a lone figure.
    return badges;
}

void ProfileIconComponent::draw()
{
    const auto member = AppReach::currentMember();
    const auto badges = badgesOf(member.get());
    const double factor = getScaled(chrome::fontScale() * SCALE);
    SpriteSheetHelper::Sequences sprites;
    for (int i = 0; i < 3; ++i) {
        const Badge& badge = badges[std::size_t(i)];
        auto& icon = icons_[std::size_t(i)];
        // Null art leaves out this badge's sequence; layout() then finds no texture and skips its
        // button.
        auto art = icon.create(badge.label, badge.value, badge.max, kBadgeColor, badge.icon);
        if (!art)
            continue;
        art->setScale(factor);
        sprites.push_back(chrome::draw(art, sequenceOf(i), 1, 1));
    }
    optimizeSprites(sprites);
}

void ProfileIconComponent::layout()
{
    band_ = make<Quad>(stage_width(), std::ceil(getScaled(kBandHeight)), kBandColor);
    addChild(band_);
    row_ = make<Container>();
    addChild(row_);
    double x = 0;
    for (int i = 0; i < 3; ++i) {
        const auto pack = getTexturePackBySequence(sequenceOf(i));
        if (!pack)
            continue;
        // The button carries the badge's own index i, not its position in buttons_, so a skipped
        // badge does not shift the actions of the others.
        auto button = make<OrvelButton>(pack, guarded(this, [this, i] { onBadge(i); }), sequenceOf(i));
        button->name = sequenceOf(i);
        button->shiftPivot(0, 0);
        button->setX(x);
        x += button->width();
        row_->addChild(button);
        buttons_.push_back(button);
    }
    double widths = 0;
    for (const auto& button : buttons_)
        widths += button->width();
    // The width left over beside the gutters and buttons, capped below so that the badges do not
    // drift apart on a wide stage.
    double pad = stage_width() - view_metrics::gutters() - widths;
    pad = std::min(pad, 4 * getScaled(view_metrics::spacing(&LayoutGlobals::horizontal_spacing) / 3));
    if (buttons_.size() == 3) {
        // Half the pad for the second and all of it for the third gives equal gaps: a pad of 60
        // moves them by 30 and 60, leaving 30 between neighbours.
        buttons_[1]->setX(buttons_[1]->x() + pad / 2);
        buttons_[2]->setX(buttons_[2]->x() + pad);
    }
    // The height given at creation was provisional; the real one follows from the finished row.
    band_->setHeight(row_->height() + getScaled(2 * chrome::gutterLeft()));
    // Measured in the row's own coordinates. Subtracting its left and top centres what is drawn
    // rather than the row's origin.
    const QRectF drawn = row_->bounds(row_.get());
    row_->setX(std::floor((stage_width() - row_->width()) / 2) - drawn.left());
    row_->setY(std::floor((band_->height() - row_->height()) / 2) - drawn.top());
}

void ProfileIconComponent::onBadge(int index)
{
    if (disabled_)
        return;
    switch (index) {
    case 0:
        if (const auto help = AppStores::helpController())
            help->navToHelpTopic(HelpController::LEVEL);
        break;
    case 1:
        if (const auto manager = screen_manager())
            manager->addScreenByName(kProjectList);
        break;
    // The points badge. Without presets an empty address is passed on.
    default: {
        const auto presets = AppStores::presetController();
        member_pages::openInWebView(presets ? presets->brennly_content_url : QString());
        break;
    }
    }
}

void ProfileIconComponent::enable()
{
    CustomComponent::enable();
    disabled_ = false;
    for (const auto& button : buttons_)
        button->enable();
}

void ProfileIconComponent::disable()
{
    CustomComponent::disable();
    disabled_ = true;
    for (const auto& button : buttons_)
        button->disable();
}
