// Registers the forgotten-password, set-mobile, change-mobile and change-password screens
// (view, model and controller of each) under their class paths.
#pragma once

void registerPasswordAndMobileScreens();
