// The common base type of screen models. It carries nothing; it lets code hold any model.
#pragma once

#include "platform/base/Object.h"

class OrvelModel : public platform::Object
{
};
