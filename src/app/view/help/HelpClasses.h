#pragma once

// The help and info screens' views, the contact form, the guided tours and the
// achievement lists, by class path.
void registerHelpClasses();
