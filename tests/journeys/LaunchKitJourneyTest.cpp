// The launch-day mission, which holds one component of every kind, answered with real inputs
// against the stand-in server: typed texts, taps on the stars, the picker and the boxes, a
// real photo file from the camera and one from the gallery, a real film, a printed barcode
// read through the scanner, the pages visited and a picture shared. Required answers hold
// the submission back until they are given; the server then holds each answer and each file
// byte for byte, the points rise and the celebration shows. Killed and started again halfway,
// the app still has every answer and photo, and the submission goes through.
#include "LaunchKitJourney.h"

#include "framework/display/components/OrvelButton.h"

using platform::Ref;
using testing_support::scene;
using testing_support::TestScene;
using namespace launch_kit;

TEST_F(LaunchKitJourney, EveryComponentIsAnsweredAndTheServerHoldsItAllAfterTheSubmission)
{
    readyDevice();
    openMission();
    ASSERT_FALSE(HasFatalFailure());

    // Nothing given yet: the submission is refused and the required parts stand unticked.
    body()->submit_button()->triggerTouch();
    ASSERT_EQ(awaitAlert(),
        QStringLiteral(
            "A few answers are still missing. Complete every part without a tick, then submit again."));
    closeAlert();
    for (const int id : {SCAN, RATING, DISTANCE, STOOD_OUT, TELL_A_FRIEND, PHOTOS, VIDEO, RUNS_PAGE})
        EXPECT_FALSE(ticked(id)) << id;
    EXPECT_TRUE(server.requestsTo("missions/1014/status", "PUT").empty());

    visitMoments();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(ticked(MOMENTS_BUTTON)) << "the tick stays when the mission is opened again";
    lookAtGallery();
    answerScan();
    answerRating();
    answerDistance();
    answerStoodOut();
    answerTexts();
    answerPhotos();
    ASSERT_FALSE(HasFatalFailure());
    // Some required parts are still open: refused again.
    body()->submit_button()->triggerTouch();
    ASSERT_FALSE(awaitAlert().isEmpty());
    closeAlert();
    EXPECT_FALSE(ticked(VIDEO));
    EXPECT_FALSE(ticked(RUNS_PAGE));

    answerVideo();
    answerHashtag();
    visitRunsPage();
    shareToInstagram();
    answerNetworks();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(idle());
    expectAnswersShown();
    submitAndCheck(keptFiles(PHOTOS), true);
}

TEST_F(LaunchKitJourney, AnswersAndFilesGivenBeforeTheAppIsKilledAreThereAfterItStartsAgain)
{
    readyDevice();
    openMission();
    ASSERT_FALSE(HasFatalFailure());
    shootEveryView(QStringLiteral("open"));
    answerScan();
    answerRating();
    answerDistance();
    answerStoodOut();
    answerTexts();
    answerPhotos();
    answerVideo();
    answerHashtag();
    visitRunsPage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(idle());
    const std::vector<QByteArray> photos = keptFiles(PHOTOS);
    ASSERT_EQ(photos.size(), 2u);

    restartApp();
    readyDevice();
    openMission();
    ASSERT_FALSE(HasFatalFailure());
    expectAnswersShown();
    shootEveryView(QStringLiteral("answered"));
    EXPECT_EQ(keptFiles(PHOTOS), photos);
    EXPECT_EQ(keptFiles(VIDEO), std::vector<QByteArray>{filmBytes});
    submitAndCheck(photos, false);
}
