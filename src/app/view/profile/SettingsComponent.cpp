/*
 * Shows the member's options as tick boxes with a delete-account button beneath, and carries out
 * both. draw() packs the box and button art under sequence names, from which layout() builds the
 * live controls. A toggle is written to the member's settings at once. Deletion goes through a
 * confirming dialog and a service flow, and only when that flow calls back does forgetMember()
 * clear the local state and lead to the welcome screen. Those last steps run independently of this
 * view.
 */
#include "app/view/profile/SettingsComponent.h"

#include <cmath>

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/ViewUtils.h"
#include "app/view/chrome/TextBlocks.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/components/TickBox.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/events/UIEvent.h"
#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/RemoteService.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/textures/SpriteSequence.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

QString text(const char* id)
{
    return Language::getField(SettingsComponent::LANGUAGE_CATEGORY, QString::fromLatin1(id));
}

QString global(const char* id)
{
    return Language::getField(QStringLiteral("global"), QString::fromLatin1(id));
}

QString boxSequence(int index)
{
    return QString::number(index) + QStringLiteral("_option");
}

// The index is a position in OPTIONS, so the cases must follow that table's order. An index other
// than 0 or 1 reads help_overlays.
bool settingOf(const SettingsData& settings, int index)
{
    switch (index) {
    case 0:
        return settings.sound;
    case 1:
        return settings.notifications;
    default:
        return settings.help_overlays;
    }
}

// Keys the one listener that empties the history once the welcome screen stands.
const int kWipeKey = 0;

} // namespace

SettingsComponent::SettingsComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void SettingsComponent::construct()
{
    CustomComponent::construct();
    draw();
    layout();
}

void SettingsComponent::draw()
{
    // Without the component factory nothing is packed, and layout() then finds no textures: the
    // copy is shown without boxes or button.
    const auto factory = components();
    if (!factory)
        return;
    SpriteSheetHelper::Sequences sprites;
    for (int i = 0; i < int(OPTIONS.size()); ++i)
        if (auto box = factory->createTickbox(kTickBoxId, text(OPTIONS[std::size_t(i)].label))) {
            box->sequence = boxSequence(i);
            sprites.push_back(box);
        }
    if (auto button = factory->createButton(kDeleteButtonId, text("delete_button"))) {
        button->sequence = DELETE_SEQUENCE;
        sprites.push_back(button);
    }
    optimizeSprites(sprites);
}

void SettingsComponent::layout()
{
    const double spacing = getScaled(view_metrics::spacing(&LayoutGlobals::vertical_spacing));
    const double inGroup = getScaled(view_metrics::spacing(&LayoutGlobals::vertical_spacing_in_group));
    // An invisible strip across the full width that fills the gap above the copy; it is at least 1
    // high even when the spacing is 0.
    auto spacer = make<Quad>(stage_width(), std::max(1.0, spacing), 0xFFFFFF);
    spacer->setAlpha(0);
    addChild(spacer);

    // The colour is passed as text, padded to six hex digits: 255 becomes "0x0000ff".
    copy_ = make<BodyText>(QJsonObject{{QStringLiteral("copy"), text("copy")},
        {QStringLiteral("color"), QStringLiteral("0x%1").arg(kCopyColor, 6, 16, QLatin1Char('0'))}});
    addChild(copy_);
    copy_->setX(std::floor((stage_width() - copy_->width()) / 2));
    copy_->setY(spacing);

    // Without the app's member record every box starts ticked.
    const auto member = AppReach::currentMember();
    group_ = make<Container>();
    addChild(group_);
    double y = 0;
    for (int i = 0; i < int(OPTIONS.size()); ++i) {
        const auto pack = getTexturePackBySequence(boxSequence(i));
        // A box without a texture is left out and takes no space. The callback keeps the option's
        // own index, so the other boxes still change the right setting.
        if (!pack)
            continue;
        const bool ticked = member ? settingOf(member->settings, i) : true;
        auto box = make<TickBox>(pack, boxSequence(i), ticked,
            guarded(this, [this, i](TickBox& toggled) { onToggle(i, toggled.current_value()); }));
        box->name = boxSequence(i);
        box->setY(y);
        y += box->height() + inGroup;
        group_->addChild(box);
        boxes_.push_back(box);
    }
    group_->setX(std::floor((stage_width() - group_->width()) / 2));
    group_->setY(copy_->y() + copy_->height());

    const auto pack = getTexturePackBySequence(DELETE_SEQUENCE);
    if (!pack)
        return;
    delete_ = make<OrvelButton>(pack, guarded(this, [this] { confirmDelete(); }), DELETE_SEQUENCE);
    delete_->action = ACTION_DELETE_ACCOUNT;
    addChild(delete_);
    delete_->setX(std::floor((stage_width() - delete_->width()) / 2));
    placeDeleteButton();
    // The screen places its groups after building them: placed again once they stand.
    BTween::callOnNextFrame(guarded(this, [this] { placeDeleteButton(); }));
}

// Works from absolute positions, so it can run repeatedly without the button drifting. It needs
// group_ to be placed already.
void SettingsComponent::placeDeleteButton()
{
    if (!delete_ || !group_)
        return;
    const double spacing = getScaled(view_metrics::spacing(&LayoutGlobals::vertical_spacing));
    // Just above the bottom of the screen while the body rests, however short the list; on
    // a screen with a footer bar, just above the bar, which would hide it otherwise.
    const OrvelScreen* screen = ViewUtils::screenAbove(this);
    const auto body = screen ? screen->getComponentBounds(QStringLiteral("body")) : std::nullopt;
    const auto footer = screen ? screen->getComponentBounds(QStringLiteral("footer")) : std::nullopt;
    // A footer without height hides nothing, so the stage's full height applies.
    const double bottom = footer && footer->height() > 0 ? footer->top() : stage_height();
    // Converts the screen position into the body's coordinates: a bottom of 1000 and a body top of
    // 200 leave 800.
    const double room = bottom - (body ? body->top() : 0);
    // The lower of two positions wins: just below the options or near the bottom. With room 800, a
    // button 80 high, no footer pad and spacing 20, the bottom position is 700. Options ending at
    // 600 leave it there; options ending at 750 push the button to 770, where scrolling reaches
    // it.
    delete_->setY(std::max(
        group_->y() + group_->height() + spacing, room - delete_->height() - iPhoneXFooterPad() - spacing));
}

void SettingsComponent::disable()
{
    CustomComponent::disable();
    disabled_ = true;
    for (const auto& box : boxes_)
        box->disable();
    if (delete_)
        delete_->disable();
}

void SettingsComponent::enable()
{
    CustomComponent::enable();
    disabled_ = false;
    for (const auto& box : boxes_)
        box->enable();
    if (delete_)
        delete_->enable();
}

void SettingsComponent::onToggle(int index, bool ticked)
{
    // The member is looked up at the time of the toggle, not kept from layout(). Without one, the
    // box changes but nothing is stored.
    const auto member = AppReach::currentMember();
    if (!member)
        return;
    member->settings.applySetting(QString::fromLatin1(OPTIONS[std::size_t(index)].key), ticked);
    // The flow receives the opposite of the tick: ticking the help overlays sends false, unticking
    // sends true.
    if (index == kHelpOverlaysBox)
        ServiceFlow::executeFlow(
            ServiceFlowMap::HELP_OVERLAY_GLOBAL_ACTION, {}, {}, BuildArguments::of(!ticked));
}

void SettingsComponent::confirmDelete()
{
    if (!delete_ || delete_->action != ACTION_DELETE_ACCOUNT || !DialogBridge::initialized())
        return;
    DialogAlertConfig config;
    config.title = text("delete_confirm_heading");
    config.message = text("delete_confirm_body");
    // The order of the options matters: the handler below takes choice 0, the first one added, as
    // consent.
    config.addOption(global("ok"), DialogAlertConfig::STYLE_POSITIVE);
    config.addOption(global("cancel"), DialogAlertConfig::STYLE_CANCEL);
    // The deletion finishes whatever becomes of this view meanwhile.
    DialogBridge::instance()->addAlert(config, detached([](int choice) {
        if (choice == 0)
            ServiceFlow::executeFlow(ServiceFlowMap::DELETE_USER_ACCOUNT, detached([] { forgetMember(); }));
    }));
}

// Clears the session first, then the member's stored data, then the stores that depend on the
// member. It uses no instance state, because the settings view may no longer exist when the
// deletion completes.
void SettingsComponent::forgetMember()
{
    RemoteService::set_session_token(QString());
    if (const auto users = AppReach::userController()) {
        // The stored data is deleted through the old record, so this has to happen before an empty
        // user takes its place.
        if (const auto member = users->current_user())
            member->deleteFromLocalData();
        users->set_current_user(make<UserData>());
    }
    AppStores::resetPushPrompt();
    if (const auto projects = AppStores::projectController())
        projects->reset();
    const auto manager = DisplayServices::screen_manager.lock();
    // The local data is already cleared at this point; without a screen manager only the
    // navigation is left out.
    if (!manager)
        return;
    // Back must never lead into the deleted member's screens: once the welcome screen
    // stands, it is all the history holds.
    ScreenManager* raw = manager.get();
    // Registered before the welcome screen is requested, so that its arrival cannot be missed. The
    // address of kWipeKey identifies the listener, and the same address is needed to remove it.
    manager->addEventListener(UIEvent::SCREEN_ADDED,
        guarded(raw,
            [raw] {
                // Another screen may be added first; the listener then keeps waiting.
                if (raw->getCurrentScreenName() != WELCOME_SCREEN)
                    return;
                raw->clearScreenHistory();
                // Removed after one use, or later visits to the welcome screen would empty the
                // history again.
                raw->removeEventListener(UIEvent::SCREEN_ADDED, raw, &kWipeKey);
            }),
        &kWipeKey);
    manager->addScreenByName(WELCOME_SCREEN);
}
