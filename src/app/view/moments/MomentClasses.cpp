#include "app/view/moments/MomentClasses.h"

#include "app/view/moments/ProjectMomentsBar.h"

void registerMomentClasses()
{
    CustomComponentRegistry::add<ProjectMomentsBar>(ProjectMomentsBar::CLASS_PATH);
}
