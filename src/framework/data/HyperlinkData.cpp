/*
 * Decides whether a point lies on a link's characters and where the link opens. checkTrigger first
 * lays the text field out with the link's own matrix and size, then asks it for the character
 * under the point. destination and open pass the same preference to OutsideLinks, so asking and
 * opening start from one choice.
 */
#include "framework/data/HyperlinkData.h"

#include "framework/core/IOrvelApplication.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "platform/art/ArtContainer.h"
#include "platform/art/TextField.h"

using namespace platform;

namespace {

const QString kSameWindow = QStringLiteral("_self");

QString describeField(const Weak<TextField>& field)
{
    const auto f = field.lock();
    return f ? QStringLiteral("[TextField %1]").arg(f->name) : QStringLiteral("null");
}

QString describeMatrix(const QTransform& m)
{
    return QStringLiteral("(a=%1, b=%2, c=%3, d=%4, tx=%5, ty=%6)")
        .arg(m.m11())
        .arg(m.m12())
        .arg(m.m21())
        .arg(m.m22())
        .arg(m.dx())
        .arg(m.dy());
}

// Used for divisors: a scale of 0 is taken as 1 so that no division by zero occurs.
double nonZero(double scale)
{
    return scale != 0 ? scale : 1.0;
}

} // namespace

const FieldTable<HyperlinkData> HyperlinkData::fields{
    {"url", &HyperlinkData::url},
    {"target", &HyperlinkData::target},
    {"label", &HyperlinkData::label},
    {"textfield", [](const HyperlinkData& l) { return QJsonValue(describeField(l.textfield)); }},
    {"start_index", &HyperlinkData::start_index},
    {"end_index", &HyperlinkData::end_index},
    {"matrix", [](const HyperlinkData& l) { return QJsonValue(describeMatrix(l.matrix)); }},
    {"text_width", &HyperlinkData::text_width},
    {"text_height", &HyperlinkData::text_height},
};

bool HyperlinkData::checkTrigger(const QPointF& point) const
{
    const auto field = textfield.lock();
    if (!field || start_index >= end_index)
        return false;

    // The matrix goes first because the scales read below come from it. A text_width of 200 at
    // scale 2 sets a width of 100. The field keeps this layout after the call, although the method
    // is const.
    field->setMatrix(matrix);
    field->setWidth(text_width / nonZero(field->scaleX()));
    field->setHeight(text_height / nonZero(field->scaleY()));

    const auto parent = field->parent();
    // Undoes the parent's scale, then the field's position and scale. With parent scale 2, field x
    // 10 and field scale 0.5, a point at x 60 becomes 30, then 20, then 40.
    const double parentScaleX = parent ? nonZero(parent->scaleX()) : 1.0;
    const double parentScaleY = parent ? nonZero(parent->scaleY()) : 1.0;
    const double x = (point.x() / parentScaleX - field->x()) / nonZero(field->scaleX());
    const double y = (point.y() / parentScaleY - field->y()) / nonZero(field->scaleY());

    const int index = field->charIndexAtPoint(x, y);
    // end_index itself is outside the link: 5 to 8 accepts characters 5, 6 and 7.
    return index >= start_index && index < end_index;
}

LinkPreference HyperlinkData::preference() const
{
    // A missing or empty target means the same as "_self".
    const bool sameWindow = !target || target->isEmpty() || *target == kSameWindow;
    const auto app = IOrvelApplication::current();
    // Without a current application the device counts as not iOS. On iOS an address that does not
    // start with "https" ignores the target.
    const bool ios = app && app->os() == DeviceOperatingSystem::IOS;
    // The iOS web view refuses plain http, so those links go to the browser there.
    if (ios && !url.toLower().startsWith(QLatin1String("https")))
        return LinkPreference::System;
    return sameWindow ? LinkPreference::WebView : LinkPreference::System;
}

LinkDestination HyperlinkData::destination() const
{
    return OutsideLinks::destinationOf(url, preference());
}

bool HyperlinkData::opensInWebView() const
{
    return destination() == LinkDestination::WebView;
}

LinkDestination HyperlinkData::open() const
{
    return OutsideLinks::open(url, preference());
}

QString HyperlinkData::toString() const
{
    // The field and the transform print as texts, beside the plain fields.
    return fields.print(*this);
}
