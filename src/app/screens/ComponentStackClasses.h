// Registers the component-stack templates (view, model and controller of each) under their
// class paths.
#pragma once

class ScreenManager;

void registerComponentStackClasses();
// Lists the six templates among those whose manifest skeletons the screen manager offers.
void declareComponentStackTemplates(ScreenManager& manager);
