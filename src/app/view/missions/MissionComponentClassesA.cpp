/*
 * Pairs mission component classes with the keys they are registered under, in one function that
 * makes a run of MissionComponentRegistry::add calls. Each key is the CLASS_PATH constant of the
 * very class being added, so no key is typed out here.
 */
#include "app/view/missions/MissionComponentClassesA.h"

#include "app/view/missions/BarcodeScannerMissionComponent.h"
#include "app/view/missions/ButtonMissionComponent.h"
#include "app/view/missions/ContentMissionComponents.h"
#include "app/view/missions/HashtagMissionComponent.h"
#include "app/view/missions/ListPickerMissionComponent.h"
#include "app/view/missions/MultiSelectMissionComponent.h"
#include "app/view/missions/RatingMissionComponent.h"
#include "app/view/missions/TextFieldMissionComponent.h"
#include "app/view/missions/WebViewMissionComponent.h"

void registerAnswerComponentClasses()
{
    // The class is given as a template argument, so its header has to be included above; a further
    // view class needs both the include and a line of its own. In
    // MissionReviewComponent::makeViews a record for which no view can be made is logged and left
    // out.
    MissionComponentRegistry::add<TextFieldMissionComponent>(TextFieldMissionComponent::CLASS_PATH);
    MissionComponentRegistry::add<MultiSelectMissionComponent>(MultiSelectMissionComponent::CLASS_PATH);
    MissionComponentRegistry::add<ListPickerMissionComponent>(ListPickerMissionComponent::CLASS_PATH);
    MissionComponentRegistry::add<RatingMissionComponent>(RatingMissionComponent::CLASS_PATH);
    MissionComponentRegistry::add<HashtagMissionComponent>(HashtagMissionComponent::CLASS_PATH);
    MissionComponentRegistry::add<HeaderMissionComponent>(HeaderMissionComponent::CLASS_PATH);
    MissionComponentRegistry::add<BodyTextMissionComponent>(BodyTextMissionComponent::CLASS_PATH);
    MissionComponentRegistry::add<DivLineMissionComponent>(DivLineMissionComponent::CLASS_PATH);
    MissionComponentRegistry::add<ImageMissionComponent>(ImageMissionComponent::CLASS_PATH);
    MissionComponentRegistry::add<ButtonMissionComponent>(ButtonMissionComponent::CLASS_PATH);
    MissionComponentRegistry::add<WebViewMissionComponent>(WebViewMissionComponent::CLASS_PATH);
    MissionComponentRegistry::add<BarcodeScannerMissionComponent>(BarcodeScannerMissionComponent::CLASS_PATH);
}
