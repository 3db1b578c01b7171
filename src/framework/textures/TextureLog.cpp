/*
 * Forwards each developer line of the texture classes to DebugUtils::log.
 */
#include "framework/textures/TextureLog.h"

#include "framework/utils/DebugUtils.h"

void textureLog(const QString& line)
{
    DebugUtils::log(line);
}
