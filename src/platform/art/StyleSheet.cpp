#include "platform/art/StyleSheet.h"

#include "platform/art/FontTable.h"

#include <QRegularExpression>

namespace platform {

namespace {

// "fontSize" and "font-size" are one property.
QString propertyKey(const QString& name)
{
    QString out;
    for (QChar c : name.trimmed()) {
        // Each capital becomes a dash and its small letter: "fontSize" gives "font-size", and a
        // name already in dashed form passes through unchanged.
        if (c.isUpper()) {
            out.append(u'-');
            out.append(c.toLower());
        } else {
            out.append(c);
        }
    }
    return out;
}

bool isLength(const QString& key)
{
    return key == QLatin1String("font-size") || key == QLatin1String("letter-spacing")
        || key == QLatin1String("text-indent") || key.startsWith(QLatin1String("margin"));
}

QString cssValue(const QString& key, QString value)
{
    value = value.trimmed();
    // Only a bare number gets a unit: "42" becomes "42px", while "1.5em" does not read as a number
    // and is left alone. Other properties, such as "font-weight: 700", must stay unitless.
    if (isLength(key)) {
        bool number = false;
        value.toDouble(&number);
        if (number)
            return value + QStringLiteral("px");
    }
    return value;
}

} // namespace

void StyleSheet::parseCSS(const QString& css)
{
    static const QRegularExpression comments(
        QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    QString text = css;
    // Comments go first, so that braces, colons or semicolons inside them cannot upset the
    // matching of rules.
    text.remove(comments);
    for (auto it = rule.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        Style style;
        for (const QString& decl : m.captured(2).split(u';', Qt::SkipEmptyParts)) {
            const int colon = decl.indexOf(u':');
            // A declaration without a colon, or with nothing before it, is dropped. Only the first
            // colon splits, so a value may contain more of them.
            if (colon > 0)
                style.insert(propertyKey(decl.left(colon)), decl.mid(colon + 1).trimmed());
        }
        for (const QString& selector : m.captured(1).split(u',', Qt::SkipEmptyParts)) {
            // setStyle() replaces the whole style of a selector, so the earlier properties are
            // fetched and merged here. After "p { color: red }" and "p { fontSize: 12 }", p has
            // both.
            Style merged = this->style(selector);
            for (auto p = style.cbegin(); p != style.cend(); ++p)
                merged.insert(p.key(), p.value());
            setStyle(selector, merged);
        }
    }
}

void StyleSheet::setStyle(const QString& selector, const Style& style)
{
    const QString key = selector.trimmed().toLower();
    if (key.isEmpty())
        return;
    Style normal;
    for (auto p = style.cbegin(); p != style.cend(); ++p)
        normal.insert(propertyKey(p.key()), p.value());
    // A known selector is overwritten in its old place, which keeps the order of output and one
    // entry per selector.
    for (auto& entry : styles_) {
        if (entry.first == key) {
            entry.second = normal;
            return;
        }
    }
    styles_.append({key, normal});
}

StyleSheet::Style StyleSheet::style(const QString& selector) const
{
    const QString key = selector.trimmed().toLower();
    for (const auto& entry : styles_)
        if (entry.first == key)
            return entry.second;
    return {};
}

QStringList StyleSheet::styleNames() const
{
    QStringList names;
    for (const auto& entry : styles_)
        names.append(entry.first);
    return names;
}

QString StyleSheet::toDocumentCss() const
{
    QString css;
    for (const auto& [selector, style] : styles_) {
        css += selector + QStringLiteral(" { ");
        for (auto p = style.cbegin(); p != style.cend(); ++p) {
            if (p.key() == QLatin1String("font-family")) {
                const FontChoice choice = mapFontFamily(p.value());
                css += QStringLiteral("font-family: '%1'; ").arg(choice.family);
                // The weight found in the family name would be lost with the name, so it is
                // written out: "Manrope SemiBold" adds "font-weight: 600". A font-weight set by
                // the style itself wins.
                if (!style.contains(QStringLiteral("font-weight")) && choice.weight != QFont::Normal)
                    css += QStringLiteral("font-weight: %1; ").arg(choice.weight);
                continue;
            }
            css += p.key() + QStringLiteral(": ") + cssValue(p.key(), p.value()) + QStringLiteral("; ");
        }
        css += QStringLiteral("}\n");
    }
    return css;
}

} // namespace platform
