/*
 * Spoils JSON text in a way that the caller's random generator alone decides, so the same body and
 * generator state give the same damage. mangle() counts the values in the parsed body, picks some
 * by number and has spoil() rebuild the tree around them. countValues() and spoil() must visit the
 * same values, or the picked numbers would miss their targets.
 */
#include "Misdeeds.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <set>

namespace quillory::demo {

namespace {

// The number of values below the root, each member and element counted with its own.
int countValues(const QJsonValue& v)
{
    // For {"a":1,"b":[2,3]} this gives 4: a, b and the two elements. A bare value or an empty
    // container gives 0.
    int n = 0;
    if (v.isObject())
        for (const QJsonValue child : v.toObject())
            n += 1 + countValues(child);
    else if (v.isArray())
        for (const QJsonValue child : v.toArray())
            n += 1 + countValues(child);
    return n;
}

// A value of another type than v's.
QJsonValue otherType(const QJsonValue& v, std::mt19937& rng)
{
    const int pick = int(rng() % 3);
    if (v.isString())
        return pick == 0 ? QJsonValue(42) : pick == 1 ? QJsonValue(QJsonObject{}) : QJsonValue(true);
    if (v.isDouble())
        return pick == 0 ? QJsonValue(QStringLiteral("x7"))
            : pick == 1  ? QJsonValue(QJsonArray{})
                         : QJsonValue(false);
    if (v.isBool())
        return pick == 0 ? QJsonValue(QStringLiteral("yes")) : QJsonValue(1);
    if (v.isObject())
        return pick == 0 ? QJsonValue(QJsonArray{1, 2})
            : pick == 1  ? QJsonValue(QStringLiteral("{}"))
                         : QJsonValue(3);
    if (v.isArray())
        return pick == 0 ? QJsonValue(QJsonObject{{"0", 1}})
            : pick == 1  ? QJsonValue(QStringLiteral("[]"))
                         : QJsonValue(0);
    return pick == 0 ? QJsonValue(0) : QJsonValue(QStringLiteral(""));
}

// v rebuilt with the values numbered in `spoilt` (depth first, from 0) removed, made null or
// given another type; nullopt when v itself goes.
std::optional<QJsonValue> spoil(
    const QJsonValue& v, const std::set<int>& spoilt, int& counter, std::mt19937& rng)
{
    const auto child = [&](const QJsonValue& c) -> std::optional<QJsonValue> {
        // Numbered before going deeper, so a parent precedes its children: in {"a":1,"b":[2,3]} a
        // is 0, b is 1 and the elements are 2 and 3.
        const int index = counter++;
        // Done even when this value is about to be replaced, as the counter must still pass its
        // children for later numbers to fit.
        std::optional<QJsonValue> out = spoil(c, spoilt, counter, rng);
        if (!spoilt.contains(index))
            return out;
        switch (rng() % 3) {
        case 0:
            return std::nullopt;
        case 1:
            return QJsonValue(QJsonValue::Null);
        default:
            return otherType(c, rng);
        }
    };
    if (v.isObject()) {
        QJsonObject out;
        const QJsonObject in = v.toObject();
        // A removed member leaves its key out altogether; in an array, removal moves the later
        // elements up.
        for (auto it = in.begin(); it != in.end(); ++it)
            if (const auto c = child(it.value()))
                out.insert(it.key(), *c);
        return out;
    }
    if (v.isArray()) {
        QJsonArray out;
        for (const QJsonValue element : v.toArray())
            if (const auto c = child(element))
                out.append(*c);
        return out;
    }
    return v;
}

} // namespace

const char* nameOf(Misdeed m)
{
    switch (m) {
    case Misdeed::None:
        return "";
    case Misdeed::Fail:
        return "fail";
    case Misdeed::Stall:
        return "stall";
    case Misdeed::Drop:
        return "drop";
    case Misdeed::Unauthorized:
        return "401";
    case Misdeed::Mangle:
        return "mangle";
    }
    return "";
}

// The JSON body with one to three values spoilt, now and then the whole body; other bodies
// as they are.
std::string mangle(const std::string& body, std::mt19937& rng)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(body), &error);
    if (error.error != QJsonParseError::NoError)
        return body;
    const QJsonValue root = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    const int values = countValues(root);
    // An empty container has nothing to pick and would make the remainder below divide by zero.
    // Otherwise one body in ten is replaced whole, by null or by an empty container of the other
    // kind.
    if (values == 0 || rng() % 10 == 0)
        return rng() % 2 ? "null" : (doc.isObject() ? "[]" : "{}");
    std::set<int> spoilt;
    const int wanted = 1 + int(rng() % 3);
    // The same number may come up twice and the set keeps it once, so fewer values than wanted can
    // be hit.
    for (int i = 0; i < wanted; ++i)
        spoilt.insert(int(rng() % unsigned(values)));
    int counter = 0;
    // The root has no number and cannot be removed, so the result always holds a value.
    const QJsonValue out = *spoil(root, spoilt, counter, rng);
    return (out.isObject() ? QJsonDocument(out.toObject()) : QJsonDocument(out.toArray()))
        .toJson(QJsonDocument::Compact)
        .toStdString();
}

} // namespace quillory::demo
