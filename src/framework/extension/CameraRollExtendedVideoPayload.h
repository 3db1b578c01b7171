// One picked or recorded video: its file, which the caller may read, copy or move, and
// the file's native path.
#pragma once

#include <QFileInfo>
#include <QString>

#include "platform/base/Object.h"

class CameraRollExtendedVideoPayload : public platform::Object
{
public:
    CameraRollExtendedVideoPayload(const QFileInfo& file, QString url)
        : file(file)
        , url(std::move(url))
    { }

    QFileInfo file;
    QString url;

    // {"url": ..., "file": {"name": ...}}, for log lines.
    QString toString() const;
};
