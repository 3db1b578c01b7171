// The profile screen as the manifest builds it: the stat band's badges, the body's three
// categories with the tab bar and swipes, the content page and its way back, the settings
// and the account deletion, and the survey list.
#include "ProfileTestSupport.h"

#include "app/controllers/ProjectController.h"
#include "app/view/profile/ProfileContentComponent.h"
#include "app/view/profile/ProfileIconComponent.h"
#include "app/view/profile/ProfileQuestionListComponent.h"
#include "app/view/profile/SettingsComponent.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/components/TickBox.h"
#include "framework/services/remote/RemoteService.h"
#include "platform/art/TextField.h"
#include "platform/native/AppLifecycle.h"

using namespace profile_test;

namespace {

// Drives the whole profile screen: touches, taps and drags go in, and the tests read back the
// body's category and content, the recorded server flows, the saved files and the pages opened.
// The category travels in the screen's value object; 0 is the surveys, 1 the settings and 2 the
// content page, which is a web view and not a component in the body. Member and preset values are
// set before openProfile() wherever the first build has to show them. Flow recorders and scripted
// dialogs likewise come before the touch that triggers them. Several tests end by checking that
// the member's token never reached the log.
const QString kProfile = QStringLiteral("ProfileScreen");

class ProfileScreen : public ProfileTest
{
protected:
    // The category is put in the value object only when one is given, so a plain call also tests
    // the default. The frames let the screen settle before its body is looked up.
    Ref<ProfileContentComponent> openProfile(std::optional<int> category = std::nullopt)
    {
        auto vo = make<ValueObject>();
        if (category)
            vo->set(QStringLiteral("category"), *category);
        show(kProfile, {QStringLiteral("none")}, vo);
        frames(5);
        return onScreen<ProfileContentComponent>();
    }
    // Stands for a figure the member doesn't have, as opposed to a real zero.
    static double nan() { return std::numeric_limits<double>::quiet_NaN(); }
};

// Takes each row through both halves: badgesOf() turns the member's figures into value and target,
// and ProfileIcon turns those into an arc of dots. For example, 250 of 1000 is a quarter, so 90 of
// the 360 dots.
TEST_F(ProfileScreen, TheBadgesShowLevelProjectsAndPointsWithAnArcOfProgress)
{
    struct Row
    {
        double kp, kn;
        double value, max;
        int dots;
    };
    // In the second row 500 points have passed the target of 300, so the target becomes 501. That
    // is 359.3 degrees of arc, and the full 360 dots are expected. In the last row 40.7 becomes
    // 40, not 41, and a missing target gives a maximum of 0.
    const Row rows[] = {
        {250, 1000, 250, 1000, 90},
        {500, 300, 500, 501, 360}, // the target is at least one more than the points
        {nan(), 1000, 0, 0, 0}, // no points yet: the value alone, a full ring
        {40.7, nan(), 40, 0, 0},
    };
    for (const Row& row : rows) {
        member->kp = row.kp;
        member->kn = row.kn;
        const auto badges = ProfileIconComponent::badgesOf(member.get());
        EXPECT_EQ(badges[0].value, row.value) << row.kp;
        EXPECT_EQ(badges[0].max, row.max) << row.kp;
        ProfileIcon icon;
        ASSERT_TRUE(icon.create(badges[0].label, badges[0].value, badges[0].max, 0xFFFFFF, 1));
        EXPECT_EQ(icon.dots(), row.dots) << row.kp << " over " << row.kn;
        const auto outer = icon.art()->find(QStringLiteral("outer_circle"));
        // The outer circle is faint only when an arc is drawn over it. Without an arc it is the
        // ring itself and stays fully opaque.
        EXPECT_DOUBLE_EQ(outer->alpha, row.dots ? ProfileIcon::kFaintAlpha : 1.0);
        // A maximum of 0 means there is no target, so the art must have no target text at all.
        EXPECT_EQ(bool(icon.art()->find(QStringLiteral("max"))), row.max > 0);
    }

    // A lone figure sits on the divider's line; the projects badge's a little lower.
    ProfileIcon points, projects;
    points.create(QStringLiteral("Points"), 1500, 0, 0xFFFFFF, 1);
    projects.create(QStringLiteral("Projects"), 0, 0, 0xFFFFFF, 2);
    const auto pointsFigure = points.art()->text(QStringLiteral("value"));
    const auto projectsFigure = projects.art()->text(QStringLiteral("value"));
    EXPECT_EQ(pointsFigure->text(), QStringLiteral("1,500"));
    EXPECT_EQ(projectsFigure->text(), QStringLiteral("0"));
    // Stage y grows downwards, so a positive difference means the projects figure sits lower, by
    // kProjectsDrop.
    EXPECT_NEAR(projectsFigure->bounds().center().y() - pointsFigure->bounds().center().y(),
        ProfileIcon::kProjectsDrop, 1);
}

// Checks the band's layout and drawing first, then touches the badges. The projects badge comes
// last because it leaves the profile screen.
TEST_F(ProfileScreen, TheBandOpensHelpTheProjectListAndTheContentPageWithTheToken)
{
    member->kp = 250;
    member->kn = 1000;
    member->projects = 3;
    member->kv = 1250;
    openProfile();
    const auto band = onScreen<ProfileIconComponent>();
    ASSERT_TRUE(band);
    ASSERT_EQ(band->buttons().size(), 3u);
    EXPECT_EQ(band->band()->color(), ProfileIconComponent::kBandColor);
    // The three badges stand side by side within the band, inside the stage.
    const QRectF row = band->row()->bounds(nullptr);
    EXPECT_GE(row.left(), 0);
    EXPECT_LE(row.right(), testing_support::TestScene::kWidth + 1);
    const auto& b = band->buttons();
    // A gap is the left edge of one badge less the right edge of the one before, so this compares
    // the gap between badges 0 and 1 with that between 1 and 2.
    EXPECT_NEAR(b[1]->x() - (b[0]->x() + b[0]->width()), b[2]->x() - (b[1]->x() + b[1]->width()), 1)
        << "equal gaps between neighbours";
    scene().saveScreenshot(QStringLiteral("profile_band"));
    // Each badge's symbol (star, briefcase) shows the band through it, a full ring too.
    const QImage shot = scene().grab();
    for (const auto& badge : b) {
        const QRectF drawn = badge->bounds(nullptr);
        const double unit = drawn.width() / 220; // the badge art is 220 units wide
        // Samples one pixel at the badge's horizontal middle, 110 of 220 units, and 48 units down.
        // The unit is taken from the drawn width, so the spot holds at any scale.
        const QColor symbol = shot.pixelColor(int(drawn.left() + 110 * unit), int(drawn.top() + 48 * unit));
        // A white pixel has a green value of 255, so a reading below 200 means the ring's white
        // doesn't cover this spot.
        EXPECT_LT(symbol.green(), 200) << badge->name.toStdString() << " shows no symbol";
    }

    band->buttons()[2]->triggerTouch();
    frames(20);
    ASSERT_TRUE(webView());
    // The token is added straight to the end of the preset address, so the preset has to end in a
    // way that allows this.
    EXPECT_EQ(webView()->url(), QUrl(presets->brennly_content_url + kToken));
    closeWebView();

    // Without the preset address nothing opens: the token alone is never an address.
    presets->brennly_content_url.clear();
    band->buttons()[2]->triggerTouch();
    frames(20);
    EXPECT_FALSE(webView());
    EXPECT_TRUE(webViewOpened.isEmpty() && systemOpened.isEmpty());
    EXPECT_FALSE(tokenLogged());

    // Index 1 is the projects badge, and the longer wait lets the change of screen finish.
    band->buttons()[1]->triggerTouch();
    frames(30);
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("ProjectListScreen"));
}

// Moves the body by set_category() and by swipes, and follows the change through three places that
// must agree: the body's category, the event heard on the value object, and the category stored in
// it.
TEST_F(ProfileScreen, TheBodyFollowsTheTabsAndSwipesAndTheContentPageHandsBack)
{
    const auto body = openProfile();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->category(), 0) << "a value object without a category shows the surveys";
    EXPECT_TRUE(std::dynamic_pointer_cast<ProfileQuestionListComponent>(body->content()));

    std::vector<int> heard;
    const auto vo = manager().getCurrentScreen()->valueObject();
    // Listens on the value object of the screen now shown, since that is where the body announces
    // its changes.
    vo->addEventListener(CategoryChangeEvent::CHANGE,
        platform::guarded(owner, [&heard](const CategoryChangeEvent& e) { heard.push_back(e.category); }));

    body->set_category(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<SettingsComponent>(body->content()));
    // The build count is noted after the first change, so a repeated request that rebuilt the
    // settings would show up as a higher number.
    const int builds = body->builds();
    body->set_category(1);
    EXPECT_EQ(body->builds(), builds) << "the same category is not built again";

    // A swipe to the left asks for the next category: the content page.
    const double y = testing_support::TestScene::kHeight * 0.7;
    const double x = testing_support::TestScene::kWidth / 2.0;
    // Starts at mid-width and 70% of the height, down in the body, and moves 150 units to the
    // left.
    scene().drag(QPointF(x, y), QPointF(x - 150, y));
    frames(30);
    EXPECT_EQ(body->category(), 2);
    // The category has moved to 2 but the body holds no component, because the page is in the web
    // view. This is why closing it must bring a category back.
    EXPECT_FALSE(body->content());
    ASSERT_TRUE(webView());
    EXPECT_EQ(webView()->url(), QUrl(presets->brennly_content_url + kToken));
    closeWebView();
    // The page was opened from the settings, so closing it returns there and not to the surveys.
    EXPECT_EQ(body->category(), 1);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 1) << "the change event carries the category shown before";
    EXPECT_EQ(*CategoryChangeEvent::categoryOf(*vo), 1);

    // Past either end a swipe changes nothing.
    body->set_category(0);
    frames(5);
    // A swipe to the right from category 0 would ask for -1, which must be refused.
    scene().drag(QPointF(x, y), QPointF(x + 150, y));
    frames(30);
    EXPECT_EQ(body->category(), 0);
    EXPECT_FALSE(tokenLogged());
}

// The return from the content page needs a category shown before it. Opened with 2 there is none,
// so the surveys take its place; opened from 1 it goes back to 1.
TEST_F(ProfileScreen, AContentPageShownFirstReturnsToTheSurveysAndAMissingOneOpensNothing)
{
    auto body = openProfile(2);
    ASSERT_TRUE(body);
    ASSERT_TRUE(webView());
    closeWebView();
    EXPECT_EQ(body->category(), 0) << "never a blank body";
    EXPECT_TRUE(std::dynamic_pointer_cast<ProfileQuestionListComponent>(body->content()));

    // An address of spaces only isn't empty as a string, yet it must count as no address, or the
    // token would be joined to blanks and opened.
    presets->brennly_content_url = QStringLiteral("   ");
    // The settings are shown first so that a fallback to 1 can be told from the default of 0.
    body->set_category(1);
    body->set_category(2);
    frames(10);
    EXPECT_FALSE(webView());
    EXPECT_TRUE(webViewOpened.isEmpty() && systemOpened.isEmpty());
    EXPECT_EQ(body->category(), 1) << "no page to show: straight back";
}

// Toggles boxes by real taps and checks the member, the saved file and the server flow after it.
// Only the help overlay box sends a flow, and the value sent is the opposite of the tick.
TEST_F(ProfileScreen, SettingsTakeEffectAtOnceAndHelpOverlaysTellTheServer)
{
    RecordedFlow overlays(ServiceFlowMap::HELP_OVERLAY_GLOBAL_ACTION);
    // The three settings differ in pattern, true, false, true, so a box tied to its neighbour's
    // setting would show the wrong tick.
    member->settings.sound = true;
    member->settings.notifications = false;
    member->settings.help_overlays = true;
    const auto body = openProfile(1);
    const auto settings = std::dynamic_pointer_cast<SettingsComponent>(body->content());
    ASSERT_TRUE(settings);
    ASSERT_EQ(settings->boxes().size(), 3u);
    EXPECT_TRUE(settings->boxes()[0]->current_value());
    EXPECT_FALSE(settings->boxes()[1]->current_value());
    EXPECT_TRUE(settings->boxes()[2]->current_value());
    ASSERT_TRUE(settings->deleteButton());
    EXPECT_EQ(settings->deleteButton()->action, SettingsComponent::ACTION_DELETE_ACCOUNT);
    // The delete button stands below the boxes, at the foot of the screen when there is room.
    const QRectF button = settings->deleteButton()->bounds(nullptr);
    EXPECT_GT(button.top(), settings->boxes()[2]->bounds(nullptr).bottom());
    const auto footer = manager().getCurrentScreen()->getComponentBounds(QStringLiteral("footer"));
    ASSERT_TRUE(footer);
    const double boxesEnd = settings->boxes()[2]->bounds(nullptr).bottom();
    // The foot position is demanded only if two button heights fit between the boxes and the
    // footer. On a shorter stage the button just has to stay below the boxes.
    if (boxesEnd + button.height() * 2 < footer->top()) {
        EXPECT_LE(button.bottom(), footer->top() + 1) << "never hidden behind the footer bar";
    }
    scene().saveScreenshot(QStringLiteral("profile_settings"));

    const auto tapBox = [&](int i) {
        const auto box = settings->boxes()[std::size_t(i)];
        // Taps a quarter of the way in and halfway down, converted from the box's own coordinates
        // to the stage, so it follows the box wherever the layout puts it.
        scene().tap(box->localToGlobal(QPointF(box->width() / 4, box->height() / 2)));
        frames(2);
    };
    tapBox(0);
    EXPECT_FALSE(member->settings.sound);
    tapBox(2);
    EXPECT_FALSE(member->settings.help_overlays);
    // Sound was toggled before this and must have sent nothing, so the count is 1 and not 2.
    ASSERT_EQ(overlays.count(), 1);
    EXPECT_TRUE(overlays.values(0).value<bool>(0)) << "unticked: every overlay seen";
    tapBox(2);
    ASSERT_EQ(overlays.count(), 2);
    EXPECT_FALSE(overlays.values(1).value<bool>(1 - 1, true)) << "ticked: all unseen again";
    // Reads the file back from storage, which shows that the tap saved the member and didn't only
    // change it in memory. The default of true means a missing sound entry fails too.
    const QJsonObject saved = app_test::AppTest::fileObject(QStringLiteral("profiles/user.json"));
    EXPECT_FALSE(
        saved.value(QStringLiteral("settings")).toObject().value(QStringLiteral("sound")).toBool(true));

    // Swiping the body with a finger that lands on a box changes no setting.
    const auto box = settings->boxes()[1];
    const QPointF on = box->localToGlobal(QPointF(box->width() / 4, box->height() / 2));
    // The drag of 250 units to the right starts on the notifications box, so the box and the swipe
    // compete for the same finger. The body must move from 1 to 0 and the setting must stay false.
    scene().drag(on, on + QPointF(250, 0), 8);
    frames(30);
    EXPECT_EQ(body->category(), ProfileContentComponent::SURVEYS) << "the swipe went through";
    EXPECT_FALSE(member->settings.notifications);
}

// Makes the current user a plain UserData, so there is no member whose settings the boxes could
// show or change. The ticks then fall back to on, and a tap must neither send a flow nor write a
// member file.
TEST_F(ProfileScreen, WithoutTheAppsMemberRecordEveryBoxIsTickedAndTogglingChangesNothing)
{
    RecordedFlow overlays(ServiceFlowMap::HELP_OVERLAY_GLOBAL_ACTION);
    users->set_current_user(make<UserData>());
    const auto body = openProfile(1);
    const auto settings = std::dynamic_pointer_cast<SettingsComponent>(body->content());
    ASSERT_TRUE(settings);
    for (const auto& box : settings->boxes())
        EXPECT_TRUE(box->current_value());
    const auto box = settings->boxes()[2];
    scene().tap(box->localToGlobal(QPointF(box->width() / 4, box->height() / 2)));
    frames(2);
    EXPECT_EQ(overlays.count(), 0);
    EXPECT_FALSE(platform::Storage::app().isFile(QStringLiteral("profiles/user.json")));
}

// Sets up everything that must disappear, cancels once, then confirms, lets the server answer, and
// checks each trace in turn: screen, session, file, token, current member and history.
TEST_F(ProfileScreen, DeletingTheAccountLeavesNothingOfTheMemberAndNoWayBack)
{
    auto& dialogs = scriptedDialogs();
    RecordedFlow deletion(ServiceFlowMap::DELETE_USER_ACCOUNT);
    auto projects = make<ProjectController>();
    // The store is given a project controller for this test because none of the other tests here
    // set one.
    AppStores::setProjectController(projects);
    int pushResets = 0;
    // Counts the resets of the push prompt, so the check below can demand exactly one for a
    // deletion that was cancelled once and confirmed once.
    AppStores::setPushPromptReset(platform::guarded(owner, [&pushResets] { ++pushResets; }));
    RemoteService::set_session_token(QStringLiteral("session-1"));
    member->saveToLocalData();
    // Proves that saving put the token in the secret store. Without this, finding it gone at the
    // end would show nothing.
    ASSERT_TRUE(platform::SecretStore::app().get(QuilloryUserData::BRENNLY_TOKEN_KEY));
    // An earlier screen goes into the history, so a history of one at the end really means it was
    // cleared.
    show(QStringLiteral("DashboardScreen"));
    const auto body = openProfile(1);
    const auto settings = std::dynamic_pointer_cast<SettingsComponent>(body->content());
    ASSERT_TRUE(settings && settings->deleteButton());

    settings->deleteButton()->triggerTouch();
    ASSERT_TRUE(dialogs.top());
    // In this dialog choice 1 is cancel and choice 0 confirms. The cancelled round runs first,
    // while the flow count can still be compared with zero.
    dialogs.top()->choose(1);
    frames(2);
    EXPECT_EQ(deletion.count(), 0) << "cancel sends nothing";

    settings->deleteButton()->triggerTouch();
    ASSERT_TRUE(dialogs.top());
    dialogs.top()->choose(0);
    frames(2);
    ASSERT_EQ(deletion.count(), 1);
    // The flow is answered by hand. The checks that follow therefore describe the state after a
    // successful answer, not after the tap.
    deletion.answer();
    frames(40);

    EXPECT_EQ(manager().getCurrentScreenName(), SettingsComponent::WELCOME_SCREEN);
    EXPECT_TRUE(RemoteService::session_token().isEmpty());
    EXPECT_FALSE(platform::Storage::app().isFile(QStringLiteral("profiles/user.json")));
    EXPECT_FALSE(platform::SecretStore::app().get(QuilloryUserData::BRENNLY_TOKEN_KEY));
    EXPECT_FALSE(AppReach::currentMember());
    EXPECT_EQ(pushResets, 1) << "the next member is asked for push again";
    // One entry is left, the welcome screen itself, so a request for the last screen has nothing
    // to return to.
    EXPECT_EQ(historyIds().size(), 1u);
    EXPECT_FALSE(manager().addLastScreen()) << "Back never rebuilds the profile";
}

// Tests the naming on its own with nine nameless surveys, then the drawn list with two. Names go
// by position: the first seven have fixed names, and from the eighth on they are numbered from 1.
TEST_F(ProfileScreen, TheSurveyListNamesTheSurveysAndShowsTheMembersProgress)
{
    std::vector<ProfileSurveyData> nine(9);
    ProfileQuestionListComponent::nameSurveys(nine);
    QStringList names;
    for (const auto& s : nine)
        names << s.name;
    EXPECT_EQ(names,
        (QStringList{"Who are you?", "What are you in to?", "Little more about you", "Your family",
            "Your online self", "Little more about you", "Where can I send stuff", "Quillory Survey 1",
            "Quillory Survey 2"}));

    // The first survey has a name with an ampersand, to test the escaping, and the second has
    // none, so it has to take the default of its position.
    presets->profile_surveys = std::vector<ProfileSurveyData>{
        {QStringLiteral("https://s.quillory.example/a?t="), QStringLiteral("Coffee & you")},
        {QStringLiteral("https://s.quillory.example/b?t="), QString()}};
    // Progress is matched to the surveys by position: 0.5 belongs to the first and 1, which means
    // done, to the second.
    member->profile_progress = {0.5, 1};
    const auto body = openProfile();
    const auto list = std::dynamic_pointer_cast<ProfileQuestionListComponent>(body->content());
    ASSERT_TRUE(list);
    // Two surveys give three rows, because the first row is the member's own profile. Survey n is
    // therefore row n + 1.
    ASSERT_EQ(list->rows().size(), 3u);
    const auto& drawn = list->drawn();
    EXPECT_EQ(drawn[0].labelColor, ProfileQuestionListComponent::kToDoLabelColor)
        << "an incomplete profile shows a green label and an empty bar";
    EXPECT_EQ(drawn[0].progress, 0);
    // The label is handed on as markup, so a bare ampersand has to be escaped. The name in the
    // presets is left as it was.
    EXPECT_EQ(drawn[1].label, QStringLiteral("Coffee &amp; you"));
    EXPECT_EQ(drawn[1].progress, 0.5);
    EXPECT_FALSE(drawn[1].done);
    EXPECT_EQ(drawn[2].label, QStringLiteral("What are you in to?"));
    EXPECT_TRUE(drawn[2].done);
    EXPECT_EQ(drawn[2].labelColor, ProfileQuestionListComponent::kDoneLabelColor);
    // The default name is written back into the presets, not only drawn, so later readers find it
    // there.
    EXPECT_EQ((*presets->profile_surveys)[1].name, QStringLiteral("What are you in to?"));
    scene().saveScreenshot(QStringLiteral("profile_surveys"));
    // The rows stand one below the other across the stage.
    EXPECT_NEAR(list->rows()[1]->y(), list->rows()[0]->y() + list->rows()[0]->height(), 1);
    EXPECT_NEAR(list->rows()[0]->width(), testing_support::TestScene::kWidth, 2);
}

// Follows one survey inside the app and one in the system browser, each up to the GET_PROFILE flow
// on return. Row 0 is the profile, so rows 1, 2 and 3 are the surveys A, B and C.
TEST_F(ProfileScreen, ASurveyOpensWithTheTokenAndItsReturnRefreshesTheProfile)
{
    RecordedFlow profile(ServiceFlowMap::GET_PROFILE);
    presets->profile_surveys = std::vector<ProfileSurveyData>{
        {QStringLiteral("HTTPS://s.quillory.example/a?t="), QStringLiteral("A")},
        {QStringLiteral("http://s.quillory.example/b?t="), QStringLiteral("B")},
        {QString(), QStringLiteral("C")}};
    auto body = openProfile();
    auto list = std::dynamic_pointer_cast<ProfileQuestionListComponent>(body->content());
    ASSERT_TRUE(list);
    list->rows()[1]->triggerTouch();
    // The list is locked from the touch until the page closes, so a second touch can't open
    // another survey over the first.
    EXPECT_TRUE(list->isDisabled());
    frames(10);
    ASSERT_TRUE(webView()) << "a capital scheme still opens inside the app";
    EXPECT_EQ(webView()->url(), QUrl(QStringLiteral("HTTPS://s.quillory.example/a?t=") + kToken));
    closeWebView();
    EXPECT_FALSE(list->isDisabled());
    // The refresh is asked for when the page closes, not when it opens.
    ASSERT_EQ(profile.count(), 1);
    const int reloads = int(historyIds().size());
    profile.answer();
    frames(10);
    // The screen is built again in place: a history that grew here would make Back step through
    // copies of the profile.
    EXPECT_EQ(int(historyIds().size()), reloads);
    // Body and list are looked up again because the rebuild replaced them. The old pointers would
    // still hold the earlier components.
    body = onScreen<ProfileContentComponent>();
    list = std::dynamic_pointer_cast<ProfileQuestionListComponent>(body->content());
    ASSERT_TRUE(list) << "the screen is built again on the surveys";

    // On iOS a plain-http survey goes to the browser; the refresh waits for the return.
    app->system = DeviceOperatingSystem::IOS;
    list->rows()[2]->triggerTouch();
    frames(10);
    EXPECT_FALSE(webView());
    EXPECT_EQ(systemOpened, QList<QUrl>{QUrl(QStringLiteral("http://s.quillory.example/b?t=") + kToken)});
    EXPECT_EQ(profile.count(), 1);
    // Stands in for the member coming back from the browser, which the app notices only through
    // this signal.
    platform::AppLifecycle::instance().activated.emit();
    EXPECT_EQ(profile.count(), 2);
    platform::AppLifecycle::instance().activated.emit();
    EXPECT_EQ(profile.count(), 2) << "one return, one refresh";

    // A survey without an address opens nothing and leaves the list ready.
    list->rows()[3]->triggerTouch();
    frames(10);
    EXPECT_FALSE(webView());
    // The count is still 1 from survey B, so the empty address of survey C opened neither a web
    // view nor the browser.
    EXPECT_EQ(systemOpened.size(), 1);
    EXPECT_FALSE(list->isDisabled());
    EXPECT_FALSE(tokenLogged());
}

} // namespace
