// Where the texture classes write their developer lines. They belong in the debug log
// that the on-screen viewer shows; until that log exists they go to the trace output.
#pragma once

#include <QString>

void textureLog(const QString& line);
