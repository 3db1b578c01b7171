/*
 * Fills the records of components that show content or lead somewhere from their attributes.
 * Buttons and web pages also read the kept answer to set component_completed; the other records
 * ignore it. The submit button and the divider line both take colour, height and line height from
 * MissionDivider. That height is worked out during the import and stored, so a later change of
 * text size reaches a record only when it is imported again.
 */
#include "app/data/ContentComponentData.h"

#include <cmath>

#include "framework/core/OrvelGlobals.h"
#include "framework/data/globals/LayoutGlobals.h"
#include "framework/data/globals/ScaleGlobals.h"
#include "platform/base/Loose.h"

using namespace platform;
using namespace mission_answer;

namespace {
QString attribute(const QJsonObject& attributes, const char* key)
{
    return loose::text(attributes.value(QLatin1String(key)));
}
} // namespace

double MissionDivider::bandHeight()
{
    const auto& globals = OrvelGlobals::instance;
    // The globals, their layout and their scale may each be unset, so all three are tested before
    // the product is taken. A spacing of 20 at a font scale of 1.5 gives 30.
    if (!globals || !globals->layout || !globals->scale)
        return 0;
    const double spacing = globals->layout->vertical_spacing * globals->scale->font_scale();
    // An infinite or NaN product becomes 0, so that callers can store it or convert it to an int.
    return std::isfinite(spacing) ? spacing : 0;
}

void SubmitButtonMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue&)
{
    label = attribute(attributes, "label");
    body = attribute(attributes, "body");
    button_label = attribute(attributes, "button_label");
    color = MissionDivider::kColor;
    height = MissionDivider::bandHeight();
    line_height = MissionDivider::kLineHeight;
}

void ButtonMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue& answer)
{
    button_label = attribute(attributes, "button_label");
    label = attribute(attributes, "label");
    body = attribute(attributes, "body");
    action = attribute(attributes, "action");
    values = loose::object(attributes.value(QStringLiteral("values")));
    // isDone treats the text "false" as not done, where a plain test for a filled text would
    // complete the component.
    component_completed = isDone(answer);
}

void WebViewMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue& answer)
{
    heading = attribute(attributes, "label");
    body = attribute(attributes, "body");
    const QJsonValue label = attributes.value(QStringLiteral("button_label"));
    // A missing or empty label leaves button_label as it was instead of blanking it.
    if (holdsTrueValue(label))
        button_label = loose::text(label);
    url = attribute(attributes, "url");
    completed = isDone(answer);
    component_completed = completed;
}

void HeaderMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue&)
{
    copy = attribute(attributes, "content");
}

void BodyTextMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue&)
{
    copy = attribute(attributes, "body");
}

void ImageMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue&)
{
    url = attribute(attributes, "image_url");
    width = loose::int32(attributes.value(QStringLiteral("width")));
    height = loose::int32(attributes.value(QStringLiteral("height")));
}

void DivLineMissionComponentData::importFields(const QJsonObject&, const QJsonValue&)
{
    color = MissionDivider::kColor;
    // The band height is a double, and this record keeps it as an int; the submit button keeps the
    // fraction.
    height = loose::toInt32(MissionDivider::bandHeight());
    line_height = MissionDivider::kLineHeight;
}

void GalleryMissionComponentData::importFields(const QJsonObject& attributes, const QJsonValue&)
{
    label = attribute(attributes, "label");
    body = attribute(attributes, "body");
    importImagesFromArray(loose::array(attributes.value(QStringLiteral("images"))));
}

void GalleryMissionComponentData::importImagesFromArray(const QJsonArray& arr)
{
    // Emptied first so that a repeated call replaces the pictures. Each entry then adds one image,
    // which keeps positions in images equal to those in the array.
    images.clear();
    for (const QJsonValue entry : arr) {
        const QJsonObject picture = loose::object(entry);
        auto image = make<GalleryMissionComponentImageData>();
        image->image = loose::text(picture.value(QStringLiteral("image")));
        image->thumb = loose::text(picture.value(QStringLiteral("thumb")));
        images.append(image);
    }
}
