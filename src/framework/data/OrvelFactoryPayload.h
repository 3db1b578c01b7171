// What the screen factory built for one manifest screen entry: its view, and the model and
// controller when the entry names them. The view keeps its payload and reaches its model and
// controller through it; the three fields are read and written directly.
#pragma once

#include "platform/base/Object.h"

class OrvelScreen;
class OrvelScreenModel;
class OrvelScreenController;

struct OrvelFactoryPayload
{
    // Null when the entry names no such class.
    platform::Ref<OrvelScreen> view;
    platform::Ref<OrvelScreenModel> model;
    platform::Ref<OrvelScreenController> controller;
};
