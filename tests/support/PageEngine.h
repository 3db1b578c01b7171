// Whether this process has loaded the web view's page engine: the program does not link it,
// and the first web view brings it in.
#pragma once

#include <QFile>
#include <QIODevice>

namespace testing_support {

inline bool pageEngineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

} // namespace testing_support
