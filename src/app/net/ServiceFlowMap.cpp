/*
 * Fills the flow library with the chains of services that are started by name. init() lists them:
 * flowOf() turns a list of step types into a flow, add() puts it in the library unless the name is
 * taken, and addSignIn() builds the long chain that the sign-ins share. The order of the types is
 * the order of the steps, and some steps read by position what the one before hands on, so
 * reordering a line can break its flow.
 */
#include "app/net/ServiceFlowMap.h"

#include "app/net/AccountServices.h"
#include "app/net/ContentServices.h"
#include "app/net/FacebookPostServices.h"
#include "app/net/MissionServices.h"
#include "app/net/MomentServices.h"
#include "app/net/ProfileServices.h"
#include "app/net/ProjectServices.h"
#include "app/net/ShareServices.h"
#include "app/net/SocialShareMissionServices.h"
#include "app/net/StatusService.h"
#include "framework/services/remote/ServiceFlow.h"
#include "platform/base/Object.h"

namespace {

// A flow of these steps, each failing the flow when it fails.
template <class... Steps> platform::Ref<ServiceFlow> flowOf(const QString& name)
{
    // The fold over the comma operator runs from left to right, so <A, B> adds A and then B.
    auto flow = platform::make<ServiceFlow>(name);
    (flow->addCall<Steps>(), ...);
    return flow;
}

// Registers the flow unless the library already holds one of its name.
void add(const platform::Ref<ServiceFlow>& flow)
{
    // A second init() therefore leaves the flows of the first in place, and of two lines with the
    // same name the earlier one wins.
    if (!ServiceFlow::getFlowByName(flow->name))
        flow->addToLibrary();
}

// The member's data after a sign-in: a missing list of recent achievements does not fail it.
template <class... Lead> void addSignIn(const QString& name)
{
    // The Lead steps run before the member's data is fetched; with none, as for AUTO_LOGIN, the
    // chain begins at GetProfileService.
    const platform::Ref<ServiceFlow> flow = flowOf<Lead..., GetProfileService, NewsListService,
        ProjectListService, MessageListService, GetHelpOverlaysService, AchievementListService>(name);
    // Added apart from the others because flowOf() cannot pass the false that makes a step
    // optional.
    flow->addCall<RecentAchievementListService>(false);
    add(flow);
}

} // namespace

void ServiceFlowMap::init()
{
    // Eight steps in all: LoginService, the six named in addSignIn() and the optional last one.
    addSignIn<LoginService>(LOGIN);
    add(flowOf<LogoutService>(LOGOUT));
    add(flowOf<ForgotPasswordService>(FORGOT_PASSWORD));
    add(flowOf<RegisterService>(REGISTER));
    addSignIn<>(AUTO_LOGIN);
    addSignIn<ActivationService>(ACTIVATE);
    add(flowOf<ResendActivationService>(RESEND_ACTIVATION));
    add(flowOf<RegisterPushTokenService>(REGISTER_PUSH_TOKEN));
    add(flowOf<NewsListService>(GET_NEWS_LIST));
    add(flowOf<MessageListService>(GET_MESSAGE_LIST));
    add(flowOf<ProjectListService>(GET_PROJECT_LIST));
    // The order carries data: the first step finds the project's status, the second imports the
    // project with it, and the id and kind then go on to the mission list.
    add(flowOf<GetProjectStatusService, ProjectItemService, MissionListService>(GET_MISSION_LIST));
    add(flowOf<ProjectActionService>(ACTION_PROJECT));
    add(flowOf<MessageActionService>(ACTION_MESSAGE));
    add(flowOf<MissionActionService>(ACTION_MISSION));
    add(flowOf<GetStatusService>(GET_STATUS));
    add(flowOf<GetProfileService>(GET_PROFILE));
    {
        // Built by hand because its last step, as after a sign-in, may fail without failing the
        // flow.
        auto achievements = flowOf<AchievementListService>(GET_ACHIEVEMENTS);
        achievements->addCall<RecentAchievementListService>(false);
        add(achievements);
    }
    add(flowOf<HelpListService>(HELP_LIST));
    add(flowOf<HelpItemService>(HELP_ITEM));
    add(flowOf<MissionMediaService>(ACTION_MISSION_MEDIA));
    add(flowOf<ContactService>(CONTACT_US));
    add(flowOf<UpdateProfileService>(UPDATE_PROFILE));
    add(flowOf<RequestSocialNewsService>(REQUEST_SHARE_NEWS));
    add(flowOf<RequestSocialProjectFeedService>(REQUEST_SHARE_PROJECT_FEED));
    add(flowOf<RequestSocialMissionComponentService>(REQUEST_SHARE_MISSION_COMPONENT));
    // The profile is read after the close, so the member record is filled from a reply that
    // follows it.
    add(flowOf<MissionCloseService, GetProfileService>(CLOSE_MISSION));
    add(flowOf<SendFacebookPostService>(POST_TO_FACEBOOK));
    add(flowOf<InstagramMissionCheckService>(CHECK_INSTAGRAM_FOR_POST));
    add(flowOf<CheckProjectServeyService>(CHECK_PROJECT_SURVEY));
    add(flowOf<GetHelpOverlaysService>(GET_ONBOARDING_COLLECTIONS));
    // The check comes first as a gate: for an unchanged project it ends the run and the other
    // seven steps are skipped. ProjectListService has to precede ProjectItemService, which only
    // fills records the store already holds. GetProjectStatusService, when handed no id, takes the
    // run's first value, the same project id that the check starts with.
    add(flowOf<CheckProjectUpdateService, GetProfileService, NewsListService, ProjectListService,
        MessageListService, GetProjectStatusService, ProjectItemService, MissionListService>(REFRESH_DATA));
    add(flowOf<HelpOverlayReadService>(HELP_OVERLAY_VIEWED));
    add(flowOf<GetProjectMomentsService>(GET_MOMENTS));
    add(flowOf<AddProjectMomentService>(ADD_MOMENT));
    add(flowOf<DeleteProjectMomentService>(DELETE_MOMENT));
    add(flowOf<RequestMomentShareFacebookService>(REQUEST_MOMENT_SHARE_FACEBOOK));
    add(flowOf<ResolveMomentShareFacebookService>(RESOLVE_MOMENT_SHARE_FACEBOOK));
    add(flowOf<RequestMomentShareInstagramService>(REQUEST_MOMENT_SHARE_INSTAGRAM));
    add(flowOf<ResolveMomentShareInstagramService>(RESOLVE_MOMENT_SHARE_INSTAGRAM));
    // The first step fetches the filter it is given and, for "top", goes on to fetch "all".
    add(flowOf<GetProjectMomentsService, GetProjectMomentsService>(GET_ALL_MOMENTS));
    add(flowOf<UpdateProfileService>(SET_MOBILE_AND_RESEND_ACTIVATION));
    add(flowOf<GetProjectPointsService>(GET_PROJECT_POINTS));
    add(flowOf<GetAllProjectPointsService>(UPDATE_ALL_PROJECT_POINTS));
    add(flowOf<UpdateShareQuotaService>(UPDATE_SHARE_QUOTA));
    add(flowOf<DeleteProfileService>(DELETE_USER_ACCOUNT));
    // ProjectActionService sends REJECT when its second value is false. The profile and the list
    // are fetched afterwards, so that they follow the change.
    add(flowOf<ProjectActionService, GetProfileService, ProjectListService>(OPT_OUT_OF_PROJECT));
    add(flowOf<GetMissionService>(GET_MISSION));
    add(flowOf<GetProfileURLService>(GET_PROFILE_URL));
    add(flowOf<HelpOverlayGlobalActionService>(HELP_OVERLAY_GLOBAL_ACTION));
    add(flowOf<SocialShareMissionMediaService>(UPLOAD_SOCIAL_SHARE_MISSION_MEDIA));
    add(flowOf<DeleteSocialShareMissionMediaService>(DELETE_SOCIAL_SHARE_MISSION_MEDIA));
    add(flowOf<RequestSocialShareMissionFacebookService>(REQUEST_SOCIAL_SHARE_MISSION_FACEBOOK));
    add(flowOf<ResolveSocialShareMissionFacebookService>(RESOLVE_SOCIAL_SHARE_MISSION_FACEBOOK));
    add(flowOf<RequestSocialShareMissionInstagramService>(REQUEST_SOCIAL_SHARE_MISSION_INSTAGRAM));
    add(flowOf<ResolveSocialShareMissionInstagramService>(RESOLVE_SOCIAL_SHARE_MISSION_INSTAGRAM));
    add(flowOf<RefreshSocialShareMissionData>(REFRESH_SOCIAL_SHARE_MISSION_DATA));
    // The same kind of gate for all projects: an empty list of changes ends the run here, but a
    // failed check lets the refresh go on.
    add(flowOf<CheckAllProjectsUpdateService, GetProfileService, NewsListService, ProjectListService,
        MessageListService>(REFRESH_ALL_PROJECTS));
    // This name has to equal CheckAllProjectsUpdateService::POINTS_FLOW, which that service
    // compares with the name of its flow before it hands the changed ids on.
    add(flowOf<CheckAllProjectsUpdateService, GetAllProjectPointsService>(
        UPDATE_ALL_PROJECT_POINTS_FROM_ACTIVATE));
}
