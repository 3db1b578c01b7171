// The Back key over a screen with overlays opened by the screen manager: it reaches the
// topmost overlay alone, and the screen only once every overlay has gone.
#include <QFile>

#include "framework/display/ScreenTestSupport.h"
#include "framework/display/overlay/OrvelWebView.h"
#include "framework/display/overlay/OverlayClasses.h"
#include "framework/display/overlay/PromptTemplate.h"
#include "platform/art/ArtLibrary.h"

using namespace screens_test;

namespace {

// Starts from the screen tests' own manifest and gives it the built-in overlays section, so the
// prompt in this test is opened from its real entry while the screens stay the test's own.
QJsonObject withBuiltInOverlays()
{
    QFile file(QStringLiteral(QUILLORY_MANIFEST));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject manifest = testManifest();
    QJsonObject overlays
        = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("overlays")).toObject();
    // The app names a browser of its own; the framework's stands in for it here.
    overlays.insert(QStringLiteral("web_view"),
        QJsonObject{
            {QStringLiteral("template"), QStringLiteral("com.norvane.display.overlay.OrvelWebView")}});
    // QJsonObject stores a copy, so web_view has to be replaced before this insert; a later change
    // to the local object would not reach the manifest.
    manifest.insert(QStringLiteral("overlays"), overlays);
    return manifest;
}

} // namespace

TEST_F(ScreensTest, TheBackKeyGoesToTheTopmostOverlayAndToTheScreenOnlyOnceAllHaveGone)
{
    registerOverlayClasses();
    platform::ArtLibrary::shared()->addFolder(QStringLiteral(QUILLORY_ART_DIR));
    // Set before any screen or overlay exists, because on IOS an overlay doesn't take the Back key
    // at all.
    app->system = DeviceOperatingSystem::ANDROID;
    manager(withBuiltInOverlays());
    auto view = show(QStringLiteral("AScreen"));
    int screenBacks = 0;
    framework_test::Owner owner;
    view->setOnAndroidBackButton(platform::guarded(&owner, [&] { ++screenBacks; }));
    auto& back = platform::AppLifecycle::instance();

    // The prompt goes up first and the page second, which puts the page on top. Each is fetched
    // straight after it is added, since getCurrentUIOverlay then gives the newest one.
    ASSERT_TRUE(manager().addPrompt(QStringLiteral("Leave the mission?"),
        QStringLiteral("Your answers stay saved."), {QStringLiteral("Stay")}));
    const auto prompt = std::dynamic_pointer_cast<PromptTemplate>(manager().getCurrentUIOverlay());
    ASSERT_TRUE(prompt);
    ASSERT_TRUE(manager().addWebView(QStringLiteral("https://pages.example.test/help")));
    const auto page = std::dynamic_pointer_cast<OrvelWebView>(manager().getCurrentUIOverlay());
    ASSERT_TRUE(page);
    // The system's view appears only once the panel has slid in, and until then Back doesn't close
    // the page.
    framework_test::stepFrames(12);
    ASSERT_TRUE(page->nativeView());

    // The system's view goes within the key press itself, but the overlay needs its closing frames
    // before it leaves the stage, hence the second check 12 frames later.
    EXPECT_TRUE(back.pressBack());
    EXPECT_FALSE(page->nativeView()) << "the page closes";
    EXPECT_TRUE(prompt->stage()) << "the prompt beneath stays";
    framework_test::stepFrames(12);
    EXPECT_FALSE(page->stage());

    back.pressBack();
    framework_test::stepFrames(12);
    EXPECT_TRUE(prompt->stage()) << "the prompt does not answer it";
    EXPECT_EQ(screenBacks, 0) << "nor does the screen beneath it";

    // A choice takes the prompt away where Back didn't. With no overlay left, the same key reaches
    // the screen and the count goes from 0 to 1.
    prompt->triggerChoice(0);
    framework_test::stepFrames(30);
    EXPECT_FALSE(manager().hasUIOverlay());
    EXPECT_TRUE(back.pressBack());
    EXPECT_EQ(screenBacks, 1);
}
