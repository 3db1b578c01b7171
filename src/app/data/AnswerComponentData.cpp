/*
 * Turns each answer component's JSON into the fields its view shows.
 * MissionComponentData::importComponent calls importFields with the attributes and the kept
 * answer, once the record is linked to its mission. Each override copies the texts, restores the
 * answer and derives component_completed, except the hashtag record, which sets tapped instead.
 * What counts as answered differs: a filled text, a ticked option, a true value or an accepted
 * code.
 */
#include "app/data/AnswerComponentData.h"

#include "app/data/ProjectMissionData.h"
#include "platform/base/Loose.h"

using namespace platform;
using namespace mission_answer;

namespace {
QString attribute(const QJsonObject& attributes, const char* key)
{
    return loose::text(attributes.value(QLatin1String(key)));
}
} // namespace

void TextFieldMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue& answer)
{
    heading = attribute(attributes, "label");
    body = attribute(attributes, "body");
    default_value = isFilledText(answer) ? answer.toString() : QString(QLatin1String(""));
    component_completed = isFilledText(answer);
}

void RatingMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue& answer)
{
    heading = attribute(attributes, "label");
    body = attribute(attributes, "body");
    // Only a non-empty text is read: the JSON number 4 leaves rating at 0 and the component
    // incomplete, while the text "4" goes through loose::number.
    rating = isFilledText(answer) ? loose::number(answer) : 0;
    component_completed = isFilledText(answer);
}

void MultiSelectMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue& answer)
{
    heading = attribute(attributes, "label");
    body = attribute(attributes, "body");

    // Emptied first because the options are appended; a second import into the same record would
    // otherwise double them.
    labels.clear();
    for (const QJsonValue option : loose::array(attributes.value(QStringLiteral("options"))))
        labels << loose::text(option);

    actions.clear();
    const QJsonValue given = attributes.value(QStringLiteral("actions"));
    // A single action sent as a bare object is treated as a list of one.
    const QJsonArray entries = given.isObject() ? QJsonArray{given} : loose::array(given);
    for (const QJsonValue entry : entries) {
        if (!entry.isObject())
            continue;
        const QJsonObject action = entry.toObject();
        actions.append({loose::int32(action.value(QStringLiteral("option_index"))),
            loose::text(action.value(QStringLiteral("behaviour")))});
    }

    // Runs parallel to labels, so a position means the same option in both. Options A, B, C with
    // the answer "A, C" give true, false, true.
    values.clear();
    bool anySelected = false;
    for (const QString& option : labels) {
        const bool selected = selects(answer, option);
        values.append(selected);
        anySelected = anySelected || selected;
    }
    component_completed = anySelected;
}

QString MultiSelectMissionComponentData::getLabelAction(int label_index) const
{
    for (const Action& action : actions)
        if (action.option_index == label_index)
            return action.behaviour;
    return {};
}

void ListPickerMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue& answer)
{
    heading = attribute(attributes, "label");
    body = attribute(attributes, "body");
    values.clear();
    for (const QJsonValue option : loose::array(attributes.value(QStringLiteral("options"))))
        values << loose::text(option);
    // Without an answer the earlier position stays, -1 on a new record. An answer that matches no
    // option gives -1 too, as completion is judged from the answer and not from the position.
    if (!answer.isNull() && !answer.isUndefined())
        default_value = int(values.indexOf(loose::text(answer)));
    component_completed = holdsTrueValue(answer);
}

void BarcodeScannerMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue& answer)
{
    heading = attribute(attributes, "label");
    body = attribute(attributes, "body");
    // A null text means no scan, as distinct from an empty one; the completion test at the end
    // relies on that.
    scan_data = loose::maybeText(answer).value_or(QString());
    expected_value = attribute(attributes, "expected_value");

    possible_values = loose::array(attributes.value(QStringLiteral("possible_values")));
    // The expected code joins the accepted ones, unless already listed, so one lookup in
    // possible_values covers both.
    if (!expected_value.isEmpty() && !possible_values.contains(QJsonValue(expected_value)))
        possible_values.append(expected_value);

    const QJsonValue lengths = attributes.value(QStringLiteral("accepted_length"));
    // Stays unset when the attribute is absent or null. A lone length is taken as a list of one,
    // so 12 and [12] give the same result.
    if (!lengths.isUndefined() && !lengths.isNull()) {
        QList<int> accepted;
        for (const QJsonValue length : lengths.isArray() ? lengths.toArray() : QJsonArray{lengths})
            accepted << loose::int32(length);
        accepted_lengths = accepted;
    }

    // The scanned text against each entry as it stands: a text never equals a number.
    component_completed = !scan_data.isNull() && possible_values.contains(QJsonValue(scan_data));
}

void HashtagMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue& answer)
{
    heading = attribute(attributes, "label");
    body = attribute(attributes, "body");
    hashtag = attribute(attributes, "hashtag");
    copied_message = attribute(attributes, "hashtag_copied_message");
    const QJsonValue label = attributes.value(QStringLiteral("button_label"));
    if (isFilledText(label))
        button_label = label.toString();
    // A record without a mission also shows as tapped. Otherwise only the exact text "true"
    // counts, not the JSON value true.
    const auto owner = mission();
    // A mission the member cannot act on shows its hashtag as already taken.
    tapped
        = !(owner && owner->viewable()) || (answer.isString() && answer.toString() == QLatin1String("true"));
}
