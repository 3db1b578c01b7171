#include "platform/storage/NaturalOrder.h"

#include <algorithm>

namespace platform {

namespace {

// The run of digits starting at i, without its leading zeros.
QStringView digitRun(const QString& s, qsizetype& i)
{
    const qsizetype start = i;
    while (i < s.size() && s[i].isDigit())
        ++i;
    qsizetype first = start;
    while (first < i - 1 && s[first] == u'0')
        ++first;
    return QStringView(s).mid(first, i - first);
}

} // namespace

int naturalCompare(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const QStringView x = digitRun(a, i);
            const QStringView y = digitRun(b, j);
            // Without leading zeros, the longer run is the larger number.
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            if (const int c = x.compare(y); c != 0)
                return c;
            continue;
        }
        const QChar x = a[i].toCaseFolded();
        const QChar y = b[j].toCaseFolded();
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return a.compare(b);
}

void sortNaturally(QStringList& names)
{
    std::sort(names.begin(), names.end(),
        [](const QString& a, const QString& b) { return naturalCompare(a, b) < 0; });
}

} // namespace platform
