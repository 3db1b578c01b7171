/*
 * Lists the names the app expects to create at run time and checks each against the place that
 * would supply it: the class registries, the art library or the font table. The list is fixed and
 * built once, while the checks look at the current state on each call, so an answer depends on
 * what has been registered by then. Control runs from reference() through missing() to
 * creatable().
 */
#include "app/controllers/ClassManifest.h"

#include "framework/controllers/OrvelScreenController.h"
#include "framework/data/OrvelScreenModel.h"
#include "framework/display/components/ComponentArt.h"
#include "framework/display/components/CustomComponent.h"
#include "framework/display/components/LoadingIcon.h"
#include "framework/display/menu/OrvelMenu.h"
#include "framework/display/menu/OrvelMenuController.h"
#include "framework/display/overlay/OrvelUIOverlay.h"
#include "framework/display/screen/OrvelHeader.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/utils/DebugUtils.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/FontTable.h"

using namespace platform;

namespace {

using Kind = ClassManifestEntry::Kind;

// Views and art symbols leave the family empty; the two fonts carry the family their name must map
// to. The order here is the order in which missing() reports.
std::vector<ClassManifestEntry> makeEntries()
{
    std::vector<ClassManifestEntry> list;
    for (const char* name :
        {"WelcomeScreenFooter", "NewsMenuIndicator", "MessagesMenuIndicator", "AchievementsMenuIndicator",
            "SubHeading", "BodyText", "VideoComponent", "CustomButton", "LoadingIcon", "FooterFactory",
            "TopTabsFactory", "TopTab", "HelpListComponent", "HelpItemComponent", "NewsListComponent",
            "ProjectDashboardComponent", "MessageViewComponent", "ProjectListComponent",
            "MessageListComponent", "MessageListCategoryComponent", "InfoCategoryComponent", "InfoComponent",
            "AchievementsListComponent", "SlideMenuHeader", "ProfileIconComponent",
            "RecentAchievementsComponent", "DividerComponent", "ProfileContentComponent",
            "MissionReviewComponent", "GalleryUI", "VideoUI", "SocialConnectComponent", "PreAuthHeading",
            "ContactFormComponent", "FooterButtonComponent", "EditProfileComponent", "WebView",
            "OnboardingListComponent", "OnboardingOverlay", "FacebookOverlay", "ProjectDashboardStatus",
            "ProjectMomentsBar", "MomentOverlay", "WebViewFullScreen", "SlideMenuHeader2", "WhyJoinCarousel"})
        list.push_back({QString::fromLatin1(name), Kind::ViewClass, {}});
    for (const char* name : {"mc_background0", "mc_logo1", "mc_logo2", "mc_welcomescreen_button1",
             "mc_welcomescreen_button2", "mc_inputtextfield", "mc_inputtextfield2", "mc_inputtextfield3",
             "mc_header0", "mc_loadingicon", "mc_menu_button", "mc_menu_footer", "mc_menu_header",
             "mc_tickbox", "mc_tickbox2", "mc_feedlist_catbutton"})
        list.push_back({QString::fromLatin1(name), Kind::ArtSymbol, {}});
    list.push_back({QStringLiteral("BreeRegular"), Kind::Font, kHeadingFamily});
    list.push_back({QStringLiteral("MontserratLight"), Kind::Font, kBodyFamily});
    return list;
}

// Every registry through which the manifest and the framework make objects by class path.
QStringList registeredPaths()
{
    // Joined afresh on each call, so a class registered later is seen the next time. A new kind of
    // registry has to be added here, or its classes count as missing.
    return CustomComponentRegistry::names() + OverlayRegistry::names() + ScreenViewRegistry::names()
        + LibraryItemRegistry::names() + LoadingIconRegistry::names() + MenuViewRegistry::names()
        + ClipRegistry::names() + HeaderRegistry::names() + ScreenControllerRegistry::names()
        + ScreenModelRegistry::names() + MenuControllerRegistry::names();
}

// Manifest names are short while registered paths may carry a package. The dot in front keeps the
// match to a whole last part: "TopTab" matches "views.TopTab" but not "views.MyTopTab".
bool registeredUnder(const QString& name)
{
    const QString tail = u'.' + name;
    for (const QString& path : registeredPaths())
        if (path == name || path.endsWith(tail))
            return true;
    return false;
}

} // namespace

const std::vector<ClassManifestEntry>& ClassManifest::entries()
{
    // Built on first use and kept for the rest of the run, so the returned reference stays valid.
    static const std::vector<ClassManifestEntry> list = makeEntries();
    return list;
}

bool ClassManifest::creatable(const ClassManifestEntry& entry)
{
    switch (entry.kind) {
    case Kind::ViewClass:
        return registeredUnder(entry.name);
    case Kind::ArtSymbol:
        return ArtLibrary::shared()->has(entry.name);
    case Kind::Font:
        // Finding some mapping is not enough: the family it gives must equal the one in the entry.
        return mapFontFamily(entry.name).family == entry.family;
    }
    return false;
}

// Needs the exact full path, unlike the check for view classes, which also accepts the last part
// alone.
bool ClassManifest::registered(const QString& classPath)
{
    return registeredPaths().contains(classPath);
}

// An empty list means that every entry can be created at the time of the call.
QStringList ClassManifest::missing()
{
    QStringList names;
    for (const auto& entry : entries())
        if (!creatable(entry))
            names << entry.name;
    return names;
}

// Only writes a log line for each missing name; it creates nothing and does not stop the app.
// Called before the classes are registered, it would report them as missing.
void ClassManifest::reference()
{
    for (const QString& name : missing())
        DebugUtils::log(QStringLiteral("Quillory.onOrvel :: nothing can be created as"), name);
}
