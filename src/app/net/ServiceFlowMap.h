// The app's catalogue of flows: one constant per flow name and init(), which registers every
// flow with its ordered steps in the flow library. Callers start flows by these names
// through ServiceFlow::executeFlow; the slide menu's "[SERVICE_FLOW]" actions use them too.
// Names are matched character for character, so they stand exactly as the server-side
// tools and the manifest know them.
#pragma once

#include <QString>

class ServiceFlowMap
{
public:
    static inline const QString LOGIN{QStringLiteral("Login")};
    static inline const QString LOGOUT{QStringLiteral("Logout")};
    static inline const QString FORGOT_PASSWORD{QStringLiteral("ForgotPassword")};
    static inline const QString REGISTER{QStringLiteral("Register")};
    static inline const QString AUTO_LOGIN{QStringLiteral("Auto Login")};
    static inline const QString ACTIVATE{QStringLiteral("Activate")};
    static inline const QString RESEND_ACTIVATION{QStringLiteral("Resend Activation")};
    static inline const QString REGISTER_PUSH_TOKEN{QStringLiteral("RegisterPushToken")};
    static inline const QString GET_NEWS_LIST{QStringLiteral("GetNewsList")};
    static inline const QString GET_MESSAGE_LIST{QStringLiteral("GetMessageList")};
    static inline const QString GET_PROJECT_LIST{QStringLiteral("GetProjectList")};
    static inline const QString GET_MISSION_LIST{QStringLiteral("GetMissionList")};
    static inline const QString ACTION_PROJECT{QStringLiteral("actionProject")};
    static inline const QString ACTION_MESSAGE{QStringLiteral("actionMessage")};
    static inline const QString ACTION_MISSION{QStringLiteral("actionMission")};
    static inline const QString GET_STATUS{QStringLiteral("getStatus")};
    static inline const QString GET_PROFILE{QStringLiteral("getProfile")};
    static inline const QString GET_ACHIEVEMENTS{QStringLiteral("getAchievements")};
    static inline const QString HELP_LIST{QStringLiteral("helpList")};
    static inline const QString HELP_ITEM{QStringLiteral("helpItem")};
    static inline const QString ACTION_MISSION_MEDIA{QStringLiteral("actionMissionMedia")};
    static inline const QString CONTACT_US{QStringLiteral("contactUs")};
    static inline const QString UPDATE_PROFILE{QStringLiteral("updateProfile")};
    static inline const QString REQUEST_SHARE_NEWS{QStringLiteral("requestShareNews")};
    static inline const QString REQUEST_SHARE_PROJECT_FEED{QStringLiteral("requestShareProjectFeed")};
    static inline const QString REQUEST_SHARE_MISSION_COMPONENT{
        QStringLiteral("requestShareMissionComponent")};
    static inline const QString CLOSE_MISSION{QStringLiteral("closeMission")};
    static inline const QString POST_TO_FACEBOOK{QStringLiteral("postToFacebook")};
    static inline const QString CHECK_INSTAGRAM_FOR_POST{QStringLiteral("checkInstagramForPost")};
    static inline const QString CHECK_PROJECT_SURVEY{QStringLiteral("checkProjectSurvey")};
    static inline const QString GET_ONBOARDING_COLLECTIONS{QStringLiteral("getOnboardingCollections")};
    static inline const QString REFRESH_DATA{QStringLiteral("refreshData")};
    static inline const QString HELP_OVERLAY_VIEWED{QStringLiteral("helpOverlayViewed")};
    static inline const QString GET_MOMENTS{QStringLiteral("getMoments")};
    static inline const QString ADD_MOMENT{QStringLiteral("addMoment")};
    static inline const QString DELETE_MOMENT{QStringLiteral("deleteMoment")};
    static inline const QString REQUEST_MOMENT_SHARE_FACEBOOK{QStringLiteral("requestMomentShareFacebook")};
    static inline const QString RESOLVE_MOMENT_SHARE_FACEBOOK{QStringLiteral("resolveMomentShareFacebook")};
    static inline const QString REQUEST_MOMENT_SHARE_INSTAGRAM{QStringLiteral("requestMomentShareInstagram")};
    static inline const QString RESOLVE_MOMENT_SHARE_INSTAGRAM{QStringLiteral("resolveMomentShareInstagram")};
    static inline const QString GET_ALL_MOMENTS{QStringLiteral("getAllMoments")};
    static inline const QString SET_MOBILE_AND_RESEND_ACTIVATION{
        QStringLiteral("setMobileAndResndActivation")};
    static inline const QString GET_PROJECT_POINTS{QStringLiteral("getProjectPoints")};
    static inline const QString UPDATE_ALL_PROJECT_POINTS{QStringLiteral("updateAllProjectPoints")};
    static inline const QString UPDATE_SHARE_QUOTA{QStringLiteral("updateShareQuota")};
    static inline const QString DELETE_USER_ACCOUNT{QStringLiteral("deleteUserAccount")};
    static inline const QString OPT_OUT_OF_PROJECT{QStringLiteral("optOutOfProject")};
    // Named, but no flow is registered under it: starting it starts nothing.
    static inline const QString ADD_SOCIAL_SHARE_MISSION_IMAGE{QStringLiteral("addSocialShareMissionImage")};
    static inline const QString GET_MISSION{QStringLiteral("getMission")};
    static inline const QString GET_PROFILE_URL{QStringLiteral("getProfileUrl")};
    static inline const QString HELP_OVERLAY_GLOBAL_ACTION{QStringLiteral("helpOverlayGlobalAction")};
    static inline const QString UPLOAD_SOCIAL_SHARE_MISSION_MEDIA{
        QStringLiteral("uploadSocialShareMissionMedia")};
    static inline const QString DELETE_SOCIAL_SHARE_MISSION_MEDIA{
        QStringLiteral("deleteSocialShareMissionMedia")};
    static inline const QString REQUEST_SOCIAL_SHARE_MISSION_FACEBOOK{
        QStringLiteral("requestSocialShareMissionFacebook")};
    static inline const QString RESOLVE_SOCIAL_SHARE_MISSION_FACEBOOK{
        QStringLiteral("resolveSocialShareMissionFacebook")};
    static inline const QString REQUEST_SOCIAL_SHARE_MISSION_INSTAGRAM{
        QStringLiteral("requestSocialShareMissionInstagram")};
    static inline const QString RESOLVE_SOCIAL_SHARE_MISSION_INSTAGRAM{
        QStringLiteral("resolveSocialShareMissionInstagram")};
    static inline const QString REFRESH_SOCIAL_SHARE_MISSION_DATA{
        QStringLiteral("refreshSocialShareMissionData")};
    static inline const QString REFRESH_ALL_PROJECTS{QStringLiteral("refreshAllProjects")};
    static inline const QString UPDATE_ALL_PROJECT_POINTS_FROM_ACTIVATE{
        QStringLiteral("updateAllProjectPointsFromActivate")};

    // Registers every flow of the catalogue once. Start-up calls it after the call layer is
    // set up and before the first flow runs; a flow whose name
    // the library already holds is left as it is, so a second call adds nothing.
    static void init();
};
