/*
 * Builds the contact form, checks its input and sends it or mirrors it for another sender.
 * construct() creates the parts, stacks them with layOut() and leaves the native text fields for
 * later: the next frame when signed in, the end of the screen transition otherwise. A choice in a
 * dropdown is stored as text and shown by building a new button in the old one's place. The flags
 * for disabled, waiting and native fields let late callbacks and rebuilt buttons follow the form's
 * current state.
 */
#include "app/view/help/ContactFormComponent.h"

#include <cmath>

#include "app/controllers/AppReach.h"
#include "app/controllers/AppStores.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/core/IOrvelApplication.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/components/InputTextFieldType.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/events/UIEvent.h"
#include "framework/extension/DialogBridge.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/settings/Language.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/Trig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Clip.h"
#include "platform/art/TextField.h"
#include "platform/native/NativeTextField.h"
#include "platform/scene/Quad.h"

using namespace platform;

namespace {

QString field(const char* category, const char* id)
{
    return Language::getField(QString::fromLatin1(category), QString::fromLatin1(id));
}

// False as well when there is no current application.
bool onWindows()
{
    const auto app = IOrvelApplication::current();
    return app && app->os() == DeviceOperatingSystem::WINDOWS;
}

double spacing(double LayoutGlobals::*which)
{
    return view_metrics::spacing(which);
}

} // namespace

ContactFormComponent::ContactFormComponent(const QJsonObject& values)
    : CustomComponent(values)
{ }

void ContactFormComponent::construct()
{
    CustomComponent::construct();
    const auto manager = screen_manager();
    signedIn_ = manager && manager->getCurrentScreenName() == SIGNED_IN_SCREEN;
    // Remembers whether there is a value object to write to; the writes below and in the callbacks
    // depend on it.
    copies_ = bool(value_object());

    const auto factory = components();
    const auto member = AppReach::currentMember();
    const QString address = member ? member->email : QString();
    if (factory) {
        if (!signedIn_)
            name_ = factory->getInputTextField(kFieldStyle, InputTextFieldType::NAME, NAME_PLACEHOLDER);
        email_ = factory->getInputTextField(
            kFieldStyle, InputTextFieldType::EMAIL, field("InfoScreen", "email_label"), address);
        message_ = factory->getInputTextField(
            kMessageStyle, InputTextFieldType::DEFAULT, field("InfoScreen", "message_label"));
    }
    // The dropdowns must exist before layOut(), which adds them to the form; on this first call
    // there is no earlier button to replace.
    rebuildCategory();
    if (signedIn_) {
        rebuildProject();
        if (factory)
            if (auto art = factory->createButton(kSendButtonStyle, field("InfoScreen", "button"))) {
                art->sequence = QStringLiteral("button");
                optimizeSprites({art});
                if (const auto pack = getTexturePackBySequence(QStringLiteral("button")))
                    sendButton_ = make<OrvelButton>(
                        pack, guarded(this, [this] { send(); }), QStringLiteral("button"));
            }
    }
    layOut();

    if (copies_) {
        // What an earlier form on the same screen left behind is not on show any more.
        const auto& vo = value_object();
        vo->set(KEY_CATEGORY, QString());
        vo->set(KEY_USER_NAME, QString());
        vo->set(KEY_EMAIL, email_ ? email_->value() : QString());
        vo->set(KEY_MESSAGE, QString());
        // Stored as the Validation type itself, with nullopt for a pass, because the footer reads
        // the key back as that type.
        vo->set(KEY_VALIDATION, validate());
    }
    if (signedIn_) {
        BTween::callOnNextFrame(guarded(this, [this] { addNativeFields(); }));
        return;
    }
    // Needs the positions set by layOut(), since each part slides to where it already stands.
    slideIn();
    if (manager) {
        // Tells removeHandler() that the listener is still registered and has to be taken off.
        waiting_ = true;
        manager->addEventListener(UIEvent::SCREEN_TRANSITION_COMPLETE, guarded(this, [this] {
            // One transition is enough: the listener removes itself so that later ones do not run
            // it again.
            if (const auto screens = screen_manager())
                screens->removeEventListener(UIEvent::SCREEN_TRANSITION_COMPLETE, this);
            waiting_ = false;
            addNativeFields();
        }));
    }
}

// Draws the dropdown art with the given label and wraps it in a button. The label is part of the
// drawn texture, so a new choice needs a new button. When one is being replaced, the new button
// takes over its position, its place among the parent's children and the form's disabled state.
// Returns null if the art or its texture pack is missing.
Ref<OrvelButton> ContactFormComponent::dropdown(const QString& pack, const QString& label,
    OrvelButton::TouchCallback onTap, const Ref<OrvelButton>& replacing)
{
    auto clip = ArtLibrary::shared()->create(ART);
    if (!clip)
        return nullptr;
    if (const auto text = clip->text(QStringLiteral("label")))
        text->setHtmlText(label);
    clip->setScale(getScaled(chrome::fontScale()));
    // The suffix keeps the two dropdowns' textures apart: "project" gives "_project", so pack
    // "0_project" is dropped before the new drawing is packed, and the category's pack stays.
    const QString suffix = QStringLiteral("_") + pack;
    deleteTexturePack(QStringLiteral("0") + suffix);
    optimizeSprites({chrome::draw(clip, pack, 1, 2)}, suffix);
    const auto drawn = getTexturePackBySequence(pack, suffix);
    if (!drawn)
        return nullptr;
    auto button = make<OrvelButton>(drawn, std::move(onTap), pack);
    if (replacing) {
        button->setPosition(replacing->x(), replacing->y());
        if (replacing->parent()) {
            // Inserting at the old button's index keeps the drawing order; the old one moves up a
            // place and is then removed.
            const int at = replacing->parent()->childIndex(replacing.get());
            replacing->parent()->addChildAt(button, at);
            replacing->removeFromParent();
        }
        // disable() reached only the buttons that existed at the time, so a replacement has to be
        // disabled here.
        if (disabled_)
            button->disable();
    }
    return button;
}

// Shows the default label until a category is chosen. The present button is passed in as the one
// to replace, and the member then takes the new one.
void ContactFormComponent::rebuildCategory()
{
    const QString label
        = dropdownValue_.isEmpty() ? field("ContactScreen", "dropdown_default") : dropdownValue_;
    categoryButton_
        = dropdown(CATEGORY_PACK, label, guarded(this, [this] { chooseCategory(); }), categoryButton_);
}

void ContactFormComponent::rebuildProject()
{
    const QString label = projectValue_.isEmpty() ? field("InfoScreen", "project_default") : projectValue_;
    projectButton_
        = dropdown(PROJECT_PACK, label, guarded(this, [this] { chooseProject(); }), projectButton_);
}

// Stacks the parts from top to bottom in the order of the place() calls, which is also the order
// in which they become children.
void ContactFormComponent::layOut()
{
    const double x = getScaled(spacing(&LayoutGlobals::gutter_left));
    const double gap = getScaled(spacing(&LayoutGlobals::vertical_spacing_in_group));
    double bottom = 0;
    // Puts a part the given distance below the previous one and moves the running bottom edge.
    // With a gap of 10, a name field 60 high ends at 60 and the address starts at 70. A null part
    // is skipped and leaves no gap.
    const auto place = [&](const Ref<DisplayObject>& part, double left, double above) {
        if (!part)
            return;
        part->setPosition(left, bottom + above);
        addChild(part);
        bottom = part->y() + part->height();
    };
    if (signedIn_) {
        // An invisible quad, at least one unit high, keeps the space above the address when there
        // is no name field.
        auto spacer
            = make<Quad>(100, std::max(1.0, getScaled(spacing(&LayoutGlobals::vertical_spacing))), 0xFFFFFF);
        spacer->setAlpha(0);
        place(spacer, 0, 0);
    } else {
        place(name_, x, 0);
    }
    place(email_, x, name_ ? gap : 0);
    place(categoryButton_, x, gap);
    if (signedIn_)
        place(projectButton_, x, gap);
    place(message_, x, gap);
    if (sendButton_)
        place(sendButton_, std::floor((stage_width() - sendButton_->width()) / 2), gap);
}

void ContactFormComponent::slideIn()
{
    int n = 0;
    for (const auto& part : {Ref<DisplayObject>(name_), Ref<DisplayObject>(email_),
             Ref<DisplayObject>(categoryButton_), Ref<DisplayObject>(message_)}) {
        if (!part)
            continue;
        // The last argument grows by two for each part present, 0, 2, 4, 6, so a missing part uses
        // up no step.
        auto tween = BTween::create(part, kSlideFrames, BTween::EASE_OUT, 2 * n++);
        tween->moveFrom(part->x() + getScaled(kSlideFrom), part->y());
        tween->start();
    }
}

// Runs at most once, and only while the form is on a stage. Both conditions matter because the
// calls arrive later, through the next frame or the transition listener.
void ContactFormComponent::addNativeFields()
{
    if (nativeFields_ || !stage())
        return;
    nativeFields_ = true;
    for (const auto& input : {name_, email_, message_}) {
        if (!input)
            continue;
        input->addNativeField();
        if (const auto& native = input->native_field()) {
            // Connected under this form as owner, which is what removeHandler() uses to
            // disconnect.
            native->focusOut.connect(guarded(this, [this] { copyToValueObject(); }), this);
            // What the footer sends always matches what the form shows.
            if (copies_)
                native->changed.connect(guarded(this, [this] { copyToValueObject(); }), this);
        }
    }
    // Brings the value object up to date at once, without waiting for the first edit.
    copyToValueObject();
}

// Does nothing when signed in, where send() reads the fields directly. The category is not copied
// here because chooseCategory() writes it when it is chosen.
void ContactFormComponent::copyToValueObject()
{
    if (!copies_ || signedIn_)
        return;
    const auto& vo = value_object();
    vo->set(KEY_USER_NAME, name_ ? name_->value() : QString());
    vo->set(KEY_EMAIL, email_ ? email_->value() : QString());
    vo->set(KEY_MESSAGE, message_ ? message_->value() : QString());
    vo->set(KEY_VALIDATION, validate());
}

// Fields that were not created are skipped, so the name plays no part when signed in. A field that
// returns no result counts as passed.
ContactFormComponent::Validation ContactFormComponent::validate() const
{
    for (const auto& input : {email_, message_, name_}) {
        if (!input)
            continue;
        auto result = input->validate();
        if (result && !result->validated)
            return result;
    }
    return std::nullopt;
}

// Asks for one of the entries and hands its index to the callback. On Windows that is entry 0, and
// without dialogs a random one; in both cases the callback runs before pick() returns, while the
// picker answers later. With no entries the callback is never called.
void ContactFormComponent::pick(const QStringList& entries, const QString& title, Callback<void(int)> chosen)
{
    if (entries.isEmpty())
        return;
    if (onWindows()) {
        chosen(0);
        return;
    }
    if (!DialogBridge::initialized()) {
        chosen(Trig::randBetween(0, int(entries.size()) - 1));
        return;
    }
    DialogPickerConfig config;
    config.title = title;
    config.acceptLabel = field("global", "ok");
    config.cancelLabel = field("global", "cancel");
    for (const QString& entry : entries)
        config.addOption(entry);
    DialogBridge::instance()->addPicker(config, std::move(chosen));
}

void ContactFormComponent::chooseCategory()
{
    if (disabled_)
        return;
    const auto presets = AppStores::presetController();
    const QStringList categories
        = presets && presets->contact_categories ? *presets->contact_categories : QStringList();
    pick(categories, field("ContactScreen", "category_picker_title"), guarded(this, [this](int index) {
        // The list is read again when the answer arrives, since it may have changed while the
        // picker was open. An index outside the current list leaves the choice as it was.
        const auto presets = AppStores::presetController();
        const QStringList now
            = presets && presets->contact_categories ? *presets->contact_categories : QStringList();
        if (index < 0 || index >= now.size())
            return;
        dropdownValue_ = now.at(index);
        if (copies_)
            value_object()->set(KEY_CATEGORY, dropdownValue_);
        rebuildCategory();
    }));
}

// The fixed entries frame the member's projects: with two projects, 0 is no project, 1 and 2 are
// the projects and 3 is the other one. chooseProject() builds the list twice and relies on this
// order to turn an index back into text.
QStringList ContactFormComponent::projectEntries() const
{
    QStringList entries{field("InfoScreen", "no_project")};
    if (const auto projects = AppStores::projectController())
        if (const auto names = projects->getAllProjectNames())
            entries += *names;
    entries << field("InfoScreen", "other_project");
    return entries;
}

void ContactFormComponent::chooseProject()
{
    if (disabled_)
        return;
    pick(projectEntries(), field("InfoScreen", "project_picker_title"), guarded(this, [this](int index) {
        const QStringList entries = projectEntries();
        if (index < 0 || index >= entries.size())
            return;
        projectValue_ = entries.at(index);
        rebuildProject();
    }));
}

// Nothing is sent until the fields pass and both a category and a project are chosen. A failing
// field is reported ahead of a missing choice.
void ContactFormComponent::send()
{
    if (disabled_)
        return;
    const Validation failed = validate();
    if (failed || dropdownValue_.isEmpty() || (signedIn_ && projectValue_.isEmpty())) {
        showError(failed);
        return;
    }
    // Serves both outcomes of the flow. It captures nothing of the form, so it can run after the
    // form is gone.
    const auto done = detached([] { InputTextField::showAllInstances(); });
    // The arguments go by position: category, message, project, address, name.
    // FooterButtonComponent::send() must keep the same order.
    ServiceFlow::executeFlow(ServiceFlowMap::CONTACT_US, done, done,
        BuildArguments::of(dropdownValue_, message_ ? message_->value() : QString(),
            projectValue_.isEmpty() ? QString() : projectValue_, email_ ? email_->value() : QString(),
            name_ ? name_->value() : QString()));
}

void ContactFormComponent::showError(const Validation& failed)
{
    // A failed field picks its text by code, so code 3 looks up "error3"; without one the text
    // about the category is used.
    const QString message = failed ? Language::getField(QStringLiteral("RegisterScreen"),
                                QStringLiteral("error") + QString::number(failed->error_code))
                                   : field("ContactScreen", "category_error");
    if (!DialogBridge::initialized()) {
        DebugUtils::log(message);
        return;
    }
    InputTextField::hideAllInstances();
    DialogAlertConfig alert;
    alert.title = field("global", "error");
    alert.message = message;
    alert.addOption(field("global", "ok"), DialogAlertConfig::STYLE_POSITIVE);
    DialogBridge::instance()->addAlert(alert, detached([] { InputTextField::showAllInstances(); }));
}

void ContactFormComponent::enable()
{
    CustomComponent::enable();
    // Read by the button routines, which return early while it is set, and by dropdown() for
    // buttons built later.
    disabled_ = false;
    for (const auto& input : {name_, email_, message_})
        if (input)
            input->enable();
    for (const auto& button : {categoryButton_, projectButton_, sendButton_})
        if (button)
            button->enable();
}

void ContactFormComponent::disable()
{
    CustomComponent::disable();
    disabled_ = true;
    for (const auto& input : {name_, email_, message_})
        if (input)
            input->disable();
    for (const auto& button : {categoryButton_, projectButton_, sendButton_})
        if (button)
            button->disable();
}

void ContactFormComponent::removeHandler()
{
    CustomComponent::removeHandler();
    // Marks the native fields as done so that a callback still pending for the next frame adds
    // none to a removed form.
    nativeFields_ = true;
    for (const auto& input : {name_, email_, message_})
        if (input && input->native_field()) {
            input->native_field()->focusOut.disconnect(this);
            input->native_field()->changed.disconnect(this);
        }
    // Only a form removed before its transition ended still has a listener to take off.
    if (waiting_)
        if (const auto screens = screen_manager())
            screens->removeEventListener(UIEvent::SCREEN_TRANSITION_COMPLETE, this);
    waiting_ = false;
}
