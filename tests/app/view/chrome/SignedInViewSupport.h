// What the tests of a signed-in member's views share (help, profile): on top of the chrome
// tests, storage in a folder of the test's own, the chrome and overlay classes, a signed-in
// member, server presets and the manifest's text field styles; views found on the current
// screen by class, and the web view over the screen.
#pragma once

#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "ChromeTestSupport.h"

#include "app/controllers/PresetController.h"
#include "app/data/QuilloryUserData.h"
#include "app/view/chrome/ChromeClasses.h"
#include "app/view/chrome/ChromeOverlayClasses.h"
#include "app/view/chrome/WebViewFullScreen.h"
#include "framework/display/components/InputTextField.h"
#include "framework/services/remote/ServiceFlow.h"
#include "platform/storage/Storage.h"
#include "support/FindView.h"

namespace chrome_test {

class SignedInViewTest : public ChromeTest
{
protected:
    // All but the start: a test registers its own classes and sets its presets, then starts.
    void SetUp() override
    {
        ChromeTest::SetUp();
        platform::Storage::setAppRoot(dir.filePath(QStringLiteral("storage")));
        registerChromeClasses();
        registerChromeOverlayClasses();
        AppReach::setUserController(users);
        AppStores::setPresetController(presets);
        member = platform::make<QuilloryUserData>();
        member->userId = QStringLiteral("41");
        member->email = QStringLiteral("maya@quillory.example");
        users->set_current_user(member);
        // A phone of the scene's width: texts at their design size.
        app->screen_dpi = 401.0 * testing_support::TestScene::kWidth / 1242;
        InputTextField::styles = ComponentsSection::read(
            entry_test::appManifest().value(QStringLiteral("components")).toObject());
    }
    void TearDown() override
    {
        ServiceFlow::clearLibrary();
        InputTextField::styles.reset();
        AppReach::reset();
        ChromeTest::TearDown();
    }

    template <class T> Ref<T> onScreen()
    {
        const auto view = manager().getCurrentScreen();
        return view ? findIn<T>(*view) : nullptr;
    }
    Ref<WebViewFullScreen> webView()
    {
        return std::dynamic_pointer_cast<WebViewFullScreen>(manager().getCurrentUIOverlay());
    }
    void closeWebView()
    {
        if (const auto view = webView())
            view->close();
        frames(30);
    }

    QTemporaryDir dir;
    Ref<UserController> users = make<UserController>();
    Ref<PresetController> presets = make<PresetController>();
    Ref<QuilloryUserData> member;
};

} // namespace chrome_test
