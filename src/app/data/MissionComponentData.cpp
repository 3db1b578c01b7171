/*
 * Makes mission component records from JSON and holds the rules by which a kept answer counts as
 * given. create finds the component's kind in one table and makes an empty record, which
 * importComponent then fills through the subclass's importFields. sameLayout uses the same kinds
 * to tell whether existing records still line up with a component list. The mission_answer
 * functions serve those imports, and they differ on purpose-built cases such as the text "false",
 * so they are not interchangeable.
 */
#include "app/data/MissionComponentData.h"

#include <functional>

#include "app/data/AnswerComponentData.h"
#include "app/data/ContentComponentData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/ShareComponentData.h"
#include "app/data/SocialShareMissionComponentData.h"
#include "app/data/UploadComponentData.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {

using Maker = std::function<Ref<MissionComponentData>()>;

// Serves the records that are made without arguments; the text field record needs its multiline
// flag and so has its own lambdas in the table.
template <class T> Maker maker()
{
    return [] { return make<T>(); };
}

// kindOf gives this kind to a "button" whose action is "submit", which leads it to a record class
// of its own.
const QString kSubmitKind = QStringLiteral("button:submit");

// Built on the first call and shared afterwards. A type without an entry has no kind: create
// returns null for it and sameLayout skips it.
const QHash<QString, Maker>& kinds()
{
    static const QHash<QString, Maker> table{
        {QStringLiteral("input_text_area"), [] { return make<TextFieldMissionComponentData>(true); }},
        {QStringLiteral("input_text_field"), [] { return make<TextFieldMissionComponentData>(false); }},
        {kSubmitKind, maker<SubmitButtonMissionComponentData>()},
        {QStringLiteral("button"), maker<ButtonMissionComponentData>()},
        {QStringLiteral("photo_upload"), maker<ImageUploadMissionComponentData>()},
        {QStringLiteral("video_upload"), maker<VideoUploadMissionComponentData>()},
        {QStringLiteral("instagram_share"), maker<InstagramMissionComponentData>()},
        {QStringLiteral("facebook_share"), maker<FacebookMissionComponentData>()},
        {QStringLiteral("rating"), maker<RatingMissionComponentData>()},
        {QStringLiteral("web_view"), maker<WebViewMissionComponentData>()},
        {QStringLiteral("multi_select"), maker<MultiSelectMissionComponentData>()},
        {QStringLiteral("multi_choice"), maker<ListPickerMissionComponentData>()},
        {QStringLiteral("scan"), maker<BarcodeScannerMissionComponentData>()},
        {QStringLiteral("title"), maker<HeaderMissionComponentData>()},
        {QStringLiteral("text"), maker<BodyTextMissionComponentData>()},
        {QStringLiteral("image"), maker<ImageMissionComponentData>()},
        {QStringLiteral("horizontal_line"), maker<DivLineMissionComponentData>()},
        {QStringLiteral("gallery"), maker<GalleryMissionComponentData>()},
        {QStringLiteral("share_quota"), maker<ShareQuotaMissionComponentData>()},
        {QStringLiteral("hashtag"), maker<HashtagMissionComponentData>()},
        {QStringLiteral("social_share"), maker<SocialShareMissionComponentData>()},
    };
    return table;
}

} // namespace

QString MissionComponentData::kindOf(const QJsonObject& component)
{
    const QJsonValue type = component.value(QStringLiteral("type"));
    if (!type.isString())
        return {};
    QString kind = type.toString();
    if (kind == QLatin1String("button")
        && loose::object(component.value(QStringLiteral("attributes"))).value(QStringLiteral("action"))
            == QLatin1String("submit"))
        kind = kSubmitKind;
    // The null text is the signal for an unknown kind, and both callers test for it with isNull.
    return kinds().contains(kind) ? kind : QString();
}

Ref<MissionComponentData> MissionComponentData::create(const QJsonObject& component)
{
    const QString kind = kindOf(component);
    if (kind.isNull())
        return nullptr;
    // kindOf returns only keys of this table, so a maker is sure to be found; calling an empty
    // std::function would throw.
    auto record = kinds().value(kind)();
    // The class alone does not identify the kind, since the text area and the text field share
    // one, so sameLayout compares this stored value.
    record->kind_ = kind;
    return record;
}

bool MissionComponentData::sameLayout(
    const QList<Ref<MissionComponentData>>& records, const QJsonArray& source)
{
    // Counts the records matched so far and moves only on entries of a known kind. Records of
    // title and text match a source of title, an unknown type and text, as the cursor ends at 2.
    qsizetype cursor = 0;
    for (const QJsonValue entry : source) {
        const QString kind = kindOf(loose::object(entry));
        if (kind.isNull())
            continue;
        if (cursor >= records.size() || records.at(cursor)->kind_ != kind)
            return false;
        ++cursor;
    }
    // Records left over mean that the source has become shorter, which is a different layout.
    return cursor == records.size();
}

void MissionComponentData::importComponent(
    const QJsonObject& component, const Ref<ProjectMissionData>& mission)
{
    // Some records read the mission's state while they import, so the links come first.
    mission_ = mission;
    project_ = mission ? mission->project() : nullptr;
    const QJsonObject attributes = loose::object(component.value(QStringLiteral("attributes")));
    // The id and the required flag are set only after this call, so an override of importFields
    // must not rely on them.
    importFields(attributes, component.value(QStringLiteral("answer")));
    id = loose::int32(component.value(QStringLiteral("id")));
    required = loose::truth(attributes.value(QStringLiteral("required")));
}

int MissionComponentData::index() const
{
    const auto owner = mission();
    if (!owner || !owner->components)
        return -1;
    // Looks for this very object, not an equal one, so two alike components keep their own
    // positions. The result is -1 when the mission is gone, has no list or does not hold this
    // record.
    for (qsizetype i = 0; i < owner->components->size(); ++i)
        if (owner->components->at(i).get() == this)
            return int(i);
    return -1;
}

namespace mission_answer {

bool isFilledText(const QJsonValue& answer)
{
    return answer.isString() && !answer.toString().isEmpty();
}

bool isDone(const QJsonValue& answer)
{
    // Blank text and "false" in any letter case mean not done; any other text, even "0", means
    // done.
    if (answer.isString()) {
        const QString text = answer.toString().trimmed();
        return !text.isEmpty() && text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
    }
    return holdsTrueValue(answer);
}

// Looser than isDone: the text "false" counts, and so does an empty array or object. Numbers,
// booleans and null are left to loose::truth.
bool holdsTrueValue(const QJsonValue& answer)
{
    if (answer.isString())
        return !answer.toString().isEmpty();
    if (answer.isArray() || answer.isObject())
        return true;
    return loose::truth(answer);
}

bool selects(const QJsonValue& answer, const QString& option)
{
    // In an array an entry must equal the option exactly; the trimming and the boundary search
    // below apply only to an answer kept as one text.
    if (answer.isArray()) {
        for (const QJsonValue entry : answer.toArray())
            if (entry.isString() && entry.toString() == option)
                return true;
        return false;
    }
    if (!answer.isString() || option.isEmpty())
        return false;
    const QString text = answer.toString();
    const QString wanted = option.trimmed();
    // Options may hold commas themselves, so look for the whole option between
    // boundaries rather than splitting the answer.
    for (qsizetype at = text.indexOf(wanted); at >= 0; at = text.indexOf(wanted, at + 1)) {
        // Spaces around the match are skipped before the boundary test. In "Dark Red, Blue" the
        // option "Red" is found at 5, but the character before it is "k", so it is not selected;
        // "Blue" at 10 lies between a comma and the end, so it is.
        qsizetype before = at - 1;
        while (before >= 0 && text.at(before).isSpace())
            --before;
        qsizetype after = at + wanted.size();
        while (after < text.size() && text.at(after).isSpace())
            ++after;
        const bool startBounded = before < 0 || text.at(before) == u',';
        const bool endBounded = after >= text.size() || text.at(after) == u',';
        if (startBounded && endBounded)
            return true;
    }
    return false;
}

} // namespace mission_answer
