/*
 * Copies each line to every living TraceCapture, then prints it to stderr as UTF-8 unless
 * silenced.
 */
#include "platform/base/Trace.h"

#include <cstdio>
#include <vector>

namespace platform {

namespace {
std::vector<QStringList*>& captures()
{
    // Created on first use, so a capture made during static initialisation finds it ready.
    static std::vector<QStringList*> list;
    return list;
}
bool quiet = false;
} // namespace

void trace(const QString& line)
{
    for (auto* c : captures())
        c->append(line);
    if (!quiet) {
        const QByteArray bytes = line.toUtf8();
        std::fprintf(stderr, "%s\n", bytes.constData());
    }
}

TraceCapture::TraceCapture()
{
    captures().push_back(&lines_);
}

TraceCapture::~TraceCapture()
{
    // trace() writes through this pointer, so it must go before lines_ does.
    std::erase(captures(), &lines_);
}

bool TraceCapture::contains(const QString& fragment) const
{
    return std::any_of(lines_.begin(), lines_.end(), [&](const QString& l) { return l.contains(fragment); });
}

void setTraceQuiet(bool q)
{
    quiet = q;
}

} // namespace platform
