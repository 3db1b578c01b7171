/*
 * Stacks the manifest's body components above a footer of buttons and lets the body scroll when it
 * is too tall for the room left. The footer is made in two passes joined by a name built from the
 * preset index: drawFooterButtons() packs the art, addFooter() makes buttons from the packs. The
 * scroll control moves the body, and onScroll() then pulls it back within its limits. A footer tap
 * locks the buttons until navTo() either brings a new screen or unlocks them.
 */
#include "app/screens/WhyJoinScreen.h"

#include <QJsonArray>
#include <cmath>

#include "app/screens/EntryScreenSupport.h"
#include "app/screens/WelcomeScreen.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/CustomComponent.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/screen/OrvelHeader.h"
#include "framework/settings/Language.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Engine.h"

using namespace platform;

namespace {

QString footerSequence(int i)
{
    return QString::number(i) + WhyJoinScreen::FOOTER_SUFFIX;
}

QJsonArray presetList(const QJsonValue& value)
{
    // Anything but an array gives an empty list, so the loops over it do nothing.
    return value.isArray() ? value.toArray() : QJsonArray();
}

} // namespace

// --- model ---

void WhyJoinScreenModel::populateModel()
{
    OrvelScreenModel::populateModel();
    const QJsonArray buttons = presetList(getPreset(QStringLiteral("footer_buttons")));
    if (buttons.isEmpty())
        return;
    const QString category = manifest() ? manifest()->name : QString();
    // The model keeps the first label alone; drawFooterButtons() looks up the others itself.
    footerbutton1label = Language::getField(
        category, buttons.first().toObject().value(QStringLiteral("language_id")).toString());
}

// --- controller ---

void WhyJoinScreenController::buttonHandler(const Touch& touch)
{
    OrvelButton* button = entry_screens::buttonOf(touch);
    if (!button)
        return;
    disableButtons();
    button->setCurrentFrame(1);
    if (const auto v = view(); v && v->header())
        v->header()->disableButtons();
    // An entry without an action gets here too; navTo() then returns null and unlocks the buttons.
    BTween::callOnFrame(kNavDelayFrames, guarded(this, [this, action = button->action] { navTo(action); }));
}

Ref<OrvelScreen> WhyJoinScreenController::navTo(
    const QString& screen_name, std::optional<QStringList> transitions, Ref<ValueObject> value_object)
{
    auto screen = screen_name.isEmpty()
        ? nullptr
        : OrvelScreenController::navTo(screen_name, std::move(transitions), std::move(value_object));
    // An empty name or a failed navigation leaves the user on this screen, where the buttons have
    // to work again.
    if (!screen)
        unlock();
    return screen;
}

void WhyJoinScreenController::unlock()
{
    enableButtons();
    if (const auto v = view(); v && v->header())
        v->header()->enableButtons();
}

// --- view ---

WhyJoinScreen::WhyJoinScreen(int manifest_id)
    : OrvelScreen(manifest_id, &WhyJoinScreen::init)
{ }

void WhyJoinScreen::init()
{
    const auto model = std::dynamic_pointer_cast<WhyJoinScreenModel>(getModel());
    // Every frame is drawn while the screen shows: a playing film changes its texture
    // without any change to the display list.
    Engine::instance().setSkipUnchangedFrames(false);
    if (!model)
        return;
    drawFooterButtons(*model);
    canvas_ = getCanvas();
    // The mask goes on clip_ and body_ moves inside it, so the visible window stands still while
    // the content scrolls.
    clip_ = canvas_->addChild(make<Container>());
    body_ = clip_->addChild(make<Container>());
    // The order matters: addScrolling() needs the body's full height and the footer's final y.
    addBody();
    addFooter();
    addScrolling();
}

void WhyJoinScreen::drawFooterButtons(const WhyJoinScreenModel& model)
{
    const QJsonArray buttons = presetList(getPreset(QStringLiteral("footer_buttons")));
    const QString category = manifest() ? manifest()->name : QString();
    for (int i = 0; i < buttons.size(); ++i) {
        const QJsonObject entry = buttons.at(i).toObject();
        const QString label = i == 0
            ? model.footerbutton1label
            : Language::getField(category, entry.value(QStringLiteral("language_id")).toString());
        const QString asset = entry.value(QStringLiteral("asset")).toString();
        Ref<SpriteSequence> sequence;
        // An asset names a library clip; without one the component factory builds the button from
        // button_id.
        if (!asset.isEmpty()) {
            auto clip = ArtLibrary::shared()->create(asset);
            // A skipped entry leaves its number unused. Names follow the preset index, so
            // addFooter() still pairs each button with its own action.
            if (!clip)
                continue;
            for (const auto& field : clip->textFields())
                field->setHtmlText(label);
            sequence = entry_screens::drawClip(clip, entry_screens::fontScale(), footerSequence(i), 1);
        } else if (const auto factory = components()) {
            sequence = factory->createButton(entry.value(QStringLiteral("button_id")).toInt(), label);
            if (sequence)
                sequence->sequence = footerSequence(i);
        }
        if (sequence)
            sprite_sequences.push_back(sequence);
    }
    optimizeSprites(sprite_sequences);
    sprite_sequences.clear();
}

void WhyJoinScreen::addBody()
{
    for (const QJsonValue value : presetList(getPreset(QStringLiteral("body")))) {
        const QJsonObject entry = value.toObject();
        const QString path = entry.value(QStringLiteral("asset")).toString();
        auto component
            = CustomComponentRegistry::create(path, entry.value(QStringLiteral("values")).toObject());
        // An entry that yields no component takes up no room, and the next one is placed where it
        // would have been.
        if (!component)
            continue;
        component->setPosition(0, body_->numChildren() ? body_->height() : 0);
        body_->addChild(component);
    }
}

void WhyJoinScreen::addFooter()
{
    footer_ = canvas_->addChild(make<Container>());
    const auto controller = std::dynamic_pointer_cast<WhyJoinScreenController>(getController());
    const double gap = getScaled(entry_screens::spacing(&LayoutGlobals::vertical_spacing_in_group));
    const QJsonArray buttons = presetList(getPreset(QStringLiteral("footer_buttons")));
    for (int i = 0; i < buttons.size(); ++i) {
        const auto pack = getTexturePackBySequence(footerSequence(i));
        if (!pack)
            continue;
        OrvelButton::TouchCallback onRelease;
        if (controller)
            onRelease = guarded(controller, [c = controller.get()](const Touch& t) { c->buttonHandler(t); });
        auto button = make<OrvelButton>(pack, std::move(onRelease), footerSequence(i));
        button->action = buttons.at(i).toObject().value(QStringLiteral("action")).toString();
        button->name = footerSequence(i);
        // With buttons 50 high and a gap of 10 the tops are 0, 60 and 120.
        button->setPosition(0, footer_->numChildren() ? footer_->height() + gap : 0);
        footer_->addChild(button);
    }
    const QRectF area = getCanvasArea();
    footer_->setPosition(
        std::floor((area.width() - footer_->width()) / 2), area.height() - footer_->height());
}

void WhyJoinScreen::addScrolling()
{
    const QRectF area = getCanvasArea();
    const double above = footer_->numChildren() ? footer_->y() : area.height();
    // With the footer at y 690 and a spacing of 20 the room is 670. A body that fits gets no mask
    // and no scroll control, and scroll_ stays null.
    const double room = above - getScaled(entry_screens::spacing(&LayoutGlobals::vertical_spacing));
    if (body_->height() <= room)
        return;
    room_ = QRectF(0, 0, area.width(), room);
    clip_->setMask(room_);
    scroll_ = make<SwipeScrollControl>(
        kScrollSensitivity, getMetricPixels(kScrollTriggerMm), SwipeScrollControl::SCROLL_CONTROL_TYPE);
    scroll_->set_scroll_head_width(0);
    scroll_->init(body_, room_);
    scroll_->onScroll = guarded(this, [this] { onScroll(); });
    scroll_->onScrollRelease = guarded(this, [this] { enableComponents(body_); });
}

void WhyJoinScreen::onScroll()
{
    // The components are off while a finger drags, so that the drag doesn't act on them as well;
    // the release callback turns them on again.
    if (scroll_->touching())
        disableComponents(body_);
    // With a room of 670 and a body of 1000, y stays between -330 and 0. The inner min keeps the
    // lower bound at or below 0, as std::clamp requires, even for a body shorter than the room.
    body_->setY(std::clamp(body_->y(), std::min(0.0, room_.height() - body_->height()), 0.0));
}

void WhyJoinScreen::onRemove()
{
    // Null when the body fitted and no scrolling was set up.
    if (scroll_)
        scroll_->kill();
    OrvelScreen::onRemove();
    // Undoes the engine-wide setting from init(), which is made there even when the model is
    // missing.
    Engine::instance().setSkipUnchangedFrames(true);
}
