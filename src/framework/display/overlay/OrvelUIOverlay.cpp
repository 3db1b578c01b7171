#include "framework/display/overlay/OrvelUIOverlay.h"

OrvelUIOverlay::OrvelUIOverlay(const QJsonObject& /*manifest*/) { }

void OrvelUIOverlay::build(const BuildArguments& /*args*/) { }
