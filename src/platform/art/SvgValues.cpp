/*
 * Turns the text of SVG attributes into numbers, transforms, frame spans, colours and flags. The
 * readers are lenient: unreadable input gives a fallback or is left out, and no error is reported.
 * parseTransform() takes its arguments through numbers(), so commas, spaces and units between them
 * make no difference.
 */
#include "platform/art/SvgValues.h"

#include <QRegularExpression>
#include <cmath>
#include <numbers>

namespace platform::svg_values {

QString localTag(const QDomElement& e)
{
    return e.tagName();
}

double number(const QString& text, double fallback)
{
    static const QRegularExpression lead(
        QStringLiteral("^\\s*([-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?)"));
    const auto m = lead.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : fallback;
}

QList<double> numbers(const QString& text)
{
    // A sign also starts a new number, so "10-5" gives 10 and -5, as SVG's compact notation
    // allows.
    static const QRegularExpression num(QStringLiteral("[-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?"));
    QList<double> out;
    for (auto it = num.globalMatch(text); it.hasNext();)
        out.append(it.next().captured(0).toDouble());
    return out;
}

QTransform parseTransform(const QString& text)
{
    static const QRegularExpression op(
        QStringLiteral("(matrix|translate|scale|rotate|skewX|skewY)\\s*\\(([^)]*)\\)"));
    QTransform t;
    for (auto it = op.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString kind = m.captured(1);
        const QList<double> v = numbers(m.captured(2));
        // Arguments that were left out take the default of their operation.
        auto at = [&v](int i, double fallback) { return i < v.size() ? v[i] : fallback; };
        if (kind == QLatin1String("matrix") && v.size() == 6) {
            // The new matrix goes on the left, as translate(), scale() and the others do inside
            // QTransform: the last operation in the text is applied to a point first.
            // "translate(10,0) scale(2)" takes x = 1 to 2 and then to 12.
            t = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]) * t;
        } else if (kind == QLatin1String("translate")) {
            t.translate(at(0, 0), at(1, 0));
        } else if (kind == QLatin1String("scale")) {
            // A single factor scales both axes: "scale(2)" is the same as "scale(2,2)".
            t.scale(at(0, 1), at(1, at(0, 1)));
        } else if (kind == QLatin1String("rotate")) {
            // "rotate(90,50,50)" turns about the point (50,50): move there, turn, move back.
            // Without a centre both moves are zero.
            t.translate(at(1, 0), at(2, 0));
            t.rotate(at(0, 0));
            t.translate(-at(1, 0), -at(2, 0));
        } else if (kind == QLatin1String("skewX")) {
            t.shear(std::tan(at(0, 0) * std::numbers::pi / 180), 0);
        } else if (kind == QLatin1String("skewY")) {
            t.shear(0, std::tan(at(0, 0) * std::numbers::pi / 180));
        }
    }
    return t;
}

std::vector<FrameSpan> parseFrames(const QString& text)
{
    std::vector<FrameSpan> spans;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(u'-');
        bool ok1 = false, ok2 = true;
        const int first = ends.value(0).trimmed().toInt(&ok1);
        const int last = ends.size() > 1 ? ends.value(1).trimmed().toInt(&ok2) : first;
        // Frames count from 1 and a span may not run backwards, so "0", "3-1" and "x" are dropped
        // while the other parts of the list are kept. A single "5" becomes the span 5 to 5.
        if (ok1 && ok2 && first >= 1 && last >= first)
            spans.push_back({first, last});
    }
    return spans;
}

QColor parseColor(const QString& text, QColor fallback)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("none") || t == QLatin1String("currentColor"))
        return fallback;
    QColor c = QColor::fromString(t);
    // QColor does not know the 0x form, so its digits are read as red, green and blue: "0xff8800"
    // gives 255, 136, 0, fully opaque.
    if (!c.isValid() && t.startsWith(QLatin1String("0x")))
        c = QColor::fromRgb(t.mid(2).toUInt(nullptr, 16));
    return c.isValid() ? c : fallback;
}

bool truth(const QString& text, bool fallback)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty())
        return fallback;
    // Any other text is false, even when the fallback is true.
    return t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("yes");
}

} // namespace platform::svg_values
