// Registers the content blocks and the category tab bar under their class paths, so that
// manifest screens can place them.
#pragma once

void registerBlockClasses();
