// The entry screens (splash, welcome, why-join) and their views, by class path.
#pragma once

void registerEntryScreenClasses();
