#include "AppJourney.h"
