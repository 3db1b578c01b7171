/*
 * Builds a screen header by scaling library art to the stage, rasterising it into named sequences
 * and placing the resulting images and buttons as children. build() stores the callbacks first,
 * because rasterise() uses them to decide which buttons are drawn and how much room the heading
 * gets. place() then finds the packs by the same names and ends with fitCentredItems(), which
 * resolves overlaps between the finished children. A tap comes back through releaseHandler(),
 * which uses the button's action name to pick the callback.
 */
#include "framework/display/screen/HeaderTemplate.h"

#include <cmath>

#include "framework/controllers/ScreenManager.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/display/components/OrvelButton.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/base/Loose.h"
#include "platform/base/Trace.h"
#include "platform/scene/Image.h"

using platform::Ref;

namespace {

const QString kPrefix = QStringLiteral("com.norvane.display.template.HeaderTemplate :: ");
const QString kBackground = QStringLiteral("background");
const QString kHeading = QStringLiteral("heading");
const QString kBar = QStringLiteral("bg");
// The order matters: place() adds the buttons in this order and derives their names from the
// index, so the first becomes "0_but".
const QStringList kButtons{
    HeaderTemplate::BACK_BUTTON, HeaderTemplate::MENU_BUTTON, HeaderTemplate::LOGO_BUTTON};
const QString kButtonNameSuffix = QStringLiteral("_but");

double fontScale()
{
    const auto& globals = OrvelGlobals::instance;
    return globals && globals->scale ? globals->scale->font_scale() : 1;
}

// The pointer to member lets one function read either side. Missing globals, a missing layout and
// NaN all give 0.
double gutter(double LayoutGlobals::*side)
{
    const auto& globals = OrvelGlobals::instance;
    const double value = globals && globals->layout ? (*globals->layout).*side : 0;
    return std::isnan(value) ? 0 : value;
}

// A pack image placed where its art stood in the header.
void placeAtOffset(platform::DisplayObject& item, const TexturePack& pack, const QString& sequence)
{
    // A sequence without a recorded offset is placed at the origin.
    const QPointF offset = pack.getOffset(sequence).value_or(QPointF());
    item.setPivot(0, 0);
    item.setPosition(offset.x(), offset.y());
}

// The rectangles must also meet vertically to count. Spans of 100 to 300 and 260 to 340 overlap by
// 40.
double horizontalOverlap(const QRectF& a, const QRectF& b)
{
    if (!a.intersects(b))
        return 0;
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left());
}

} // namespace

HeaderTemplate::HeaderTemplate(const QJsonObject& manifest_data)
    : id_(platform::loose::int32(manifest_data.value(QLatin1String("id")), -1))
    , asset_(platform::loose::text(manifest_data.value(QLatin1String("asset"))))
    , alignment_(platform::loose::object(manifest_data.value(QLatin1String("alignment"))))
{ }

void HeaderTemplate::registerClass()
{
    HeaderRegistry::add<HeaderTemplate>(CLASS_PATH);
}

void HeaderTemplate::build(const BuildArguments& args)
{
    build(args.value<QString>(0), args.value<platform::Action>(1), args.value<platform::Action>(2),
        args.value<platform::Action>(3));
}

void HeaderTemplate::build(const QString& heading, platform::Action onMenuButton,
    platform::Action onBackButton, platform::Action onLogo)
{
    onMenu_ = std::move(onMenuButton);
    onBack_ = std::move(onBackButton);
    onLogo_ = std::move(onLogo);

    rasterise(heading);
    place();

    // build() may run again on the same header; the flag keeps the listener from being added
    // twice.
    if (!listening_) {
        listening_ = true;
        addEventListener(kRemovedFromStage, platform::guarded(this, [this] { removeHandler(); }));
    }

    // The menu follows the callback on each build, so rebuilding without onMenuButton takes away a
    // menu added earlier.
    if (const auto manager = screen_manager()) {
        if (onMenu_)
            manager->addMenu();
        else
            manager->removeMenu();
    }
}

// Empty when the manifest gives no usable number, which callers must tell apart from 0, the value
// for centred.
std::optional<int> HeaderTemplate::alignmentOf(const QString& button) const
{
    return platform::loose::maybeInt32(alignment_.value(button));
}

void HeaderTemplate::rasterise(const QString& heading)
{
    const auto art = platform::ArtLibrary::shared()->create(asset_);
    const auto bar = art ? art->clip(kBar) : nullptr;
    if (!bar) {
        // Without its bar the header cannot be laid out: it stays empty.
        platform::trace(kPrefix + QStringLiteral("the art '%1' has no bar (\"%2\")").arg(asset_, kBar));
        return;
    }
    const auto field = art->text(kHeading);
    // The heading's top as a share of the bar's height, read before the bar is scaled. A field at
    // y 20 in a bar 80 high gives 0.25, which puts it at 30 once the bar is 120 high. A bar
    // without height gives 0 instead of a division by zero.
    const double py = field && bar->height() > 0 ? field->y() / bar->height() : 0;
    const double fs = getScaled(fontScale());

    bar->setScaleY(bar->scaleY() * fs);
    // Stretches the bar sideways only, which is why barScale is taken from the vertical scale
    // below.
    bar->setWidth(stage_width());
    bar->moveTo(0, 0);
    const double barHeight = bar->height();
    const double barScale = bar->scaleY();

    SpriteSheetHelper::Sequences sequences;
    // The height is rounded down so that the background covers whole pixels.
    auto background
        = SpriteSequence::create(bar, 1, 1, QRectF(0, 0, stage_width(), std::floor(barHeight)), 0);
    background->sequence = kBackground;
    sequences.push_back(background);

    rasteriseButtons(art, barScale, py, barHeight, sequences);
    if (field)
        sequences.push_back(rasteriseHeading(field, heading, py, barHeight, fs));

    optimizeSprites(sequences);
}

void HeaderTemplate::rasteriseButtons(const Ref<platform::Clip>& art, double barScale, double py,
    double barHeight, SpriteSheetHelper::Sequences& sequences)
{
    for (const QString& name : kButtons) {
        const auto button = art->clip(name);
        if (!button)
            continue;
        // Both axes take the bar's vertical scale, so the button is not stretched with the bar's
        // width. Its width and height must be read after this.
        button->setScale(button->scaleX() * barScale);
        const double width = button->width();
        const double height = button->height();
        // -2 stands for no alignment: it matches none of the cases, and the button keeps the
        // position the art gave it.
        switch (alignmentOf(name).value_or(-2)) {
        case -1:
            button->moveTo(0, 0);
            break;
        case 1:
            button->moveTo(stage_width() - width, 0);
            break;
        case 0:
            // Centres the button in the strip above the heading. With py 0.25, a bar of 120 and a
            // button 20 high, the strip is 30 and y is 5.
            button->moveTo(
                std::floor((stage_width() - width) / 2), std::floor((py * barHeight - height) / 2));
            break;
        default:
            break;
        }
        // A button without a callback gets no sequence, and place() makes no button where it finds
        // no pack.
        if (!callbackOf(name))
            continue;
        auto sequence = SpriteSequence::create(button, 0, 0, {}, 0);
        sequence->sequence = name;
        sequences.push_back(sequence);
    }
}

Ref<SpriteSequence> HeaderTemplate::rasteriseHeading(
    const Ref<platform::TextField>& field, const QString& heading, double py, double barHeight, double fs)
{
    QRectF band;
    // Reads the stored callbacks, so build() must have set them before this runs.
    if (onBack_ || onMenu_) {
        // A square of the bar's height stays free at each end for the buttons.
        band.setX(barHeight);
        // Follows setX() on purpose: QRectF keeps its right edge when x is set, which changes the
        // width. On a stage of 800 with a bar of 100, the band runs from 100 to 700.
        band.setWidth(stage_width() - 2 * barHeight);
    } else {
        band.setX(getScaled(gutter(&LayoutGlobals::gutter_left)));
        band.setWidth(stage_width() - band.x() - getScaled(gutter(&LayoutGlobals::gutter_right)));
    }
    band.setY(py * barHeight);
    // Likewise set after y, since setY() keeps the bottom edge and alters the height.
    band.setHeight(barHeight - band.y());

    field->setAutoSize(platform::AutoSize::Center);
    // Divided by the scale that is applied next, so the field fills the band on screen: a band of
    // 600 at fs 1.5 needs a width of 400.
    field->setWidth(band.width() / fs);
    field->setScale(fs);
    field->setX(band.x());
    field->setHtmlText(heading);
    // A long heading (a project's name) is set a little smaller to stay on one line; one the
    // smallest size cannot hold, or one broken on purpose, keeps its lines.
    if (!heading.contains(QStringLiteral("<br"), Qt::CaseInsensitive))
        for (double k = 1 - kHeadingShrinkStep; field->numLines() > 1 && k >= kHeadingLeastScale - 1e-9;
             k -= kHeadingShrinkStep) {
            // A smaller scale gets a wider field, so the text gains room on the line while the
            // field still spans the band. At k 0.9, fs 1.5 and a band of 600, the width is about
            // 444.
            field->setWidth(band.width() / (fs * k));
            field->setScale(fs * k);
            // True on the last permitted step if the text still wraps: the full size comes back
            // and the heading keeps several lines. The 1e-9 absorbs rounding from repeated
            // subtraction, which could otherwise drop the smallest step.
            if (field->numLines() > 1 && k - kHeadingShrinkStep < kHeadingLeastScale - 1e-9) {
                field->setWidth(band.width() / fs);
                field->setScale(fs);
            }
        }

    const auto logo = alignmentOf(LOGO_BUTTON);
    // With the logo centred, or no alignment given for it, the heading starts at the band's top;
    // with the logo at a side, it is centred in the whole bar.
    if (!logo || *logo == 0)
        field->setY(band.y());
    else
        field->setY(std::floor((barHeight - field->height()) / 2));

    widenUntilFirstWordFits(*field);

    auto holder = platform::Clip::create();
    holder->addChild(field);
    auto sequence = SpriteSequence::create(holder, 1, 1, {}, 1);
    sequence->sequence = kHeading;
    return sequence;
}

// A heading whose first word is wider than the band would be cut inside that word; the
// field grows until the word sits on the first line. Where a line break comes before the
// first space no width brings the space up, so the field is left as it is.
void HeaderTemplate::widenUntilFirstWordFits(platform::TextField& field)
{
    const QString text = field.text();
    const int firstSpace = int(text.indexOf(QLatin1Char(' ')));
    if (text.isEmpty() || firstSpace < 0 || field.lineIndexOfChar(firstSpace) < 1)
        return;

    // The same text on one unbroken line tells how wide the field must grow at most.
    auto probe = platform::TextField::create(field.boxWidth(), field.boxHeight(), field.defaultFormat());
    probe->setStyleSheet(field.styleSheet());
    probe->setWordWrap(false);
    probe->setHtmlText(field.htmlText());
    // Even without wrapping the space is on a later line, so a line break comes first.
    if (probe->lineIndexOfChar(firstSpace) > 0)
        return;
    const double needed = probe->charBoundaries(firstSpace).left() + kHeadingWidenStep;

    // Ends as soon as the space reaches the first line; the width limit ends it in any case, so it
    // cannot run forever.
    while (field.lineIndexOfChar(firstSpace) > 0 && field.boxWidth() <= needed) {
        field.setWidth(field.boxWidth() + kHeadingWidenStep);
        // Recentred on the stage, not the band, after each step, so the field may reach into the
        // room kept for buttons; fitCentredItems() deals with that overlap.
        field.setX(std::floor((stage_width() - field.width()) / 2));
    }
}

void HeaderTemplate::place()
{
    // Clears the children of an earlier build, so building again does not stack a second header on
    // the first.
    removeChildren();
    const auto backgroundPack = getTexturePackBySequence(kBackground);
    if (!backgroundPack)
        return;
    if (auto image = backgroundPack->getImage(kBackground)) {
        image->setPosition(0, 0);
        addChild(image);
    }
    if (const auto pack = getTexturePackBySequence(kHeading)) {
        if (auto image = pack->getImage(kHeading)) {
            image->name = kHeading;
            placeAtOffset(*image, *pack, kHeading);
            addChild(image);
        }
    }
    for (int index = 0; index < kButtons.size(); ++index) {
        const QString& name = kButtons.at(index);
        const auto pack = getTexturePackBySequence(name);
        if (!pack)
            continue;
        auto button = platform::make<OrvelButton>(pack,
            platform::guarded(this, [this](const platform::Touch& touch) { releaseHandler(touch); }), name);
        placeAtOffset(*button, *pack, name);
        // The action ties the button to its callback, its alignment and the getters; the name
        // plays no part in those lookups.
        button->action = name;
        button->name = QString::number(index) + kButtonNameSuffix;
        addChild(button);
    }
    // Needs all children in place, since it compares their bounds.
    fitCentredItems();
}

// A centred heading or button that runs under a side button is pulled in at both ends by
// the widest overlap, keeping its proportions and its vertical centre.
void HeaderTemplate::fitCentredItems()
{
    std::vector<Ref<platform::DisplayObject>> centred;
    std::vector<QRectF> sides;
    for (const auto& child : children()) {
        if (const auto button = std::dynamic_pointer_cast<OrvelButton>(child)) {
            // A button with no alignment is not equal to 0 and so counts as a side button.
            if (alignmentOf(button->action) == 0)
                centred.push_back(child);
            else
                sides.push_back(child->bounds(this));
        } else if (child->name == kHeading) {
            centred.push_back(child);
        }
    }
    for (const auto& item : centred) {
        const QRectF bounds = item->bounds(this);
        double m = 0;
        // Uses the widest overlap for both ends, so the item stays centred. A heading 220 wide
        // that runs 10 under the back button moves right by 10 and becomes 200 wide.
        for (const QRectF& side : sides)
            m = std::max(m, horizontalOverlap(bounds, side));
        if (m <= 0)
            continue;
        const double oldHeight = item->height();
        item->setX(item->x() + m);
        item->setWidth(item->width() - 2 * std::trunc(m));
        // Setting the width changed only the horizontal scale; copying it restores the
        // proportions, and the next line shares the lost height between top and bottom.
        item->setScaleY(item->scaleX());
        item->setY(item->y() + std::floor((oldHeight - item->height()) / 2));
    }
}

platform::Action HeaderTemplate::callbackOf(const QString& action) const
{
    if (action == BACK_BUTTON)
        return onBack_;
    if (action == MENU_BUTTON)
        return onMenu_;
    if (action == LOGO_BUTTON)
        return onLogo_;
    return {};
}

void HeaderTemplate::releaseHandler(const platform::Touch& touch)
{
    // The touch does not keep its target alive, so the button may be gone; a target of another
    // type gives null as well.
    const auto button = std::dynamic_pointer_cast<OrvelButton>(touch.target.lock());
    if (!button)
        return;
    // A copy: the callback may replace this header and its callbacks with it.
    const platform::Action callback = callbackOf(button->action);
    callback();
}

// Searches direct children by action and returns null for a button that was not drawn.
Ref<OrvelButton> HeaderTemplate::directButton(const QString& action) const
{
    for (const auto& child : children())
        if (auto button = std::dynamic_pointer_cast<OrvelButton>(child); button && button->action == action)
            return button;
    return nullptr;
}

Ref<OrvelButton> HeaderTemplate::getBackButton()
{
    return directButton(BACK_BUTTON);
}

Ref<OrvelButton> HeaderTemplate::getMenuButton()
{
    return directButton(MENU_BUTTON);
}

void HeaderTemplate::removeHandler()
{
    removeEventListener(kRemovedFromStage, this);
    // Cleared together with the listener, so that a later build() registers it again.
    listening_ = false;
    kill();
}
