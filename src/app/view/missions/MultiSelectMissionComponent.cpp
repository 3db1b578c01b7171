/*
 * Turns the options of one record into tick boxes and keeps the record's values in step with them.
 * create() draws each box under a name made of the option's index, construct() finds it again by
 * that name, and a tap reads the index back from the box. Success and the result are computed from
 * the record, not from the boxes, so a toggle first settles the other options, then stores its own
 * value, and only then reports.
 */
#include "app/view/missions/MultiSelectMissionComponent.h"

#include <QJsonArray>

#include "app/data/AnswerComponentData.h"
#include "app/view/missions/MissionViewParts.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/TickBox.h"

using namespace platform;

namespace {

// The option a box stands for: the number its name begins with.
int optionOf(const TickBox& box)
{
    // "3_box" gives 3; a name that does not begin with a number gives -1, which no option has.
    bool ok = false;
    const int option = box.name.section(QLatin1Char('_'), 0, 0).toInt(&ok);
    return ok ? option : -1;
}

} // namespace

MultiSelectMissionComponent::MultiSelectMissionComponent(const MissionComponentValues& values)
    : MissionComponent(values)
    , record_(std::dynamic_pointer_cast<MultiSelectMissionComponentData>(values.component_data))
{ }

Ref<SpriteSequence> MultiSelectMissionComponent::create()
{
    if (!record_)
        return nullptr;
    SpriteSheetHelper::Sequences drawn;
    if (const auto factory = components())
        for (int i = 0; i < record_->labels.size(); ++i)
            if (auto box = factory->createTickbox(kTickBoxId, record_->labels[i].toHtmlEscaped())) {
                box->sequence = QString::number(i) + BOX_SUFFIX;
                drawn.push_back(box);
            }
    if (!drawn.empty())
        optimizeSprites(drawn);
    return createTextPair(record_->heading, record_->body);
}

void MultiSelectMissionComponent::construct(const Ref<TexturePack>& tp, const QString& sequence)
{
    if (!record_)
        return;
    addTextPair(tp, sequence);
    // Missing answers count as unticked: with 4 labels and 1 stored value, three false values are
    // added, so that the loop below can index values by label.
    while (record_->values.size() < record_->labels.size())
        record_->values.append(false);
    for (int i = 0; i < record_->labels.size(); ++i) {
        const QString name = QString::number(i) + BOX_SUFFIX;
        const auto pack = getTexturePackBySequence(name);
        // An option without a drawn box is left out, so a position in boxes_ may differ from the
        // option's index; boxes are matched through optionOf() instead.
        if (!pack)
            continue;
        auto box = make<TickBox>(
            pack, name, record_->values[i], guarded(this, [this](TickBox& tapped) { onToggle(tapped); }));
        box->name = name;
        // height() is read before the box is added, so the box lands one gap below what is already
        // stacked.
        box->setY(height() + getScaled(mission_parts::fontGap()));
        addChild(box);
        boxes_.push_back(box);
    }
    handleSuccess(anyTicked());
    if (mission_parts::isComplete(mission().get()))
        disable();
}

void MultiSelectMissionComponent::onToggle(TickBox& box)
{
    const int option = optionOf(box);
    if (!record_ || option < 0 || option >= record_->values.size())
        return;
    applyBehaviour(option);
    record_->values[option] = box.current_value();
    handleSuccess(anyTicked(), true);
    reportResult(QJsonArray::fromStringList(chosenLabels()));
}

void MultiSelectMissionComponent::applyBehaviour(int tapped)
{
    // Only a null behaviour clears the options that stand alone; an option with some other
    // behaviour leaves the rest as they are.
    const QString behaviour = record_->getLabelAction(tapped);
    const QString& alone = MultiSelectMissionComponentData::BEHAVIOUR_DESELECT_ALL;
    if (behaviour == alone) {
        for (int i = 0; i < record_->values.size(); ++i)
            if (i != tapped)
                untick(i);
    } else if (behaviour.isNull()) {
        for (const auto& box : boxes_) {
            const int i = optionOf(*box);
            if (i != tapped && box->current_value() && record_->getLabelAction(i) == alone)
                untick(i);
        }
    }
}

void MultiSelectMissionComponent::untick(int option)
{
    // Box and record change together, or a cleared option would still be sent with the answer.
    for (const auto& box : boxes_)
        if (optionOf(*box) == option)
            box->setCurrentValue(false);
    if (option >= 0 && option < record_->values.size())
        record_->values[option] = false;
}

bool MultiSelectMissionComponent::anyTicked() const
{
    return record_ && record_->values.contains(true);
}

QStringList MultiSelectMissionComponent::chosenLabels() const
{
    QStringList out;
    if (record_)
        for (int i = 0; i < record_->labels.size() && i < record_->values.size(); ++i)
            if (record_->values[i])
                out << record_->labels[i];
    return out;
}

QJsonValue MultiSelectMissionComponent::result() const
{
    return QJsonArray::fromStringList(chosenLabels());
}

void MultiSelectMissionComponent::disable()
{
    MissionComponent::disable();
    disabled_ = true;
    for (const auto& box : boxes_)
        box->disable();
}

void MultiSelectMissionComponent::enable()
{
    MissionComponent::enable();
    // A completed mission keeps its boxes locked even when the view is enabled again.
    if (mission_parts::isComplete(mission().get()))
        return;
    disabled_ = false;
    for (const auto& box : boxes_)
        box->enable();
}
