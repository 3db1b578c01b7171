// Registers the views of the mission screen: its body and the component views by the class
// names their records give.
#pragma once

void registerMissionClasses();
