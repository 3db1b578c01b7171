// The flow catalogue: every named flow with its steps, in order, and which of them may fail.
#include <gtest/gtest.h>

#include <typeindex>

#include "app/net/AccountServices.h"
#include "app/net/ContentServices.h"
#include "app/net/FacebookPostServices.h"
#include "app/net/MissionServices.h"
#include "app/net/MomentServices.h"
#include "app/net/ProfileServices.h"
#include "app/net/ProjectServices.h"
#include "app/net/ServiceFlowMap.h"
#include "app/net/ShareServices.h"
#include "app/net/SocialShareMissionServices.h"
#include "app/net/StatusService.h"
#include "framework/services/remote/ServiceFlow.h"

namespace {

// What a step is known by: its name and its C++ type. Both are kept because a step could carry the
// right name and still make a different service.
struct Step
{
    QString name;
    // A type_index can be copied and compared, which a type_info itself cannot, so it can be kept
    // in a vector.
    std::type_index type;
};

// Expands to one Step for each service, in the order they are written: steps<A, B>() gives A, then
// B. The order is part of what is tested, so the lists below must follow the order in which the
// steps run.
template <class... Services> std::vector<Step> steps()
{
    return {Step{Services::CLASS_NAME, typeid(Services)}...};
}

// One flow as it is expected: the name it is looked up by and its steps from first to last.
struct Row
{
    QString flow;
    std::vector<Step> steps;
};

// The expected table, written out by hand and not read from the flow map, so a change to a flow
// has to be made in both places before the tests pass again.
std::vector<Row> catalogue()
{
    // The seven steps that follow a sign-in. Auto Login consists of just these, while Login and
    // Activate put one step of their own in front.
    const auto signIn = steps<GetProfileService, NewsListService, ProjectListService, MessageListService,
        GetHelpOverlaysService, AchievementListService, RecentAchievementListService>();
    // Takes the leading steps by value and appends the shared ones to that copy, so the shared
    // list stays the same for each flow. For Login this gives 1 + 7 = 8 steps.
    auto after = [&](std::vector<Step> lead) {
        lead.insert(lead.end(), signIn.begin(), signIn.end());
        return lead;
    };
    // The names are matched letter for letter, with the space in "Auto Login" and the spelling of
    // "setMobileAndResndActivation" as they stand. A service may appear twice in a row, as in
    // getAllMoments, and counts as two steps. Where an update check leads, as in refreshData, its
    // place matters: it can end the run before the steps behind it start.
    return {
        {"Login", after(steps<LoginService>())},
        {"Logout", steps<LogoutService>()},
        {"ForgotPassword", steps<ForgotPasswordService>()},
        {"Register", steps<RegisterService>()},
        {"Auto Login", signIn},
        {"Activate", after(steps<ActivationService>())},
        {"Resend Activation", steps<ResendActivationService>()},
        {"RegisterPushToken", steps<RegisterPushTokenService>()},
        {"GetNewsList", steps<NewsListService>()},
        {"GetMessageList", steps<MessageListService>()},
        {"GetProjectList", steps<ProjectListService>()},
        {"GetMissionList", steps<GetProjectStatusService, ProjectItemService, MissionListService>()},
        {"actionProject", steps<ProjectActionService>()},
        {"actionMessage", steps<MessageActionService>()},
        {"actionMission", steps<MissionActionService>()},
        {"getStatus", steps<GetStatusService>()},
        {"getProfile", steps<GetProfileService>()},
        {"getAchievements", steps<AchievementListService, RecentAchievementListService>()},
        {"helpList", steps<HelpListService>()},
        {"helpItem", steps<HelpItemService>()},
        {"actionMissionMedia", steps<MissionMediaService>()},
        {"contactUs", steps<ContactService>()},
        {"updateProfile", steps<UpdateProfileService>()},
        {"requestShareNews", steps<RequestSocialNewsService>()},
        {"requestShareProjectFeed", steps<RequestSocialProjectFeedService>()},
        {"requestShareMissionComponent", steps<RequestSocialMissionComponentService>()},
        {"closeMission", steps<MissionCloseService, GetProfileService>()},
        {"postToFacebook", steps<SendFacebookPostService>()},
        {"checkInstagramForPost", steps<InstagramMissionCheckService>()},
        {"checkProjectSurvey", steps<CheckProjectServeyService>()},
        {"getOnboardingCollections", steps<GetHelpOverlaysService>()},
        {"refreshData",
            steps<CheckProjectUpdateService, GetProfileService, NewsListService, ProjectListService,
                MessageListService, GetProjectStatusService, ProjectItemService, MissionListService>()},
        {"helpOverlayViewed", steps<HelpOverlayReadService>()},
        {"getMoments", steps<GetProjectMomentsService>()},
        {"addMoment", steps<AddProjectMomentService>()},
        {"deleteMoment", steps<DeleteProjectMomentService>()},
        {"requestMomentShareFacebook", steps<RequestMomentShareFacebookService>()},
        {"resolveMomentShareFacebook", steps<ResolveMomentShareFacebookService>()},
        {"requestMomentShareInstagram", steps<RequestMomentShareInstagramService>()},
        {"resolveMomentShareInstagram", steps<ResolveMomentShareInstagramService>()},
        {"getAllMoments", steps<GetProjectMomentsService, GetProjectMomentsService>()},
        {"setMobileAndResndActivation", steps<UpdateProfileService>()},
        {"getProjectPoints", steps<GetProjectPointsService>()},
        {"updateAllProjectPoints", steps<GetAllProjectPointsService>()},
        {"updateShareQuota", steps<UpdateShareQuotaService>()},
        {"deleteUserAccount", steps<DeleteProfileService>()},
        {"optOutOfProject", steps<ProjectActionService, GetProfileService, ProjectListService>()},
        {"getMission", steps<GetMissionService>()},
        {"getProfileUrl", steps<GetProfileURLService>()},
        {"helpOverlayGlobalAction", steps<HelpOverlayGlobalActionService>()},
        {"uploadSocialShareMissionMedia", steps<SocialShareMissionMediaService>()},
        {"deleteSocialShareMissionMedia", steps<DeleteSocialShareMissionMediaService>()},
        {"requestSocialShareMissionFacebook", steps<RequestSocialShareMissionFacebookService>()},
        {"resolveSocialShareMissionFacebook", steps<ResolveSocialShareMissionFacebookService>()},
        {"requestSocialShareMissionInstagram", steps<RequestSocialShareMissionInstagramService>()},
        {"resolveSocialShareMissionInstagram", steps<ResolveSocialShareMissionInstagramService>()},
        {"refreshSocialShareMissionData", steps<RefreshSocialShareMissionData>()},
        {"refreshAllProjects",
            steps<CheckAllProjectsUpdateService, GetProfileService, NewsListService, ProjectListService,
                MessageListService>()},
        {"updateAllProjectPointsFromActivate",
            steps<CheckAllProjectsUpdateService, GetAllProjectPointsService>()},
    };
}

// Fills the library from the flow map before each test and empties it afterwards, because the
// library is static and would otherwise carry flows from one test to the next.
class Catalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared before init as well: init keeps flows that are already there, so one left by
        // another suite would be tested in place of the map's own.
        ServiceFlow::clearLibrary();
        ServiceFlowMap::init();
    }
    void TearDown() override { ServiceFlow::clearLibrary(); }
};

} // namespace

TEST_F(Catalogue, RegistersEveryFlowWithItsStepsInOrder)
{
    const auto rows = catalogue();
    // Catches a row lost from or added to the table, which the loop below would not notice.
    ASSERT_EQ(rows.size(), 59u);
    for (const auto& row : rows) {
        // Names the flow in each failure message, since all rows run through the same checks.
        SCOPED_TRACE(row.flow.toStdString());
        const auto flow = ServiceFlow::getFlowByName(row.flow);
        // Ends the test at a flow that is not registered, as the next line reads through it.
        ASSERT_TRUE(flow);
        const auto& calls = flow->calls();
        // Has to hold before the loop, which uses one index for both lists; a shorter table row
        // would be read past its end.
        ASSERT_EQ(calls.size(), row.steps.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE(row.steps[i].name.toStdString());
            EXPECT_EQ(calls[i]->name, row.steps[i].name);
            // The type is optional and is dereferenced on the next line.
            ASSERT_TRUE(calls[i]->service_type);
            // Compares the type itself, so two services that share a name would still be told
            // apart.
            EXPECT_EQ(*calls[i]->service_type, row.steps[i].type);
            EXPECT_TRUE(calls[i]->service_class);
            // Only the recent achievements may fail without failing their flow.
            EXPECT_EQ(calls[i]->break_on_fail, row.steps[i].name != RecentAchievementListService::CLASS_NAME);
        }
    }
}

TEST_F(Catalogue, ConstantsNameTheFlowsExactly)
{
    using M = ServiceFlowMap;
    // A sample of constants against their exact text, among them the ones with a space or an
    // unusual spelling. The last has its text checked here, though no flow is registered under it.
    const std::vector<std::pair<QString, QString>> names{{M::LOGIN, "Login"}, {M::AUTO_LOGIN, "Auto Login"},
        {M::RESEND_ACTIVATION, "Resend Activation"},
        {M::SET_MOBILE_AND_RESEND_ACTIVATION, "setMobileAndResndActivation"},
        {M::CHECK_PROJECT_SURVEY, "checkProjectSurvey"}, {M::GET_PROFILE_URL, "getProfileUrl"},
        {M::UPDATE_ALL_PROJECT_POINTS_FROM_ACTIVATE, "updateAllProjectPointsFromActivate"},
        {M::ADD_SOCIAL_SHARE_MISSION_IMAGE, "addSocialShareMissionImage"}};
    for (const auto& [constant, text] : names)
        EXPECT_EQ(constant, text);
    // Every constant but one names a registered flow.
    const std::vector<QString> all{M::LOGIN, M::LOGOUT, M::FORGOT_PASSWORD, M::REGISTER, M::AUTO_LOGIN,
        M::ACTIVATE, M::RESEND_ACTIVATION, M::REGISTER_PUSH_TOKEN, M::GET_NEWS_LIST, M::GET_MESSAGE_LIST,
        M::GET_PROJECT_LIST, M::GET_MISSION_LIST, M::ACTION_PROJECT, M::ACTION_MESSAGE, M::ACTION_MISSION,
        M::GET_STATUS, M::GET_PROFILE, M::GET_ACHIEVEMENTS, M::HELP_LIST, M::HELP_ITEM,
        M::ACTION_MISSION_MEDIA, M::CONTACT_US, M::UPDATE_PROFILE, M::REQUEST_SHARE_NEWS,
        M::REQUEST_SHARE_PROJECT_FEED, M::REQUEST_SHARE_MISSION_COMPONENT, M::CLOSE_MISSION,
        M::POST_TO_FACEBOOK, M::CHECK_INSTAGRAM_FOR_POST, M::CHECK_PROJECT_SURVEY,
        M::GET_ONBOARDING_COLLECTIONS, M::REFRESH_DATA, M::HELP_OVERLAY_VIEWED, M::GET_MOMENTS, M::ADD_MOMENT,
        M::DELETE_MOMENT, M::REQUEST_MOMENT_SHARE_FACEBOOK, M::RESOLVE_MOMENT_SHARE_FACEBOOK,
        M::REQUEST_MOMENT_SHARE_INSTAGRAM, M::RESOLVE_MOMENT_SHARE_INSTAGRAM, M::GET_ALL_MOMENTS,
        M::SET_MOBILE_AND_RESEND_ACTIVATION, M::GET_PROJECT_POINTS, M::UPDATE_ALL_PROJECT_POINTS,
        M::UPDATE_SHARE_QUOTA, M::DELETE_USER_ACCOUNT, M::OPT_OUT_OF_PROJECT, M::GET_MISSION,
        M::GET_PROFILE_URL, M::HELP_OVERLAY_GLOBAL_ACTION, M::UPLOAD_SOCIAL_SHARE_MISSION_MEDIA,
        M::DELETE_SOCIAL_SHARE_MISSION_MEDIA, M::REQUEST_SOCIAL_SHARE_MISSION_FACEBOOK,
        M::RESOLVE_SOCIAL_SHARE_MISSION_FACEBOOK, M::REQUEST_SOCIAL_SHARE_MISSION_INSTAGRAM,
        M::RESOLVE_SOCIAL_SHARE_MISSION_INSTAGRAM, M::REFRESH_SOCIAL_SHARE_MISSION_DATA,
        M::REFRESH_ALL_PROJECTS, M::UPDATE_ALL_PROJECT_POINTS_FROM_ACTIVATE};
    // The same number as the rows of the table, so a flow added to the map needs a constant here
    // and a row there.
    ASSERT_EQ(all.size(), 59u);
    // Looks each constant up in the library, so one whose text differs from its flow's name by a
    // single letter is reported by that name.
    for (const auto& name : all)
        EXPECT_TRUE(ServiceFlow::getFlowByName(name)) << name.toStdString();
}

// A lookup takes the name exactly as it is. "login" does not find "Login", nor does "AutoLogin"
// find "Auto Login".
TEST_F(Catalogue, UnregisteredAndMiscasedNamesStartNothing)
{
    EXPECT_FALSE(ServiceFlow::getFlowByName(ServiceFlowMap::ADD_SOCIAL_SHARE_MISSION_IMAGE));
    // Starting an unknown name gives back null, the same answer as a refused start, so callers
    // have one case to handle.
    EXPECT_FALSE(ServiceFlow::executeFlow(ServiceFlowMap::ADD_SOCIAL_SHARE_MISSION_IMAGE));
    EXPECT_FALSE(ServiceFlow::getFlowByName(QStringLiteral("login")));
    EXPECT_FALSE(ServiceFlow::getFlowByName(QStringLiteral("AutoLogin")));
}

TEST_F(Catalogue, ASecondInitKeepsTheRegisteredFlows)
{
    // Kept from before the second init, to be compared with what the library holds after it.
    const auto login = ServiceFlow::getFlowByName(ServiceFlowMap::LOGIN);
    ServiceFlowMap::init();
    // Compares the references and not the contents: the flow must be the same object, not an equal
    // one built anew.
    EXPECT_EQ(ServiceFlow::getFlowByName(ServiceFlowMap::LOGIN), login);
    // Still the eight steps of the first init. Had the second one added its steps to the kept
    // flow, there would be sixteen.
    EXPECT_EQ(ServiceFlow::getFlowByName(ServiceFlowMap::LOGIN)->calls().size(), 8u);
}
