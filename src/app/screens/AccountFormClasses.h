// Registers the login, registration and activation screens (view, model and controller of
// each) under their class paths.
#pragma once

void registerAccountFormClasses();
