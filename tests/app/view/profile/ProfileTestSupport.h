// What the profile view tests share: the app's manifest, art and texts on the test scene,
// the chrome and profile classes, a signed-in member with a web-page token, server presets
// and the flows the views start, recorded.
#pragma once

#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "ChromeTestSupport.h"

#include "app/controllers/PresetController.h"
#include "app/data/QuilloryUserData.h"
#include "app/net/ServiceFlowMap.h"
#include "app/view/chrome/ChromeClasses.h"
#include "app/view/chrome/ChromeOverlayClasses.h"
#include "app/view/chrome/WebViewFullScreen.h"
#include "app/view/profile/ProfileClasses.h"
#include "framework/display/components/InputTextField.h"
#include "framework/services/remote/ServiceFlow.h"
#include "platform/storage/SecretStore.h"
#include "platform/storage/Storage.h"

namespace profile_test {

using namespace chrome_test;
using app_test::RecordedFlow;

inline const QString kToken = QStringLiteral("tok-7f3a");

class ProfileTest : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        platform::Storage::setAppRoot(dir.filePath(QStringLiteral("storage")));
        platform::SecretStore::resetApp();
        registerChromeClasses();
        registerChromeOverlayClasses();
        registerProfileClasses();
        AppReach::setUserController(users);
        presets->brennly_content_url = QStringLiteral("https://pages.quillory.example/me?t=");
        presets->facebook_connect_url = QStringLiteral("https://pages.quillory.example/fb?t=");
        presets->instagram_connect_url = QStringLiteral("https://pages.quillory.example/ig?t=");
        AppStores::setPresetController(presets);
        member = platform::make<QuilloryUserData>();
        member->userId = QStringLiteral("41");
        member->email = QStringLiteral("maya@quillory.example");
        member->brennly_token = kToken;
        users->set_current_user(member);
        // A phone of the scene's width: texts at their design size.
        app->screen_dpi = 401.0 * testing_support::TestScene::kWidth / 1242;
        InputTextField::styles = ComponentsSection::read(
            entry_test::appManifest().value(QStringLiteral("components")).toObject());
        start();
    }
    void TearDown() override
    {
        ServiceFlow::clearLibrary();
        InputTextField::styles.reset();
        AppReach::reset();
        platform::SecretStore::resetApp();
        ChromeTest::TearDown();
    }

    template <class T> static Ref<T> find(const platform::Container& where)
    {
        for (const auto& child : where.children()) {
            if (auto found = std::dynamic_pointer_cast<T>(child))
                return found;
            if (auto box = std::dynamic_pointer_cast<platform::Container>(child))
                if (auto found = find<T>(*box))
                    return found;
        }
        return nullptr;
    }
    template <class T> Ref<T> onScreen()
    {
        const auto view = manager().getCurrentScreen();
        return view ? find<T>(*view) : nullptr;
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
    // Logs and the debug output never carry the member's token.
    static bool tokenLogged() { return DebugUtils::logText().contains(kToken); }

    QTemporaryDir dir;
    Ref<UserController> users = make<UserController>();
    Ref<PresetController> presets = make<PresetController>();
    Ref<QuilloryUserData> member;
};

} // namespace profile_test
