#include "app/view/missions/MissionClasses.h"

#include "app/controllers/AppHooks.h"
#include "app/view/missions/AchievementUI.h"
#include "app/view/missions/MissionReviewComponent.h"
#include "app/view/missions/SubmitButtonMissionComponent.h"

void registerMissionClasses()
{
    CustomComponentRegistry::add<MissionReviewComponent>(MissionReviewComponent::CLASS_PATH);
    MissionComponentRegistry::add<SubmitButtonMissionComponent>(SubmitButtonMissionComponent::CLASS_NAME);
    CelebrationRegistry::add<AchievementCelebrationHook>(AchievementUI::CLASS_PATH);
}
