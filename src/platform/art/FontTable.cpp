#include "platform/art/FontTable.h"

#include <array>
#include <cmath>

namespace platform {

namespace {

struct Entry
{
    const char* key; // lower case, without spaces, dashes or underscores
    bool heading;
};

// Names that ask for the heading face. Everything not listed is body text.
constexpr std::array kHeadingNames{
    Entry{"quicksand", true},
    Entry{"heading", true},
    Entry{"headline", true},
    Entry{"title", true},
    Entry{"button", true},
    Entry{"display", true},
    Entry{"worksansmedium", true},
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
    for (const Entry& e : kHeadingNames)
        if (key.startsWith(QLatin1String(e.key)))
            return {kHeadingFamily, QFont::Bold};
    return {kBodyFamily, weightIn(key)};
}

QFont artFont(const QString& requested, double pixelSize, bool bold, bool italic)
{
    const FontChoice choice = mapFontFamily(requested);
    QFont font(choice.family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setWeight(bold && choice.weight < QFont::Bold ? QFont::Bold : QFont::Weight(choice.weight));
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace platform
