/*
 * Draws a text input as scene art and switches to a native text field on a tap. construct() picks
 * the style, packs the background, lays out the text area on it and draws the replacement text;
 * the order matters, as each step reads what the earlier ones stored. Replacement and snapshot
 * share one image and one texture sequence, so drawing either discards the other. Shown text comes
 * from the native field, the default value or the label, and password text is starred before it
 * reaches a texture.
 */
#include "framework/display/components/InputTextField.h"

#include <cmath>

#include "framework/core/Orvel.h"
#include "framework/core/OrvelApplication.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/textures/TexturePack.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/StringTools.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/base/Trace.h"
#include "platform/native/NativeTextField.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Image.h"
#include "platform/scene/TouchEvent.h"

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
    // A path such as "ui.inputs.mc_field" asks the library for "mc_field".
    if (asset.isClassPath())
        name = name.section(QLatin1Char('.'), -1);
    return platform::ArtLibrary::shared()->create(name);
}

double fontScale()
{
    const auto& globals = OrvelGlobals::instance;
    return globals && globals->scale ? globals->scale->font_scale() : 1.0;
}

ComponentsSection applicationStyles()
{
    // Styles set on the class take the place of the application's manifest entirely; the two are
    // not merged.
    if (InputTextField::styles)
        return *InputTextField::styles;
    const auto app = Orvel::core ? Orvel::core->application() : nullptr;
    if (!app || !app->manifest())
        return {};
    return ComponentsSection::read(app->manifest()->value(QLatin1String("components")).toObject());
}

} // namespace

QString InputTextField::starred(const QString& text)
{
    return QString(text.size(), QLatin1Char('*'));
}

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
    // Each new field assigns the same two static functions again, so the hooks do not depend on
    // which field was made last.
    DebugUtils::showNativeTextFields = platform::detached([] { showAllInstances(); });
}

// --- the scene part ---

void InputTextField::findEntry()
{
    const ComponentsSection styles = applicationStyles();
    if (const InputTextFieldEntry* entry = styles.inputTextField(manifest_id_)) {
        // Copied, because the section it lies in is a local that ends with this method.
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
    // Rounded up to a whole size: 15 at a factor of 1.5 is 22.5 and becomes 23.
    return int(std::ceil(getScaled() * entry_.font_size * fontScale()));
}

void InputTextField::drawBackground()
{
    const auto symbol = entry_.asset.empty() ? nullptr : createArt(entry_.asset);
    // Without art background_ stays null, which rebuildReplacement checks before it listens for
    // taps.
    if (!symbol)
        return;
    // A fixed-width style leaves the font scale out, so larger text does not widen its background.
    symbol->setScale(entry_.fixed_width ? getScaled() : fieldScale());
    auto frames = SpriteSequence::create(symbol, 0, 0, std::nullopt, 1);
    // The name has to be set before packing, since the pack is looked up by it just below.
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
        // Gutters are design lengths and the background size is already scaled. At a scale of 2,
        // gutters of 10 left and 15 right in a width of 400 give x 20 and a width of 350.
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
    // The space above a centred line serves as padding on all four sides. A background of 400 by
    // 80 and a line of 50 give a pad of 15 and an area of 370 by 50; the casts drop fractions.
    const int pad = int(height - sample->textHeight()) / 2;
    text_area_ = QRectF(pad, pad, width - 2 * pad, height - 2 * pad);
}

void InputTextField::rebuildReplacement(const QString& text)
{
    if (!hasReplacement())
        return;
    // A text passed in wins over the default value, which wins over the label. The colour follows
    // the native field once there is one, and the default value until then.
    QString shown = default_value_.isEmpty() ? default_text_ : default_value_;
    const quint32 colour = native_ ? native_->color()
        : default_value_.isEmpty() ? entry_.font_color_off
                                   : entry_.font_color_on;
    if (!text.isEmpty())
        shown = text;
    // The label is a prompt and stays readable in a password field; other text is starred.
    if (isPassword() && shown != default_text_)
        shown = starred(shown);
    drawReplacement(*entry_.text_replace_asset, shown, colour);
    if (!replacement_)
        return;

    // This method can run many times over the same background, so the flag keeps a tap from being
    // handled more than once.
    if (!tapsOn_ && background_) {
        tapsOn_ = true;
        background_->addEventListener(
            kTouch, guarded(this, [this](const platform::TouchEvent& e) { onBackgroundTouch(e); }));
    }
}

void InputTextField::drawReplacement(const AssetName& asset, const QString& shown, quint32 colour)
{
    // The old image goes first, as it draws from the texture pack deleted next.
    if (replacement_) {
        replacement_->removeFromParent();
        replacement_.reset();
    }
    TexturePack::deleteTexturePack(section(), kReplaceSequence);

    const auto symbol = createArt(asset);
    const auto label = symbol ? symbol->text(kReplaceLabel) : nullptr;
    // Art without a text field of the expected name leaves the input with no replacement, since
    // the old one is already gone.
    if (!label)
        return;
    label->setText(shown);

    const double g = fieldScale();
    // The text goes into the texture in white so that the image's tint further down gives exactly
    // the wanted colour.
    symbol->setTint(Qt::white, 1);
    symbol->setScale(g);
    // The label lies inside the scaled symbol, so the area is converted back: 350 at a scale of 2
    // makes it 175 wide.
    label->setWidth(text_area_.width() / g);
    if (entry_.multiline)
        label->setHeight(text_area_.height() / g);

    const auto pack = TexturePack::createFromClip(symbol, section(), kReplaceSequence, 1, 1, std::nullopt, 1);
    replacement_ = pack ? pack->getImage() : nullptr;
    if (!replacement_)
        return;
    replacement_->setPosition(text_area_.x(), text_area_.y());
    // Touches have to pass through to the background, which holds the tap listener.
    replacement_->setTouchable(false);
    replacement_->setTint(colour);
    addChild(replacement_);
}

void InputTextField::drawSnapshot()
{
    if (!native_ || gone_)
        return;
    const QString text = native_->text();
    // An empty native field shows the label in the "off" colour, as it looked before anything was
    // typed.
    const QString shown = text.isEmpty() ? default_text_ : isPassword() ? starred(text) : text;
    drawReplacement(entry_.multiline ? kSnapshotAreaAsset : kSnapshotAsset, shown,
        text.isEmpty() ? entry_.font_color_off : native_->color());
}

void InputTextField::onBackgroundTouch(const platform::TouchEvent& event)
{
    const platform::Touch* touch = event.touch(background_.get(), platform::Touch::Phase::Ended);
    if (!touch || disabled_ || gone_)
        return;
    // The finger must also lift over the background: dragging off it cancels the tap. The bounds
    // are taken in global coordinates to match the touch.
    if (!background_->bounds(nullptr).contains(touch->global))
        return;
    bringUpNativeField();
    // Checked again, because the call above may leave no native field to focus.
    if (native_)
        native_->assignFocus();
}
