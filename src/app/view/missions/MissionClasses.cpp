#include "app/view/missions/MissionClasses.h"

#include "app/view/missions/MissionReviewComponent.h"
#include "app/view/missions/SubmitButtonMissionComponent.h"

void registerMissionClasses()
{
    CustomComponentRegistry::add<MissionReviewComponent>(MissionReviewComponent::CLASS_PATH);
    MissionComponentRegistry::add<SubmitButtonMissionComponent>(SubmitButtonMissionComponent::CLASS_NAME);
}
