/*
 * Shows four navigation buttons, marks the one that belongs to the current screen and opens a
 * screen on a tap. FooterFactory makes the controller, which fills the model with icons and labels
 * and passes it to the view. The view draws its tabs into textures, places them and sets their
 * states from the current screen's name; taps return to the controller as ids 1 to 4, while the
 * arrays count from 0. The controller may also wait for a screen transition to end before it opens
 * the onboarding overlay, and the view's removal cancels that wait.
 */
#include "app/view/chrome/Footer.h"

#include <cmath>

#include "app/controllers/AppStores.h"
#include "app/data/OnboardingCollection.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/MenuIndicator.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/data/ValueObject.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/events/UIEvent.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/base/Trace.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Image.h"
#include "platform/scene/Stage.h"

using namespace platform;

namespace {

const QString kNews = QStringLiteral("NewsListScreen");
const QString kProjects = QStringLiteral("ProjectListScreen");
const QString kMessages = QStringLiteral("MessageListScreen");
const QString kDashboard = QStringLiteral("DashboardScreen");

Ref<ScreenManager> manager()
{
    return DisplayServices::screen_manager.lock();
}

QString currentScreenName()
{
    const auto screens = manager();
    return screens ? screens->getCurrentScreenName() : QString();
}

// drawArt() stores a tab's texture under this name and place() looks it up by the same one, so
// both must count from 0.
QString tabSequence(int index)
{
    return QString::number(index) + Footer::TAB_SUFFIX;
}

// The child named "item" that the icon's current frame shows.
Ref<Clip> shownItem(const Ref<Clip>& icon)
{
    if (!icon)
        return nullptr;
    for (const auto& child : icon->children())
        if (child->name == QLatin1String("item") && child->onFrame())
            return std::dynamic_pointer_cast<Clip>(child);
    return nullptr;
}

} // namespace

// --- the controller ---

Ref<Footer> FooterController::createView()
{
    for (int i = 0; i < FooterModel::kButtons; ++i) {
        // Icons and label keys count from 1: index 0 gets icon 1 and the text of "label1".
        model_.icons.at(i) = i + 1;
        model_.labels.at(i) = Language::getField(CATEGORY, QStringLiteral("label") + QString::number(i + 1));
    }
    return make<Footer>(model_, self<FooterController>());
}

void FooterController::onTouch(int id)
{
    trace(QStringLiteral("FOOTER ID TOUCHED: ") + QString::number(id));
    const auto screens = manager();
    if (!screens)
        return;
    switch (id) {
    case 1:
        screens->addScreenByName(kNews);
        break;
    case 2: {
        // If the project list was the last screen, addLastScreen() brings it back and no category
        // is chosen.
        if (screens->getLastScreenName() == kProjects) {
            screens->addLastScreen();
            break;
        }
        auto values = make<ValueObject>();
        const auto projects = AppStores::projectController();
        // Category 0 when there are new projects; 4 when there are none or no project controller
        // exists.
        values->set(QStringLiteral("category"), projects && projects->getTotalNewProjects() > 0 ? 0 : 4);
        screens->addScreenByName(kProjects, std::nullopt, values);
        break;
    }
    case 3:
        screens->addScreenByName(kMessages);
        break;
    case 4:
        screens->addScreenByName(kDashboard);
        break;
    default:
        break;
    }
}

void FooterController::checkOnboardingOverlay()
{
    const auto onboarding = AppStores::onboardingController();
    const auto screens = manager();
    if (!onboarding || !screens)
        return;
    const auto collection = onboarding->getCollectionByPageName(screens->getCurrentScreenName());
    // A page without a collection, or one the user has already viewed, gets no overlay and no
    // listener.
    if (!collection || collection->user_viewed())
        return;
    // Remembers which manager is being listened to, so that stopWaiting() removes the listener
    // from that same object.
    waitingOn_ = screens;
    screens->addEventListener(UIEvent::SCREEN_TRANSITION_COMPLETE, guarded(this, [this] {
        // Removed before the overlay opens, so later transitions do not open it again.
        stopWaiting();
        openOnboardingOverlay();
    }));
}

void FooterController::stopWaiting()
{
    if (const auto waiting = waitingOn_.lock())
        waiting->removeEventListener(UIEvent::SCREEN_TRANSITION_COMPLETE, this);
    waitingOn_.reset();
}

void FooterController::openOnboardingOverlay()
{
    const auto screens = manager();
    const auto onboarding = AppStores::onboardingController();
    if (!screens || !onboarding)
        return;
    // The name is read afresh, since the transition has ended only now.
    const QString name = screens->getCurrentScreenName();
    Ref<ValueObject> values;
    if (const auto& history = screens->screen_history(); history && !history->empty())
        values = history->back().valueObject;
    const auto collection = onboarding->getCollectionByPageName(name);
    Action onClose;
    // A null pointer means that the value is missing. Only a show_profile that is present and true
    // makes closing the overlay start the profile flow; otherwise onClose stays empty.
    const bool* showProfile = values ? values->get<bool>(QStringLiteral("show_profile")) : nullptr;
    if (showProfile && *showProfile)
        onClose = detached([] { ServiceFlow::executeFlow(ServiceFlowMap::GET_PROFILE_URL); });
    screens->addCustomUI(ONBOARDING_OVERLAY, BuildArguments::of(collection, onClose));
}

// --- the view ---

const std::array<Footer::ButtonRule, FooterModel::kButtons>& Footer::rules()
{
    // The rows stand in button order, because applyStates() picks them by index. On a button's own
    // screens it is switched off; on its pressed screens it looks pressed but still works, so a
    // tap leads from a project's screen back to the list.
    static const std::array<ButtonRule, FooterModel::kButtons> table{{
        {kNews, {kNews}, {}},
        {kProjects, {kProjects},
            {QStringLiteral("ProjectDashboardScreen"), QStringLiteral("ProjectMessageScreen"),
                QStringLiteral("MissionScreen")}},
        {kMessages, {kMessages}, {QStringLiteral("MessageScreen")}},
        {kDashboard, {kDashboard}, {}},
    }};
    return table;
}

Footer::Footer(FooterModel model, Ref<FooterController> controller)
    : model_(std::move(model))
    , controller_(std::move(controller))
{ }

void Footer::construct()
{
    DisplayItem::construct();
    drawArt();
    place();
    addEventListener(kRemovedFromStage, guarded(this, [this] { onRemove(); }));
    // This listener sits on the stage and not on the footer, so onRemove() has to take it off
    // again.
    Engine::instance().stage().addEventListener(kEnterFrame, guarded(this, [this] { holdStill(); }));
}

void Footer::drawArt()
{
    auto* library = ArtLibrary::shared().get();
    const double design = getScaled();
    const double pad = iPhoneXFooterPad();
    SpriteSheetHelper::Sequences sequences;
    double lastBgScaleY = 1;
    for (int id = 1; id <= FooterModel::kButtons; ++id) {
        auto cell = library->create(ART);
        if (!cell)
            return;
        const auto bg = cell->find(QStringLiteral("bg"));
        const auto div = cell->find(QStringLiteral("div"));
        const auto icon = cell->clip(QStringLiteral("icon"));
        const auto label = cell->text(QStringLiteral("label"));
        if (!bg || !div || !icon || !label)
            return;
        bg->setScale(chrome::fontScale());
        const double quarter = stage_width() / design / FooterModel::kButtons;
        // Four cells must fit side by side. On a stage 720 design pixels wide a quarter is 180; a
        // background of 200 is narrowed to 180, and its height shrinks in proportion.
        if (bg->width() > quarter) {
            bg->setWidth(quarter);
            bg->setScaleY(bg->scaleX());
        }
        lastBgScaleY = bg->scaleY();
        div->setWidth(bg->width());
        // The gap has to be measured before the icon and the label are scaled; it is scaled
        // separately below.
        const double drawnGap = label->bounds().top() - icon->bounds().bottom();
        icon->setScale(bg->scaleX());
        label->setScale(bg->scaleX());
        icon->gotoFrame(model_.icon(id));
        label->setAutoSize(AutoSize::Center);
        label->setHtmlText(model_.label(id));

        const QRectF room = bg->bounds();
        chrome::placeLeft(*icon, room.center().x() - icon->width() / 2);
        chrome::placeLeft(*label, room.center().x() - label->width() / 2);
        const double gap = drawnGap * bg->scaleY();
        const double stack = icon->height() + gap + label->height();
        // In a background 100 high from 0, an icon of 50, a gap of 5 and a label of 20 make a
        // stack of 75, so top is 12.5. With g at 3 and a divider of 2, the icon then starts at
        // 17.5 and the label at 73.5.
        const double top = room.top() + (room.height() - stack) / 2;
        const double g = 3 * design;
        chrome::placeTop(*icon, top + g + div->height());
        chrome::placeTop(*label, top + icon->height() + gap + 2 * g);

        cell->setScale(design);
        // Whole pixel sizes let the cells stand side by side without fractions.
        cell->setWidth(std::floor(cell->width()));
        cell->setHeight(std::floor(cell->height()));
        // The icon's top right corner, in device pixels from the cell's origin, is where place()
        // puts a badge.
        const QRectF iconBox = icon->bounds(cell.get());
        anchors_.at(id - 1) = QPointF(iconBox.right() * cell->scaleX(), iconBox.top() * cell->scaleY());
        // Only the background grows, and only after the layout, so the icon and the label do not
        // move down. It lies inside the scaled cell, hence the division: a pad of 40 at a scale of
        // 2 adds 20.
        if (pad > 0)
            bg->setHeight(bg->height() + pad / cell->scaleY());

        // Looked up after the icon's frame is set, because that frame decides which item is
        // showing.
        const auto item = shownItem(icon);
        int frame = 0;
        // The callback leaves the first of the two frames as it is and gives the second the
        // highlighted look. It holds frame by reference, so it must run within this call and not
        // later.
        auto sequence = chrome::draw(cell, tabSequence(id - 1), 1, 2, detached([&frame, item, label] {
            if (++frame != 2)
                return;
            if (item)
                item->gotoFrame(2);
            chrome::tint(*label, kHighlight);
        }),
            0);
        sequences.push_back(sequence);
    }

    // The strip behind the row: the cell's background and divider across the stage.
    if (auto strip = library->create(ART)) {
        for (const QString& part : {QStringLiteral("icon"), QStringLiteral("label")})
            if (const auto node = strip->find(part))
                node->removeFromParent();
        // Takes the height scale of the last cell, so that the strip is as high as the buttons in
        // front of it; only its width is stretched on its own.
        if (const auto bg = strip->find(QStringLiteral("bg")))
            bg->setScaleY(lastBgScaleY);
        strip->setScaleY(design);
        strip->setHeight(std::floor(strip->height()));
        strip->setWidth(stage_width());
        if (const auto bg = strip->find(QStringLiteral("bg")); bg && pad > 0)
            bg->setHeight(bg->height() + pad / strip->scaleY());
        sequences.push_back(chrome::draw(strip, STRIP, 1, 1, {}, 0));
    }
    optimizeSprites(sequences);
}

void Footer::place()
{
    // The strip is added first and so lies behind the buttons.
    if (const auto pack = getTexturePackBySequence(STRIP))
        if ((strip_ = pack->getImage(STRIP))) {
            strip_->setWidth(stage_width());
            addChild(strip_);
        }
    for (int i = 0; i < FooterModel::kButtons; ++i) {
        const auto pack = getTexturePackBySequence(tabSequence(i));
        if (!pack)
            continue;
        const int id = i + 1;
        auto button = make<OrvelButton>(
            pack, guarded(this, [this, id] { controller_->onTouch(id); }), tabSequence(i));
        button->properties.insert(QStringLiteral("id"), id);
        buttons_.push_back(button);
    }
    if (buttons_.empty())
        return;
    const double width = buttons_.front()->width();
    // The row is centred by the first button's width. On a stage of 1080 with buttons of 265, 20
    // pixels are left over, so the row starts at 10 and the next button stands at 275. A row wider
    // than the stage starts at 0.
    const double x0 = std::max(0.0, std::floor((stage_width() - FooterModel::kButtons * width) / 2));
    for (int i = 0; i < int(buttons_.size()); ++i) {
        buttons_.at(i)->setPosition(x0 + i * width, 0);
        addChild(buttons_.at(i));
    }
    const auto badgeAt = [this](const Ref<MenuIndicator>& badge, int index) {
        if (index >= int(buttons_.size()))
            return;
        const auto& button = buttons_.at(index);
        // The anchor is relative to its button, so the buttons must have their positions before a
        // badge is placed.
        badge->setPosition(button->x() + anchors_.at(index).x(), button->y() + anchors_.at(index).y());
        addChild(badge);
    };
    newsBadge_ = make<NewsFooterIndicator>();
    badgeAt(newsBadge_, 0);
    messagesBadge_ = make<MessagesFooterIndicator>();
    badgeAt(messagesBadge_, 2);
    applyStates();
}

void Footer::applyStates()
{
    const QString current = currentScreenName();
    for (int i = 0; i < int(buttons_.size()); ++i) {
        const auto& button = buttons_.at(i);
        const auto& rule = rules().at(i);
        // An empty screen name matches no rule, and all buttons rest in their normal look.
        if (!current.isEmpty() && rule.ownScreens.contains(current)) {
            button->off_frame = 0;
            button->disable();
            // Set after disable(), which can change the frame, so that the current screen's button
            // keeps its highlighted look.
            button->setCurrentFrame(1);
        } else if (!current.isEmpty() && rule.pressedScreens.contains(current)) {
            button->enable();
            // Makes the pressed look this button's resting one while it still takes taps.
            button->off_frame = 1;
            button->setCurrentFrame(1);
        } else {
            button->enable();
            button->off_frame = 0;
            button->setCurrentFrame(0);
        }
    }
}

void Footer::disable()
{
    for (const auto& button : buttons_) {
        // The frame is saved and put back, so that switching the footer off does not change which
        // button looks selected.
        const int shown = button->currentFrame();
        button->disable();
        button->setCurrentFrame(shown);
    }
}

void Footer::enable()
{
    for (const auto& button : buttons_)
        button->enable();
    // The loop also switches on the current screen's button; this switches it off again.
    applyStates();
}

void Footer::holdStill()
{
    if (removed_)
        return;
    // Cancels the holder's sideways movement on each frame: when an unscaled holder stands 300 to
    // the right, x becomes -300 and the footer stays at the stage's left edge.
    if (const auto holder = parent())
        setX(holder->globalToLocal(QPointF(0, 0)).x());
}

void Footer::onRemove()
{
    if (removed_)
        return;
    // Set before the clean-up, so that a further removal event during kill() finds nothing left to
    // do.
    removed_ = true;
    Engine::instance().stage().removeEventListener(kEnterFrame, this);
    controller_->stopWaiting();
    kill();
}

// --- the component ---

FooterFactory::FooterFactory(const QJsonObject& values)
    : CustomComponent(values)
{ }

void FooterFactory::construct()
{
    CustomComponent::construct();
    controller_ = make<FooterController>();
    view_ = controller_->createView();
    addChild(view_);
    // Comes after the view has been added, because the view's removal is what ends the wait this
    // may start.
    controller_->checkOnboardingOverlay();
}

void FooterFactory::enable()
{
    CustomComponent::enable();
    // view_ is made in construct(), which must have run before the footer is switched on or off.
    view_->enable();
    disabled_ = false;
}

void FooterFactory::disable()
{
    CustomComponent::disable();
    view_->disable();
    disabled_ = true;
}
