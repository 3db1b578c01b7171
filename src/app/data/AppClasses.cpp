#include "app/data/AppClasses.h"

void registerAppClasses() { }
