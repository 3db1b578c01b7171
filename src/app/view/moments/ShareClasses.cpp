#include "app/view/moments/ShareClasses.h"

void registerShareClasses() { }
