// Readers for the values of SVG attributes, as the symbol reader takes them: numbers with
// or without units, transform lists, frame spans, colours and yes/no flags.
#pragma once

#include "platform/art/SymbolDef.h"

#include <QColor>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QTransform>
#include <vector>

namespace platform::svg_values {

QString localTag(const QDomElement& e);
// The number a text begins with ("12px" gives 12), else the fallback.
double number(const QString& text, double fallback = 0);
// Every number in a text, in order.
QList<double> numbers(const QString& text);
QTransform parseTransform(const QString& text);
// "2", "1-3,5" -> spans; malformed parts are left out.
std::vector<FrameSpan> parseFrames(const QString& text);
// A colour by name, #hex or 0x hex; "none", "currentColor" and nonsense give the fallback.
QColor parseColor(const QString& text, QColor fallback = {});
// "true", "1" or "yes"; an empty text gives the fallback.
bool truth(const QString& text, bool fallback);

} // namespace platform::svg_values
