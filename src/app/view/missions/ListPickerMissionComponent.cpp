/*
 * Keeps the choice as an index into the record's values and shows it on a button whose label is
 * part of its art. A new choice therefore means a new button: onPicked stores the row, has
 * buildDropdown draw the art again, then ticks the view and reports the text. construct must add
 * the text pair first, since the drop-down's place is measured from the height below it.
 */
#include "app/view/missions/ListPickerMissionComponent.h"

#include <QColor>
#include <QRandomGenerator>

#include "app/data/AnswerComponentData.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/missions/MissionViewParts.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/extension/DialogBridge.h"
#include "framework/utils/StringTools.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"

using namespace platform;

namespace {

// The art's design width: the column between the gutters.
constexpr double kArtWidth = 1142;
constexpr QColor kPromptColour{0x66, 0x66, 0x66};

// The drop-down grows with the device's text size; its box is narrowed by as much, so that
// it still fills the column and no more.
void fitToColumn(Clip& clip)
{
    // The box is set narrower here and enlarged again by the clip's scale in buildDropdown. At a
    // text scale of 1.25 the width becomes 1142 / 1.25 = 913.6 and the change -228.4; scaled by
    // 1.25 the box is 1142 wide again. The chevron moves left and the label shrinks by the same
    // 228.4.
    const double width = kArtWidth / chrome::fontScale();
    const double change = width - kArtWidth;
    for (const char* name : {"bg", "bg_down"})
        if (const auto node = clip.find(QString::fromLatin1(name)))
            node->setWidth(width);
    if (const auto chevron = clip.find(QStringLiteral("chevron")))
        chevron->setX(chevron->x() + change);
    if (const auto label = clip.text(QStringLiteral("label")))
        label->setWidth(label->boxWidth() + change);
}

} // namespace

ListPickerMissionComponent::ListPickerMissionComponent(const MissionComponentValues& values)
    : MissionComponent(values)
    , record_(std::dynamic_pointer_cast<ListPickerMissionComponentData>(values.component_data))
{ }

Ref<SpriteSequence> ListPickerMissionComponent::create()
{
    return record_ ? createTextPair(record_->heading, record_->body) : nullptr;
}

void ListPickerMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    if (!record_)
        return;
    addTextPair(tp, sequence);
    dropdownY_ = height() + getScaled(mission_parts::fontGap());
    buildDropdown();
    handleSuccess(record_->default_value >= 0);
}

void ListPickerMissionComponent::buildDropdown()
{
    // On a rebuild the old button's present position is taken over, because the one measured in
    // construct may be out of date.
    if (dropdown_) {
        // The drop-down moves with the text pair's lines.
        dropdownY_ = dropdown_->y();
        dropdown_->removeFromParent();
        dropdown_.reset();
    }
    // The old pack goes before a new one is made under the same name.
    deleteTexturePack(PACK);
    auto clip = ArtLibrary::shared()->create(ART);
    if (!clip)
        return;
    fitToColumn(*clip);
    const int chosen = record_->default_value;
    // An index outside the values, such as 4 in a list of three, counts as no choice, so the
    // prompt is shown.
    const bool has = chosen >= 0 && chosen < record_->values.size();
    if (const auto label = clip->text(QStringLiteral("label"))) {
        // The width is read before auto-sizing, after which the field follows its text and no
        // longer tells how much room there is.
        const double room = label->boxWidth();
        // With nothing chosen yet the drop-down asks for a choice, in the secondary text colour.
        if (has) {
            // Escaped because the label takes HTML: an option containing "<" or "&" has to appear
            // as written.
            label->setHtmlText(record_->values[chosen].toHtmlEscaped());
        } else {
            label->setHtmlText(mission_parts::text(QStringLiteral("listpicker_prompt")).toHtmlEscaped());
            label->setTextColor(kPromptColour);
        }
        label->setAutoSize(AutoSize::Left);
        StringTools::shortenTextField(*label, room);
        shown_ = has ? label->text() : QString();
    }
    clip->setScale(getScaled(chrome::fontScale()));
    const auto pack = TexturePack::createFromClip(clip, section(), PACK);
    if (!pack)
        return;
    dropdown_ = make<OrvelButton>(pack, guarded(this, [this] { onTap(); }));
    dropdown_->setY(dropdownY_);
    addChild(dropdown_);
    lockWithView(dropdown_);
    // The lock is set on every build, as each one makes a fresh button.
    if (buttonsStayLocked())
        dropdown_->disable();
}

void ListPickerMissionComponent::onTap()
{
    if (!record_ || record_->values.isEmpty())
        return;
    // Without the system picker, and on Windows, a tap picks a random row instead. bounded(n)
    // gives 0 to n - 1, and the check for an empty list above keeps n over zero.
    if (DialogBridge::initialized() && !mission_parts::osIs(DeviceOperatingSystem::WINDOWS)) {
        DialogPickerConfig config;
        config.title = mission_parts::text(QStringLiteral("listpicker_heading"));
        config.acceptLabel = mission_parts::global(QStringLiteral("ok"));
        config.cancelLabel = mission_parts::global(QStringLiteral("cancel"));
        for (const QString& option : record_->values)
            config.addOption(option);
        DialogBridge::instance()->addPicker(config, guarded(this, [this](int row) { onPicked(row); }));
        return;
    }
    onPicked(int(QRandomGenerator::global()->bounded(record_->values.size())));
}

void ListPickerMissionComponent::onPicked(int row)
{
    if (!record_ || row < 0 || row >= record_->values.size())
        return;
    // The row is stored first because buildDropdown reads it to draw the label.
    record_->default_value = row;
    buildDropdown();
    handleSuccess(true, true);
    reportResult(record_->values[row]);
}

QJsonValue ListPickerMissionComponent::result() const
{
    if (!record_ || record_->default_value < 0 || record_->default_value >= record_->values.size())
        return QJsonValue(QJsonValue::Null);
    return record_->values[record_->default_value];
}

bool ListPickerMissionComponent::buttonsStayLocked() const
{
    return mission_parts::isComplete(mission().get());
}
