// The kinds of value the manifest is written in, read with the loose conversions of the
// platform: ids that come as numbers or texts, class paths and symbol names sharing one key,
// colours as numbers or texts, and template numbers that stand for a class path. Lists of
// entries are searched by id here as well, first or last entry winning as each list asks.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

// A text that names either a registered class ("com.quillory.display.Logo": it holds a
// point) or a library art symbol ("logo_main").
struct AssetName
{
    QString text;

    bool empty() const { return text.isEmpty(); }
    bool isClassPath() const { return text.contains(QLatin1Char('.')); }
    bool isSymbol() const { return !empty() && !isClassPath(); }
    bool operator==(const AssetName&) const = default;
};

// Which entry a search by id returns when a list holds the id more than once.
enum class IdMatch
{
    First,
    Last,
};

namespace manifest {

// A non-negative id, from a number or a text holding one; nothing for anything else (a
// negative, fractional or missing id matches no request).
std::optional<int> id(const QJsonValue& v);
// Absent and null give nothing; a number or a text gives its text form.
std::optional<AssetName> asset(const QJsonValue& v);
// A 24-bit colour from a number or a decimal or "0x" text; nothing otherwise.
std::optional<quint32> color(const QJsonValue& v);
// A number N names prefix + N ("...HeaderTemplate" + 1); a text is a class path as it
// stands; anything else gives nothing.
std::optional<QString> templateClass(const QJsonValue& v, const QString& prefix);
// The objects of a list, anything else in it passed over.
std::vector<QJsonObject> objects(const QJsonValue& list);

// Reads every object of the list as an Entry (Entry::read).
template <class Entry> std::vector<Entry> readList(const QJsonValue& list)
{
    std::vector<Entry> out;
    for (const auto& object : objects(list))
        out.push_back(Entry::read(object));
    return out;
}

// The entry whose id equals wanted; entries without an id never match.
template <class Entry> const Entry* findById(const std::vector<Entry>& entries, int wanted, IdMatch match)
{
    const Entry* found = nullptr;
    for (const auto& entry : entries) {
        if (entry.id != wanted)
            continue;
        if (match == IdMatch::First)
            return &entry;
        found = &entry;
    }
    return found;
}

} // namespace manifest
