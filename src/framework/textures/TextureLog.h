// Where the texture classes write their developer lines: the debug log, which the
// on-screen viewer shows, and the trace output.
#pragma once

#include <QString>

void textureLog(const QString& line);
