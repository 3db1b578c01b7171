#include "app/view/chrome/PowerBarComponent.h"

#include <cmath>

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/controllers/HelpController.h"
#include "app/data/QuilloryUserData.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/SlideMenuHeader.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/data/globals/ScaleGlobals.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/menu/OrvelMenu.h"
#include "framework/settings/Language.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"

using namespace platform;

namespace {

void openHelp()
{
    if (const auto help = AppStores::helpController())
        help->navToHelpTopic(HelpController::POWER_BAR);
}

void applyFontScale(TextField& field)
{
    const auto& globals = OrvelGlobals::instance;
    if (globals && globals->scale)
        globals->scale->applyFontScale(field);
}

} // namespace

PowerBarComponent::PowerBarComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void PowerBarComponent::construct()
{
    CustomComponent::construct();
    draw();
}

void PowerBarComponent::draw()
{
    auto clip = ArtLibrary::shared()->create(ART);
    if (!clip)
        return;
    const auto member = AppReach::currentMember();
    // A record without a value yet shows the bar at its least.
    const double kr = member && !std::isnan(member->kr) ? member->kr : 0;
    const int trend = member ? member->kr_trend : 1;
    const bool inMenu = values().value(QStringLiteral("slide_menu")).toBool();
    layOutBar(*clip, Trig::lim(kr, 0, 1), trend);
    layOutTexts(*clip, inMenu);
    clip->setScale(getScaled());
    // In the menu the gauge keeps within the menu's width, which on a tablet is narrower
    // than the art at the design scale.
    const double menuWidth = values().value(QStringLiteral("scale")).toDouble() * stage_width();
    if (inMenu && menuWidth > 0 && clip->width() > menuWidth)
        clip->setScale(clip->scaleX() * menuWidth / clip->width());
    optimizeSprites({chrome::draw(clip, SEQUENCE, 1, 1, {}, 0)});
    const auto pack = getTexturePackBySequence(SEQUENCE);
    if (!pack)
        return;
    button_ = make<OrvelButton>(pack, guarded(this, [this] { onTap(); }), SEQUENCE);
    addChild(button_);
}

// The bar as long as the value between its least and greatest, the arrow at its end and
// both in the trend's colour.
void PowerBarComponent::layOutBar(Clip& clip, double p, int trend)
{
    const auto bar = clip.find(QStringLiteral("bar"));
    const auto track = clip.find(QStringLiteral("bg"));
    const auto icon = clip.find(QStringLiteral("icon"));
    if (!bar || !track || !icon)
        return;
    // Measured by the bounds of the parts, as the art draws them.
    const double barX = bar->bounds().left() - track->bounds().left();
    const double m = bar->width();
    const double M = track->width() - 2 * barX;
    const double o = bar->bounds().right() - icon->bounds().left();
    const double width = m + p * (M - m);
    const double left = bar->bounds().left();
    bar->setWidth(width);
    chrome::placeLeft(*bar, left);
    chrome::placeLeft(*icon, bar->bounds().right() - o);
    drawn_.minWidth = m;
    drawn_.maxWidth = M;
    drawn_.barWidth = bar->width();
    if (trend < 0) {
        chrome::tint(*bar, kFalling);
        drawn_.barColor = kFalling;
    } else {
        chrome::tint(*bar, kRising);
        drawn_.barColor = kRising;
        // Turned about its own middle, so that it keeps its place at the bar's end.
        const QPointF middle = icon->bounds().center();
        icon->setRotation(180);
        const QPointF turned = icon->bounds().center();
        icon->moveTo(icon->x() + middle.x() - turned.x(), icon->y() + middle.y() - turned.y());
        drawn_.iconTurned = true;
    }
    drawn_.iconGap = bar->bounds().right() - icon->bounds().left();
}

// The two texts at the font's scale, the panel shrunk and the parts moved to suit.
void PowerBarComponent::layOutTexts(Clip& clip, bool inMenu)
{
    const auto bar = clip.find(QStringLiteral("bar"));
    const auto track = clip.find(QStringLiteral("bg"));
    const auto icon = clip.find(QStringLiteral("icon"));
    const auto label = clip.text(QStringLiteral("label"));
    const auto label2 = clip.text(QStringLiteral("label2"));
    const auto panel = clip.find(QStringLiteral("main_bg"));
    if (!label || !label2 || !panel)
        return;
    drawn_.title = Language::getField(CATEGORY, QStringLiteral("label")).toUpper();
    label->setText(drawn_.title);
    label2->setText(Language::getField(CATEGORY, QStringLiteral("label2")));
    const double h1 = label->height();
    applyFontScale(*label);
    const double d1 = std::abs(h1 - h1 * label->scaleY());
    // The bar's rounded mask goes with the bar.
    for (const auto& node : {track, bar, icon, Ref<ArtNode>(label2), clip.find(QStringLiteral("bar_mask"))})
        if (node)
            node->setY(node->y() - d1);
    const double h2 = label2->height();
    applyFontScale(*label2);
    const double d2 = std::abs(h1 - h2 * label2->scaleY());
    panel->setHeight(panel->height() - d1 - d2);
    const QRectF room = panel->bounds();
    for (const auto& field : {label, label2})
        field->setX(field->x() + std::floor(room.center().x() - field->bounds().center().x()));
    // The art is as wide as the slide menu. Elsewhere (the member's dashboard) the panel
    // reaches across the stage, the gauge and texts in its middle, as the card above it.
    if (!inMenu) {
        const double across = stage_width() / getScaled();
        if (across > room.width()) {
            const double shift = std::floor((across - room.width()) / 2);
            panel->setWidth(across);
            chrome::placeLeft(*panel, room.left());
            for (const auto& node : clip.children())
                if (node != panel)
                    node->setX(node->x() + shift);
        }
    }
}

void PowerBarComponent::onTap()
{
    if (dynamic_cast<SlideMenuHeader*>(parent())) {
        const auto manager = screen_manager();
        if (const auto menu = manager ? manager->getMenu() : nullptr) {
            menu->closeMenu(detached([] { openHelp(); }));
            return;
        }
    }
    openHelp();
}

void PowerBarComponent::enable()
{
    CustomComponent::enable();
    disabled_ = false;
    if (button_)
        button_->enable();
}

void PowerBarComponent::disable()
{
    CustomComponent::disable();
    disabled_ = true;
    if (button_)
        button_->disable();
}
