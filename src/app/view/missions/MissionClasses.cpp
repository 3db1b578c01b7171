/*
 * Ties the mission screen to its concrete views: classes go into registries under the names they
 * are looked up by, and two factories go into MissionScreenParts for the head and the
 * project-complete view. The lookups happen later, as in MissionComponent::createFor, so
 * registration has to run before the first view is asked for.
 */
#include "app/view/missions/MissionClasses.h"

#include "app/controllers/AppHooks.h"
#include "app/data/ProjectStatus.h"
#include "app/view/missions/AchievementUI.h"
#include "app/view/missions/MissionReviewComponent.h"
#include "app/view/missions/SubmitButtonMissionComponent.h"
#include "app/view/moments/ShareSuccess.h"
#include "app/view/projects/ProjectMissionHead.h"

namespace {

// The mission in the head's screen form, its first frame as one picture.
platform::Ref<SpriteSequence> drawMissionHead(const platform::Ref<ProjectMissionData>& mission)
{
    const auto head = platform::make<ProjectMissionHead>(mission, ProjectMissionHead::Form::Screen);
    if (!head->art())
        return nullptr;
    // Cells 1 to 1 pack just the first frame, and the final 0 leaves out the extra pixel that the
    // text pair asks for.
    return SpriteSequence::create(head->art(), 1, 1, std::nullopt, 0);
}

} // namespace

void registerMissionClasses()
{
    CustomComponentRegistry::add<MissionReviewComponent>(MissionReviewComponent::CLASS_PATH);
    MissionComponentRegistry::add<SubmitButtonMissionComponent>(SubmitButtonMissionComponent::CLASS_NAME);
    CelebrationRegistry::add<AchievementCelebrationHook>(AchievementUI::CLASS_PATH);
    MissionScreenParts::head = drawMissionHead;
    // The project-complete celebration is the share views' own.
    MissionScreenParts::projectComplete = [](const QString& message, platform::Action onComplete) {
        return platform::Ref<platform::DisplayObject>(
            platform::make<ShareSuccess>(0, SocialNetworkType::NONE, message, std::move(onComplete)));
    };
}
