/*
 * Turns a requested font name into one of two embedded families with a weight, and then into a
 * QFont. mapFontFamily() squeezes the name to a bare key, looks for a heading name at its start
 * and otherwise reads a weight word out of it; artFont() adds size, bold and italic to that
 * choice.
 */
#include "platform/art/FontTable.h"

#include <array>
#include <cmath>

namespace platform {

namespace {

// Names that ask for the heading face, in lower case without spaces, dashes or
// underscores. Everything else is body text.
constexpr std::array<const char*, 8> kHeadingNames{
    "quicksand",
    "bree",
    "heading",
    "headline",
    "title",
    "button",
    "display",
    "worksansmedium",
};

QString squeezed(const QString& name)
{
    QString out;
    for (QChar c : name.toLower())
        if (c.isLetterOrNumber())
            out.append(c);
    return out;
}

int weightIn(const QString& key)
{
    // Longer words go first: "extrabold" and "semibold" both contain "bold" and would come out as
    // plain Bold if that were tested earlier.
    if (key.contains(QLatin1String("extrabold")) || key.contains(QLatin1String("black")))
        return QFont::ExtraBold;
    if (key.contains(QLatin1String("semibold")) || key.contains(QLatin1String("demibold")))
        return QFont::DemiBold;
    if (key.contains(QLatin1String("bold")))
        return QFont::Bold;
    if (key.contains(QLatin1String("medium")))
        return QFont::Medium;
    return QFont::Normal;
}

} // namespace

FontChoice mapFontFamily(const QString& requested)
{
    // A CSS list ("Work Sans, sans-serif") is judged by its first family.
    QString first = requested.section(u',', 0, 0).trimmed();
    first.remove(u'"').remove(u'\'');
    const QString key = squeezed(first);
    // Only the start of the key counts: "Quicksand-Light" becomes "quicksandlight" and is a
    // heading, while "Work Sans" does not reach "worksansmedium" and stays body text.
    for (const char* heading : kHeadingNames)
        if (key.startsWith(QLatin1String(heading)))
            return {kHeadingFamily, QFont::Bold};
    return {kBodyFamily, weightIn(key)};
}

QFont artFont(const QString& requested, double pixelSize, bool bold, bool italic)
{
    const FontChoice choice = mapFontFamily(requested);
    QFont font(choice.family);
    constexpr double kLargestSize = 4096;
    // setPixelSize() needs a size above zero, so tiny, infinite and NaN sizes all give 1.
    const double size = std::isfinite(pixelSize) ? std::clamp(pixelSize, 1.0, kLargestSize) : 1.0;
    font.setPixelSize(static_cast<int>(std::lround(size)));
    // The bold flag only raises a weight; ExtraBold stays as it is.
    font.setWeight(bold && choice.weight < QFont::Bold ? QFont::Bold : QFont::Weight(choice.weight));
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace platform
