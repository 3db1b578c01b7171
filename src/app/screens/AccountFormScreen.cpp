/*
 * Builds an account form in one pass, then leaves the native fields to a second step. Art for
 * intros and buttons is first drawn into sequences with names made from their index, the sequences
 * are packed, and later steps fetch the packed art back by the same names. Layout runs from top to
 * bottom on the canvas, where each row is placed under the lowest edge of what is already there,
 * so the order of the steps decides the result. The footer is added last, the column above it is
 * squeezed if it reaches too far down, and only then do the slides start from the final positions.
 */
#include "app/screens/AccountFormScreen.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

#include "app/screens/AccountFormController.h"
#include "framework/animation/BTween.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/display/components/IComponentManager.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/base/Trace.h"

using platform::Container;
using platform::DisplayObject;
using platform::Ref;

namespace {

// Name of the text field an intro clip must hold; without it the intro is skipped.
const QString kIntroLabel = QStringLiteral("label");
// Follows the button's index, so the first footer button is drawn into and fetched from
// "0_footerbutton". The differing suffixes keep footer and body buttons of the same index apart.
const QString kFooterSuffix = QStringLiteral("_footerbutton");
const QString kBodySuffix = QStringLiteral("_bodybutton");

const AccountFormModel& emptyModel()
{
    // Made on the first call and shared by every screen that falls back to it.
    static const auto model = platform::make<AccountFormModel>(nullptr);
    return *model;
}

} // namespace

QJsonObject AccountFormScreen::formExample(int fields, std::initializer_list<const char*> introAssets,
    std::initializer_list<ExampleButton> footer, std::initializer_list<ExampleButton> body)
{
    QJsonArray fieldList;
    // Counted from 1 because the text ids are: 3 fields give field1, field2 and field3.
    for (int i = 1; i <= fields; ++i)
        fieldList.append(QJsonObject{{"type", 0}, {"language_id", QStringLiteral("field%1").arg(i)}});
    const auto buttons = [](std::initializer_list<ExampleButton> list) {
        QJsonArray out;
        for (const auto& b : list)
            out.append(QJsonObject{{"button_id", b.id}, {"asset", QJsonValue::Null}, {"language_id", b.label},
                {"action", b.action}});
        return out;
    };
    QJsonObject presets{{"background", 1},
        {"header",
            QJsonObject{{"type", 1}, {"label", "header"}, {"showLogo", false}, {"showBackButton", true},
                {"showMenuButton", false}}},
        {"fields", fieldList}, {"footer_buttons", buttons(footer)}};
    const char* introIds[] = {"intro_text", "intro_text2"};
    int n = 0;
    for (const char* asset : introAssets) {
        // Only two intro keys exist, so a third asset is dropped rather than read past the end of
        // introIds.
        if (n == 2)
            break;
        presets.insert(
            QString::fromLatin1(introIds[n]), QJsonObject{{"asset", asset}, {"language_id", introIds[n]}});
        ++n;
    }
    // With no body buttons the key is left out altogether, not written as an empty list.
    if (body.size() > 0)
        presets.insert(QStringLiteral("body_buttons"), buttons(body));
    return QJsonObject{{"presets", presets}};
}

AccountFormScreen::AccountFormScreen(int manifest_id)
    : OrvelScreen(manifest_id, &AccountFormScreen::buildForm, &AccountFormScreen::completeEntry)
{ }

Ref<InputTextField> AccountFormScreen::input(int i) const
{
    return i >= 0 && i < int(inputs_.size()) ? inputs_[i] : nullptr;
}

AccountFormModel& AccountFormScreen::model() const
{
    // A missing model, or one of another type, gives the blank shared one, so callers can use the
    // reference without a check.
    if (auto* model = dynamic_cast<AccountFormModel*>(getModel().get()))
        return *model;
    return const_cast<AccountFormModel&>(emptyModel());
}

Ref<AccountFormController> AccountFormScreen::controller() const
{
    return std::dynamic_pointer_cast<AccountFormController>(getController());
}

// Both drawIntros() and placeIntros() ask for this name, so an override must give the same answer
// for the same index, and a different one for each intro.
QString AccountFormScreen::introSequence(int index) const
{
    return QString::number(index) + QStringLiteral("_intro");
}

// --- the recipe's steps ---

void AccountFormScreen::buildForm()
{
    // Read before any drawing, since intro labels and art buttons are both sized with it. Without
    // globals it stays 1.
    if (const auto& globals = OrvelGlobals::instance; globals && globals->scale)
        font_scale_ = globals->scale->font_scale();

    SpriteSheetHelper::Sequences sprites;
    drawIntros(sprites);
    makeFields();
    drawButtons(model().footer_buttons, kFooterSuffix, sprites);
    drawButtons(model().body_buttons, kBodySuffix, sprites);
    drawExtras(sprites);
    // Everything to be packed must be in the list by now; the button and intro pictures below are
    // looked up among the packed sequences.
    optimizeSprites(sprites);

    canvas_ = getCanvas();
    footer_buttons_ = makeButtons(model().footer_buttons, kFooterSuffix);
    body_buttons_ = makeButtons(model().body_buttons, kBodySuffix);
    // Intros, body and footer go on in this order because each stacked row starts at
    // contentBottom(). A footer added earlier would push the body below it.
    placeIntros();
    layoutBody();
    placeFooterButtons();
    fitAboveFooter();
    // Comes after fitAboveFooter(), as each slide ends at the place the item has when the tween is
    // made.
    slideIn();
    afterBuild();
}

void AccountFormScreen::completeEntry()
{
    attachNativeFields();
}

void AccountFormScreen::attachNativeFields()
{
    // No null check is needed, since addInput() stores only fields that were made.
    for (const auto& field : inputs_)
        field->addNativeField();
}

void AccountFormScreen::drawIntros(SpriteSheetHelper::Sequences& sprites)
{
    const auto& intros = model().intros;
    for (int i = 0; i < int(intros.size()); ++i) {
        // Not drawn here; placeIntros() creates it from the registry. The index still advances, so
        // a drawn intro after it is "1_intro".
        if (intros[i].isClassPath())
            continue;
        auto clip = platform::ArtLibrary::shared()->create(intros[i].asset);
        const auto label = clip ? clip->text(kIntroLabel) : nullptr;
        if (!label) {
            platform::trace(className() + QStringLiteral(" :: the intro art '") + intros[i].asset
                + QStringLiteral("' lacks its text field 'label'"));
            continue;
        }
        label->setHtmlText(intros[i].text);
        if (const auto& globals = OrvelGlobals::instance; globals && globals->scale)
            globals->scale->applyFontScale(*label, font_scale_);
        label->moveTo(0, 0);
        clip->setScale(getScaled());
        auto sequence = SpriteSequence::create(clip, 1, 1);
        sequence->sequence = introSequence(i);
        sprites.push_back(sequence);
    }
}

void AccountFormScreen::drawButtons(const std::vector<AccountFormModel::Button>& buttons,
    const QString& suffix, SpriteSheetHelper::Sequences& sprites)
{
    const auto factory = components();
    for (int i = 0; i < int(buttons.size()); ++i) {
        const auto& preset = buttons[i];
        Ref<SpriteSequence> sequence;
        if (!preset.asset.isEmpty()) {
            auto clip = platform::ArtLibrary::shared()->create(preset.asset);
            if (!clip)
                continue;
            // Only text fields directly under the clip take the label; those nested deeper keep
            // their own text.
            for (const auto& field : clip->textFields())
                if (field->parent().get() == clip.get())
                    field->setHtmlText(preset.label);
            clip->setScale(font_scale_);
            sequence = SpriteSequence::create(clip);
        } else if (factory) {
            sequence = factory->createButton(preset.button_id, preset.label);
        }
        if (!sequence)
            continue;
        // Named by the preset's index even when an earlier button was skipped, so makeButtons()
        // can match each picture to its preset.
        sequence->sequence = QString::number(i) + suffix;
        sprites.push_back(sequence);
    }
}

std::vector<Ref<OrvelButton>> AccountFormScreen::makeButtons(
    const std::vector<AccountFormModel::Button>& buttons, const QString& suffix)
{
    std::vector<Ref<OrvelButton>> made;
    const auto control = controller();
    for (int i = 0; i < int(buttons.size()); ++i) {
        const QString sequence = QString::number(i) + suffix;
        const auto pack = getTexturePackBySequence(sequence);
        // A button that was not drawn is left out, so positions in the result can differ from the
        // presets: if preset 0 has no art, preset 1 becomes element 0, still with its own action
        // and name.
        if (!pack)
            continue;
        auto button = platform::make<OrvelButton>(pack, OrvelButton::TouchCallback(), sequence);
        button->action = buttons[i].action;
        button->name = sequence;
        // The button stores this callback, so the callback holds the button weakly; a strong
        // reference would keep the button alive through itself.
        if (control)
            button->onRelease
                = platform::guarded(control, [c = control.get(), weak = platform::Weak<OrvelButton>(button)] {
                      if (const auto tapped = weak.lock())
                          c->buttonHandler(*tapped);
                  });
        made.push_back(button);
    }
    return made;
}

void AccountFormScreen::placeIntros()
{
    const auto& intros = model().intros;
    for (int i = 0; i < int(intros.size()); ++i) {
        Ref<DisplayObject> item;
        if (intros[i].isClassPath())
            item = std::dynamic_pointer_cast<DisplayObject>(LibraryItemRegistry::create(intros[i].asset));
        else
            item = imageOf(introSequence(i));
        // An intro that could not be made takes no room, and the next one moves up.
        if (!item)
            continue;
        // A class-path intro stands at the origin; a drawn one under what came before it.
        item->setPosition(0, intros[i].isClassPath() || i == 0 ? 0 : contentBottom());
        canvas_->addChild(item);
    }
}

void AccountFormScreen::layoutBody()
{
    // The first field stands vs() under the intros and the others vg() apart. The second call
    // opens a vs() gap again before the body buttons.
    stackCentred(Targets(inputs_.begin(), inputs_.end()), vs());
    stackCentred(Targets(body_buttons_.begin(), body_buttons_.end()), vs());
}

void AccountFormScreen::placeFooterButtons()
{
    footer_group_ = canvas_->addChild(platform::make<Container>());
    for (int i = 0; i < int(footer_buttons_.size()); ++i) {
        const auto& button = footer_buttons_[i];
        // The group's height grows with each button added: with buttons 40 high and vg() 10, the
        // second stands at 50 and the group ends at 90.
        button->setPosition(0, footer_group_->height() + (i > 0 ? vg() : 0));
        footer_group_->addChild(button);
    }
    const QRectF area = getCanvasArea();
    // Needs the group complete, because its full size sets the position: a group 90 high on a
    // canvas of 480 starts at 390.
    footer_group_->setPosition(centredX(*footer_group_), std::floor(area.height() - footer_group_->height()));
}

// On a stage wider for its height than a phone (a tablet) the column can reach down under
// the footer buttons. The gaps between its rows then shrink, evenly, until it clears them.
void AccountFormScreen::fitAboveFooter()
{
    std::vector<Ref<DisplayObject>> column;
    for (const auto& child : canvas_->children())
        if (child != footer_group_)
            column.push_back(child);
    if (column.empty() || footer_buttons_.empty())
        return;
    // Children stand in the order they were added, which need not be top to bottom. Rows with
    // equal y keep their order.
    std::stable_sort(
        column.begin(), column.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });

    const auto top = [](const DisplayObject& item) { return item.bounds(item.parent()).top(); };
    const auto bottom = [](const DisplayObject& item) { return item.bounds(item.parent()).bottom(); };
    double lowest = 0;
    for (const auto& item : column)
        lowest = std::max(lowest, bottom(*item));
    // How far the column passes the line vg() above the footer. With the footer at 400, vg() 10
    // and the lowest edge at 420, the overflow is 30.
    const double overflow = lowest - (footer_group_->y() - vg());
    if (overflow <= 0)
        return;

    // The gap above each row: from the lowest bottom of the rows above to the row's top.
    std::vector<double> gaps(column.size(), 0);
    double reached = bottom(*column.front());
    double total = 0;
    for (std::size_t i = 1; i < column.size(); ++i) {
        // Items side by side or overlapping count as having no gap, so they are not pulled further
        // into each other.
        gaps[i] = std::max(0.0, top(*column[i]) - reached);
        reached = std::max(reached, bottom(*column[i]));
        total += gaps[i];
    }
    // With no gaps there is nothing to shrink, and the division below would be by zero.
    if (total <= 0)
        return;
    // The share of each gap that stays. An overflow of 30 with gaps of 40 and 80 keeps 0.75: the
    // second row rises 10, the third 10 + 20 = 30. When the overflow exceeds the total, the gaps
    // close fully and no more.
    const double keep = std::max(0.0, 1 - overflow / total);
    double lifted = 0;
    for (std::size_t i = 1; i < column.size(); ++i) {
        // Adds up down the column, as a row moves by its own cut plus those of the rows above. The
        // first row never moves.
        lifted += gaps[i] * (1 - keep);
        column[i]->setY(std::floor(column[i]->y() - lifted));
    }
}

void AccountFormScreen::slideIn()
{
    // The side the screen enters from, taken from its own x: 320 gives 1, -320 gives -1, and
    // anything less than a pixel off gives 0, which means no slide.
    const int direction = int(std::trunc(std::clamp(x(), -1.0, 1.0)));
    if (direction == 0)
        return;
    const Targets targets = slideInTargets();
    for (int k = 0; k < int(targets.size()); ++k) {
        const auto& target = targets[k];
        if (!target)
            continue;
        // The delay follows the place in the list, so the third target starts 4 frames after the
        // first; a null target still uses up its turn.
        auto tween = BTween::create(target, kSlideFrames, BTween::EASE_OUT, kSlideStaggerFrames * k);
        tween->moveFrom(target->x() + direction * getScaled(kSlideDistance), target->y());
        tween->start();
    }
}

// --- pieces ---

Ref<InputTextField> AccountFormScreen::addInput(
    int style, const QString& type, const QString& placeholder, const QString& default_value)
{
    const auto factory = components();
    if (!factory)
        return nullptr;
    auto field = factory->getInputTextField(style, type, placeholder, default_value);
    // A field that could not be made is not stored, so the fields after it take lower indexes in
    // inputs().
    if (field)
        inputs_.push_back(field);
    return field;
}

Ref<DisplayObject> AccountFormScreen::imageOf(const QString& sequence) const
{
    const auto pack = getTexturePackBySequence(sequence);
    return pack ? pack->getImage(sequence) : nullptr;
}

// --- layout helpers ---

double AccountFormScreen::vs() const
{
    const auto& globals = OrvelGlobals::instance;
    return globals && globals->layout ? getScaled(globals->layout->vertical_spacing) : 0;
}

double AccountFormScreen::vg() const
{
    const auto& globals = OrvelGlobals::instance;
    return globals && globals->layout ? getScaled(globals->layout->vertical_spacing_in_group) : 0;
}

double AccountFormScreen::contentBottom() const
{
    if (!canvas_ || canvas_->numChildren() == 0)
        return 0;
    // Measured in the canvas's own coordinates, so the canvas's position on the screen does not
    // matter.
    return canvas_->bounds(canvas_.get()).bottom();
}

double AccountFormScreen::centredX(const DisplayObject& item) const
{
    // Rounded down to a whole pixel: an item 101 wide on a canvas of 320 stands at 109, not 109.5.
    return std::floor((getCanvasArea().width() - item.width()) / 2);
}

void AccountFormScreen::placeCentred(DisplayObject& item, double y) const
{
    item.setPosition(centredX(item), y);
}

void AccountFormScreen::stackCentred(const Targets& items, double first_gap)
{
    bool first = true;
    for (const auto& item : items) {
        if (!item)
            continue;
        // Measured before the item is added, or it would count itself. With content ending at 100,
        // a first gap of 20, vg() 8 and items 30 high, the tops are 120 and 158. A null item does
        // not use up the first gap.
        placeCentred(*item, contentBottom() + (first ? first_gap : vg()));
        canvas_->addChild(item);
        first = false;
    }
}
