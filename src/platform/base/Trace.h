// The trace output: the developer console. Lines are not kept here; the framework's debug
// log keeps its own copy. Tests can capture what is traced.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

void trace(const QString& line);

// While a capture lives, traced lines are also appended to it.
class TraceCapture
{
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    const QStringList& lines() const { return lines_; }
    bool contains(const QString& fragment) const;

private:
    QStringList lines_;
};

// Silences the console (tests that expect noisy failures); capture still sees the lines.
void setTraceQuiet(bool quiet);

} // namespace platform
