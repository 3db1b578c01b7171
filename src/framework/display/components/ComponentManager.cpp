/*
 * Builds widget art from manifest entries. For buttons, tick boxes and drop-downs the path is the
 * same: find the entry by id, make its clip, set and scale the content, then give the clip to
 * SpriteSequence::create with a hook that corrects the art before a frame is drawn. Measurements
 * that the widget needs later travel in the sequence's metadata, taken once scaling is done. A
 * missing entry or missing art ends in a trace line and null, so callers must check the result.
 */
#include "framework/display/components/ComponentManager.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <cmath>

#include "framework/display/components/ComponentArt.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/components/LoadingIcon.h"
#include "framework/display/components/Pagenator.h"
#include "framework/display/components/ToggleSwitch.h"
#include "framework/textures/SpriteSequence.h"
#include "platform/art/TextField.h"
#include "platform/base/Trace.h"

using platform::Clip;
using platform::Ref;
using platform::TextField;

namespace {

constexpr int kArtBorder = 1;
constexpr double kDropDownStageMargin = 40;

const QString kLogPrefix = QStringLiteral("com.norvane.controllers.ComponentManager :: ");

Ref<TextField> firstField(const Clip& clip)
{
    const auto fields = clip.textFields();
    return fields.empty() ? nullptr : fields.front();
}

Ref<TextField> lastField(const Clip& clip)
{
    const auto fields = clip.textFields();
    return fields.empty() ? nullptr : fields.back();
}

// Shrinks a label that is wider than its box, uniformly, to the box's width; a label that
// fits keeps its size and only moves as its alignment asks.
void fitLabel(TextField& field)
{
    // The box has to be read before setAutoSize, after which width() follows the text instead of
    // the drawn box.
    const QRectF box(field.x(), field.y(), field.width(), field.height());
    const auto align = field.defaultFormat().align;
    field.setAutoSize(platform::AutoSize::Left);
    const double width = field.width();
    // A label 125 wide in a box of 100 gives 0.8; one of 60 gives 1, as labels are never enlarged.
    // An empty label has no width and skips the division.
    const double f = width > 0 ? std::min(box.width() / width, 1.0) : 1.0;
    // The automatic size anchors the label at the left, so the other alignments are restored by
    // hand: a label 60 wide, centred in a box of 100 at x 10, moves to x 30. A left-aligned label
    // keeps its x.
    if (align == platform::TextAlign::Center)
        field.setX(box.x() + (box.width() - width * f) / 2);
    else if (align == platform::TextAlign::Right)
        field.setX(box.x() + box.width() - width * f);
    if (f < 1) {
        field.setY(box.y() + (box.height() - field.height() * f) / 2);
        field.setScaleX(f);
        field.setScaleY(f);
    }
}

QString plainText(const QString& html)
{
    // Tags go before the entities are decoded, so an escaped angle bracket in the text is not
    // mistaken for the start of a tag.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.remove(tags);
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // The ampersand comes last: decoded first, it could complete another entity, and a doubly
    // escaped bracket would be decoded twice.
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

QJsonObject rectJson(const QRectF& r)
{
    return {{QStringLiteral("x"), r.x()}, {QStringLiteral("y"), r.y()}, {QStringLiteral("width"), r.width()},
        {QStringLiteral("height"), r.height()}};
}

} // namespace

// Makes DisplayItem's scaling helpers callable from the factory, which is no display item itself.
class ComponentManager::Scaling : public DisplayItem
{
public:
    using DisplayItem::getMetricScaled;
    using DisplayItem::getScaled;
    using DisplayItem::stage_width;
};

ComponentManager::ComponentManager()
    : scaling_(platform::make<Scaling>())
{ }

Ref<SpriteSequence> ComponentManager::createButton(int manifest_id, const QString& label, bool autoScale,
    NewFrameHook onNewFrame, const BuildArguments& args)
{
    // The section arrives by value and the entry pointer leads into it, so this local has to live
    // for as long as the entry is read.
    const auto components = ComponentArt::components();
    const AssetEntry* entry = components.button(manifest_id);
    const auto clip = entry ? ComponentArt::create(entry->asset) : nullptr;
    if (!clip) {
        platform::trace(kLogPrefix + QStringLiteral("createButton failed as button with id '")
            + QString::number(manifest_id) + QStringLiteral("' not found in manifest JSON"));
        return nullptr;
    }

    if (const auto field = firstField(*clip)) {
        field->setHtmlText(label);
        if (autoScale)
            fitLabel(*field);
    }
    // The font scale is passed as if it were a design length, which multiplies it by the display's
    // factor: a factor of 2 and a font scale of 1.5 draw the button at 3.
    const double scale = scaling_->getScaled(ComponentArt::scaling().font_scale());
    clip->setScale(scale);

    // Frames may show fields of their own: each frame's first field carries the label.
    auto beforeFrame = [clip, label, onNewFrame, args] {
        for (const auto& field : clip->textFields())
            if (field->onFrame()) {
                // A field that already carries the label is left alone; only one that a new frame
                // brings in with other text is written.
                if (field->htmlText() != label)
                    field->setHtmlText(label);
                break;
            }
        // The caller's hook runs after the label is in place, so it sees the finished frame and
        // may still change it.
        if (onNewFrame)
            onNewFrame(clip.get(), clip->currentFrame(), args);
    };
    auto sequence = SpriteSequence::create(
        clip, 0, 0, std::nullopt, kArtBorder, platform::detached(std::move(beforeFrame)));
    // Size and scale are read after setScale, so the width and height are the scaled ones.
    sequence->metadata
        = QJsonObject{{QStringLiteral("scaleX"), clip->scaleX()}, {QStringLiteral("scaleY"), clip->scaleY()},
            {QStringLiteral("width"), clip->width()}, {QStringLiteral("height"), clip->height()}};
    return sequence;
}

QString ComponentManager::linkOf(const QString& label)
{
    const QString open = QStringLiteral("<u>");
    const QString close = QStringLiteral("</u>");
    // This test ignores case while the split below does not. When the tags are in capitals neither
    // search finds anything and the whole label comes back, tags included; createTickbox strips
    // them with plainText.
    if (!label.contains(open, Qt::CaseInsensitive) || !label.contains(close, Qt::CaseInsensitive))
        return {};
    // Split as written: a label underlined in capitals has no lower-case tag to split on.
    const auto start = label.lastIndexOf(open);
    // With "terms" underlined at the end of "Accept the terms", the opening tag stands at 11, the
    // text after it starts at 14, and the closing tag is found 5 characters on.
    const QString afterOpen = start < 0 ? label : label.mid(start + open.size());
    const auto end = afterOpen.indexOf(close);
    return end < 0 ? afterOpen : afterOpen.left(end);
}

Ref<SpriteSequence> ComponentManager::createTickbox(int manifest_id, const QString& label)
{
    const auto components = ComponentArt::components();
    const AssetEntry* entry = components.tickBox(manifest_id);
    const auto clip = entry ? ComponentArt::create(entry->asset) : nullptr;
    if (!clip) {
        platform::trace(kLogPrefix + QStringLiteral("Attempt to create new Tick Box instance with id '")
            + QString::number(manifest_id) + QStringLiteral("' failed. Check manifest."));
        return nullptr;
    }

    // A tick box takes its last text field as the label, where a button takes its first. Art
    // without a field still works: the fitting, the link boxes and the hook's work are then
    // skipped.
    const auto field = lastField(*clip);
    if (field)
        field->setHtmlText(label);
    clip->setScale(scaling_->getScaled(ComponentArt::scaling().font_scale()));

    // The label's width as drawn in the art, read before the font scale is applied; fitWidth uses
    // it as the limit on later frames too.
    const double designWidth = field ? field->boxWidth() : 0;
    const auto fitWidth = [field, designWidth] {
        const auto& scaling = ComponentArt::scaling();
        scaling.applyFontScale(*field, 1);
        // The limit is divided by the font scale: a design width of 200 at a font scale of 1.25
        // sets 160, which the scale brings back to 200.
        if (field->boxWidth() > designWidth)
            field->setWidth(designWidth / scaling.font_scale());
    };
    const auto place = [clip, field] {
        // The automatic size must be on before the height is read, since the centring needs the
        // height of the text and not of the drawn box.
        field->setAutoSize(platform::autoSizeFor(field->defaultFormat().align));
        // Dividing by the clip's scale returns to the clip's own units, in which the field is
        // placed. A clip 90 high at scale 1.5 has 60 units; a label of 25 leaves 35 and goes to y
        // 17. A label taller than the clip starts at 0.
        const double room = clip->height() / clip->scaleY() - field->height();
        field->setY(std::max(0.0, std::floor(room / 2)));
    };
    double fittedScale = 1;
    if (field) {
        fitWidth();
        fittedScale = field->scaleX();
        place();
    }

    // Stays null when there is no field or no link. A link that is not found in the field's text
    // gives an empty array instead.
    QJsonValue rects = QJsonValue::Null;
    // Field text holds no tags or entities, so the link has to be reduced to plain text before it
    // can be searched for.
    if (const QString link = plainText(linkOf(label)); field && !link.isEmpty()) {
        const auto start = field->text().indexOf(link);
        QJsonArray boxes;
        // One box per character rather than one for the link, so a link that wraps over two lines
        // does not cover the space between. Characters without a box are passed over.
        for (qsizetype i = start; start >= 0 && i < start + link.size(); ++i) {
            const QRectF box = field->charBoundaries(int(i));
            if (box.isNull())
                continue;
            // Two steps lead to the drawn size: the field's matrix maps the box into the clip,
            // then the clip's scale is applied. A box at x 40 in a clip scaled by 1.5 is recorded
            // at 60.
            const QRectF inField = field->matrix().mapRect(box);
            boxes.append(rectJson(QRectF(inField.x() * clip->scaleX(), inField.y() * clip->scaleY(),
                inField.width() * clip->scaleX(), inField.height() * clip->scaleY())));
        }
        rects = boxes;
    }

    auto beforeFrame = [field, label, fittedScale, fitWidth, place] {
        if (!field)
            return;
        // The text comes first because the centring measures it. The width is fitted again only if
        // the field no longer has the scale it was fitted at, while the centring is repeated on
        // every call.
        field->setHtmlText(label);
        if (field->scaleX() != fittedScale)
            fitWidth();
        place();
    };
    auto sequence = SpriteSequence::create(
        clip, 1, 2, std::nullopt, kArtBorder, platform::detached(std::move(beforeFrame)));
    sequence->metadata = QJsonObject{{QStringLiteral("rects"), rects}};
    return sequence;
}

Ref<SpriteSequence> ComponentManager::createDropDown(int manifest_id)
{
    const auto components = ComponentArt::components();
    const DropDownEntry* entry = components.dropDown(manifest_id);
    const auto clip = entry ? ComponentArt::create(entry->asset) : nullptr;
    if (!clip) {
        platform::trace(kLogPrefix + QStringLiteral("Attempt to create new Drop Down instance with id '")
            + QString::number(manifest_id) + QStringLiteral("' failed. Check manifest."));
        return nullptr;
    }

    if (const auto label = clip->find(entry->label_textfield))
        label->removeFromParent();
    const auto background = clip->find(entry->background_movieclip);
    if (background) {
        // On a stage 640 wide with a factor of 2 the margin takes 80, so a background of 300 that
        // would scale to 600 stops at 560. The height has no such limit.
        const double cap = scaling_->stage_width() - scaling_->getScaled(kDropDownStageMargin);
        background->setWidth(std::min(scaling_->getMetricScaled(background->width()), cap));
        background->setHeight(scaling_->getMetricScaled(background->height()));
        if (const auto arrow = clip->find(entry->arrow_movieclip)) {
            // The arrow is scaled before it is measured, as its size decides the gap below.
            arrow->setScale(scaling_->getMetricScaled());
            // The gap above the arrow is used again at its right. A background of 560 by 80 and an
            // arrow of 30 by 30 give a gap of 25 and put the arrow 505 from the background's left
            // edge.
            const double y = std::floor((background->height() - arrow->height()) / 2);
            const QPointF origin = ComponentArt::placeOf(*background);
            ComponentArt::placeAt(*arrow, origin + QPointF(background->width() - y - arrow->width(), y));
        }
    }

    // The background has a timeline of its own and is moved to the clip's frame by hand. If it is
    // missing or is no clip, the cast gives null and nothing happens.
    auto beforeFrame = [clip, background] {
        if (auto art = std::dynamic_pointer_cast<Clip>(background))
            art->gotoFrame(clip->currentFrame());
    };
    return SpriteSequence::create(clip, 1, 2, std::nullopt, 0, platform::detached(std::move(beforeFrame)));
}

Ref<DisplayItem> ComponentManager::getLoadingIcon(int manifest_id, double asset_scale)
{
    const auto components = ComponentArt::components();
    const LoadingIconEntry* entry = components.loadingIcon(manifest_id);
    // Three cases end in the trace below: no entry, an entry without a component, and a class path
    // under which nothing is registered.
    auto icon = entry && entry->component
        ? LoadingIconRegistry::create(*entry->component, manifest_id, asset_scale)
        : nullptr;
    if (!icon)
        platform::trace(QStringLiteral("com.norvane.display.controllers.ComponentManager :: Error "
                                       "retrieving loading icon with id '")
            + QString::number(manifest_id) + QStringLiteral("'. Please check manifest."));
    return icon;
}

Ref<ToggleSwitch> ComponentManager::getToggleSwitch(int manifest_id, bool default_value,
    platform::Callback<void(ToggleSwitch&)> onToggle, const QString& label)
{
    // No lookup is made here or in the two methods below, so an unknown id gives neither a trace
    // line nor null from the factory itself.
    return platform::make<ToggleSwitch>(manifest_id, default_value, std::move(onToggle), label);
}

Ref<InputTextField> ComponentManager::getInputTextField(
    int manifest_id, const QString& inputTextFieldType, const QString& label, const QString& default_value)
{
    return platform::make<InputTextField>(manifest_id, inputTextFieldType, label, default_value);
}

Ref<Pagenator> ComponentManager::getPagenator(int manifest_id, int default_value, int max_value)
{
    return platform::make<Pagenator>(manifest_id, default_value, max_value);
}
