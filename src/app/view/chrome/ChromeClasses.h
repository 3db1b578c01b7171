// Registers the navigation chrome for creation by class path: the footer bar and the project
// tabs for screens' groups, the menu headers and badges for the slide menu.
#pragma once

void registerChromeClasses();
