#include "framework/utils/HyperlinkUtils.h"

#include "platform/art/TextField.h"

using namespace platform;

namespace {

// A link found in the HTML, before its label is placed in the field's text.
struct Found
{
    HyperlinkData link;
    QString marker;
    // Where the marker starts in the HTML with every marker in it.
    qsizetype markerAt = -1;
};

class Scanner
{
public:
    Scanner(QString html, HyperlinkUtils::Matching matching)
        : html_(std::move(html))
        , matching_(matching)
    { }

    QList<Found> scan()
    {
        QList<Found> found;
        qsizetype from = 0;
        while (true) {
            const qsizetype open = find(QStringLiteral("<a "), from);
            if (open < 0)
                break;
            const qsizetype close = find(QStringLiteral("</a>"), open);
            const qsizetype tagEnd = find(QStringLiteral(">"), open);
            const qsizetype href = find(QStringLiteral("href="), open);
            if (close < 0 || tagEnd < 0 || tagEnd > close || href < 0 || href > tagEnd)
                break;

            Found f;
            f.link.url = valueAt(href + 5, tagEnd);
            if (matching_ == HyperlinkUtils::Matching::AnyCase) {
                const qsizetype target = find(QStringLiteral("target="), open);
                if (target >= 0 && target < tagEnd)
                    f.link.target = valueAt(target + 7, tagEnd);
            }
            const auto [label, firstChar] = labelBetween(tagEnd + 1, close);
            f.link.label = label;
            qsizetype closeAt = close;
            if (firstChar >= 0) {
                f.marker = QStringLiteral("[#%1#]").arg(found.size());
                f.markerAt = firstChar;
                html_.insert(firstChar, f.marker);
                closeAt += f.marker.size();
            }
            found.append(f);
            from = closeAt + 4;
        }
        return found;
    }

    const QString& html() const { return html_; }

private:
    qsizetype find(const QString& needle, qsizetype from) const
    {
        const auto cs
            = matching_ == HyperlinkUtils::Matching::AnyCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return html_.indexOf(needle, from, cs);
    }
    QChar charAt(qsizetype i) const { return i < html_.size() ? html_.at(i) : QChar(); }

    // An attribute's value from the character after "=": quoted up to the same quote, or bare
    // up to a blank or the end of the tag.
    QString valueAt(qsizetype at, qsizetype tagEnd) const
    {
        const QChar quote = charAt(at);
        if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
            qsizetype end = html_.indexOf(quote, at + 1);
            if (end < 0)
                end = tagEnd;
            return html_.mid(at + 1, end - at - 1);
        }
        qsizetype end = at;
        while (end < tagEnd && !html_.at(end).isSpace())
            ++end;
        return html_.mid(at, end - at);
    }

    // The characters between the tags, nested tags left out, and where the first lies.
    std::pair<QString, qsizetype> labelBetween(qsizetype from, qsizetype to) const
    {
        QString label;
        qsizetype first = -1;
        for (qsizetype i = from; i < to; ++i) {
            if (html_.at(i) == QLatin1Char('<')) {
                const qsizetype end = html_.indexOf(QLatin1Char('>'), i);
                if (end < 0 || end >= to)
                    break;
                i = end;
                continue;
            }
            if (first < 0)
                first = i;
            label += html_.at(i);
        }
        return {label, first};
    }

    QString html_;
    HyperlinkUtils::Matching matching_;
};

// Where the marker lies in the field's text: in the first line that shows it, else anywhere
// (a marker that a long word carried over a line break). -1 when the field hides it.
int placeMarker(const TextField& field, const QString& marker)
{
    for (int line = 0; line < field.numLines(); ++line) {
        const int at = field.lineText(line).indexOf(marker);
        if (at >= 0)
            return field.lineOffset(line) + at;
    }
    return int(field.text().indexOf(marker));
}

} // namespace

QList<HyperlinkData> HyperlinkUtils::getHyperlinks(const Ref<TextField>& textfield, Matching matching)
{
    if (!textfield)
        return {};
    Scanner scanner(textfield->htmlText(), matching);
    QList<Found> found = scanner.scan();
    if (found.isEmpty())
        return {};

    // Each marker is found in the text laid out with it and the later ones still in place;
    // the earlier ones are gone by then, so every range is a position in the final text.
    QString html = scanner.html();
    qsizetype removed = 0;
    QList<HyperlinkData> links;
    for (Found& f : found) {
        if (!f.marker.isEmpty()) {
            textfield->setHtmlText(html);
            const int start = placeMarker(*textfield, f.marker);
            if (start >= 0) {
                f.link.start_index = start;
                f.link.end_index = start + int(f.link.label.size());
            }
            html.remove(f.markerAt - removed, f.marker.size());
            removed += f.marker.size();
        }
        links.append(f.link);
    }
    textfield->setHtmlText(html);

    // Taken once the markers are gone: a field that sizes itself was wider with them.
    for (HyperlinkData& link : links) {
        link.textfield = textfield;
        link.matrix = textfield->matrix();
        link.text_width = textfield->width();
        link.text_height = textfield->height();
    }
    return links;
}
