/*
 * Shows the entry buttons and turns a tap on one into a navigation or a "coming soon" alert. The
 * model copies the manifest's button list into numbered slots; drawArt() packs a clip for each
 * slot under a name made from its number, and addButtons() finds the packs by the same names. A
 * tap reaches buttonHandler(), which locks the screen, waits a few frames and calls navTo(). The
 * lock is lifted when the alert closes or when no new screen results.
 */
#include "app/screens/WelcomeScreen.h"

#include <QJsonArray>
#include <cmath>

#include "app/data/ProjectDashboardScreenVO.h"
#include "app/screens/EntryScreenSupport.h"
#include "app/view/entry/WelcomeAnimation.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/GetScaledAxis.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/screen/OrvelHeader.h"
#include "framework/extension/DialogBridge.h"
#include "framework/settings/Language.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"

using namespace platform;

namespace {

const QString kButtonSuffix = QStringLiteral("button");
const QString kLogo = QStringLiteral("logo");
const QString kDashboard = QStringLiteral("ProjectDashboardScreen");

QString buttonSequence(int n)
{
    // Counts from 1, so slot 3 is packed and looked up as "3button".
    return QString::number(n) + kButtonSuffix;
}

// Sets the button's label and, when it has an icon, centres icon and label together in the
// clip's own width.
void labelButton(Clip& clip, const QString& label)
{
    const auto fields = clip.textFields();
    if (fields.empty())
        return;
    const auto& field = fields.front();
    field->setHtmlText(label);
    const auto icon = clip.find(QStringLiteral("icon"));
    if (!icon)
        return;
    // Left auto-size fits the field to its text, so the right edge measured below is where the
    // label ends.
    field->setAutoSize(AutoSize::Left);
    field->setHtmlText(label);
    const QRectF iconBounds = icon->bounds();
    const QRectF textBounds = field->bounds();
    const double span = textBounds.right() - iconBounds.left();
    const double width = clip.localBounds().width();
    // Icon and label move by the same amount, which keeps the space between them. With the icon's
    // left at 10, the text's right at 110 and a clip 200 wide, the span is 100 and the offset 40,
    // so the pair ends up from 50 to 150.
    const double offset = std::floor((width - span) / 2 - iconBounds.left());
    icon->setX(icon->x() + offset);
    field->setX(field->x() + offset);
}

} // namespace

namespace entry_screens {

OrvelButton* buttonOf(const Touch& touch)
{
    // The touch may have landed on a child of the button, so the search climbs the parents to the
    // nearest OrvelButton. A target that no longer exists gives null.
    for (DisplayObject* o = touch.target.lock().get(); o; o = o->parent())
        if (auto* button = dynamic_cast<OrvelButton*>(o))
            return button;
    return nullptr;
}

} // namespace entry_screens

// --- model ---

QString WelcomeScreenModel::asset(int n) const
{
    const std::array<const QString*, kButtons> all{&button1, &button2, &button3, &button4};
    // n counts from 1. For 0 or 5 the result is an empty string, which drawArt() takes as no
    // button.
    return n >= 1 && n <= kButtons ? *all[n - 1] : QString();
}

QString WelcomeScreenModel::label(int n) const
{
    const std::array<const QString*, kButtons> all{
        &button1label, &button2label, &button3label, &button4label};
    return n >= 1 && n <= kButtons ? *all[n - 1] : QString();
}

QString WelcomeScreenModel::action(int n) const
{
    const std::array<const QString*, kButtons> all{
        &button1action, &button2action, &button3action, &button4action};
    return n >= 1 && n <= kButtons ? *all[n - 1] : QString();
}

void WelcomeScreenModel::populateModel()
{
    OrvelScreenModel::populateModel();
    logo_asset = getPreset(QStringLiteral("logo")).toString();
    footer_asset = getPreset(QStringLiteral("footer")).toString();
    const QString category = manifest() ? manifest()->name : QString();
    const std::array<QString*, kButtons> assets{&button1, &button2, &button3, &button4};
    const std::array<QString*, kButtons> labels{&button1label, &button2label, &button3label, &button4label};
    const std::array<QString*, kButtons> actions{
        &button1action, &button2action, &button3action, &button4action};
    // Entries after the fourth are ignored, and slots without an entry stay empty. A label is the
    // text found for the entry's language_id in the category named after the manifest entry.
    const QJsonArray list = getPreset(QStringLiteral("buttons")).toArray();
    for (int i = 0; i < std::min<int>(kButtons, int(list.size())); ++i) {
        const QJsonObject entry = list.at(i).toObject();
        *assets[i] = entry.value(QStringLiteral("asset")).toString();
        *labels[i] = Language::getField(category, entry.value(QStringLiteral("language_id")).toString());
        *actions[i] = entry.value(QStringLiteral("action")).toString();
    }
}

// --- controller ---

WelcomeScreenController::WelcomeScreenController(const Ref<OrvelScreenModel>& model,
    const Ref<OrvelScreen>& view, const std::optional<ScreenEntry>& manifest,
    const Ref<ValueObject>& value_object)
    : OrvelScreenController(model, view, manifest, value_object)
{
    if (const auto manager = screen_manager())
        manager->removeTaskbar();
}

void WelcomeScreenController::lock()
{
    // After this, each way out of buttonHandler() has to reach unlock() or a new screen, or the
    // buttons stay dead.
    disableButtons();
    if (const auto v = view(); v && v->header())
        v->header()->disableButtons();
}

void WelcomeScreenController::unlock()
{
    enableButtons();
    if (const auto v = view(); v && v->header())
        v->header()->enableButtons();
}

void WelcomeScreenController::buttonHandler(const Touch& touch)
{
    OrvelButton* button = entry_screens::buttonOf(touch);
    if (!button)
        return;
    // Locked at once, so that a second tap during the delay can't start another navigation.
    lock();
    button->setCurrentFrame(1);
    const QString action = button->action;
    if (action.isEmpty()) {
        // With no dialog there is no OK to lift the lock, so it is lifted here.
        if (!DialogBridge::initialized()) {
            unlock();
            return;
        }
        DialogAlertConfig alert;
        alert.title = QStringLiteral("Coming Soon");
        alert.message = QStringLiteral(
            "This section is coming soon. You can access the app through Login or Registration");
        alert.addOption(QStringLiteral("OK"), DialogAlertConfig::STYLE_POSITIVE);
        DialogBridge::instance()->addAlert(alert, guarded(this, [this] { unlock(); }));
        return;
    }
    BTween::callOnFrame(kNavDelayFrames, guarded(this, [this, action] { navTo(action); }));
}

Ref<OrvelScreen> WelcomeScreenController::navTo(
    const QString& screen_name, std::optional<QStringList> transitions, Ref<ValueObject> value_object)
{
    // The dashboard reads its project from a dashboard value object; from here it shows
    // the first project.
    if (screen_name == kDashboard) {
        // Takes the place of any value object the caller passed.
        auto dashboard = make<ProjectDashboardScreenVO>();
        dashboard->project_id = QStringLiteral("1");
        value_object = dashboard;
    }
    auto screen = OrvelScreenController::navTo(screen_name, std::move(transitions), std::move(value_object));
    // Without a new screen the user stays here and needs working buttons. After a successful
    // navigation the lock is kept.
    if (!screen)
        unlock();
    return screen;
}

// --- view ---

WelcomeScreen::WelcomeScreen(int manifest_id)
    : OrvelScreen(manifest_id, &WelcomeScreen::init)
{ }

QJsonObject WelcomeScreen::getManifestExample()
{
    const QString hint = QStringLiteral("library clip name or com.package.DisplayClass");
    const auto button = [](const char* asset, const char* id, const char* action) {
        return QJsonObject{{QStringLiteral("asset"), QString::fromLatin1(asset)},
            {QStringLiteral("language_id"), QString::fromLatin1(id)},
            {QStringLiteral("action"), QString::fromLatin1(action)}};
    };
    return QJsonObject{{QStringLiteral("presets"),
        QJsonObject{{QStringLiteral("background"), 0}, {QStringLiteral("logo"), hint},
            {QStringLiteral("buttons"),
                QJsonArray{button("mc_welcomescreen_button1", "button1", "WhyJoinScreen"),
                    button("mc_welcomescreen_button2", "button2", "RegisterScreen"),
                    button("mc_welcomescreen_button1", "button3", "LoginScreen"),
                    button("mc_welcomescreen_button1", "button4", "ContactUs")}},
            {QStringLiteral("footer"), hint}}}};
}

void WelcomeScreen::init()
{
    const auto model = std::dynamic_pointer_cast<WelcomeScreenModel>(getModel());
    if (!model)
        return;
    if (const auto manager = screen_manager())
        manager->showBackground(model->background);
    drawArt(*model);

    if (!model->logo_asset.isEmpty() && !model->logo_asset.contains(QLatin1Char('.'))) {
        if (const auto pack = getTexturePackBySequence(kLogo))
            logo_ = pack->getImage(kLogo);
    } else if (!model->logo_asset.isEmpty()) {
        logo_ = std::dynamic_pointer_cast<DisplayObject>(getLibraryItem(QStringLiteral("logo")));
    }
    if (logo_) {
        addChild(logo_);
        const QRectF b = logo_->bounds(this);
        logo_->setX(logo_->x() + std::floor((stage_width() - b.width()) / 2) - b.x());
    }

    animation_ = make<WelcomeAnimation>();
    animation_->setX(stage_width() / 2);
    addChild(animation_);

    // The group has to exist before the two steps below, since layOut() uses it without a null
    // check. The slide shifts the buttons' x inside the group and layOut() sets the group's y, so
    // the two don't disturb each other.
    addButtons(*model);
    // The side the screen comes in from: +1 from the right, -1 from the left, else 0.
    slideButtonsIn(int(std::trunc(std::clamp(x(), -1.0, 1.0))));
    layOut();
}

void WelcomeScreen::drawArt(const WelcomeScreenModel& model)
{
    auto* library = ArtLibrary::shared().get();
    if (!model.logo_asset.isEmpty() && !model.logo_asset.contains(QLatin1Char('.')))
        if (auto clip = library->create(model.logo_asset))
            sprite_sequences.push_back(
                entry_screens::drawClip(clip, getScaled(1, GetScaledAxis::MIN), kLogo, 1));
    for (int n = 1; n <= WelcomeScreenModel::kButtons; ++n) {
        const QString asset = model.asset(n);
        // A skipped slot gets no sequence, so addButtons() finds no pack for its number and leaves
        // it out too.
        if (asset.isEmpty())
            continue;
        auto clip = library->create(asset);
        if (!clip)
            continue;
        clip->setScaleX(getScaled());
        clip->setScaleY(getScaled());
        // Whole sizes, since addButtons() sets the buttons edge to edge: 200.4 by 60.7 becomes 201
        // by 60.
        clip->setWidth(std::ceil(clip->width()));
        clip->setHeight(std::floor(clip->height()));
        const QString label = model.label(n);
        // The callback borrows the clip by raw pointer, so it must not run once the clip has been
        // released.
        Clip* raw = clip.get();
        auto sequence = SpriteSequence::create(
            clip, 0, 0, std::nullopt, 0, detached([raw, label] { labelButton(*raw, label); }));
        sequence->sequence = buttonSequence(n);
        sprite_sequences.push_back(sequence);
    }
    optimizeSprites(sprite_sequences);
    sprite_sequences.clear();
}

void WelcomeScreen::addButtons(const WelcomeScreenModel& model)
{
    buttons_ = addChild(make<Container>());
    const auto controller = std::dynamic_pointer_cast<WelcomeScreenController>(getController());
    Ref<OrvelButton> last;
    for (int n = 1; n <= WelcomeScreenModel::kButtons; ++n) {
        const auto pack = getTexturePackBySequence(buttonSequence(n));
        if (!pack)
            continue;
        OrvelButton::TouchCallback onRelease;
        if (controller)
            onRelease = guarded(controller, [c = controller.get()](const Touch& t) { c->buttonHandler(t); });
        auto button = make<OrvelButton>(pack, std::move(onRelease), buttonSequence(n));
        button->action = model.action(n);
        button->name = buttonSequence(n);
        // Buttons 1 to 3 stack downwards, each at the height the group has so far. The fourth goes
        // beside the last one placed, or takes the first place if there is none.
        if (n < WelcomeScreenModel::kButtons || !last) {
            button->setPosition(0, buttons_->numChildren() ? buttons_->height() : 0);
        } else {
            // With three buttons of 200 by 60 the group is 180 high, so a fourth of that size
            // lands at x 200 and y 120. It is added before its y is set, because one taller than
            // the group raises the group's height.
            button->setPosition(last->x() + last->width(), 0);
            buttons_->addChild(button);
            button->setY(buttons_->height() - button->height());
            last = button;
            continue;
        }
        buttons_->addChild(button);
        last = button;
    }
    buttons_->setX(std::floor((stage_width() - buttons_->width()) / 2));
}

void WelcomeScreen::slideButtonsIn(int side)
{
    if (side == 0 || !buttons_)
        return;
    for (int k = 0; k < buttons_->numChildren(); ++k) {
        const auto button = buttons_->childAt(k);
        // Each button starts 500 scaled units to the given side and ends at the place addButtons()
        // chose. Four buttons get delays of 0, 2, 4 and 6, so they come in one after another.
        auto tween = BTween::create(button, kEntryFrames, BTween::EASE_OUT, kEntryStagger * k);
        tween->moveFrom(button->x() + side * getScaled(kEntryOffset), button->y());
        tween->start();
    }
}

void WelcomeScreen::layOut()
{
    const auto heightOf
        = [this](const Ref<DisplayObject>& item) { return item ? item->bounds(this).height() : 0; };
    const double animationHeight = animation_->height();
    // The free height is shared as four equal gaps: above the logo, between the three parts and
    // below the buttons. A stage 1000 high with parts of 100, 200 and 300 leaves 400, so the gap
    // is 100 and the tops are 100, 300 and 600. A missing logo counts as 0 high and its gap is not
    // used, which leaves two gaps under the buttons.
    const double free = stage_height() - heightOf(logo_) - animationHeight - heightOf(buttons_);
    const double gap = free / 4;
    double top = gap;
    if (logo_) {
        // Shifted by the measured top, since the logo's origin need not be its upper edge.
        logo_->setY(logo_->y() + top - logo_->bounds(this).top());
        top += heightOf(logo_) + gap;
    }
    animation_->setY(top);
    top += animationHeight + gap;
    buttons_->setY(top);
    // Buttons that would reach into the bottom inset rest on it, and the hand follows
    // half the way.
    const double rest = stage_height() - iPhoneXFooterPad() - buttons_->height();
    // With the same numbers and an inset of 34, rest is 666: the buttons move from 600 to 666 and
    // the hand by half as much, from 300 to 333.
    if (buttons_->y() < rest) {
        const double difference = rest - buttons_->y();
        buttons_->setY(rest);
        animation_->setY(animation_->y() + difference / 2);
    }
}
