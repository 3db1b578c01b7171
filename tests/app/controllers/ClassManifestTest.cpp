#include "app/controllers/StartupTestSupport.h"

#include "app/controllers/ClassManifest.h"
#include "framework/display/components/CustomComponent.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/FontTable.h"

using namespace startup_test;
using Kind = ClassManifestEntry::Kind;

namespace {

class StandInComponent : public CustomComponent
{
public:
    explicit StandInComponent(const QJsonObject& values)
        : CustomComponent(values)
    { }
};

struct Celebration : CelebrationView
{
    // Static because the registry creates the view itself and the test never holds the instance.
    static inline int shown = 0;
    bool showing() const override { return false; }
    void addToStage(const Ref<AchievementData>&, platform::Action onClose) override
    {
        ++shown;
        // Closes at once, so a test can see within the same call that onClose was passed through.
        onClose();
    }
};

int countOf(Kind kind)
{
    return int(std::count_if(ClassManifest::entries().begin(), ClassManifest::entries().end(),
        [kind](const ClassManifestEntry& entry) { return entry.kind == kind; }));
}

} // namespace

TEST(ClassManifestList, NamesFortySixClassesSixteenSymbolsAndTwoFonts)
{
    EXPECT_EQ(ClassManifest::entries().size(), 64u);
    EXPECT_EQ(countOf(Kind::ViewClass), 46);
    EXPECT_EQ(countOf(Kind::ArtSymbol), 16);
    EXPECT_EQ(countOf(Kind::Font), 2);
}

TEST(ClassManifestList, TheTwoFontNamesMapOntoTheEmbeddedFonts)
{
    EXPECT_EQ(platform::mapFontFamily("BreeRegular").family, platform::kHeadingFamily);
    EXPECT_EQ(platform::mapFontFamily("BreeRegular").weight, QFont::Bold);
    EXPECT_EQ(platform::mapFontFamily("MontserratLight").family, platform::kBodyFamily);
    EXPECT_FALSE(ClassManifest::missing().contains("BreeRegular"));
    EXPECT_FALSE(ClassManifest::missing().contains("MontserratLight"));
}

TEST(ClassManifestList, ANameCountsOnlyOnceSomethingIsRegisteredUnderIt)
{
    const ClassManifestEntry footer{"WelcomeScreenFooter", Kind::ViewClass, {}};
    const ClassManifestEntry webView{"WebView", Kind::ViewClass, {}};
    EXPECT_FALSE(ClassManifest::creatable(footer));
    // A short manifest name is matched with the last part of the qualified name, and it has to be
    // equal: WebViewFullScreen does not make WebView creatable.
    CustomComponentRegistry::add<StandInComponent>("com.quillory.test.WelcomeScreenFooter");
    CustomComponentRegistry::add<StandInComponent>("com.quillory.test.WebViewFullScreen");
    EXPECT_TRUE(ClassManifest::creatable(footer));
    EXPECT_FALSE(ClassManifest::creatable(webView)) << "another class's name that begins with it";
    EXPECT_FALSE(ClassManifest::missing().contains("WelcomeScreenFooter"));

    const ClassManifestEntry logo{"mc_logo1", Kind::ArtSymbol, {}};
    // Symbols are looked up in the art library instead of the component registry, so the entry's
    // kind decides where a name has to be registered.
    EXPECT_FALSE(ClassManifest::creatable(logo));
    platform::ArtLibrary::shared()->addSymbol(
        "mc_logo1", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
    EXPECT_TRUE(ClassManifest::creatable(logo));
}

struct Hooks : StartupTest
{
};

TEST_F(Hooks, ViewsThatAreNotRegisteredYetOpenNothingAndSaySo)
{
    AppHooks::install();
    // With no view registered the call must cope with an empty close action and leave only a line
    // in the log. This has to come before the registration below.
    AchievementController::celebration.addToStage(make<AchievementData>(), {});
    EXPECT_FALSE(AchievementController::celebration.showing());
    EXPECT_TRUE(DebugUtils::logText().contains("no view is registered as AchievementUI"));

    EXPECT_FALSE(FacebookPostComposer::open(make<FacebookSharePayload>()));

    CelebrationRegistry::add<Celebration>("com.quillory.view.achievements.AchievementUI");
    bool closed = false;
    AchievementController::celebration.addToStage(
        make<AchievementData>(), guarded(owner, [&] { closed = true; }));
    // The count is 1 and not 2, because the earlier call found no view to reach.
    EXPECT_EQ(Celebration::shown, 1);
    EXPECT_TRUE(closed);
}

TEST_F(Hooks, TheNotificationsSettingRegistersOnlyWhileThePushBridgeIsUp)
{
    AppHooks::install();
    start();
    auto member = signIn("m1");
    // The setting is switched on while the bridge is down, so no registration may reach the push
    // service. After init, switching it off does get through.
    PushNotificationBridge::reset();
    member->settings.applySetting("notifications", true);
    EXPECT_EQ(scripted->push->registrations, 0);
    PushNotificationBridge::init();
    member->settings.applySetting("notifications", false);
    EXPECT_EQ(scripted->push->unregistrations, 1);
}
