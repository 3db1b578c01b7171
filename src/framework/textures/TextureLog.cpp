#include "framework/textures/TextureLog.h"

#include "platform/base/Trace.h"

void textureLog(const QString& line)
{
    platform::trace(line);
}
