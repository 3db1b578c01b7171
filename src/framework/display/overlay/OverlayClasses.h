// Registers the framework's overlay classes under their class paths.
#pragma once

void registerOverlayClasses();
