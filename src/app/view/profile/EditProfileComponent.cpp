/*
 * Builds the form once from top to bottom, then redraws only the picker the member changes.
 * construct() packs the heading and save art first, and layout() stacks that art with the input
 * fields and pickers along a running bottom edge before centring the column. The native inputs are
 * added only when the screen transition has completed. A save collects the field checks and
 * entries, lets the edit_profile rules choose the first failure, and then either reports it or
 * starts the update flow. Fields are stored by id, so fields_ and the id enum have to stay in
 * step.
 */
#include "app/view/profile/EditProfileComponent.h"

#include <cmath>

#include "app/controllers/AppReach.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/events/UIEvent.h"
#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/sound/OrvelSound.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/base/Clock.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

using namespace platform;
using namespace edit_profile;

namespace {

// Each of these names is a picker's lookup key, the sequence name of its art and part of its pack
// suffix. For country and gender it is also the ending of the option fields in the language file.
const QString kCountry = QStringLiteral("country");
const QString kGender = QStringLiteral("gender");
const QString kDob = QStringLiteral("dob");
const QString kPasswordHeading = QStringLiteral("password_heading");
const QString kSuccessSound = QStringLiteral("twinkle.mp3");

QString global(const char* id)
{
    return Language::getField(QStringLiteral("global"), QString::fromLatin1(id));
}

QString text(const QString& id)
{
    return Language::getField(CATEGORY, id);
}

QString headingSequence(int id)
{
    return QStringLiteral("h%1_heading").arg(id);
}

double layoutValue(double LayoutGlobals::*field)
{
    return view_metrics::spacing(field);
}

// Half a gap: the design value halved to a whole design pixel.
double half(double LayoutGlobals::*field)
{
    // A spacing of 15 becomes 7. The rounding is done in design units, since addBelow() applies
    // the screen scale afterwards.
    return std::floor(layoutValue(field) / 2);
}

QDate today()
{
    return Clock::instance().wallClock().date();
}

} // namespace

EditProfileComponent::EditProfileComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void EditProfileComponent::construct()
{
    CustomComponent::construct();
    // The art has to be packed before layout() runs, because layout() looks up the save button and
    // headings by sequence and leaves out whatever has no pack.
    drawArt();
    layout();
    if (const auto manager = screen_manager())
        manager->addEventListener(
            UIEvent::SCREEN_TRANSITION_COMPLETE, guarded(this, [this] { onTransitionComplete(); }));
}

void EditProfileComponent::drawArt()
{
    SpriteSheetHelper::Sequences sprites;
    if (const auto factory = components())
        if (auto save = factory->createButton(kSaveButtonId, global("save").toUpper())) {
            save->sequence = SAVE_SEQUENCE;
            sprites.push_back(save);
        }
    // Heading ids have no fixed upper limit: the first one without text ends the loop. A gap at id
    // 3 would therefore also leave out the headings from 4 on.
    for (int id = 0;; ++id) {
        const QString copy = heading(id);
        if (copy.isNull())
            break;
        auto clip = ArtLibrary::shared()->create(HEADING_ART);
        const auto label = clip ? clip->text(QStringLiteral("label2")) : nullptr;
        if (!label)
            break;
        label->setText(copy);
        chrome::tint(*clip, 0xFFFFFF);
        clip->setScale(getScaled());
        sprites.push_back(chrome::draw(clip, headingSequence(id)));
    }
    if (auto clip = ArtLibrary::shared()->create(PASSWORD_HEADING_ART)) {
        const double fontScale = chrome::fontScale();
        if (const auto title = clip->text(QStringLiteral("label1")))
            title->setText(text(QStringLiteral("change_password")));
        if (const auto note = clip->text(QStringLiteral("label2"))) {
            // The whole clip is enlarged by fontScale further down, so the note's box is narrowed
            // by the same factor first. A box of 300 at a font scale of 1.5 is set to 200 and
            // comes out at 300 again, before the screen scale.
            note->setWidth(note->boxWidth() / fontScale);
            note->setText(text(QStringLiteral("change_password_body")));
            note->alpha = kPasswordNoteAlpha;
        }
        chrome::tint(*clip, 0xFFFFFF);
        clip->setScale(getScaled() * fontScale);
        sprites.push_back(chrome::draw(clip, kPasswordHeading));
    }
    // This art is packed once and stays. Picker art gets its own pack in drawPicker() because it
    // is replaced whenever a value changes.
    optimizeSprites(sprites);
}

// Places an item by its drawn top edge instead of its y, as art may start above or below its
// origin. With bottom_ at 100, a scaled gap of 10 and an item at y 0 drawn from -4, y becomes 0 +
// 100 + 10 + 4 = 114 and the drawing starts at 110. A null item is handed back and leaves bottom_
// as it was.
Ref<DisplayObject> EditProfileComponent::addBelow(Ref<DisplayObject> item, double gap, double x)
{
    if (!item)
        return item;
    // The item needs its parent before the bounds are taken, since they are measured in the
    // parent's coordinates.
    addChild(item);
    item->setX(x);
    const QRectF drawn = item->bounds(item->parent());
    item->setY(item->y() + bottom_ + getScaled(gap) - drawn.top());
    bottom_ = item->bounds(item->parent()).bottom();
    return item;
}

void EditProfileComponent::addDivider(double gap)
{
    // Rounding up keeps the line at least one pixel high at a small scale: 5 * 0.1 = 0.5 becomes
    // 1.
    auto divider = make<Quad>(stage_width(), std::ceil(getScaled(kDividerHeight)), 0xFFFFFF);
    addBelow(divider, gap, 0);
    dividers_.push_back(divider);
}

void EditProfileComponent::layout()
{
    const double gutter = layoutValue(&LayoutGlobals::gutter_left);
    const double vs = layoutValue(&LayoutGlobals::vertical_spacing);
    // The left edge is scaled here because addBelow() takes x as it is. Gaps such as vs stay in
    // design units, as addBelow() scales those itself; scaling them here too would apply the
    // factor twice.
    const double left = getScaled(gutter);
    const auto member = AppReach::currentMember();
    const auto factory = components();

    // An invisible block forms the top margin, and its height is the starting value of bottom_. It
    // is added directly because there is nothing yet to stack it under.
    auto spacer = make<Quad>(100, std::max(1.0, getScaled(gutter)), 0xFFFFFF);
    spacer->setAlpha(0);
    addChild(spacer);
    bottom_ = spacer->height();

    const auto savePack = getTexturePackBySequence(SAVE_SEQUENCE);
    const auto addSave = [&](double gap) {
        if (!savePack)
            return;
        auto button = make<OrvelButton>(savePack, guarded(this, [this] { save(); }), SAVE_SEQUENCE);
        addBelow(button, gap, 0);
        button->setX(std::floor((stage_width() - button->width()) / 2));
        saves_.push_back(button);
    };
    addSave(0);
    addDivider(vs);

    const auto addHeading = [&](int id) {
        const auto pack = getTexturePackBySequence(headingSequence(id));
        if (!pack)
            return;
        auto image = pack->getImage(headingSequence(id));
        addBelow(image, vs, left);
        headings_.push_back(image);
    };
    // This array and types are indexed by field id, so their entries must follow the order of the
    // Field enum. The three blanks are ids 1 to 3, the passwords, which start empty.
    const QString initial[kTextFields]
        = {member ? member->email : QString(), {}, {}, {}, member ? member->mobile_phone : QString(),
            member ? member->first_name : QString(), member ? member->last_name : QString(),
            member ? member->alias : QString(), member ? member->postcode : QString()};
    const QString types[kTextFields]
        = {InputTextFieldType::EMAIL, InputTextFieldType::PASSWORD, InputTextFieldType::PASSWORD,
            InputTextFieldType::PASSWORD, InputTextFieldType::PHONE, InputTextFieldType::NAME,
            InputTextFieldType::NAME, InputTextFieldType::NAME, InputTextFieldType::POSTCODE};
    // Giving every id its slot up front lets the other methods index fields_ directly. A slot
    // stays null when no field could be made, which is why they test the entry before using it.
    fields_.resize(kTextFields);
    const auto addField = [&](int id) {
        addHeading(id);
        if (!factory)
            return;
        auto field = factory->getInputTextField(kInputFieldId, types[id], {}, initial[id]);
        fields_[std::size_t(id)] = field;
        addBelow(field, half(&LayoutGlobals::vertical_spacing_in_group), left);
    };
    // This is the order on screen, not the order of ids. Validation goes by id, so a bad new
    // password (2) is reported before a bad mobile number (4), although it is drawn further down.
    for (int id : {EMAIL, MOBILE, FIRST_NAME, LAST_NAME, SCREEN_NAME, POSTCODE})
        addField(id);

    // save() reads these entries by position, so country, gender and date of birth must stay at 0,
    // 1 and 2.
    pickers_ = {{kCountry, COUNTRY, member ? member->country : QString(), options(kCountry)},
        {kGender, GENDER, member ? member->gender : QString(), options(kGender)},
        {kDob, DOB, member ? member->date_of_birth : QString(), {}, true}};
    for (auto& picker : pickers_) {
        addHeading(picker.id);
        drawPicker(picker);
        if (picker.button)
            addBelow(picker.button, half(&LayoutGlobals::vertical_spacing), left);
    }

    addDivider(vs);
    // The password heading is kept out of headings_ because centre() does not measure it but lines
    // it up with the e-mail field.
    if (const auto pack = getTexturePackBySequence(kPasswordHeading)) {
        passwordHeading_ = pack->getImage(kPasswordHeading);
        addBelow(passwordHeading_, vs, left);
    }
    for (int id : {PASSWORD_OLD, PASSWORD, PASSWORD_AGAIN})
        addField(id);
    addDivider(vs);
    addSave(vs);
    centre();
}

// Moves the column as one block, using the widest item for all, so that items sharing a left edge
// still share it afterwards. On a stage of 1000 with x at 20 and a widest item of 600, the shift
// is (1000 - 40 - 600) / 2 = 180, which puts the block from 200 to 800. When the widest item is
// 980 the shift would be -10, and the max keeps x at 20.
void EditProfileComponent::centre()
{
    std::vector<DisplayObject*> items;
    for (const auto& field : fields_)
        if (field)
            items.push_back(field.get());
    for (const auto& picker : pickers_)
        if (picker.button)
            items.push_back(picker.button.get());
    for (const auto& heading : headings_)
        items.push_back(heading.get());
    // Save buttons are centred already and the max leaves them there: one of width 200 at x 400
    // gives (1000 - 800 - 600) / 2 = -200.
    for (const auto& save : saves_)
        items.push_back(save.get());
    double widest = 0;
    for (const auto* item : items)
        widest = std::max(widest, item->width());
    for (auto* item : items)
        item->setX(std::max(item->x(), item->x() + std::floor((stage_width() - 2 * item->x() - widest) / 2)));
    // This reads the e-mail field's final x, so it has to come after the loop that moves the
    // fields.
    if (passwordHeading_ && fields_[EMAIL])
        passwordHeading_->setX(fields_[EMAIL]->x());
    if (!saves_.empty())
        saves_.front()->setX(std::floor((stage_width() - saves_.front()->width()) / 2));
}

// Turns the picker's current value into button art. If the art or its pack cannot be had, it
// returns without making a button, so callers test picker.button afterwards.
void EditProfileComponent::drawPicker(Picker& picker)
{
    auto clip = ArtLibrary::shared()->create(DROPDOWN_ART);
    const auto label = clip ? clip->text(QStringLiteral("label")) : nullptr;
    if (!label)
        return;
    picker.shown = picker.date_picker ? shownDate(picker.value) : picker.value;
    label->setText(picker.shown);
    chrome::tint(*label, 0xFFFFFF);
    clip->setScale(getScaled() * chrome::fontScale());
    // A suffix per picker, such as _country, keeps its pack apart from the others, so that one can
    // be deleted and redrawn alone.
    const QString suffix = u'_' + picker.name;
    optimizeSprites({chrome::draw(clip, picker.name, 1, 2)}, suffix);
    const auto pack = getTexturePackBySequence(picker.name, suffix);
    if (!pack)
        return;
    // The callback keeps a copy of the name and looks the picker up when pressed, so it holds no
    // reference into pickers_.
    const QString name = picker.name;
    picker.button = make<OrvelButton>(pack, guarded(this, [this, name] { openPicker(name); }), picker.name);
    picker.button->name = picker.name;
    // A redraw makes a new button, which has to take over the form's disabled state.
    if (disabled_)
        picker.button->disable();
}

// The value is drawn into the art, so showing a new one means a new pack and a new button. The old
// position is noted first, and the old button goes before the pack it draws from.
void EditProfileComponent::redrawPicker(Picker& picker)
{
    QPointF at;
    if (picker.button) {
        at = picker.button->getPoint();
        picker.button->removeFromParent();
        picker.button.reset();
    }
    // The key has to match the suffix used in drawPicker(): _country there, 0_country here.
    deleteTexturePack(QStringLiteral("0_") + picker.name);
    drawPicker(picker);
    if (!picker.button)
        return;
    // The button goes back to its old place without addBelow(), which would stack it under the
    // last save button and move bottom_.
    addChild(picker.button);
    picker.button->setX(at.x());
    picker.button->setY(at.y());
}

// The pointer leads into pickers_ and holds only until that vector is assigned again; an unknown
// name gives null.
EditProfileComponent::Picker* EditProfileComponent::picker(const QString& name)
{
    for (auto& picker : pickers_)
        if (picker.name == name)
            return &picker;
    return nullptr;
}

void EditProfileComponent::openPicker(const QString& name)
{
    Picker* chosen = picker(name);
    if (!chosen || disabled_)
        return;
    if (!DialogBridge::initialized()) {
        // On a desktop without dialogs: a grown-up's birthday, or any one of the options.
        if (chosen->date_picker)
            pickDate(today().addYears(-kAdultYears));
        else if (!chosen->options.isEmpty())
            pickOption(name, Trig::randBetween(0, int(chosen->options.size()) - 1));
        return;
    }
    if (chosen->date_picker) {
        DialogDatePickerConfig config;
        config.title = text(QStringLiteral("date_picker_title"));
        config.acceptLabel = global("ok");
        config.cancelLabel = global("cancel");
        // The dialog starts from a date picked earlier in this form, otherwise from today. Noon
        // leaves twelve hours on either side, so a shift of a few hours does not change the day.
        config.initial_date = QDateTime(chosen->date.value_or(today()), QTime(12, 0));
        config.cancelable = true;
        config.setMode(DateMode::Date);
        DialogBridge::instance()->addDatePicker(
            config, guarded(this, [this](const std::optional<DialogDatePickerPayload>& picked) {
                // A dialog closed without a date arrives as no payload and is passed on as
                // nullopt, which pickDate() ignores.
                pickDate(picked ? std::optional(picked->date) : std::nullopt);
            }));
        return;
    }
    DialogPickerConfig config;
    config.title = text(QStringLiteral("picker_title"));
    config.acceptLabel = global("ok");
    config.cancelLabel = global("cancel");
    for (const QString& option : chosen->options)
        config.addOption(option);
    // The options were added in list order because pickOption() uses the returned index on that
    // same list. An index outside it changes nothing.
    DialogBridge::instance()->addPicker(
        config, guarded(this, [this, name](int index) { pickOption(name, index); }));
}

void EditProfileComponent::pickOption(const QString& name, int index)
{
    Picker* chosen = picker(name);
    if (!chosen || index < 0 || index >= chosen->options.size())
        return;
    const QString value = chosen->options.at(index);
    if (value == chosen->value)
        return;
    chosen->value = value;
    redrawPicker(*chosen);
}

void EditProfileComponent::pickDate(const std::optional<QDate>& date)
{
    Picker* chosen = picker(kDob);
    if (!chosen || !date || !date->isValid())
        return;
    // value is the text that is sent and date is where the next dialog starts, so both are set
    // together. 4 May 1990 is kept as 1990-05-04 and drawn as 04-05-1990.
    chosen->value = dateValue(*date);
    chosen->date = *date;
    redrawPicker(*chosen);
}

// Runs once: it drops its own listener, and nativeFields_ stops a second pass from adding the
// native inputs again.
void EditProfileComponent::onTransitionComplete()
{
    if (const auto manager = screen_manager())
        manager->removeEventListener(UIEvent::SCREEN_TRANSITION_COMPLETE, this);
    if (nativeFields_)
        return;
    nativeFields_ = true;
    for (const auto& field : fields_)
        if (field) {
            field->addNativeField();
            field->hideNativeField();
        }
    if (fields_[PASSWORD_AGAIN])
        fields_[PASSWORD_AGAIN]->sibling = fields_[PASSWORD];
    // The current password is not judged on its own. firstFailure() asks for it only when a new
    // password has been entered.
    if (const auto& current = fields_[PASSWORD_OLD]) {
        current->requires_validation = false;
        current->is_optional = true;
    }
    // E-mail and mobile are absent here on purpose of the rules: firstFailure() counts any code
    // they return, including the one for an empty field.
    for (int id : {PASSWORD, PASSWORD_AGAIN, FIRST_NAME, LAST_NAME, SCREEN_NAME, POSTCODE})
        if (fields_[std::size_t(id)])
            fields_[std::size_t(id)]->is_optional = true;
    Engine::instance().stage().addEventListener(
        kEnterFrame, guarded(this, [this] { guardScrolledFields(); }));
}

// A field scrolled above the visible body cannot take the focus.
void EditProfileComponent::guardScrolledFields()
{
    // The form's y within its parent is compared with how far the parent has moved. With the
    // parent at y -300, a field at 250 cannot be touched and one at 320 can.
    const double scrolled = parent() ? std::abs(parent()->y()) : 0;
    for (const auto& field : fields_)
        if (field)
            field->setTouchable(field->y() > scrolled);
}

// A slot without a field yields an empty text, which the rules treat like a field the member left
// blank.
std::array<QString, kTextFields> EditProfileComponent::values() const
{
    std::array<QString, kTextFields> out;
    for (int id = 0; id < kTextFields; ++id)
        if (const auto& field = fields_[std::size_t(id)])
            out[std::size_t(id)] = field->value();
    return out;
}

// Needs layout() to have run, since fields_ and pickers_ are indexed without a size check.
void EditProfileComponent::save()
{
    if (disabled_)
        return;
    // Codes start at 0, so a missing field or one that returns no result counts as passed.
    std::array<Check, kTextFields> checks;
    for (int id = 0; id < kTextFields; ++id) {
        const auto& field = fields_[std::size_t(id)];
        if (!field)
            continue;
        if (const auto result = field->validate(); result && !result->validated)
            checks[std::size_t(id)].code = result->error_code;
    }
    const auto entries = values();
    if (const auto failure = firstFailure(checks, entries)) {
        reportFailure(failure->field, failure->code);
        return;
    }
    // Clears what an earlier attempt left, so failedField() and failedCode() describe this save.
    failedField_ = -1;
    failedCode_ = 0;
    const auto sent = payload(entries, pickers_[0].value, pickers_[1].value, pickers_[2].value);
    ServiceFlow::executeFlow(ServiceFlowMap::UPDATE_PROFILE,
        guarded(this,
            [] {
                // Without dialogs neither the toast nor the sound is given.
                if (!DialogBridge::initialized())
                    return;
                DialogBridge::instance()->addToast(global("success"));
                OrvelSound::play(kSuccessSound);
            }),
        detached([] {}), BuildArguments::of(sent));
}

void EditProfileComponent::reportFailure(int field, int code)
{
    // The failure is recorded before any dialog is tried, so it can be read even where there are
    // none.
    failedField_ = field;
    failedCode_ = code;
    if (const auto& shown = fields_[std::size_t(field)])
        shown->setErrorState();
    // The code selects the text: 200 reads the language field error200, followed by a space and
    // the shared suffix. No entry of the member's goes into the message, which may be logged
    // below.
    const QString message
        = text(QStringLiteral("error") + QString::number(code)) + u' ' + text(QStringLiteral("error_suffix"));
    if (!DialogBridge::initialized()) {
        DebugUtils::log(message);
        return;
    }
    DialogAlertConfig config;
    config.title = global("error");
    config.message = message;
    config.addOption(text(QStringLiteral("fix")), DialogAlertConfig::STYLE_POSITIVE);
    config.addOption(global("cancel"), DialogAlertConfig::STYLE_DESTRUCTIVE);
    DialogBridge::instance()->addAlert(config, guarded(this, [this](int choice) {
        // Choice 1 is treated as cancel, the second option added, and leaves the form. Any other
        // choice keeps the member here.
        if (choice != 1)
            return;
        const auto manager = screen_manager();
        const auto screen = manager ? manager->getCurrentScreen() : nullptr;
        // Going back is skipped while the current screen is in transition or an overlay is open.
        if (manager && !(screen && screen->transitioning()) && !manager->hasUIOverlay())
            manager->addLastScreen();
    }));
}

void EditProfileComponent::enable()
{
    CustomComponent::enable();
    disabled_ = false;
    for (const auto& field : fields_)
        if (field)
            field->enable();
    for (const auto& picker : pickers_)
        if (picker.button)
            picker.button->enable();
    for (const auto& save : saves_)
        save->enable();
}

void EditProfileComponent::disable()
{
    CustomComponent::disable();
    // The flag is needed besides the disabled buttons: save() and openPicker() test it themselves,
    // and drawPicker() applies it to buttons made later.
    disabled_ = true;
    for (const auto& field : fields_)
        if (field)
            field->disable();
    for (const auto& picker : pickers_)
        if (picker.button)
            picker.button->disable();
    for (const auto& save : saves_)
        save->disable();
}

void EditProfileComponent::removeHandler()
{
    CustomComponent::removeHandler();
    // The form may be removed before the transition completes, in which case this listener is
    // still registered.
    if (const auto manager = screen_manager())
        manager->removeEventListener(UIEvent::SCREEN_TRANSITION_COMPLETE, this);
    if (Engine::exists())
        Engine::instance().stage().removeEventListener(kEnterFrame, this);
}
