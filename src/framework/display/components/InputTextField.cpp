#include "framework/display/components/InputTextField.h"

#include <cmath>

#include "framework/core/IOrvelApplication.h"
#include "framework/core/Orvel.h"
#include "framework/core/OrvelApplication.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/events/UIEvent.h"
#include "framework/textures/TexturePack.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/StringTools.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/base/Trace.h"
#include "platform/native/NativeTextField.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Image.h"
#include "platform/scene/TouchEvent.h"

using platform::make;
using platform::NativeTextField;
using platform::Ref;

namespace {

const QString kBackgroundSequence = QStringLiteral("background");
const QString kReplaceSequence = QStringLiteral("replace_text");
const QString kReplaceLabel = QStringLiteral("label");
// What a style without a replacement asset shows while its native field is hidden.
const AssetName kSnapshotAsset{QStringLiteral("mc_input_replace")};
const AssetName kSnapshotAreaAsset{QStringLiteral("mc_input_replace_area")};
// Measured to centre the text area when the style gives no gutters: a capital and a
// descender span a line's full height.
const QString kSample = QStringLiteral("Dq");
constexpr double kBackgroundFps = 60;

// Library symbols are named by their file; a class path names one by its last part.
Ref<platform::Clip> createArt(const AssetName& asset)
{
    QString name = asset.text;
    if (asset.isClassPath())
        name = name.section(QLatin1Char('.'), -1);
    return platform::ArtLibrary::shared()->create(name);
}

QString starred(const QString& text)
{
    return QString(text.size(), QLatin1Char('*'));
}

platform::KeyboardType keyboardOf(const QString& type)
{
    if (type == InputTextFieldType::PHONE || type == InputTextFieldType::POSTCODE
        || type == InputTextFieldType::NUMERIC)
        return platform::KeyboardType::Number;
    if (type == InputTextFieldType::EMAIL)
        return platform::KeyboardType::Email;
    return platform::KeyboardType::Default;
}

double fontScale()
{
    const auto& globals = OrvelGlobals::instance;
    return globals && globals->scale ? globals->scale->font_scale() : 1.0;
}

ComponentsSection applicationStyles()
{
    if (InputTextField::styles)
        return *InputTextField::styles;
    const auto app = Orvel::core ? Orvel::core->application() : nullptr;
    if (!app || !app->manifest())
        return {};
    return ComponentsSection::read(app->manifest()->value(QLatin1String("components")).toObject());
}

Ref<platform::Container> displayRoot()
{
    return platform::Engine::exists() ? platform::Engine::instance().root() : nullptr;
}

} // namespace

InputTextField::InputTextField(int manifest_id, QString type, QString label, QString default_value)
    : DisplayItem(constructed_++)
    , manifest_id_(manifest_id)
    , type_(std::move(type))
    , default_text_(std::move(label))
    , default_value_(std::move(default_value))
{ }

InputTextField::~InputTextField() = default;

void InputTextField::construct()
{
    DisplayItem::construct();
    findEntry();
    drawBackground();
    measureTextArea();
    rebuildReplacement();
    addEventListener(kRemovedFromStage, guarded(this, [this] { onRemovedFromStage(); }));
    // The debug viewer covers the scene too; it reaches the fields through these.
    DebugUtils::hideNativeTextFields = platform::detached([] { hideAllInstances(); });
    DebugUtils::showNativeTextFields = platform::detached([] { showAllInstances(); });
}

// --- the scene part ---

void InputTextField::findEntry()
{
    const ComponentsSection styles = applicationStyles();
    if (const InputTextFieldEntry* entry = styles.inputTextField(manifest_id_)) {
        entry_ = *entry;
        return;
    }
    // Every caller names a declared style; a field without one still takes text, over no
    // background.
    platform::trace(
        QStringLiteral("InputTextField :: no input_text_field style with the id %1").arg(manifest_id_));
}

double InputTextField::fieldScale() const
{
    return getScaled() * fontScale();
}

int InputTextField::nativeFontSize() const
{
    return int(std::ceil(getScaled() * entry_.font_size * fontScale()));
}

void InputTextField::drawBackground()
{
    const auto symbol = entry_.asset.empty() ? nullptr : createArt(entry_.asset);
    if (!symbol)
        return;
    symbol->setScale(entry_.fixed_width ? getScaled() : fieldScale());
    auto frames = SpriteSequence::create(symbol, 0, 0, std::nullopt, 1);
    frames->sequence = kBackgroundSequence;
    optimizeSprites({frames});

    const auto pack = getTexturePackBySequence(kBackgroundSequence);
    if (!pack)
        return;
    background_ = pack->getClip(kBackgroundFps, kBackgroundSequence);
    background_->setCurrentFrame(0);
    background_->setPosition(0, 0);
    addChild(background_);
    // The cell around the art carries a margin; the text area is laid out on the art.
    background_size_ = symbol->bounds().size();
}

void InputTextField::measureTextArea()
{
    const double width = background_size_.width();
    const double height = background_size_.height();
    const double g = fieldScale();
    if (const auto& gutter = entry_.font_gutter) {
        const double x = g * gutter->gutter_left;
        const double y = g * gutter->gutter_top;
        text_area_
            = QRectF(x, y, width - g * gutter->gutter_right - x, height - g * gutter->gutter_bottom - y);
        return;
    }
    platform::TextFormat format;
    format.font = entry_.font_name;
    format.size = nativeFontSize();
    auto sample = platform::TextField::create(width, height, format);
    sample->setWordWrap(false);
    sample->setAutoSize(platform::AutoSize::Left);
    sample->setText(kSample);
    const int pad = int(height - sample->textHeight()) / 2;
    text_area_ = QRectF(pad, pad, width - 2 * pad, height - 2 * pad);
}

void InputTextField::rebuildReplacement(const QString& text)
{
    if (!hasReplacement())
        return;
    QString shown = default_value_.isEmpty() ? default_text_ : default_value_;
    const quint32 colour = native_ ? native_->color()
        : default_value_.isEmpty() ? entry_.font_color_off
                                   : entry_.font_color_on;
    if (!text.isEmpty())
        shown = text;
    if (isPassword() && shown != default_text_)
        shown = starred(shown);
    drawReplacement(*entry_.text_replace_asset, shown, colour);
    if (!replacement_)
        return;

    if (!tapsOn_ && background_) {
        tapsOn_ = true;
        background_->addEventListener(
            kTouch, guarded(this, [this](const platform::TouchEvent& e) { onBackgroundTouch(e); }));
    }
}

void InputTextField::drawReplacement(const AssetName& asset, const QString& shown, quint32 colour)
{
    if (replacement_) {
        replacement_->removeFromParent();
        replacement_.reset();
    }
    TexturePack::deleteTexturePack(section(), kReplaceSequence);

    const auto symbol = createArt(asset);
    const auto label = symbol ? symbol->text(kReplaceLabel) : nullptr;
    if (!label)
        return;
    label->setText(shown);

    const double g = fieldScale();
    symbol->setTint(Qt::white, 1);
    symbol->setScale(g);
    label->setWidth(text_area_.width() / g);
    if (entry_.multiline)
        label->setHeight(text_area_.height() / g);

    const auto pack = TexturePack::createFromClip(symbol, section(), kReplaceSequence, 1, 1, std::nullopt, 1);
    replacement_ = pack ? pack->getImage() : nullptr;
    if (!replacement_)
        return;
    replacement_->setPosition(text_area_.x(), text_area_.y());
    replacement_->setTouchable(false);
    replacement_->setTint(colour);
    addChild(replacement_);
}

void InputTextField::drawSnapshot()
{
    if (!native_ || gone_)
        return;
    const QString text = native_->text();
    const QString shown = text.isEmpty() ? default_text_ : isPassword() ? starred(text) : text;
    drawReplacement(entry_.multiline ? kSnapshotAreaAsset : kSnapshotAsset, shown,
        text.isEmpty() ? entry_.font_color_off : native_->color());
}

void InputTextField::onBackgroundTouch(const platform::TouchEvent& event)
{
    const platform::Touch* touch = event.touch(background_.get(), platform::Touch::Phase::Ended);
    if (!touch || disabled_ || gone_)
        return;
    if (!background_->bounds(nullptr).contains(touch->global))
        return;
    if (!native_)
        addNativeField();
    if (native_ && !native_->visible())
        showNativeField();
    if (native_)
        native_->assignFocus();
}

// --- the native field ---

QRectF InputTextField::nativeArea() const
{
    QRectF area = text_area_.translated(localToGlobal(QPointF()));
    if (platform::Engine::exists())
        area.translate(0, platform::Engine::instance().viewport().y());
    return area;
}

void InputTextField::addNativeField()
{
    if (native_ || gone_)
        return;
    if (replacement_)
        replacement_->removeFromParent();
    makeNativeField();

    const QRectF area = nativeArea();
    if (platform::Engine::exists() && area.intersects(platform::Engine::instance().viewport()))
        native_->setViewPort(area);
    native_->attach();
    native_->setKeyboardType(keyboardOf(type_));
    if (type_ == InputTextFieldType::DEFAULT)
        native_->setAutoCorrect(use_auto_correct);

    listenToNativeField();
    listenToRoot();
    auto& list = registry();
    if (!list)
        list.emplace();
    list->push_back(std::static_pointer_cast<InputTextField>(shared_from_this()));
    position_ = int(list->size()) - 1;

    if (entry_.returnKeyLabel)
        native_->setReturnKeyLabel(platform::returnKeyLabelFromName(*entry_.returnKeyLabel));
    else
        relabelReturnKeys();
    if (entry_.autoCapitalize)
        native_->setAutoCapitalize(
            entry_.autoCapitalize->compare(QLatin1String("none"), Qt::CaseInsensitive) != 0);
    if (hasReplacement())
        hideNativeField();
}

void InputTextField::makeNativeField()
{
    native_ = make<NativeTextField>(
        entry_.multiline ? NativeTextField::Lines::Multi : NativeTextField::Lines::Single);
    native_->setColor(entry_.font_color_off);
    native_->setEditable(true);
    native_->setFontFamily(entry_.font_name);
    native_->setFontSize(nativeFontSize());
    if (default_value_.isEmpty()) {
        native_->setText(default_text_);
    } else {
        native_->setText(default_value_);
        native_->setColor(entry_.font_color_on);
    }
    native_->setAlign(platform::fieldAlignFromName(entry_.font_align));
    native_->setDisplayAsPassword(isPassword() && !default_value_.isEmpty());
}

void InputTextField::listenToNativeField()
{
    native_->focusIn.connect(guarded(this, [this] { onFocusIn(); }));
    native_->focusOut.connect(guarded(this, [this] { onFocusOut(); }));
    native_->returnPressed.connect(guarded(this, [this] { onReturnKey(); }));
}

void InputTextField::listenToRoot()
{
    const auto root = displayRoot();
    if (!root)
        return;
    root->addEventListener(UIEvent::UI_ADDED, guarded(this, [] { hideAllInstances(); }));
    root->addEventListener(UIEvent::UI_REMOVED, guarded(this, [] { showAllInstances(); }));
}

void InputTextField::relabelReturnKeys()
{
    const auto app = IOrvelApplication::current();
    const bool androidLandscape = app && app->os() == DeviceOperatingSystem::ANDROID
        && app->orientation() == QLatin1String("landscape");
    const auto fields = liveInstances();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& native = fields[i]->native_;
        if (!native)
            continue;
        platform::ReturnKeyLabel label = platform::ReturnKeyLabel::Default;
        if (!native->multiline()) {
            if (androidLandscape)
                label = platform::ReturnKeyLabel::Done;
            else
                label = i + 1 < fields.size() ? platform::ReturnKeyLabel::Next : platform::ReturnKeyLabel::Go;
        }
        native->setReturnKeyLabel(label);
    }
}

void InputTextField::updateViewPort()
{
    if (native_)
        native_->setViewPort(nativeArea());
}

void InputTextField::showNativeField()
{
    if (!native_)
        return;
    updateViewPort();
    native_->setVisible(true);
    if (replacement_)
        replacement_->removeFromParent();
}

void InputTextField::hideNativeField()
{
    if (!native_)
        return;
    native_->setVisible(false);
    if (!hasReplacement())
        drawSnapshot();
    if (replacement_ && !replacement_->parent())
        addChild(replacement_);
}

void InputTextField::assignFocus()
{
    if (hasReplacement()) {
        if (!native_)
            addNativeField();
        if (native_ && !native_->visible())
            showNativeField();
    }
    if (native_)
        native_->assignFocus();
}

void InputTextField::removeFocus()
{
    NativeTextField::clearFocus();
}

void InputTextField::onFocusIn()
{
    if (clear_on_focus_) {
        clearAllErrors();
        clear_on_focus_ = false;
    } else {
        clearErrorState();
    }
    native_->setColor(entry_.font_color_on);
    if (native_->text() == default_text_) {
        if (isPassword())
            native_->setDisplayAsPassword(true);
        native_->setText({});
    } else {
        const int end = int(native_->text().size());
        native_->setSelection(end, end);
    }
    if (replacement_)
        replacement_->removeFromParent();
    default_value_.clear();
}

void InputTextField::onFocusOut()
{
    if (!native_)
        return;
    const QString text = native_->text();
    if (text.isEmpty()) {
        native_->setText(default_text_);
        native_->setDisplayAsPassword(false);
        native_->setColor(entry_.font_color_off);
    } else {
        native_->setColor(entry_.font_color_on);
        const auto result = validate();
        if (result && !result->validated) {
            setErrorState();
            DebugUtils::log(QStringLiteral("Field value '") + (isPassword() ? starred(text) : text)
                + QStringLiteral("' did not pass validation"));
        }
    }
    if (hasReplacement()) {
        hideNativeField();
        rebuildReplacement(native_->text());
        if (replacement_)
            replacement_->setTint(native_->color());
    }
}

void InputTextField::onReturnKey()
{
    if (!native_ || native_->multiline())
        return;
    switch (native_->returnKeyLabel()) {
    case platform::ReturnKeyLabel::Default:
        return;
    case platform::ReturnKeyLabel::Next: {
        const auto& list = registry();
        const auto at = std::size_t(position_) + 1;
        if (list && at < list->size())
            if (const auto next = (*list)[at].lock())
                next->assignFocus();
        return;
    }
    default:
        break;
    }
    const auto keep = shared_from_this();
    removeFocus();
    if (triggers_action)
        triggers_action();
}

// --- leaving ---

void InputTextField::onRemovedFromStage()
{
    if (gone_)
        return;
    gone_ = true;
    removeEventListener(kRemovedFromStage, this);
    kill();
    if (background_)
        background_->removeEventListeners(this);
    if (const auto root = displayRoot())
        root->removeEventListeners(this);
    if (auto& list = registry()) {
        std::erase_if(*list, [this](const platform::Weak<InputTextField>& w) {
            const auto f = w.lock();
            return !f || f.get() == this;
        });
    }
    if (native_) {
        native_->focusIn.disconnect(this);
        native_->focusOut.disconnect(this);
        native_->returnPressed.disconnect(this);
        try {
            native_->detach();
        } catch (...) {
            // The window may already have taken its controls; the field is gone either way.
        }
        native_.reset();
    }
}

// --- the registry ---

std::optional<InputTextField::Registry>& InputTextField::registry()
{
    static std::optional<Registry> fields;
    return fields;
}

std::vector<Ref<InputTextField>> InputTextField::liveInstances()
{
    std::vector<Ref<InputTextField>> out;
    if (const auto& list = registry())
        for (const auto& weak : *list)
            if (auto field = weak.lock())
                out.push_back(std::move(field));
    return out;
}

void InputTextField::hideAllInstances()
{
    for (const auto& field : liveInstances())
        field->hideNativeField();
}

void InputTextField::showAllInstances()
{
    for (const auto& field : liveInstances())
        if (field->native_ && !field->native_->visible() && !field->hasReplacement())
            field->showNativeField();
}

void InputTextField::updateAllViewports()
{
    for (const auto& field : liveInstances())
        field->updateViewPort();
}

void InputTextField::removeAllInstances()
{
    for (const auto& field : liveInstances())
        if (field->native_)
            field->native_->detach();
}

std::optional<InputTextField::Results> InputTextField::validateAll()
{
    if (!registry())
        return std::nullopt;
    Results results;
    for (const auto& field : liveInstances()) {
        auto result = field->validate();
        if (result && !result->validated)
            field->setErrorState();
        results.push_back(std::move(result));
    }
    return results;
}

std::optional<QStringList> InputTextField::getAllValues()
{
    if (!registry())
        return std::nullopt;
    QStringList values;
    for (const auto& field : liveInstances())
        values.append(field->value());
    return values;
}

void InputTextField::clearAllErrors()
{
    for (const auto& field : liveInstances())
        field->clearErrorState();
}
