// Registers the component-stack templates (view, model and controller of each) under their
// class paths.
#pragma once

void registerComponentStackClasses();
