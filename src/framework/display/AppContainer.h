// The application container: the one container under the display root that holds the
// display layers. Its vertical position is the status-bar offset (0 without one), which
// every display item reads for its usable height; the app may append views of its own to
// it. The screen manager makes it and owns it.
#pragma once

#include "platform/scene/Container.h"

class AppContainer : public platform::Container
{
};
